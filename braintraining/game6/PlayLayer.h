// "Card  Match": two rows of cards dealt face up; after "Memorized" they turn face down and the
// player turns them up two at a time looking for equal symbols. A miss ends the board.
#pragma once

#include <vector>

#include "braintraining/BasePlayLayer.h"
#include "braintraining/game6/Tile.h"

namespace game6 {

class PlayLayer : public BasePlayLayer {
public:
    static PlayLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    std::map<int, int> makeBonusesRange() const override;
    void onButtonClicked(engine::Ref* sender, unsigned event) override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    // Centre of card (row, column), rows 0 and 1; the three-pair board stands centred.
    engine::Vec2 pos(int row, int column) const;
    void newGame();
    void onTileClicked(Tile* card);
    void onLevelDone();

    engine::ControlButton* memorizedButton = nullptr;
    std::vector<Tile*> cardTiles;  // the cards on the board, in dealing order
    int pairCount = 3;
    bool acceptingTouches = true;
    std::vector<Tile*> openTiles;  // the cards turned up in the current attempt
};

}  // namespace game6
