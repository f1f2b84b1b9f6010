// One numbered tile of the 4096 board. Its logical board coordinate changes at once when a move
// starts; the sprite follows by animation, so the board always resolves on `position`.
#pragma once

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "minigames/puzzle4096/Tiles.h"

namespace puzzle4096 {

class Cell : public engine::Sprite {
public:
    static Cell* create(Pair position, int value);
    bool init(Pair position, int value);

    int getValue() const { return value; }
    void setValue(int v);
    // Doubles the value and pulses.
    void nextValue();
    void reset() { setValue(0); }

    // Where a tile at `position` stands in the board picture.
    static engine::Vec2 getTruePosition(Pair position);
    engine::Vec2 getTruePosition() const { return getTruePosition(position); }

    void move(int dx, int dy, int n);
    // Slides onto the neighbour it merged into, then leaves the board.
    void hit(int dx, int dy);
    void kill(float dt);
    static void colorize(engine::Node* node, const engine::Color3B& colour);
    // True when this tile is nearer the edge the move `direction` goes to.
    bool compare(const Cell* other, int direction) const;

    Pair position;
    bool merged = false;
    engine::BitmapLabel* getLabel() const { return label; }

private:
    int value = 0;
    engine::BitmapLabel* label = nullptr;
};

}  // namespace puzzle4096
