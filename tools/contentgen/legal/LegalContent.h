// The licence texts and credit line of the emoji artwork shipped with the game:
// "licenses/OFL-1.1.txt", "licenses/Apache-2.0.txt", "licenses/CREDITS.txt".
#pragma once

#include <string>

#include "tools/contentgen/common/Context.h"

namespace contentgen {

// False when a licence text could not be found on this machine (a short notice is written).
bool generateLegal(Context& ctx);

// The SIL Open Font License stanza of a Debian copyright file, unindented; empty if absent.
std::string extractOflText(const std::string& debianCopyright);

}  // namespace contentgen
