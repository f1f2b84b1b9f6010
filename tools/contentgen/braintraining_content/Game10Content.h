// Pictures of "Reverse the Path": green blocks and a help picture numbered backwards.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::braintraining {

void generateGame10Content(ui::AssetSink& out);

}  // namespace contentgen::braintraining
