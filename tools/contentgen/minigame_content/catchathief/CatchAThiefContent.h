// Catch a thief's pictures and its puzzles file: the hexagonal board, the pieces that stand on
// it and the levels, each walled so that the thief can be caught.
#pragma once

#include <string>

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::minigames::catchathief {

void paintCatchAThiefArt(ui::AssetSink& out);
// The whole puzzles file: one level a line.
std::string makeCatchAThiefPuzzles(int levels, unsigned seed);

}  // namespace contentgen::minigames::catchathief
