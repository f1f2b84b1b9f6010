// The box of the general dialogs: a plate picture with the message centred in its upper half
// (korinna 46, lines of at most 320 points, in the dialog colour).
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

// Null when the plate picture or the font is missing.
engine::Sprite* createMessagePlate(const char* plateFile, const std::string& text);
