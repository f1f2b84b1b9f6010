// Prime Color's four colour tiles and its help picture.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::braintraining {

void generateGame4Content(ui::AssetSink& out);

}  // namespace contentgen::braintraining
