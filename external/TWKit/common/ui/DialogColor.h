// The text colour of every dialog.
#pragma once

#include "engine/base/Types.h"

extern const engine::Color3B color;
