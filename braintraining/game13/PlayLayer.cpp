// "Basic Math": four distinct answers around the formula's value, shuffled; a wrong one turns
// red and blinks before the next formula.
#include "braintraining/game13/PlayLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "braintraining/AnswerBlink.h"
#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"

using namespace engine;

namespace game13 {

namespace {

// Asks one formula at a time and scores the tap on one of four answer buttons. newGame clears the
// old buttons, takes text and value from a random Formula, and builds the new buttons with the
// right one marked by its tag. onButtonClicked reads that tag and schedules the next newGame
// unless a wrong answer has ended the round. The answered flag, reset by newGame, lets one tap
// count per question.
constexpr const char* kFont = "fonts/korinna-46.fnt";
constexpr Color3B kBlue(0, 153, 214);
constexpr Color3B kWhite(255, 255, 255);

}  // namespace

PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    formulaLabel = BitmapLabel::create("", kFont);
    // newGame uses the label without a null check, so init must fail when there is none.
    if (!formulaLabel)
        return false;
    formulaLabel->setPosition(400, 860);
    formulaLabel->setScale(0.9f);
    formulaLabel->setColor(kBlue);
    addChild(formulaLabel);
    return true;
}

void PlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    newGame();
}

Formula* PlayLayer::randomFormula() {
    // A draw of 15 is folded onto 14, which keeps the kind within the classes available.
    const int kind = std::min(14, braintraining::random(1, 15));
    const int a = braintraining::random(1, 10);
    const int b = braintraining::random(1, 10);
    const int c = braintraining::random(1, 10);
    switch (kind) {
        // The two-operand kinds get 0 as a filler for the operand they do not read.
        case 1:
            return new Formula1(a, b, 0);
        case 2:
            return new Formula2(a, b, 0);
        case 3:
            return new Formula3(a, b, c);
        case 4:
            return new Formula4(a, b, c);
        case 5:
            return new Formula5(a, b, c);
        case 6:
            return new Formula6(a, b, c);
        case 7:
            return new Formula7(a, b, c);
        case 8:
            return new Formula8(a, b, c);
        case 9:
            return new Formula9(a, b, c);
        case 10:
            return new Formula10(a, b, c);
        case 11:
            return new Formula11(a, b, c);
        case 12:
            return new Formula12(a, b, c);
        case 13:
            return new Formula13(a, b, c);
        default:
            return new Formula14(a, b, c);
    }
}

ControlButton* PlayLayer::createButton(float delay, float y, int number, bool right) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    BitmapLabel* title = BitmapLabel::create(text, kFont);
    NinePatchSprite* normal = NinePatchSprite::create("minigames/braintraining/13/tile.png");
    NinePatchSprite* pressed = NinePatchSprite::create("minigames/braintraining/13/tile1.png");
    if (!title || !normal || !pressed)
        return nullptr;
    ControlButton* button = createImageButton(normal, title);
    if (!button)
        return nullptr;
    button->setBackgroundSpriteForState(pressed, ControlState::Highlighted);
    button->setTitleColorForState(kBlue, ControlState::Normal);
    button->setTitleColorForState(kWhite, ControlState::Highlighted);
    button->setPosition(400, y);
    // The tag carries the verdict to onButtonClicked, which never compares numbers.
    button->setTag(right ? 1 : 0);
    addChild(button);
    answerButtons.push_back(button);
    button->setCascadeOpacityEnabled(true);
    button->setOpacity(0);
    // Rising delays make the buttons appear one after another from the top, though each can be
    // found in answerButtons at once.
    button->runAction(Sequence::create({DelayTime::create(delay), FadeIn::create(0.5f)}));
    return button;
}

void PlayLayer::newGame() {
    answered = false;
    for (ControlButton* button : answerButtons)
        button->removeFromParent();
    answerButtons.clear();
    // randomFormula hands over ownership; the unique_ptr frees the formula when this method ends.
    std::unique_ptr<Formula> formula(randomFormula());
    const auto [text, value] = formula->solve();
    formulaLabel->setString(text);
    formulaLabel->stopAllActions();
    formulaLabel->setOpacity(0);
    formulaLabel->runAction(FadeIn::create(0.5f));

    std::vector<int> answers{value};
    for (int i = 0; i < 3; ++i) {
        // Wrong answers stay near the value: 7 draws between 0 and 12, -3 between -8 and 8. As m
        // is at least 5, there are always enough different numbers for the loop below to end. A
        // value of zero or more gets no negative company, while a negative one gets both signs so
        // that its sign does not give it away.
        const int m = std::abs(value) + 5;
        int x = 0;
        do {
            x = value < 0 ? braintraining::random(-m, m) : braintraining::random(0, m);
        } while (std::find(answers.begin(), answers.end(), x) != answers.end());
        answers.push_back(x);
    }
    braintraining::shuffle(answers);
    // The answers all differ, so the comparison with value marks exactly one of them as right,
    // wherever the shuffle put it.
    for (int k = 0; k < 4; ++k)
        createButton(0.1f * k, 700.0f - 115.0f * k, answers[k], answers[k] == value);
}

void PlayLayer::onButtonClicked(Ref* sender, unsigned) {
    auto* button = dynamic_cast<ControlButton*>(sender);
    // Clicks from buttons other than the four answers are ignored here.
    if (!button ||
        std::find(answerButtons.begin(), answerButtons.end(), button) == answerButtons.end() ||
        answered)
        return;
    answered = true;
    if (button->getTag() == 1) {
        SFX::playOk();
        onWin();
        scheduleOnce([this](float) { newGame(); }, 0.2f, "newGame");
        return;
    }
    onLoose(true);
    SFX::playFail();  // also when the penalty has just ended the round
    if (over)
        return;
    // Only the tapped button gets this background, so although the loop below disables all four,
    // it alone shows the wrong-answer tile.
    if (NinePatchSprite* wrong = NinePatchSprite::create("minigames/braintraining/13/tile2.png"))
        button->setBackgroundSpriteForState(wrong, ControlState::Disabled);
    button->setTitleColorForState(kWhite, ControlState::Disabled);
    for (ControlButton* each : answerButtons)
        each->setEnabled(false);
    braintraining::blinkTwice(button);
    // By this time newGame removes the disabled buttons and builds fresh ones, so nothing has to
    // be enabled again.
    scheduleOnce([this](float) { newGame(); }, 0.5f, "newGame");
}

}  // namespace game13
