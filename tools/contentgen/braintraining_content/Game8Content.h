// Pictures of "Pair Them Up": the button faces, the pictures 1 to 5 in both states and the help
// picture. Pictures 6 to 9 are the operator signs the "Operations" game shares.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::braintraining {

void generateGame8Content(ui::AssetSink& out);

}  // namespace contentgen::braintraining
