// The 4096 board's coordinates, move steps and tile colours, shared by the board and its tiles.
#pragma once

#include <array>

#include "engine/base/Types.h"

namespace puzzle4096 {

struct Pair {
    int x = 0;  // column, 0 = left
    int y = 0;  // row, 0 = bottom
    bool operator==(const Pair&) const = default;
};

// Indexed by direction: 0 right, 1 left, 2 up, 3 down.
inline constexpr std::array<Pair, 4> directions = {Pair{1, 0}, Pair{-1, 0}, Pair{0, 1},
                                                   Pair{0, -1}};

struct TileColors {
    engine::Color3B text;
    engine::Color3B tile;
};
extern const std::array<TileColors, 12> colors;

// 0 for an empty value, else log2 of the value (clamped to 4096) minus one.
int getIndex(int value);

}  // namespace puzzle4096
