// "Operations": equations whose four possible results all differ, so exactly one operator fits;
// products and quotients keep to one-digit right numbers and exact division.
#include "braintraining/game14/PlayLayer.h"

#include <cstdio>
#include <set>

#include "braintraining/AnswerBlink.h"
#include "braintraining/Layout.h"
#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace game14 {

namespace {

// Shows an equation with its operator hidden and lets the player choose among four operator
// buttons. init builds buttons and labels once; newGame then draws an operator and operands until
// acceptable agrees, fills the labels and records rightButton. onButtonClicked compares the tapped
// button with it and schedules the next newGame unless a wrong answer has ended the round. The
// operator's number indexes both the buttons and the results, so the two orders must match.
constexpr const char* kFont = "fonts/korinna-46.fnt";

}  // namespace

PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    struct Place {
        float x, y;
        const char* image;
        const char* pressed;
    };
    // Listed by operator number, clockwise from the top left. Moving an entry changes which button
    // newGame takes as right; to move a button on screen, change its coordinates instead.
    const Place places[4] = {
        {280, 640, "minigames/braintraining/8/s6.png", "minigames/braintraining/8/s6_p.png"},
        {525, 640, "minigames/braintraining/8/s7.png", "minigames/braintraining/8/s7_p.png"},
        {525, 395, "minigames/braintraining/8/s9.png", "minigames/braintraining/8/s9_p.png"},
        {280, 395, "minigames/braintraining/8/s8.png", "minigames/braintraining/8/s8_p.png"}};
    for (int i = 0; i < 4; ++i) {
        buttons[i] = createButton(places[i].x, places[i].y, places[i].image, places[i].pressed);
        if (!buttons[i])
            return false;
    }
    leftLabel = BitmapLabel::create("", kFont);
    rightLabel = BitmapLabel::create("", kFont);
    operatorBox = Sprite::create("minigames/braintraining/14/tile.png");
    if (!leftLabel || !rightLabel || !operatorBox)
        return false;
    leftLabel->setColor(Color3B(0, 0, 0));
    // The left number ends at x 235 and the right text starts at 375, each 70 from the centre of
    // the box at 305. Longer numbers therefore grow away from the box, not into it.
    leftLabel->setAnchorPoint(Vec2(1, 0.5f));
    leftLabel->setPosition(235, 840);
    rightLabel->setColor(Color3B(0, 0, 0));
    rightLabel->setAnchorPoint(Vec2(0, 0.5f));
    rightLabel->setPosition(375, 840);
    operatorBox->setPosition(305, 840);
    operatorBox->setScale(0.5f);
    operatorBox->setOpacity(0);
    addChild(leftLabel);
    addChild(rightLabel);
    addChild(operatorBox);
    return true;
}

void PlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    newGame();
}

std::map<int, int> PlayLayer::makeBonusesRange() const {
    return {{15, 1000}, {20, 3000}, {30, 5000}};
}

ControlButton* PlayLayer::createButton(float x, float y, const std::string& image,
                                       const std::string& pressedImage) {
    NinePatchSprite* normal = NinePatchSprite::create("minigames/braintraining/14/tile1.png");
    NinePatchSprite* highlighted = NinePatchSprite::create("minigames/braintraining/14/tile2.png");
    NinePatchSprite* disabled = NinePatchSprite::create("minigames/braintraining/14/tile3.png");
    Sprite* picture = Sprite::create(image);
    Sprite* pressedPicture = Sprite::create(pressedImage);
    // A second sprite of the pressed image, since a node can have only one parent and the
    // highlighted background takes the other.
    Sprite* disabledPicture = Sprite::create(pressedImage);
    if (!normal || !highlighted || !disabled || !picture || !pressedPicture || !disabledPicture)
        return nullptr;
    ControlButton* button = createImageButton(normal);
    if (!button)
        return nullptr;
    button->setBackgroundSpriteForState(highlighted, ControlState::Highlighted);
    button->setBackgroundSpriteForState(disabled, ControlState::Disabled);
    // Each background carries its own picture, so a change of state swaps tile and picture
    // together.
    braintraining::addCentred(normal, picture, 1);
    braintraining::addCentred(highlighted, pressedPicture, 1);
    braintraining::addCentred(disabled, disabledPicture, 1);
    button->setPosition(x, y);
    addChild(button);
    return button;
}

bool PlayLayer::acceptable(int left, int right, Operator op) {
    // The set drops duplicates, so fewer than four entries means two operators fit: 4 and 2 give
    // 6, 2, 8 and 2, as 4 - 2 equals 4 / 2. The division runs whatever op is, so right must not be
    // zero.
    const std::set<int> results{left + right, left - right, left * right, left / right};
    if (results.size() != 4)
        return false;
    if ((op == Multiplication || op == Division) && (left == 0 || right > 9))
        return false;
    // Integer division would cut 7 / 3 to 2 and show a false equation; 12 and 3 pass, with results
    // 15, 9, 36 and 4.
    return op != Division || left % right == 0;
}

void PlayLayer::newGame() {
    answered = false;
    // The cap keeps a fraction of exactly 1 from giving 4, which is past the last button.
    const Operator op = static_cast<Operator>(
        std::min(3, static_cast<int>(4.0f * braintraining::randomFraction())));
    int left = 0, right = 0;
    // Only the operands are redrawn. The operator stays, so the stricter rules for products and
    // quotients do not make those questions rarer.
    do {
        left = static_cast<int>(100.0f * braintraining::randomFraction() - 50.0f);
        // Starting at 2 keeps the divisor from being zero; a fraction of 0.25 gives 14.
        right = static_cast<int>(2.0f + 48.0f * braintraining::randomFraction());
    } while (!acceptable(left, right, op));
    const int results[4] = {left + right, left - right, left * right, left / right};
    rightButton = buttons[op];
    // Undoes what a wrong answer leaves behind: one button disabled and all four deaf to touches.
    for (ControlButton* button : buttons) {
        button->setTouchEnabled(true);
        button->setEnabled(true);
    }
    char text[48];
    std::snprintf(text, sizeof text, "%d", left);
    leftLabel->setString(text);
    // The right label holds the rest of the equation: for 12 / 3 the left one shows "12" and this
    // one "3 = 4", with the box between them.
    std::snprintf(text, sizeof text, "%d = %d", right, results[op]);
    rightLabel->setString(text);
    for (Node* node : {static_cast<Node*>(operatorBox), static_cast<Node*>(leftLabel),
                       static_cast<Node*>(rightLabel)}) {
        node->setOpacity(0);
        node->runAction(FadeIn::create(0.3f));
    }
}

void PlayLayer::onButtonClicked(Ref* sender, unsigned) {
    auto* button = dynamic_cast<ControlButton*>(sender);
    if (!button || answered)
        return;
    answered = true;
    if (button == rightButton) {
        onWin();
        SFX::playOk();
        scheduleOnce([this](float) { newGame(); }, 0.2f, "newGame");
        return;
    }
    onLoose(true);
    SFX::playFail();  // also when the penalty has just ended the round
    if (over)
        return;
    // Only the tapped button takes on the disabled look; the others just stop reacting and keep
    // their normal tiles.
    button->setEnabled(false);
    for (ControlButton* each : buttons)
        each->setTouchEnabled(false);
    braintraining::blinkTwice(button);
    scheduleOnce([this](float) { newGame(); }, 0.5f, "newGame");
}

}  // namespace game14
