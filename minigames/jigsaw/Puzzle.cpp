// Building a piece's texture, and the group walks for z-order, moving and snapping.
#include "minigames/jigsaw/Puzzle.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/RenderTexture.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/jigsaw/Board.h"
#include "minigames/jigsaw/Mask.h"

using namespace engine;

namespace jigsaw {

int Puzzle::zOrder = 0;

namespace {

// Limits for the position of the dragged piece, in its parent's space. The pieces joined to it
// follow without a check of their own.
constexpr float kMinX = 280, kMaxX = 1010;
constexpr float kMinY = -250, kMaxY = 1010;

// Two steps round the four directions: Top 0 gives Bottom 2, and Left 3 gives (3 + 2) % 4 = 1,
// Right.
int opposite(int direction) {
    return (direction + 2) % 4;
}

}  // namespace

bool eq(float a, float b) {
    return std::fabs(a - b) < 30.0f;
}

Puzzle* Puzzle::create(Board* board, Sprite* picture, const std::string& code, int column,
                       int row) {
    return createWith<Puzzle>(
        [&](Puzzle* p) { return p->init(board, picture, code, column, row); });
}

// Flattens shadow, masked picture and relief into one texture, so the finished piece is a single
// sprite. The code holds one character a side in the order of Direction (top, right, bottom,
// left), where '1' means a knob sticking out. The picture sprite is repositioned here and given a
// blend function by Mask, so its earlier state does not survive the call.
bool Puzzle::init(Board* owner, Sprite* picture, const std::string& edgeCode, int column, int row) {
    if (!owner || !picture || edgeCode.size() != 4)
        return false;
    board = owner;
    code = edgeCode;
    const float size = static_cast<float>(owner->getPieceSize());
    const float tab = static_cast<float>(owner->getTabSize());
    const float s = owner->getPieceScale();
    // A knob on the left or bottom makes the shape start one tab before the cell, so the picture
    // is moved back by that much. For column 2 with a left knob the shift is -2 * size + tab.
    // These sizes are unscaled; the scale comes in when the mask is drawn.
    const float ox = code[3] == '1' ? tab : 0;
    const float oy = code[2] == '1' ? tab : 0;
    picture->setPosition(-size * static_cast<float>(column) + ox,
                         -size * static_cast<float>(row) + oy);

    Sprite* shape = Sprite::create(Board::getFile(code, 'p'));
    Sprite* shadow = Sprite::create(Board::getFile(code, 's'));
    Sprite* overlay = Sprite::create(Board::getFile(code, 'x'));
    if (!shape || !shadow || !overlay)
        return false;
    shadow->setAnchorPoint(Vec2(0, 0));
    shadow->setPosition(0, 0);
    shadow->setScale(s);
    shadow->setOpacity(100);
    overlay->setAnchorPoint(Vec2(0, 0));
    overlay->setPosition(4 * s, 9 * s);
    overlay->setScale(s);
    overlay->setOpacity(100);
    Mask* mask = Mask::create(shape, picture);
    if (!mask)
        return false;
    mask->setAnchorPoint(Vec2(0, 0));
    // The same shift as the overlay, so that the relief lies exactly on the picture while the
    // shadow shows past it at the left and bottom.
    mask->setPosition(4 * s, 9 * s);
    mask->setScale(s);

    const Size shadowSize = shadow->getContentSize();
    // The shift is added to the shadow's size so that nothing moved by it is cut off at the right
    // or top.
    const float w = 4 * s + shadowSize.width * s;
    const float h = 9 * s + shadowSize.height * s;
    RenderTexture* target = RenderTexture::create(
        static_cast<int>(w + 0.5f), static_cast<int>(h + 0.5f), Texture2D::PixelFormat::RGBA4444);
    if (!target)
        return false;
    target->beginWithClear(Color4F(0, 0, 0, 0));
    // Back to front: the shadow must lie under the picture and the relief over it.
    target->render(shadow);
    target->render(mask);
    target->render(overlay);
    target->end();
    if (!initWithTexture(target->getTexture(), Rect(0, 0, w, h)))
        return false;
    setFlippedY(true);

    const float half = tab * s / 2;
    const bool knobRight = code[1] == '1', knobLeft = code[3] == '1';
    const bool knobTop = code[0] == '1', knobBottom = code[2] == '1';
    // A knob on one side only moves the texture's centre away from the cell's centre by half a
    // tab. With a scaled tab of 40 and a knob only on the right, the cell's centre lies 20 to the
    // left, hence -20. Knobs on both sides, or on neither, cancel out.
    xOffset = knobRight && !knobLeft ? -half : knobLeft && !knobRight ? half : 0;
    yOffset = knobTop && !knobBottom ? -half : knobBottom && !knobTop ? half : 0;
    neighbours.fill(nullptr);
    connected.fill(false);
    cellSize = size * s;
    setEnabled(true);
    return true;
}

// Stores this side of the link only, so the caller must also link the other piece back. A side
// left null is an edge of the puzzle.
void Puzzle::addNeighbour(Puzzle* piece, int direction) {
    if (direction >= 0 && direction < 4)
        neighbours[static_cast<size_t>(direction)] = piece;
}

Vec2 Puzzle::cellCentre() const {
    return getPosition() + Vec2(xOffset, yOffset);
}

Vec2 Puzzle::step(int direction) const {
    switch (direction) {
        case Top:
            return Vec2(0, cellSize);
        case Right:
            return Vec2(cellSize, 0);
        case Bottom:
            return Vec2(0, -cellSize);
        default:
            return Vec2(-cellSize, 0);
    }
}

// The touch priority number falls as the z-order rises, which keeps the order of touches in step
// with the order of drawing. updateZOrderRec keeps up the same pairing.
void Puzzle::onEnter() {
    Sprite::onEnter();
    setLocalZOrder(zOrder);
    ++zOrder;
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, INT_MAX - zOrder,
                                                                       true);
}

void Puzzle::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<TargetedTouchDelegate*>(this));
    Sprite::onExit();
}

// Flood fill over the joined pieces, giving the whole group one z-order. Groups can contain loops,
// such as four pieces in a square, so the flag ends the walk; Board::clearZordered must run first,
// or the walk stops at once.
void Puzzle::updateZOrderRec() {
    if (zordered)
        return;
    zordered = true;
    setLocalZOrder(zOrder);
    Director::getInstance()->getTouchDispatcher()->setPriority(
        static_cast<TargetedTouchDelegate*>(this), INT_MAX - zOrder);
    for (size_t d = 0; d < 4; ++d) {
        if (connected[d] && neighbours[d])
            neighbours[d]->updateZOrderRec();
    }
}

// Moves this piece to the point and lays out its whole group around it. Positions are derived
// afresh from the joints, so small misfits vanish. Needs Board::clearPositionized before each
// walk.
void Puzzle::setPositionRec(const Vec2& point) {
    if (positionized)
        return;
    positionized = true;
    setPosition(point);
    for (int d = 0; d < 4; ++d) {
        Puzzle* n = neighbours[static_cast<size_t>(d)];
        // Offsets turn a step between cell centres into one between sprite positions. With a cell
        // of 100, this piece at x 300 with offset -20 and a right neighbour with offset 20, the
        // neighbour goes to 300 + 100 - 40 = 360; the centres are then 280 and 380.
        if (connected[static_cast<size_t>(d)] && n)
            n->setPositionRec(point + step(d) + Vec2(xOffset - n->xOffset, yOffset - n->yOffset));
    }
}

// Walks to every neighbour, joined or not, so one drop tests all linked pairs and also catches
// joints made by other members of the moved group. Board::clearTryconnected must come first.
void Puzzle::tryConnectRec() {
    if (tryconnected)
        return;
    tryconnected = true;
    for (int d = 0; d < 4; ++d) {
        Puzzle* n = neighbours[static_cast<size_t>(d)];
        if (!n)
            continue;
        // Own centre minus the neighbour's, so a neighbour above gives a negative y. With a cell
        // of 100 the top side fits when y lies between -130 and -70 and x between -30 and 30, ends
        // excluded.
        const Vec2 delta = cellCentre() - n->cellCentre();
        bool fits = false;
        switch (d) {
            case Top:
                fits = eq(delta.y, -cellSize) && eq(delta.x, 0);
                break;
            case Right:
                fits = eq(delta.x, -cellSize) && eq(delta.y, 0);
                break;
            case Bottom:
                fits = eq(delta.y, cellSize) && eq(delta.x, 0);
                break;
            default:
                fits = eq(delta.x, cellSize) && eq(delta.y, 0);
                break;
        }
        if (!fits)
            continue;
        const int e = opposite(d);
        // Pairs joined earlier fit again on later walks; only a new joint makes the sound.
        if (!connected[static_cast<size_t>(d)])
            SoundPlayer::playBulk();
        connected[static_cast<size_t>(d)] = true;
        n->connected[static_cast<size_t>(e)] = true;
        // The joint is recorded before the move, so the walk covers both groups. The target is
        // computed from the neighbour, which therefore stays put while this piece's group jumps to
        // it. The flags are cleared for each joint because one drop can make several.
        board->clearPositionized();
        setPositionRec(n->getPosition() + n->step(e) +
                       Vec2(n->xOffset - xOffset, n->yOffset - yOffset));
        board->checkSolved();
    }
    for (Puzzle* n : neighbours) {
        if (n)
            n->tryConnectRec();
    }
}

bool Puzzle::isSolved() const {
    for (size_t d = 0; d < 4; ++d) {
        if (neighbours[d] && !connected[d])
            return false;
    }
    return true;
}

bool Puzzle::onTouchBegan(Touch* touch) {
    // While the board is shrunk away (the picture is shown) there is nothing to pick up, and a
    // zero scale has no inverse to carry the touch into the piece.
    if (!getEnabled() || !isVisible() || board->getScaleX() <= 0.001f ||
        board->getScaleY() <= 0.001f)
        return false;
    // The test uses the whole texture rectangle, so a touch on a transparent corner picks up the
    // piece too.
    const Vec2 local = convertTouchToNodeSpace(touch);
    const Size size = getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height)
        return false;
    // Raised before the walk, so the group gets a value above all those handed out so far.
    ++zOrder;
    board->clearZordered();
    updateZOrderRec();
    return true;
}

void Puzzle::onTouchMoved(Touch* touch) {
    Node* parent = getParent();
    if (!parent)
        return;
    board->clearPositionized();
    // Both points are converted before subtracting, so the piece keeps up with the finger under
    // any board scale: at scale 0.5, 10 units on the screen are 20 on the board.
    const Vec2 move = parent->convertToNodeSpace(touch->getLocation()) -
                      parent->convertToNodeSpace(touch->getPreviousLocation());
    // Within the board's limits, and with the whole piece on the screen: a piece pushed past
    // the edge could no longer be seen or picked up again.
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 screenLow = parent->convertToNodeSpace(Vec2(0, 0));
    const Vec2 screenHigh = parent->convertToNodeSpace(Vec2(win.width, win.height));
    const Vec2 half(getContentSize().width * getScaleX() * 0.5f,
                    getContentSize().height * getScaleY() * 0.5f);
    // When the board's range and the screen's do not overlap, the board's alone is used, since
    // std::clamp must not be given a lower bound above the upper one. With 280 to 1010 and 1100 to
    // 1500, from is 1100 and to is 1010, so the value is held to 280 to 1010.
    const auto limit = [](float value, float low, float high, float screenLow, float screenHigh) {
        const float from = std::max(low, screenLow), to = std::min(high, screenHigh);
        return from <= to ? std::clamp(value, from, to) : std::clamp(value, low, high);
    };
    Vec2 next = getPosition() + move;
    next.x = limit(next.x, kMinX, kMaxX, screenLow.x + half.x, screenHigh.x - half.x);
    next.y = limit(next.y, kMinY, kMaxY, screenLow.y + half.y, screenHigh.y - half.y);
    setPositionRec(next);
}

void Puzzle::onTouchEnded(Touch*) {
    board->clearTryconnected();
    tryConnectRec();
}

}  // namespace jigsaw
