// High or Low's number card (plain and wrong) and its help picture.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::braintraining {

void generateGame5Content(ui::AssetSink& out);

}  // namespace contentgen::braintraining
