// Where things sit on the level map: the 30 bubbles along a winding path, the 145 footprints
// between them (five per gap), and the fixed places the map screen puts its mini-game buttons,
// their footprint trails and the more-games row. Coordinates in map pixels, y from the top of
// the 1924-pixel-high picture, as the data files store them.
#pragma once

#include <string>
#include <vector>

namespace contentgen {

struct MapPoint {
    double x = 0, y = 0;
};

struct FixedFootprint {
    double x, y, rotation;
};

struct MapLayout {
    static constexpr int kWidth = 2250;
    static constexpr int kHeight = 1924;
    std::vector<MapPoint> bubbles;     // 30
    std::vector<MapPoint> footprints;  // 145, gap g holds 5g .. 5g+4
    std::vector<MapPoint> spine;       // the path, densely sampled, for painting
};

// The fixed places of the map screen (y from the top).
const std::vector<FixedFootprint>& miniGameTrail(int slot);
MapPoint miniGameButtonCentre(int slot);
MapPoint moreGamesButtonCentre(int k);
inline constexpr double kMiniGameButtonW = 270, kMiniGameButtonH = 212;
inline constexpr double kMoreGamesButtonSize = 146;
inline constexpr double kBubbleRadius = 62;

MapLayout buildMapLayout();
// Every overlap of bubbles, buttons and footprints; empty when the layout is clean.
std::vector<std::string> checkMapLayout(const MapLayout& layout);

}  // namespace contentgen
