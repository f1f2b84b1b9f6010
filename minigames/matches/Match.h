// One movable match of the matches puzzle: a sprite in a segment slot of a digit that the player
// drags to another empty slot anywhere in the equation.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"

namespace matchespuzzle {

class Board;
class Digit;

class Match : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static Match* create(Board* board, Digit* digit);
    bool init(Board* owner, Digit* home);

    virtual bool getEnabled() const { return enabled; }
    virtual void setEnabled(bool on) { enabled = on; }

    Digit* getDigit() const { return digit; }
    void setDigit(Digit* owner) { digit = owner; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    Board* board = nullptr;  // not retained
    Digit* digit = nullptr;  // not retained: its parent while in a slot
    bool enabled = true;
    bool dragged = false;
};

}  // namespace matchespuzzle
