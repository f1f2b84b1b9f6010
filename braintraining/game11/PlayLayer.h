// "Flick Master": an arrow sign is shown; the player swipes the way it points when it is blue
// and the opposite way when it is red.
#pragma once

#include "braintraining/BasePlayLayer.h"

namespace engine {
class Sprite;
}

namespace game11 {

enum Direction { Left = 0, Up = 1, Right = 2, Down = 3 };

class PlayLayer : public BasePlayLayer {
public:
    // How far the finger must travel for a swipe.
    static constexpr float kSwipeDistance = 100;

    static PlayLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    std::map<int, int> makeBonusesRange() const override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

    void newGame();
    void onTileSwipe(Direction direction);
    static Direction opposite(Direction direction);

    engine::Vec2 touchStart;
    engine::Vec2 touchPoint;  // the latest point of the touch
    engine::Sprite* arrowSign = nullptr;
    // The swipe that answers the sign on show (already turned round for a red sign).
    Direction expected = Up;
    bool swiped = false;  // the current touch has been used
};

}  // namespace game11
