// "Color Trick": coloured cards with colour names written on them; all but one name their own
// colour, and the player taps the one that does not.
#pragma once

#include <string>
#include <vector>

#include "braintraining/BasePlayLayer.h"

namespace game7 {

struct Color {
    std::string name;
    int picture;  // the card picture "minigames/braintraining/7/tile%d.png"
};

// Blue, Green, Black, White, Red, Yellow, Orange, Gray, with pictures 1 to 8.
const std::vector<Color>& colorTable();

class PlayLayer : public BasePlayLayer {
public:
    static constexpr int kOddTag = 1;

    static PlayLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    std::map<int, int> makeBonusesRange() const override;
    void onButtonClicked(engine::Ref* sender, unsigned event) override;

    static engine::Vec2 cardPosition(int row, int column);
    engine::ControlButton* addTile(int row, int column, const Color& card, const Color& text);
    void newGame();

    std::vector<engine::ControlButton*> cards;
    int cardCount = 2;
};

}  // namespace game7
