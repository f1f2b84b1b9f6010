// "Number Chain": numbered cards on a 3 x 3 grid, tapped in order: ascending on green cards,
// descending on red ones. Boards grow from three cards to nine over a round.
#pragma once

#include <list>
#include <vector>

#include "braintraining/BasePlayLayer.h"

namespace engine {
class Sprite;
}

namespace game12 {

class PlayLayer : public BasePlayLayer {
public:
    static PlayLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    static engine::Vec2 cardPosition(int row, int column);
    void newGame();
    void onTileClick(engine::Sprite* card);

    std::list<engine::Sprite*> orderCards;  // in the order they must be tapped
    float level = 0;
    bool red = false;
};

}  // namespace game12
