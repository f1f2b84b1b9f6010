// "Rock-Paper-Scissors": the same hand never comes twice in a row; a right answer moves on at
// once, a wrong one blinks the tapped hand for half a second first.
#include "braintraining/game15/PlayLayer.h"

#include <algorithm>

#include "braintraining/Layout.h"
#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace game15 {

namespace {

constexpr const char* kFolder = "minigames/braintraining/";

Sprite* symbolPicture(Symbol symbol) {
    return Sprite::create(kFolder + PlayLayer::icon(symbol));
}

}  // namespace

PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    const Symbol symbols[3] = {Rock, Scissors, Paper};
    for (int i = 0; i < 3; ++i) {
        if (!createButton(200.0f + 200.0f * i, symbols[i]))
            return false;
    }
    setTouchEnabled(true);
    return true;
}

void PlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    shownSymbol = randSymb();
    newGame();
}

bool PlayLayer::isBonusSupported() const {
    return false;
}

std::string PlayLayer::icon(Symbol symbol) {
    switch (symbol) {
        case Rock:
            return "15/arm3.png";
        case Scissors:
            return "15/arm2.png";
        default:
            return "15/arm1.png";
    }
}

Symbol PlayLayer::randSymb() {
    return static_cast<Symbol>(
        std::min(2, static_cast<int>(3.0f * braintraining::randomFraction())));
}

bool PlayLayer::isWin(Symbol shown, Symbol chosen) const {
    static const Symbol beats[3] = {Paper, Rock, Scissors};    // [shown]: the hand that beats it
    static const Symbol losesTo[3] = {Scissors, Paper, Rock};  // [shown]: the hand it beats
    return chosen == (red ? losesTo[shown] : beats[shown]);
}

ControlButton* PlayLayer::createButton(float x, Symbol symbol) {
    NinePatchSprite* background = NinePatchSprite::create("minigames/braintraining/15/tile2.png");
    Sprite* picture = symbolPicture(symbol);
    if (!background || !picture)
        return nullptr;
    ControlButton* button = createImageButton(background);
    if (!button)
        return nullptr;
    picture->setScale(0.4f);
    braintraining::addCentred(button, picture, 1);
    button->setTag(symbol);
    button->setPosition(x, 200);
    addChild(button);
    buttons.push_back(button);
    return button;
}

void PlayLayer::newGame() {
    answered = false;
    if (symbolCard)
        symbolCard->runAction(Sequence::create({FadeOut::create(0.2f), RemoveSelf::create()}));
    symbolCard = nullptr;
    for (ControlButton* button : buttons)
        button->setEnabled(true);
    const int r = static_cast<int>(10.0f * braintraining::randomFraction());
    red = r > 5;
    symbolCard = Sprite::create(r < 6 ? "minigames/braintraining/15/tile1.png"
                                      : "minigames/braintraining/15/tile3.png");
    const Symbol previous = shownSymbol;
    do {
        shownSymbol = randSymb();
    } while (shownSymbol == previous);
    if (!symbolCard)
        return;
    symbolCard->setCascadeOpacityEnabled(true);
    symbolCard->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    symbolCard->setScale(0);
    addChild(symbolCard);
    if (Sprite* picture = symbolPicture(shownSymbol))
        braintraining::addCentred(symbolCard, picture);
    symbolCard->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1)));
}

void PlayLayer::onButtonClicked(Ref* sender, unsigned) {
    auto* button = dynamic_cast<ControlButton*>(sender);
    if (!button || answered || std::find(buttons.begin(), buttons.end(), button) == buttons.end())
        return;
    if (isWin(shownSymbol, static_cast<Symbol>(button->getTag()))) {
        SFX::playCellTap();
        onWin();
        newGame();
        return;
    }
    answered = true;
    for (ControlButton* each : buttons)
        each->setEnabled(false);
    SFX::playFail();
    onLoose(true);
    if (over)
        return;
    button->stopAllActions();
    button->setScale(1);
    button->setVisible(true);
    button->runAction(Blink::create(0.5f, 3));
    scheduleOnce([this](float) { newGame(); }, 0.5f, "newGame");
}

}  // namespace game15
