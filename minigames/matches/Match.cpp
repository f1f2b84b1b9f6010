// Picking up, dragging and dropping a match.
#include "minigames/matches/Match.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Texture2D.h"
#include "minigames/matches/Board.h"
#include "minigames/matches/Digit.h"

using namespace engine;

namespace matchespuzzle {

// Lets the player carry a match from one slot to another. onTouchBegan empties the slot and tells
// the board, onTouchMoved shifts the sprite with the finger, and onTouchEnded hands the match to
// the board to be placed. The dragged flag ties them together: moves and ends do nothing unless a
// pick-up has set it, and a second pick-up is refused while it is set.
Match* Match::create(Board* board, Digit* digit) {
    return createWith<Match>([&](Match* m) { return m->init(board, digit); });
}

bool Match::init(Board* owner, Digit* home) {
    if (!Sprite::init())
        return false;
    setTexture("minigames/matchespuzzle/match.png");
    if (!getTexture())
        return false;
    const Size size = getTexture()->getContentSize();
    setTextureRect(Rect(0, 0, size.width, size.height));
    board = owner;
    digit = home;
    return true;
}

void Match::onEnter() {
    Sprite::onEnter();
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

void Match::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<TargetedTouchDelegate*>(this));
    Sprite::onExit();
}

bool Match::onTouchBegan(Touch* touch) {
    if (!enabled || dragged || !digit)
        return false;
    const Size& size = getContentSize();
    // The match may be turned by 90 degrees, so its corners are taken to world space and the touch
    // is tested against the upright box around all four.
    const Vec2 corners[4] = {convertToWorldSpace(Vec2(0, 0)),
                             convertToWorldSpace(Vec2(size.width, 0)),
                             convertToWorldSpace(Vec2(0, size.height)),
                             convertToWorldSpace(Vec2(size.width, size.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const Vec2 at = touch->getLocation();
    if (at.x < minX || at.x > maxX || at.y < minY || at.y > maxY)
        return false;
    // The slot is emptied before the board hears of the lift, so the digit's getValue already
    // leaves this match out.
    digit->removeMatch(getTag());
    board->liftMatch(this);
    // Over the digits and signs to its right while it is carried.
    digit->setLocalZOrder(1);
    dragged = true;
    return true;
}

void Match::onTouchMoved(Touch* touch) {
    if (!dragged)
        return;
    // The drag is divided by the digit's scale because the position is in the digit's own units:
    // at scale 0.5 a drag of 10 moves the match by 20. A scale of zero counts as 1, which avoids
    // dividing by zero.
    const float scale = digit && digit->getScale() != 0 ? digit->getScale() : 1.0f;
    setPosition(getPosition() + touch->getDelta() * (1.0f / scale));
    board->onMatchMove(this);
}

void Match::onTouchEnded(Touch*) {
    if (!dragged)
        return;
    dragged = false;
    // Done before placeMatch, since landing in another digit changes the digit pointer through
    // addMatch and the old digit would stay raised.
    if (digit)
        digit->setLocalZOrder(0);
    board->placeMatch(this);
}

// A lost touch still puts the match down, so no match is left outside every slot.
void Match::onTouchCancelled(Touch* touch) {
    onTouchEnded(touch);
}

}  // namespace matchespuzzle
