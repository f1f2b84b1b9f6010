// Pictures of the track-steering mini-game.
#pragma once

#include "ui/AssetSink.h"

namespace contentgen::minigames {

void paintStayInTheLineArt(ui::AssetSink& out);

}  // namespace contentgen::minigames
