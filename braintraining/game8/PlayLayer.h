// "Pair Them Up": two rows of buttons show letters, numbers or pictures; exactly two are equal
// and the player selects those two. Every answer, right or wrong, brings a new board.
#pragma once

#include <vector>

#include "braintraining/BasePlayLayer.h"
#include "braintraining/game8/Tile.h"

class SelectableButton;

namespace game8 {

class PlayLayer : public BasePlayLayer {
public:
    static constexpr int kPairTag = 324256;

    static PlayLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    std::map<int, int> makeBonusesRange() const override;
    void onButtonClicked(engine::Ref* sender, unsigned event) override;

    // The pool a board at `winsSoFar` right answers draws from, and its number of columns.
    static std::vector<Tile> poolFor(int winsSoFar, int& columns);
    engine::Vec2 buttonCentre(int row, int column) const;
    void newGame();
    SelectableButton* addTile(int row, int column, const Tile& tile);

    int columns = 3;
    std::vector<SelectableButton*> tileButtons;
    std::vector<SelectableButton*> selectedButtons;  // in the order of selection
};

}  // namespace game8
