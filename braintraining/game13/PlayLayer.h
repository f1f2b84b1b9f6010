// "Basic Math": a random formula and four numbered buttons, one of which holds its value.
#pragma once

#include <vector>

#include "braintraining/BasePlayLayer.h"
#include "braintraining/game13/Formula.h"

namespace engine {
class BitmapLabel;
}

namespace game13 {

class PlayLayer : public BasePlayLayer {
public:
    static PlayLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onButtonClicked(engine::Ref* sender, unsigned event) override;

    // A new formula of a random kind; the caller deletes it.
    static Formula* randomFormula();
    // The buttons stay enabled until the next question; a second tap on them counts nothing.
    bool answered = false;

    engine::ControlButton* createButton(float delay, float y, int number, bool right);
    void newGame();

    engine::BitmapLabel* formulaLabel = nullptr;
    std::vector<engine::ControlButton*> answerButtons;
};

}  // namespace game13
