// "Numbers Links": goals are sums of real paths on the current board, found by a random walk;
// the finger's path can be cut back by sliding onto one of its own tiles.
#include "braintraining/game3/PlayLayer.h"

#include <cstdio>
#include <cstdlib>

#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "braintraining/ShakeAction.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/Touch.h"
#include "engine/nodes/BitmapLabel.h"

using namespace engine;

namespace game3 {

namespace {

constexpr const char* kNumbersFont = "fonts/ubuntu-nums-100.fnt";
constexpr Color3B kGoalColour(244, 139, 46);
constexpr int kMaxRestarts = 10000;

}  // namespace

PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    goalLabel = BitmapLabel::create("", kNumbersFont);
    if (!goalLabel)
        return false;
    goalLabel->setPosition(400, 990);
    goalLabel->setColor(kGoalColour);
    addChild(goalLabel);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(true);
    return true;
}

void PlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    newNum();
}

std::map<int, int> PlayLayer::makeBonusesRange() const {
    return {{15, 1000}, {20, 3000}, {30, 5000}};
}

Vec2 PlayLayer::cellCentre(int row, int column) {
    return Vec2(120.0f + 140.0f * column, 275.0f + 140.0f * row);
}

void PlayLayer::fillEmptyCells() {
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            if (cells[row * kSize + column])
                continue;
            Cell* cell = Cell::create(braintraining::random(1, 4));
            if (!cell)
                continue;
            cell->row = row;
            cell->column = column;
            cell->setPosition(cellCentre(row, column));
            addChild(cell);
            cells[row * kSize + column] = cell;
        }
    }
    enableTouch();  // a board refilled during a pause waits for the resume
}

void PlayLayer::searchForNum() {
    using RowColumn = std::pair<int, int>;
    RowColumn at(braintraining::random(0, 4), braintraining::random(0, 4));
    int wanted = goal;
    for (int draw = 0; draw < 100; ++draw) {
        const float value = 6.0f + 6.0f * level + static_cast<float>(braintraining::random(-2, 2));
        const int candidate = static_cast<int>(value);
        if (candidate != goal) {
            wanted = candidate;
            break;
        }
    }
    goal = 0;
    std::vector<RowColumn> walk;
    int restarts = 0;
    for (;;) {
        Cell* cell = cells[at.first * kSize + at.second];
        walk.push_back(at);
        goal += cell ? cell->number : 0;
        if (goal > wanted) {
            // A board on which every walk overshoots (all 3s against a wanted 5 or 7) would
            // restart for ever: after enough tries the first tile of the walk is the goal.
            if (++restarts >= kMaxRestarts) {
                goal = cells[walk.front().first * kSize + walk.front().second]
                           ? cells[walk.front().first * kSize + walk.front().second]->number
                           : 0;
                return;
            }
            walk.clear();
            goal = 0;
            at = RowColumn(braintraining::random(0, 4), braintraining::random(0, 4));
            continue;
        }
        if (goal == wanted)
            return;
        std::vector<RowColumn> next;
        for (const RowColumn& step :
             {RowColumn(at.first, at.second - 1), RowColumn(at.first, at.second + 1),
              RowColumn(at.first - 1, at.second), RowColumn(at.first + 1, at.second)}) {
            const bool onBoard =
                step.first >= 0 && step.first < kSize && step.second >= 0 && step.second < kSize;
            if (onBoard && !contains(walk, step))
                next.push_back(step);
        }
        braintraining::shuffle(next);
        if (next.empty())
            return;  // stuck: the goal is this walk's smaller sum
        at = next.front();
    }
}

void PlayLayer::updateLabNum() {
    char text[16];
    std::snprintf(text, sizeof text, "%d", goal);
    goalLabel->setString(text);
}

void PlayLayer::newNum() {
    fillEmptyCells();
    searchForNum();
    goalLabel->stopAllActions();
    goalLabel->runAction(Sequence::create({EaseBackIn::create(ScaleTo::create(0.25f, 0)),
                                           CallFunc::create([this] { updateLabNum(); }),
                                           EaseBackOut::create(ScaleTo::create(0.25f, 1))}));
    level = static_cast<float>(std::min(1.0, static_cast<double>(level) + 0.1));
}

Cell* PlayLayer::cellAt(const Vec2& point) const {
    return firstHolding(cells, point);
}

bool PlayLayer::onTouchBegan(Touch* touch) {
    Cell* cell = cellAt(convertTouchToNodeSpace(touch));
    if (!cell)
        return false;
    // A pause in the middle of a drag switches the touch off without an end or a cancel, so
    // that finger's path may still be lit: it is no answer.
    dropPath();
    SFX::playCellTap();
    cell->setSelected(true);
    path.assign(1, cell);
    currentCell = cell;
    return true;
}

void PlayLayer::onTouchMoved(Touch* touch) {
    Cell* cell = cellAt(convertTouchToNodeSpace(touch));
    if (!cell || !currentCell || cell == currentCell)
        return;
    const int dr = std::abs(cell->row - currentCell->row);
    const int dc = std::abs(cell->column - currentCell->column);
    if (dr + dc != 1)
        return;
    SFX::playCellTap();
    if (cell->selected && contains(path, cell)) {
        cell->clearLinks();
        while (!path.empty() && path.back() != cell) {
            path.back()->setSelected(false);
            path.pop_back();
        }
    } else {
        Direction direction = Right;
        if (cell->row < currentCell->row)
            direction = Down;
        else if (cell->row > currentCell->row)
            direction = Up;
        else if (cell->column < currentCell->column)
            direction = Left;
        currentCell->showLink(direction);
        cell->setSelected(true);
        path.push_back(cell);
    }
    currentCell = cell;
}

void PlayLayer::onTouchEnded(Touch*) {
    int total = 0;
    for (Cell* cell : path)
        total += cell->number;
    std::vector<Cell*> taken;
    taken.swap(path);
    currentCell = nullptr;
    if (taken.empty())
        return;
    if (total == goal) {
        SFX::playOk();
        for (Cell* cell : taken) {
            cells[cell->row * kSize + cell->column] = nullptr;
            cell->runAction(Sequence::create(
                {EaseBackIn::create(ScaleTo::create(0.3f, 0)), RemoveSelf::create()}));
        }
        onWin();
        // The goal just made stays up while the tiles go; the next board brings touch back.
        setTouchEnabled(false);
        scheduleOnce([this](float) { newNum(); }, 0.5f, "newNum");
        return;
    }
    SFX::playFail();
    onLoose(true);
    if (over)
        return;
    for (Cell* cell : taken) {
        cell->setSelected(false);
        cell->stopAllActions();
        cell->setPosition(cellCentre(cell->row, cell->column));
        cell->runAction(ShakeAction::create(0.3f, 5));
    }
}

// A cancelled touch was taken away from the player (a dialog, the app going away): no answer.
void PlayLayer::onTouchCancelled(Touch*) {
    dropPath();
}

void PlayLayer::dropPath() {
    for (Cell* cell : path)
        cell->setSelected(false);
    path.clear();
    currentCell = nullptr;
}

bool addHelpExample(Node* help) {
    BitmapLabel* example = BitmapLabel::create("7", kNumbersFont);
    if (!example)
        return false;
    example->setColor(kGoalColour);
    example->setScale(0.8f);
    example->setPosition(400, 860);
    help->addChild(example);
    return true;
}

}  // namespace game3
