// Moving Boxes' pictures, icon and levels file.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::minigames {

void paintMovingBoxes(ui::AssetSink& out);

}  // namespace contentgen::minigames
