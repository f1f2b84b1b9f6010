// Rock-Paper-Scissors' hands, its blue and red cards, the answer button and its help picture.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::braintraining {

void generateGame15Content(ui::AssetSink& out);

}  // namespace contentgen::braintraining
