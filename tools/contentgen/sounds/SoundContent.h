// The eleven sound effects and the background music, made from scratch at build time.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::sounds {

// Writes "sounds/*.mp3"; returns false when any of them failed.
bool generateSounds(ui::AssetSink& out);

}  // namespace contentgen::sounds
