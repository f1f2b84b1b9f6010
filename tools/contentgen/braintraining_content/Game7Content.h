// Color Trick's eight colour cards and its help picture.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::braintraining {

void generateGame7Content(ui::AssetSink& out);

}  // namespace contentgen::braintraining
