// One coin of the sweep board: a sprite that takes a flick along a row or column and rolls to
// its new cell or off the board.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"

namespace sweep {

class Board;

class Chip : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 11;
    // A drag longer than this along one axis is a flick.
    static constexpr float kFlickDistance = 30;

    static Chip* create(Board* board, int colour, int x, int y);
    bool init(Board* owner, int colour, int x, int y);

    // Where the coin of cell (x, y) sits in the board picture.
    static engine::Vec2 cellPosition(float x, float y);

    // Rolls to cell (x, y) after `delay`; returns the roll's duration.
    float moveTo(int x, int y, float delay);
    // Rolls off the board in the direction after `delay`, then leaves it.
    void moveOut(int dx, int dy, float delay);

    virtual bool getEnabled() const { return enabled; }
    virtual void setEnabled(bool value) { enabled = value; }

    int getX() const { return x; }
    int getY() const { return y; }
    int getColour() const { return getTag(); }
    bool isRollingOut() const { return rolling; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

private:
    Board* board = nullptr;  // not retained: the board owns the coin
    int x = 0;
    int y = 0;
    bool moved = false;
    bool enabled = true;
    bool rolling = false;
};

}  // namespace sweep
