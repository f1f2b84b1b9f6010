// Flicks and rolls of a sweep coin.
#include "minigames/sweep/Chip.h"

#include <cmath>
#include <cstdio>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "minigames/sweep/Board.h"

using namespace engine;

namespace sweep {

namespace {

// A quarter turn per 200 units rolled.
float rollTurn(float distance) {
    // Rounded down to whole quarter turns: a roll of 450 turns the coin by 180 degrees, and one of
    // two columns, 169 units, does not turn it.
    return std::floor(distance / 200) * 90;
}

}  // namespace

Chip* Chip::create(Board* board, int colour, int x, int y) {
    return createWith<Chip>([&](Chip* c) { return c->init(board, colour, x, y); });
}

bool Chip::init(Board* owner, int colour, int cellX, int cellY) {
    char file[64];
    std::snprintf(file, sizeof file, "minigames/sweep/chips/%d.png", colour);
    if (!initWithFile(file))
        return false;
    board = owner;
    x = cellX;
    y = cellY;
    // getColour reads the colour back from the tag, and the board copies it into its grid after a
    // roll.
    setTag(colour);
    setPosition(cellPosition(static_cast<float>(x), static_cast<float>(y)));
    return true;
}

// Cell (0, 0) is centred at (46, 46), and cell (2, 1) at (215, 131).
Vec2 Chip::cellPosition(float cx, float cy) {
    return Vec2(46 + 84.5f * cx, 46 + 85 * cy);
}

// The cell numbers change at once although the sprite sets off after the delay, so a lookup during
// the roll finds the coin at its destination. Rolling takes a thousandth of a second per unit:
// three columns are 253.5 units and about a quarter of a second.
float Chip::moveTo(int cellX, int cellY, float delay) {
    x = cellX;
    y = cellY;
    const Vec2 target = cellPosition(static_cast<float>(x), static_cast<float>(y));
    const float distance = target.distance(getPosition());
    const float duration = distance * 0.001f;
    runAction(Sequence::create({DelayTime::create(delay),
                                Spawn::create({MoveTo::create(duration, target),
                                               RotateBy::create(duration, rollTurn(distance))})}));
    return duration;
}

void Chip::moveOut(int dx, int dy, float delay) {
    // Column 9 and row 9 lie past the last column, 8, and the last row, 6; -1 lies before the
    // first. The other coordinate keeps the coin's own line.
    const float tx = dx == 1 ? 9.0f : dx == -1 ? -1.0f : static_cast<float>(x);
    const float ty = dy == 1 ? 9.0f : dy == -1 ? -1.0f : static_cast<float>(y);
    const Vec2 target = cellPosition(tx, ty);
    const float distance = target.distance(getPosition());
    const float duration = distance * 0.001f;
    // Off the grid for good: neither a touch nor a cell lookup finds it while it rolls away.
    rolling = true;
    x = static_cast<int>(tx);
    y = static_cast<int>(ty);
    Board* owner = board;
    // The callback comes last because it takes the coin off the board; run earlier, it would cut
    // the roll short.
    runAction(Sequence::create(
        {DelayTime::create(delay),
         Spawn::create({MoveTo::create(duration, target), FadeOut::create(duration),
                        RotateBy::create(duration, rollTurn(distance))}),
         CallFunc::create([this, owner] {
             if (owner)
                 owner->chipRolledOut(this);
             else
                 removeFromParent();
         })}));
}

void Chip::onEnter() {
    // Paired with the removal in onExit, so the dispatcher knows the coin just while it is on a
    // running scene.
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    Sprite::onEnter();
}

void Chip::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Sprite::onExit();
}

bool Chip::onTouchBegan(Touch* touch) {
    if (!enabled || rolling || !getParent())
        return false;
    // The box is in the parent's coordinates, so the touch is converted to the parent's space
    // before the two are compared.
    const Rect world = getBoundingBox();
    const Vec2 local = getParent()->convertTouchToNodeSpace(touch);
    if (!world.containsPoint(local))
        return false;
    moved = false;
    return true;
}

void Chip::onTouchMoved(Touch* touch) {
    // One drag gives one flick at most. A flick the board refuses uses up the drag too, and the
    // finger must be lifted to try again.
    if (moved || !board)
        return;
    const Vec2 d = touch->getLocation() - touch->getStartLocation();
    int dx = 0, dy = 0;
    // The x axis is tested first, so a drag of (35, 80) counts as a horizontal flick.
    if (std::fabs(d.x) > kFlickDistance)
        dx = d.x > 0 ? 1 : -1;
    else if (std::fabs(d.y) > kFlickDistance)
        dy = d.y > 0 ? 1 : -1;
    else
        return;
    moved = true;
    board->move(this, dx, dy, true, 0);
}

}  // namespace sweep
