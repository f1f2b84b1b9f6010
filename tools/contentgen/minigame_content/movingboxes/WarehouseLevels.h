// The warehouse levels of Moving Boxes: rooms built by pulling boxes backwards from their places
// (so every level can be solved), checked by a push solver and written in the usual text notation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace contentgen::minigames::movingboxes {

struct WarehouseLevel {
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;  // '#', ' ', '$', '.', '@'
};

// Level n of the collection; the same n and seed give the same level.
WarehouseLevel makeWarehouseLevel(int n, uint32_t seed);
// The fewest pushes that solve the level, -1 when it cannot be solved within `stateLimit`
// explored positions.
int fewestPushes(const WarehouseLevel& level, int stateLimit);
// The whole "LevelCollection" document of `count` levels.
std::string warehouseXml(int count, uint32_t seed);

}  // namespace contentgen::minigames::movingboxes
