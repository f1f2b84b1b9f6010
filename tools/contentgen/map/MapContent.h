// The level map's picture and data files: "map/bg.jpg", "map/levels.dat", "map/steps.dat".
#pragma once

#include "tools/contentgen/common/Context.h"

namespace contentgen {

// Returns the number of layout findings (0 when bubbles, buttons and footprints are clear).
int generateMap(Context& ctx);

}  // namespace contentgen
