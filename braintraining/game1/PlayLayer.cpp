// "Ray Bounce": board building (the light always in line with the first mirror, and with two or
// more mirrors at least two reflections), the ray trace and the judging of the tapped spot.
#include "braintraining/game1/PlayLayer.h"

#include <algorithm>

#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/Touch.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace game1 {

namespace {

constexpr const char* kFolder = "minigames/braintraining/1/";
constexpr int kAttempts = 1000;

std::string asset(const char* name) {
    return std::string(kFolder) + name;
}

// Exactly one coordinate on the edge: (0, 2) is rim, while the corner (0, 0) and the inner cell
// (2, 2) are not.
bool isRim(int row, int column) {
    const bool rowEdge = row == 0 || row == 4;
    const bool columnEdge = column == 0 || column == 4;
    return rowEdge != columnEdge;
}

bool coinFlip() {
    return braintraining::randomFraction() < 0.5f;
}

// Stopping the old actions matters when the node is still shrinking: the pending Hide would
// otherwise make it vanish after it had popped in.
void popIn(Node* node) {
    node->stopAllActions();
    node->setVisible(true);
    node->setScale(0);
    node->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1)));
}

// The node counts as visible until the closing Hide, 0.3 s later, so visibility alone does not
// tell that it is on its way out.
void shrinkAway(Node* node) {
    node->stopAllActions();
    node->runAction(
        Sequence::create({EaseBackIn::create(ScaleTo::create(0.3f, 0)), Hide::create()}));
}

}  // namespace

PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    board = Sprite::create(asset("squares.png"));
    Sprite* newMask = Sprite::create(asset("mask.png"));
    Sprite* newLight = Sprite::create(asset("light.png"));
    if (!board || !newMask || !newLight)
        return false;
    board->setPosition(400, 640);
    addChild(board);
    mask = newMask;
    light = newLight;
    mask->setPosition(178, 175);
    light->setTag(kLightTag);
    // Position and rotation refer to the middle of the picture's top edge, so addLight() can turn
    // the light about that point.
    light->setAnchorPoint(Vec2(0.5f, 1));
    light->setVisible(false);
    memorizedButton =
        createButton(400, 205, "minigames/braintraining/game/btn.png",
                     "minigames/braintraining/game/btn_p.png", "Memorized", "fonts/korinna-46.fnt");
    if (!memorizedButton)
        return false;
    memorizedButton->setTitleAnchorPoint(Vec2(0.5f, 0.2f));
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);
    newGame();
    return true;
}

std::map<int, int> PlayLayer::makeBonusesRange() const {
    return {{3, 1000}, {6, 3000}, {9, 5000}, {10, 7000}};
}

// Cells are 120 apart in the board's own space. Inner rows and columns 1 to 3 lie at 60, 180 and
// 300; the rim falls at -60 and 420.
Vec2 PlayLayer::cellCentre(int row, int column) {
    return Vec2(column * 120.0f - 60.0f, row * 120.0f - 60.0f);
}

// Truncated, with a floor of one: 0.3 gives 1.5 and so 1, 0.5 gives 2, and 1 gives 5. At most five
// of the nine inner cells are then taken, so buildMirrors() finds a free one for each mirror.
int PlayLayer::mirrorCountFor(float lvl) {
    return std::max(1, static_cast<int>(lvl * 5.0f));
}

void PlayLayer::newGame() {
    // This clears the last board's mirrors, spots, rays and mark together. The light and the mask
    // are kept by the layer and go back in below, while the pointers in `cells` would be stale and
    // are reset.
    board->removeAllChildren();
    std::fill(std::begin(cells), std::end(cells), nullptr);
    light->stopAllActions();
    light->setScale(1);
    board->addChild(light.get(), 2);
    board->addChild(mask.get(), 1);
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            if (!isRim(row, column))
                continue;
            Sprite* spot = Sprite::create(asset("spot.png"));
            if (!spot)
                continue;
            spot->setPosition(cellCentre(row, column));
            spot->setVisible(false);
            board->addChild(spot, 2, kSpotTag);
            cells[row * kSize + column] = spot;
        }
    }
    buildMirrors();
    memorizedButton->setVisible(true);
    answered = false;
}

// Draws whole boards until one is good enough. If all attempts fail, the last board stays, even
// with fewer than two reflections.
void PlayLayer::buildMirrors() {
    const int count = mirrorCountFor(level);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        for (Node*& cell : cells) {
            if (cell && cell->getTag() == kMirrorTag) {
                cell->removeFromParent();
                cell = nullptr;
            }
        }
        for (int i = 0; i < count; ++i) {
            int row = 0, column = 0;
            // The fraction reaches 1 once in a long while; that draw still means the last
            // inner row or column, never the rim.
            do {
                row = std::min(3, 1 + static_cast<int>(3.0f * braintraining::randomFraction()));
                column = std::min(3, 1 + static_cast<int>(3.0f * braintraining::randomFraction()));
            } while (cells[row * kSize + column]);
            // Half the mirrors on average: the number passes 2 once the fraction reaches 0.5.
            const bool flipped =
                static_cast<int>(1.0f + 4.0f * braintraining::randomFraction()) > 2;
            addMirror(row, column, flipped);
            if (i == 0)
                addLight(row, column);
        }
        if (count < 2)
            return;
        int reflections = 0;
        // A dry run draws and lights nothing, and the target (-1, -1) matches no cell because just
        // the count is wanted. That count includes the way out, so two reflections give 3.
        showRay(-1, -1, true, reflections);
        if (reflections > 2)
            return;
    }
}

void PlayLayer::addMirror(int row, int column, bool flipped) {
    Node*& cell = cells[row * kSize + column];
    if (cell) {
        cell->removeFromParent();
        cell = nullptr;
    }
    Mirror* mirror = Mirror::create(row, column, flipped);
    if (!mirror)
        return;
    mirror->setPosition(cellCentre(row, column));
    board->addChild(mirror, 2, kMirrorTag);
    cell = mirror;
    popIn(mirror);
}

void PlayLayer::addLight(int row, int column) {
    // The light keeps either the row or the column of the first mirror and moves to the rim in the
    // other. A mirror at (2, 3) may put it at (2, 0), shining Right. As the mirror is on an inner
    // cell, the light never lands in a corner.
    if (coinFlip())
        column = coinFlip() ? 0 : 4;
    else
        row = coinFlip() ? 0 : 4;
    lightRow = row;
    lightColumn = column;
    light->setPosition(cellCentre(row, column));
    light->setVisible(false);
    if (column == 4) {
        light->setRotation(-90);
        lightDirection = Left;
    } else if (column == 0) {
        light->setRotation(90);
        lightDirection = Right;
    } else if (row == 0) {
        light->setRotation(0);
        lightDirection = Up;
    } else {
        light->setRotation(180);
        lightDirection = Down;
    }
}

// Follows the ray cell by cell from the light and reports whether it leaves at the target. With
// the light at (2, 0) shining Right and one "/" at (2, 2), the ray turns Up and leaves at (4, 2),
// with `count` at 2.
bool PlayLayer::showRay(int targetRow, int targetColumn, bool dryRun, int& count) {
    // Row and column steps, indexed by Direction: Up adds one to the row, Left takes one off the
    // column.
    static const int kRowStep[] = {0, 1, 0, -1};
    static const int kColumnStep[] = {-1, 0, 1, 0};
    int row = lightRow, column = lightColumn;
    int fromRow = row, fromColumn = column;
    Direction direction = lightDirection;
    count = 0;
    // The ray's way can be run backwards, so a ray that came in from the rim cannot circle for
    // ever: it always leaves, and no step limit is needed.
    for (;;) {
        row += kRowStep[direction];
        column += kColumnStep[direction];
        // Reaching the rim means the ray is out, and row and column then name the spot that is the
        // right answer.
        if (row <= 0 || row >= 4 || column <= 0 || column >= 4)
            break;
        auto* mirror = dynamic_cast<Mirror*>(cells[row * kSize + column]);
        if (!mirror)
            continue;
        if (!dryRun)
            addLine(fromRow, fromColumn, row, column);
        direction = mirror->reflect(direction, !dryRun);
        ++count;
        // The next segment starts at this bend; empty cells in between add no line of their own.
        fromRow = row;
        fromColumn = column;
    }
    if (!dryRun)
        addLine(fromRow, fromColumn, row, column);
    ++count;
    return row == targetRow && column == targetColumn;
}

void PlayLayer::addLine(int fromRow, int fromColumn, int toRow, int toColumn) {
    DrawNode* line = DrawNode::create();
    if (!line)
        return;
    line->drawSegment(cellCentre(fromRow, fromColumn), cellCentre(toRow, toColumn), 18,
                      Color4F(254 / 255.0f, 190 / 255.0f, 16 / 255.0f, 1));
    // As a child of the board, the line goes away with the rest in newGame().
    board->addChild(line);
}

void PlayLayer::onButtonClicked(Ref* sender, unsigned) {
    if (sender != memorizedButton)
        return;
    SFX::playClick();
    memorizedButton->setVisible(false);
    showDots(true);
}

// Swaps spots and mirrors: true hides the mirrors and offers the spots, false brings the mirrors
// back. The light's own spot is never offered, and the light itself stays on after the first call.
void PlayLayer::showDots(bool show) {
    for (int i = 0; i < kSize * kSize; ++i) {
        Node* cell = cells[i];
        if (!cell)
            continue;
        const bool visible =
            cell->getTag() == kMirrorTag ? !show : show && i != lightRow * kSize + lightColumn;
        if (visible)
            popIn(cell);
        else if (cell->isVisible())
            shrinkAway(cell);
    }
    light->setVisible(true);
}

void PlayLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty() || answered)
        return;
    // Spots are children of the board, so the touch has to be in board space. Before "Memorized"
    // is pressed they are all hidden and a touch finds none.
    const Vec2 at = board->convertTouchToNodeSpace(touches.front());
    for (int i = 0; i < kSize * kSize; ++i) {
        Node* cell = cells[i];
        if (cell && cell->getTag() == kSpotTag && cell->isVisible() &&
            cell->getBoundingBox().containsPoint(at)) {
            onDotClicked(cell, i / kSize, i % kSize);
            return;
        }
    }
}

void PlayLayer::onDotClicked(Node*, int row, int column) {
    // The spots shrink for a while after the answer; they take no second answer.
    answered = true;
    showDots(false);
    int count = 0;
    // The real run draws the ray and lights the mirrors that showDots() has just brought back, so
    // a wrong answer also shows where the ray really leaves.
    const bool right = showRay(row, column, false, count);
    Sprite* mark = Sprite::create(asset(right ? "sun.png" : "error.png"));
    if (mark) {
        mark->setPosition(cellCentre(row, column));
        board->addChild(mark, 3);
    }
    if (right) {
        onWin();
        SFX::playCellTap();
    } else {
        onLoose(true);
        SFX::playFail();  // also when the penalty has just ended the round
        // With the round over, no further board is scheduled.
        if (over)
            return;
    }
    // The difficulty rises after wrong answers too. The cap at 1 keeps the mirror count at five or
    // below.
    level = std::min(1.0f, level + 0.1f);
    scheduleOnce([this](float) { newGame(); }, 1.0f, "newGame");
}

}  // namespace game1
