// A number tile of "Numbers Links": its number, whether it is on the finger's path, and the
// link strokes toward the next tile of the path.
#pragma once

#include <vector>

#include "engine/nodes/Sprite.h"

namespace engine {
class BitmapLabel;
class DrawNode;
}  // namespace engine

namespace game3 {

enum Direction { Left = 0, Up = 1, Right = 2, Down = 3 };

class Cell : public engine::Sprite {
public:
    static Cell* create(int value);
    bool init(int value);

    void setSelected(bool value);
    void showLink(Direction direction);
    void clearLinks();

    int row = 0;
    int column = 0;
    int number = 0;
    bool selected = false;
    engine::BitmapLabel* label = nullptr;
    std::vector<engine::DrawNode*> links;  // children of this cell
};

}  // namespace game3
