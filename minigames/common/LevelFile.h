// Reading the board mini-games' level files: a file read whole, with one log line naming the game
// when it cannot be read, and the files that hold one level a line.
#pragma once

#include <optional>
#include <string>

namespace minigames {

// The whole of `path` below the asset root; nothing (logged as "<game>: cannot read <path>")
// when it cannot be read.
std::optional<std::string> readLevelFile(const char* path, const char* game);

// Line `n` of a file that holds one level a line (counting from 0), without its line break or a
// carriage return before it; nothing for a negative n or past the last line.
std::optional<std::string> levelLine(const std::string& text, int n);

}  // namespace minigames
