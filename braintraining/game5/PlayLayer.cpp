// "High or Low": the first number only slides past to be remembered; each later one differs
// from the one before, so every swipe has a right direction.
#include "braintraining/game5/PlayLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "braintraining/Layout.h"
#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "braintraining/ShakeAction.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/Touch.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace game5 {

namespace {

constexpr const char* kTile = "minigames/braintraining/5/tile.png";
constexpr const char* kWrongTile = "minigames/braintraining/5/tile1.png";

// 1 to 99.
int randomNumber() {
    return std::min(99, 1 + static_cast<int>(99.0f * braintraining::randomFraction()));
}

}  // namespace

PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    takeTouchesLast();
    return true;
}

void PlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    newGame();
}

std::map<int, int> PlayLayer::makeBonusesRange() const {
    return {{15, 1000}, {25, 3000}, {30, 4000}, {40, 7000}};
}

Sprite* PlayLayer::createTile(int number) {
    Sprite* tile = Sprite::create(kTile);
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    BitmapLabel* label = BitmapLabel::create(text, "fonts/f120.fnt");
    if (!tile || !label)
        return nullptr;
    label->setColor(Color3B(0, 0, 0));
    braintraining::addCentred(tile, label);
    tile->setCascadeOpacityEnabled(true);
    tile->setOpacity(0);
    tile->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(tile);
    return tile;
}

void PlayLayer::newGame() {
    if (firstNumber) {
        setTouchEnabled(false);
        firstNumber = false;
        previous = randomNumber();
        if (Sprite* tile = createTile(previous)) {
            tile->runAction(Sequence::create(
                {FadeIn::create(0.3f), DelayTime::create(1.0f),
                 EaseBackIn::create(MoveTo::create(0.2f, Vec2(1000, getContentSize().height / 2))),
                 CallFunc::create([this] {
                     enableTouch();
                     newGame();
                 }),
                 RemoveSelf::create()}));
        }
        return;
    }
    do {
        current = randomNumber();
    } while (current == previous);
    numberTile = createTile(current);
    if (numberTile)
        numberTile->runAction(FadeIn::create(0.3f));
}

bool PlayLayer::onTouchBegan(Touch* touch) {
    touchStart = convertTouchToNodeSpace(touch);
    return true;
}

void PlayLayer::onTouchMoved(Touch* touch) {
    const Vec2 at = convertTouchToNodeSpace(touch);
    if (swiping) {
        // The next swipe is measured from where the finger is when the tile has gone.
        touchStart = at;
        return;
    }
    const float dy = at.y - touchStart.y;
    if (std::fabs(dy) > kSwipeDistance)
        onSwipe(dy > 0);
}

void PlayLayer::onTouchEnded(Touch*) {}

void PlayLayer::onSwipe(bool up) {
    if (!numberTile)
        return;
    SFX::playCellTap();
    swiping = true;
    Sprite* tile = numberTile;
    const float x = getContentSize().width / 2;
    const float y = up ? getContentSize().height + 300 : -300.0f;
    tile->runAction(
        Sequence::create({Spawn::create({FadeOut::create(0.3f),
                                         EaseBackIn::create(MoveTo::create(0.2f, Vec2(x, y)))}),
                          CallFunc::create([this] { onSwipeDone(); }), RemoveSelf::create()}));
    const bool right = up ? current > previous : current < previous;
    previous = current;
    if (right) {
        onWin();
        return;
    }
    onLoose(true);
    if (over)
        return;
    tile->runAction(ShakeAction::create(0.3f, 5));
    tile->setTexture(kWrongTile);
}

void PlayLayer::onSwipeDone() {
    numberTile = nullptr;
    swiping = false;
    newGame();
}

}  // namespace game5
