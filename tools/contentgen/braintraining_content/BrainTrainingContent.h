// Pictures and sounds of the one-minute brain-training collection: the shared screens and
// buttons, the mirror board, the number tiles and each game's help picture.
#pragma once

#include "tools/contentgen/common/Context.h"

namespace contentgen::braintraining {

void generateBrainTrainingContent(Context& ctx);

}  // namespace contentgen::braintraining
