// The particle files of the game with their textures.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::particles {

// Writes "particles/*.plist", "effects/{snow,rain,bulbs}.plist" and their textures; returns
// false when any file failed.
bool generateParticles(ui::AssetSink& out);

}  // namespace contentgen::particles
