// The groups of interface pictures, one painter per screen family. Each writes its files under
// the asset root of the sink; sizes are chosen so the layouts of the screens fit (a plate carries
// its buttons where the dialog code places them, the corner pane is 213 x 228, and so on).
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::ui {

void paintLogoArt(AssetSink& out);    // logo/
void paintMenuArt(AssetSink& out);    // menu/, menu/corner/
void paintMapArt(AssetSink& out);     // map/ buttons, rings, stars, frames, catalogue pictures
void paintDialogArt(AssetSink& out);  // dialogs/, dialogs/stages/
void paintGameArt(AssetSink& out);    // game/, common/
void paintEffectArt(AssetSink& out);  // effects/ frame animations and single images

// Package suffixes of the more-games catalogue whose pictures "map/extra/%s.jpg" are made.
const char* const* extraGameSuffixes(int* count);

}  // namespace contentgen::ui
