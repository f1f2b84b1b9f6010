// Pictures of the track-steering mini-game.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::minigames {

void paintStayInTheLineArt(ui::AssetSink& out);

}  // namespace contentgen::minigames
