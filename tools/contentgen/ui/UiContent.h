// Entry point of the interface content: UI pictures, bitmap fonts, sounds and particle files.
// The generator's main program calls it once per run; it writes under ctx.outRoot() and records
// what it wrote with ctx.recordWrite (or ctx.writeText / savePng, which record themselves).
#pragma once

#include "tools/contentgen/common/Context.h"

namespace contentgen {

void generateUiContent(Context& ctx);

}  // namespace contentgen
