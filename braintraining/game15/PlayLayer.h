// "Rock-Paper-Scissors": a hand is shown on a card; on a blue card the player taps the hand that
// beats it, on a red card the hand that loses to it.
#pragma once

#include <string>
#include <vector>

#include "braintraining/BasePlayLayer.h"

namespace engine {
class Sprite;
}

namespace game15 {

// 2 beats 0, 0 beats 1, 1 beats 2.
enum Symbol { Rock = 0, Scissors = 1, Paper = 2 };

class PlayLayer : public BasePlayLayer {
public:
    static PlayLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    bool isBonusSupported() const override;
    void onButtonClicked(engine::Ref* sender, unsigned event) override;

    engine::ControlButton* createButton(float x, Symbol symbol);
    void newGame();
    static Symbol randSymb();
    // The symbol's picture, relative to the collection's folder.
    static std::string icon(Symbol symbol);
    // Whether `chosen` answers the card on show: beats `shown` on blue, loses to it on red.
    bool isWin(Symbol shown, Symbol chosen) const;

    bool red = false;
    engine::Sprite* symbolCard = nullptr;
    Symbol shownSymbol = Rock;
    std::vector<engine::ControlButton*> buttons;
    // Set by a wrong answer until the next card; taps in between count nothing.
    bool answered = false;
};

}  // namespace game15
