// Number Chain's green and red number cards and its help picture.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::braintraining {

void generateGame12Content(ui::AssetSink& out);

}  // namespace contentgen::braintraining
