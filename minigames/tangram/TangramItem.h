// One piece placement of a tangram figure as the figures file gives it, in board units.
#pragma once

namespace tangram {

struct TangramItem {
    float x = 0;
    float y = 0;
    int angle = 0;  // degrees, clockwise
    bool flip = false;
    int type = 0;  // 0..6, the piece's index in the figure
};

}  // namespace tangram
