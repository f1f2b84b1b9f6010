// A two-sided mirror of "Ray Bounce": "/" as drawn, "\" when flipped, with a highlight on the
// side the ray struck.
#pragma once

#include "engine/nodes/Sprite.h"

namespace game1 {

enum Direction { Left = 0, Up = 1, Right = 2, Down = 3 };

class Mirror : public engine::Sprite {
public:
    static Mirror* create(int row, int column, bool flipped);
    bool init(int row, int column, bool flipped);

    // The direction a ray leaves in; `highlight` lights the struck side.
    Direction reflect(Direction incoming, bool highlight);

    int row = 0;
    int column = 0;
    engine::Sprite* upperHighlight = nullptr;
    engine::Sprite* lowerHighlight = nullptr;

private:
    bool flipped = false;
};

}  // namespace game1
