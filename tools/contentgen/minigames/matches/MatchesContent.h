// The matches puzzle's pictures, icon and levels file.
#pragma once

#include "ui/AssetSink.h"

namespace contentgen::minigames {

void paintMatchesPuzzle(ui::AssetSink& out);

}  // namespace contentgen::minigames
