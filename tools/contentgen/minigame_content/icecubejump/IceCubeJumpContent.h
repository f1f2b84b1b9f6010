// Pictures and sounds of the ice-cube jumping mini-game.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::minigames {

void paintIceCubeJumpContent(ui::AssetSink& out);

}  // namespace contentgen::minigames
