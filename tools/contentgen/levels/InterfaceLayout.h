// What covers a level picture at its start view (zoom 1, the picture filling the screen), in
// picture pixels with y from the top: the level scene's layout with the sizes of the generated
// art. No hidden object may lie under these by more than a tenth of it.
#pragma once

#include <array>

namespace contentgen {

struct InterfaceRect {
    const char* name;
    double x0, y0, x1, y1;
};

inline constexpr std::array<InterfaceRect, 5> kInterfaceRects = {{
    // "game/timer.png" (168 x 62) hangs from the top edge's middle in Challenge Mode.
    {"clock", 216, 0, 384, 62},
    // "game/bt-menu.png" (100 x 96) in the lower left corner.
    {"menu button", 0, 928, 100, 1024},
    // "game/bt-hint.png" (130 x 96) in the lower right corner, its pips inside it.
    {"hint button", 470, 928, 600, 1024},
    // "game/objects-left.png" (236 x 42) centred at (300, 95) from the bottom.
    {"items-left plate", 182, 908, 418, 950},
    // "game/panel-vertical.png" (600 x 92) along the bottom edge.
    {"bottom panel", 0, 932, 600, 1024},
}};

// The part of the picture above the bottom panel, where objects are spread: a grid of 2 columns
// and 3 rows over it.
inline constexpr double kPlayableBottom = 932;
inline constexpr int kSpreadCols = 2, kSpreadRows = 3;

}  // namespace contentgen
