// "Operations": an equation with its operator missing and four operator buttons to fill it.
#pragma once

#include <string>

#include "braintraining/BasePlayLayer.h"

namespace engine {
class BitmapLabel;
class Sprite;
}  // namespace engine

namespace game14 {

enum Operator { Addition = 0, Subtraction = 1, Multiplication = 2, Division = 3 };

class PlayLayer : public BasePlayLayer {
public:
    static PlayLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    std::map<int, int> makeBonusesRange() const override;
    void onButtonClicked(engine::Ref* sender, unsigned event) override;

    // The buttons stay enabled until the next question; a second tap on them counts nothing.
    bool answered = false;

    engine::ControlButton* createButton(float x, float y, const std::string& image,
                                        const std::string& pressedImage);
    void newGame();
    // Whether left and right make an equation whose operator can be told from its result.
    static bool acceptable(int left, int right, Operator op);

    engine::ControlButton* buttons[4] = {};  // indexed by Operator
    engine::ControlButton* rightButton = nullptr;
    engine::BitmapLabel* leftLabel = nullptr;
    engine::BitmapLabel* rightLabel = nullptr;
    engine::Sprite* operatorBox = nullptr;
};

}  // namespace game14
