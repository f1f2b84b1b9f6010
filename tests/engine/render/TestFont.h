// A tiny bitmap font written into the writable folder for tests: 'A' is an 8x8 block advancing
// 8, 'B' a 4x8 block advancing 4, a space advances 4, "AB" kerns by -2; lines are 10 high and
// glyphs sit 1 below the line's top.
#pragma once

#include <string>

namespace render_test {

// Writes "blocks.fnt" and "blocks.png" into `dir` (ending in '/'); returns the font's path.
std::string writeBlockFont(const std::string& dir);

// A folder of this test process's own (tests run in parallel processes), made the writable
// folder; ends in '/'.
std::string useOwnWritableFolder();

}  // namespace render_test
