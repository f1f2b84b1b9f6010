// Picking, dragging, turning and flipping of a tangram piece.
#include "minigames/tangram/Item.h"

#include <cmath>
#include <cstdio>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "minigames/tangram/Board.h"
#include "minigames/tangram/Geometry.h"

using namespace engine;

namespace tangram {

namespace {

// Turns touches on a piece into drags, turns and flips, with the board steering the gesture.
// onTouchBegan tells the board whether the piece or its round handle was hit, and the moving and
// turning methods carry out what follows. The handle's opacity is shared state: showSelector fades
// it in and starts a timer to hide it, and a turn can begin only while it is fully shown. A
// finished turn snaps to a step, then reports to the board.
constexpr int kHideSelectorTag = 7001;

double nowSeconds() {
    const TimeStamp t = Clock::current().now();
    return double(t.seconds) + double(t.microseconds) / 1e6;
}

// The axis-aligned world rectangle around a node's content.
Rect worldRect(const Node* node) {
    const Size& s = node->getContentSize();
    // Any corner of a turned node can be the outermost, so all four are compared; a square of side
    // 100 turned by 45 degrees spans about 141.
    const Vec2 corners[4] = {node->convertToWorldSpace(Vec2(0, 0)),
                             node->convertToWorldSpace(Vec2(s.width, 0)),
                             node->convertToWorldSpace(Vec2(0, s.height)),
                             node->convertToWorldSpace(Vec2(s.width, s.height))};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

Item* Item::create(Board* board, const TangramItem& item) {
    return createWith<Item>([&](Item* i) { return i->init(board, item); });
}

bool Item::init(Board* owner, const TangramItem& item) {
    if (item.type < 0 || item.type >= kPieceCount)
        return false;
    char file[64];
    std::snprintf(file, sizeof file, "minigames/tangram/items/%d.png", item.type);
    image = Image::create();
    if (!image || !image->initWithImageFile(file)) {
        image = nullptr;
        return false;
    }
    if (!initWithFile(file))
        return false;
    board = owner;
    type = item.type;
    setPosition(item.x - 930, item.y - 790);
    setRotation(static_cast<float>(item.angle));
    setFlippedY(item.flip);
    // Must follow initWithFile, which sets the size the centroid is computed from, and precede the
    // handle's placement, which reads this anchor.
    setAnchorPoint(getCentroid(this, type));

    selector = Sprite::create("minigames/tangram/selector.png");
    if (!selector)
        return false;
    const Size& size = getContentSize();
    selector->setPosition(size.width * getAnchorPoint().x, size.height * getAnchorPoint().y);
    selector->setOpacity(0);
    addChild(selector, 1);
    return true;
}

void Item::onEnter() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority, false);
    Sprite::onEnter();
}

void Item::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Sprite::onExit();
}

// The value is kept even while the piece is unregistered, and onEnter then registers with it.
void Item::setTouchPriority(int priority) {
    touchPriority = priority;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (dispatcher->isRegistered(this))
        dispatcher->setPriority(this, priority);
}

bool Item::hitsImage(Touch* touch) const {
    if (!image)
        return false;
    const Vec2 local = convertTouchToNodeSpace(touch);
    // Floor rather than a plain cast, which would turn -0.4 into 0 and accept a touch just outside
    // the picture.
    const int x = static_cast<int>(std::floor(local.x)), y = static_cast<int>(std::floor(local.y));
    if (x < 0 || y < 0 || x >= image->getWidth() || y >= image->getHeight())
        return false;
    // Image rows count from the top and node space from the bottom: with a height of 100, y = 0
    // reads row 99.
    return image->getPixel(x, image->getHeight() - 1 - y).a != 0;
}

bool Item::onTouchBegan(Touch* touch) {
    if (!board || !board->getEnabled() || !getParent())
        return false;
    if (!getBoundingBox().containsPoint(getParent()->convertTouchToNodeSpace(touch)))
        return false;
    moved = false;
    // A visible pixel of the piece wins over the handle, so touching the handle there starts a
    // drag, not a turn.
    if (hitsImage(touch)) {
        board->setMovingItem(this);
    } else if (selector->getOpacity() == 255 &&
               worldRect(selector).containsPoint(touch->getLocation())) {
        board->setRotatingItem(this);
    }
    // Never claimed: the board follows the touch.
    return false;
}

void Item::move(Touch* touch) {
    setPosition(getPosition() + touch->getLocation() - touch->getPreviousLocation());
    // Measured from where the touch began, so many small steps add up; once set, the flag stays
    // until the next touch on the piece.
    if (touch->getLocation().distance(touch->getStartLocation()) > kMoveThreshold)
        moved = true;
}

void Item::rotate(Touch* touch) {
    const Vec2 c = convertToWorldSpace(getAnchorPointInPoints());
    const Vec2 cur = touch->getLocation(), prev = touch->getPreviousLocation();
    // With x given first, atan2 measures clockwise from straight up, matching the sprite's
    // rotation: a finger going from above the centre to its right adds 90 degrees.
    const float turn = static_cast<float>(std::atan2(cur.x - c.x, cur.y - c.y) -
                                          std::atan2(prev.x - c.x, prev.y - c.y)) *
                       57.29578f;
    setRotation(getRotation() + turn);
}

void Item::fixRotation() {
    const float step = board && board->isFineRotation() ? 15.0f : 45.0f;
    // Rounds to the nearest step: 70 degrees becomes 90 with the coarse step and 75 with the fine
    // one.
    const int target = static_cast<int>(std::lround(getRotation() / step) * step);
    Board* owner = board;
    // The board is told after the short turn ends, so it measures the piece at its final angle.
    runAction(Sequence::create(
        {RotateTo::create(0.1f, static_cast<float>(target)), CallFunc::create([this, owner] {
             if (owner)
                 owner->connectRotatinItem(this);
         })}));
}

void Item::showSelector() {
    selector->stopAllActions();
    const double now = nowSeconds();
    // The starting value of -1 keeps the first tap from counting as a double tap.
    const bool doubleTap = lastTapTime >= 0 && now - lastTapTime < kDoubleTapSeconds;
    lastTapTime = now;
    if (type == kParallelogram && doubleTap) {
        setFlippedY(!isFlippedY());
        if (board)
            board->checkSolved();  // the flipped piece may no longer fit its outline, or now fit
        return;
    }
    selector->runAction(FadeIn::create(0.1f));
    // The hide timer runs on the piece, not the handle, so stopping the handle's actions leaves it
    // pending. Its tag lets a new tap restart it without stopping a turn in progress.
    stopActionByTag(kHideSelectorTag);
    Action* hide = Sequence::create(
        {DelayTime::create(kSelectorSeconds), CallFunc::create([this] { hideSelector(); })});
    hide->setTag(kHideSelectorTag);
    runAction(hide);
}

void Item::hideSelector() {
    selector->stopAllActions();
    selector->runAction(FadeOut::create(0.1f));
}

}  // namespace tangram
