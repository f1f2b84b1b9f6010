// "Flick Master": signs alternate between the two axes; a swipe along the other axis than the
// sign's is no answer at all, so only a swipe the wrong way along the right axis is wrong.
#include "braintraining/game11/PlayLayer.h"

#include <cmath>
#include <vector>

#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace game11 {

namespace {

// Shows one arrow sign at a time and judges swipes against it. newGame picks the sign and stores
// its answer in expected; onTouchMoved turns a long enough drag into a direction and hands it to
// onTileSwipe, which scores it and, while the round goes on, schedules the next newGame. arrowSign
// doubles as a lock: an answer sets it to null, so further swipes do nothing until the next sign
// is made.
bool isVertical(Direction direction) {
    return direction == Up || direction == Down;
}

}  // namespace

PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    takeTouchesLast();
    setTouchEnabled(true);
    return true;
}

void PlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    newGame();
}

std::map<int, int> PlayLayer::makeBonusesRange() const {
    return {{20, 1000}, {30, 3000}, {40, 5000}};
}

Direction PlayLayer::opposite(Direction direction) {
    switch (direction) {
        case Left:
            return Right;
        case Right:
            return Left;
        case Up:
            return Down;
        default:
            return Up;
    }
}

void PlayLayer::newGame() {
    // The pick is taken from the back, after entries on the axis of expected have been popped. Two
    // of the four directions lie on the other axis, so the list cannot run empty. Reversing the
    // answer for a red sign keeps its axis, so the alternation holds for red signs too.
    std::vector<Direction> directions{Left, Right, Up, Down};
    braintraining::shuffle(directions);
    // Turn to the other axis than the last sign's.
    while (!directions.empty() &&
           (directions.back() == expected || directions.back() == opposite(expected)))
        directions.pop_back();
    expected = directions.back();
    // A fraction of 0.5 gives 2 and a blue sign; 0.7 gives 3 and a red one.
    const bool red = static_cast<int>(5.0f * braintraining::randomFraction()) >= 3;
    arrowSign = Sprite::create(red ? "minigames/braintraining/11/tile_red.png"
                                   : "minigames/braintraining/11/tile_blue.png");
    if (arrowSign) {
        arrowSign->setOpacity(0);
        arrowSign->setScale(0.8f);
        arrowSign->setPosition(getContentSize().width / 2, getContentSize().height / 2 - 40);
        // The picture points left; clockwise quarter turns give up, right and down.
        arrowSign->setRotation(90.0f * static_cast<float>(expected));
        addChild(arrowSign);
        arrowSign->runAction(FadeIn::create(0.2f));
    }
    // This must follow the rotation, which needs the direction drawn: a red sign pointing up is
    // turned by 90 degrees while its answer becomes Down.
    if (red)
        expected = opposite(expected);
}

bool PlayLayer::onTouchBegan(Touch* touch) {
    touchStart = convertTouchToNodeSpace(touch);
    touchPoint = touchStart;
    swiped = false;
    return true;
}

void PlayLayer::onTouchMoved(Touch* touch) {
    touchPoint = convertTouchToNodeSpace(touch);
    const float dx = touchPoint.x - touchStart.x;
    const float dy = touchPoint.y - touchStart.y;
    if (swiped || std::hypot(dx, dy) <= kSwipeDistance)
        return;
    // Set before the axis is checked, so a drag along the wrong axis uses up the touch without an
    // answer. With dx 90 and dy 60 the distance is about 108, which counts as Right if the answer
    // is horizontal.
    swiped = true;
    if (std::fabs(dy) > std::fabs(dx) && isVertical(expected))
        onTileSwipe(dy > 0 ? Up : Down);
    else if (std::fabs(dx) > std::fabs(dy) && !isVertical(expected))
        onTileSwipe(dx > 0 ? Right : Left);
}

void PlayLayer::onTileSwipe(Direction direction) {
    if (!arrowSign)
        return;
    Sprite* sign = arrowSign;
    arrowSign = nullptr;
    sign->stopAllActions();
    if (direction == expected) {
        SFX::playCellTap();
        sign->runAction(Sequence::create({FadeOut::create(0.1f), RemoveSelf::create()}));
        onWin();
        scheduleOnce([this](float) { newGame(); }, 0.1f, "newGame");
        return;
    }
    SFX::playFail();
    onLoose(true);
    if (over)
        return;
    sign->setVisible(true);
    // Blinking for 0.4 s and fading for 0.1 s fill the 0.5 s until newGame.
    sign->runAction(
        Sequence::create({Blink::create(0.4f, 2), FadeOut::create(0.1f), RemoveSelf::create()}));
    scheduleOnce([this](float) { newGame(); }, 0.5f, "newGame");
}

}  // namespace game11
