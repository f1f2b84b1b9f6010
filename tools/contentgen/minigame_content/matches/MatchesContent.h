// The matches puzzle's pictures, icon and levels file.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::minigames {

void paintMatchesPuzzle(ui::AssetSink& out);

}  // namespace contentgen::minigames
