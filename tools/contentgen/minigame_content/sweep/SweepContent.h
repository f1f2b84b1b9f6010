// The sweep's pictures (board, seven coins, icon) and its level files of coin layouts, each one
// built backwards from a single coin so that it can be cleared down to one.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::minigames {

void paintSweepContent(ui::AssetSink& out);

namespace sweep {

inline constexpr int kColumns = 9;
inline constexpr int kRows = 7;
// Records written per coin count 3..10: more than the game's level table addresses.
int recordsFor(int coins);
// One layout of `coins` coins, a byte x * 7 + y per coin.
std::vector<uint8_t> makeLayout(int coins, uint64_t seed);
// Whether a layout can be flicked down to one coin under the game's rule.
bool solvable(const std::vector<uint8_t>& layout);

}  // namespace sweep

}  // namespace contentgen::minigames
