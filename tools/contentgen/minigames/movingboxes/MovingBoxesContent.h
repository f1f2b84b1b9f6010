// Moving Boxes' pictures, icon and levels file.
#pragma once

#include "ui/AssetSink.h"

namespace contentgen::minigames {

void paintMovingBoxes(ui::AssetSink& out);

}  // namespace contentgen::minigames
