// Quick match's pictures: the sunny backdrop, the answer buttons, the time bar, twelve candies
// and the game-over and help windows.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::minigames::quickmatch {

void paintQuickMatchArt(ui::AssetSink& out);

}  // namespace contentgen::minigames::quickmatch
