// The plates of the dialogs: a plate picture, or a plain plate of the picture's size when it
// cannot be had (so a dialog still shows its words and buttons over the dimmed screen), and the
// box of the general dialogs, with the message centred in its upper half (korinna 46, lines of
// at most 320 points, in the dialog colour).
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

// Never null: a missing picture is logged and a plain plate of `size` stands in.
engine::Sprite* createPlate(const char* plateFile, const engine::Size& size);
// Null only when the font cannot be had at all.
engine::Sprite* createMessagePlate(const char* plateFile, const engine::Size& size,
                                   const std::string& text);
