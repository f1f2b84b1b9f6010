// Pictures of "Card  Match": the card's face and back, its five symbols and the help picture.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::braintraining {

void generateGame6Content(ui::AssetSink& out);

}  // namespace contentgen::braintraining
