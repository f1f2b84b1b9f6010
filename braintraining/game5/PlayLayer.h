// "High or Low": numbers come one at a time; the player swipes up when the new number is greater
// than the one before and down when it is lesser.
#pragma once

#include "braintraining/BasePlayLayer.h"

namespace engine {
class Sprite;
}

namespace game5 {

class PlayLayer : public BasePlayLayer {
public:
    // How far the finger must travel up or down for a swipe.
    static constexpr float kSwipeDistance = 100;

    static PlayLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    std::map<int, int> makeBonusesRange() const override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    engine::Sprite* createTile(int number);
    void newGame();
    void onSwipe(bool up);
    void onSwipeDone();

    int current = 0;
    int previous = 0;
    engine::Sprite* numberTile = nullptr;  // the number on show, null while none is
    engine::Vec2 touchStart;
    bool firstNumber = true;
    bool swiping = false;
};

}  // namespace game5
