// Flick Master's blue and red arrow signs and its help picture.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::braintraining {

void generateGame11Content(ui::AssetSink& out);

}  // namespace contentgen::braintraining
