// The shared backdrop of the further mini-games: "common/bg.jpg" stretched over the whole
// 800 x 1280 screen, behind everything.
#pragma once

#include "engine/nodes/Sprite.h"

namespace minigames {

// Adds the backdrop to `screen` and returns it; null (logged by the loader) when the picture is
// missing, which the scenes treat as a failed init.
engine::Sprite* addScreenBackground(engine::Node* screen);

}  // namespace minigames
