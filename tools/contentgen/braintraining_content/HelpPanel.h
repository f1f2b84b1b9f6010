// The white card each brain-training start screen shows its example on, 560 x 480.
#pragma once

#include <string>

#include "tools/contentgen/ui/AssetSink.h"
#include "tools/contentgen/ui/UiCanvas.h"

namespace contentgen::braintraining {

constexpr int kHelpWidth = 560;
constexpr int kHelpHeight = 480;

// Paints the empty panel over the whole canvas (kHelpWidth x kHelpHeight).
void paintHelpPanel(ui::UiCanvas& c);
// Saves it as "minigames/braintraining/<game>/help.png".
bool saveHelpPicture(ui::AssetSink& out, int game, const ui::UiCanvas& c);

}  // namespace contentgen::braintraining
