// The reference a level load is held against: the same picture files decoded one after the
// other on one thread with libpng and libjpeg straight into RGBA, nothing else.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Decodes every file (PNG or JPEG by its first bytes); the number decoded.
int decodeAll(const std::vector<std::string>& paths);

}  // namespace bench
