// "Sum Up": the queue of goals, the board refill that guarantees tiles for each new goal, and
// the judging of the running sum.
#include "braintraining/game9/PlayLayer.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "braintraining/Layout.h"
#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "braintraining/ShakeAction.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace game9 {

namespace {

constexpr const char* kTile = "minigames/braintraining/9/tile.png";
constexpr const char* kTileUsed = "minigames/braintraining/9/tile1.png";
constexpr const char* kFont = "fonts/f120.fnt";
constexpr Color3B kNumberColour(232, 51, 133);

std::string numberText(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

}  // namespace

// Depth-first search for every subset of `numbers` that, added to `partial`, sums to `n`. The
// lists are passed by value, so each branch extends its own copy. The numbers must be positive and
// ascending for the cut-offs to hold and the sets to come out sorted.
void subset_sum_recursive(std::list<int> numbers, int n, std::list<int> partial,
                          std::vector<std::vector<int>>& results) {
    const int total = std::accumulate(partial.begin(), partial.end(), 0);
    // A hit ends the branch, since another positive number could only overshoot.
    if (total == n) {
        results.emplace_back(partial.begin(), partial.end());
        return;
    }
    if (total > n)
        return;
    for (auto it = numbers.begin(); it != numbers.end(); ++it) {
        // Only later numbers may follow, so no number repeats and no set appears in two orders:
        // for 5 the results are {1,4}, {2,3} and {5}.
        std::list<int> rest(std::next(it), numbers.end());
        std::list<int> longer = partial;
        longer.push_back(*it);
        subset_sum_recursive(rest, n, longer, results);
    }
}

void subset_sum(int n, std::vector<std::vector<int>>& results) {
    subset_sum_recursive({1, 2, 3, 4, 5, 6, 7, 8, 9}, n, {}, results);
}

PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    setTouchMode(TouchMode::AllAtOnce);
    return true;
}

void PlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    newGame();
}

std::map<int, int> PlayLayer::makeBonusesRange() const {
    return {{15, 1000}, {20, 3000}, {30, 5000}};
}

Vec2 PlayLayer::cellCentre(int row, int column) {
    return Vec2(210.0f + 190.0f * column, 345.0f + 190.0f * row);
}

Sprite* PlayLayer::addTile(int row, int column, int number) {
    Sprite* tile = Sprite::create(kTile);
    BitmapLabel* label = BitmapLabel::create(numberText(number), kFont);
    if (!tile || !label)
        return nullptr;
    // The tag holds the tile's value; onTileClick adds it to the sum.
    tile->setTag(number);
    label->setColor(kNumberColour);
    label->setTag(kLabelTag);
    braintraining::addCentred(tile, label);
    tile->setPosition(cellCentre(row, column));
    addChild(tile);
    // A null entry in `tiles` marks a free cell, which is what emptyCells looks for.
    tiles[row * kSize + column] = tile;
    tile->setScale(0);
    tile->runAction(EaseBackOut::create(ScaleTo::create(0.2f, 1)));
    return tile;
}

std::vector<std::pair<int, int>> PlayLayer::emptyCells() const {
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column)
            if (!tiles[row * kSize + column])
                cells.emplace_back(row, column);
    // Shuffled so that a caller taking cells in order, or from the end, still fills random places.
    braintraining::shuffle(cells);
    return cells;
}

void PlayLayer::fillEmptyCells() {
    // Truncation gives 1 to 3, for example 2 for a fraction of 0.5; a fraction of exactly 1 would
    // give 4.
    for (const auto& [row, column] : emptyCells())
        addTile(row, column, static_cast<int>(1.0f + 3.0f * braintraining::randomFraction()));
}

// Places one set of different numbers that adds up to `n` on free cells. Returns false with the
// board untouched when no set is small enough.
bool PlayLayer::fillTilesForNum(int n) {
    std::vector<std::pair<int, int>> cells = emptyCells();
    std::vector<std::vector<int>> sets;
    subset_sum(n, sets);
    // Sorting through reverse iterators leaves the lexicographically smallest set at the back. For
    // 5 the order is {5}, {2,3}, {1,4}: two free cells take {1,4}, while a single one drops both
    // longer sets and takes {5}.
    std::sort(sets.rbegin(), sets.rend());
    while (!sets.empty() && sets.back().size() > cells.size())
        sets.pop_back();
    if (sets.empty())
        return false;
    for (int number : sets.back()) {
        const auto [row, column] = cells.back();
        cells.pop_back();
        addTile(row, column, number);
    }
    return true;
}

// Starts the next sum and tops the queue up to three goals: three on the first call, one after
// each answer.
void PlayLayer::showNextNumber() {
    sum = 0;
    while (goals.size() < 3) {
        // Each answer takes at least one tile off, so a free cell is there; a full board would
        // otherwise draw goals for ever.
        if (emptyCells().empty()) {
            ENGINE_LOG_ERROR("braintraining: no free cell for a new goal");
            break;
        }
        int goal = 0;
        // Draws again until a goal fits the free cells. A single cell can take 5 to 9 but not 10
        // or more, as no tile is above 9, so with a cell free some goal always fits.
        do {
            // 5 to 11, for example 8 for a fraction of 0.5, and 12 only for a fraction of exactly
            // 1.
            goal = std::min(12, static_cast<int>(5.0f + 7.0f * braintraining::randomFraction()));
        } while (!fillTilesForNum(goal));
        const int place = static_cast<int>(goals.size());
        goals.push_back(goal);
        BitmapLabel* label = BitmapLabel::create(numberText(goal), kFont);
        if (label) {
            label->setColor(Color3B(0, 0, 0));
            // Anchored at its bottom edge, so a waiting goal grows upwards from the same line when
            // it becomes the current one.
            label->setAnchorPoint(Vec2(0.5f, 0));
            label->setScale(place == 0 ? 1.0f : 0.5f);
            label->setPosition(400.0f + 150.0f * place, 860);
            addChild(label);
        }
        // Stored even when null, so goalLabels keeps the same length and order as `goals`.
        goalLabels.push_back(label);
    }
    // Runs last, so that the sets for the new goals get the free cells first.
    fillEmptyCells();
    enableTouch();  // a number shown during a pause waits for the resume
}

void PlayLayer::newGame() {
    sum = 0;
    showNextNumber();
}

void PlayLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty())
        return;
    const Vec2 at = convertTouchToNodeSpace(touches.front());
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            Sprite* tile = tiles[row * kSize + column];
            if (tile && tile->getBoundingBox().containsPoint(at)) {
                onTileClick(row, column, tile);
                return;
            }
        }
    }
}

void PlayLayer::onTileClick(int row, int column, Sprite* tile) {
    if (goals.empty())
        return;
    sum += tile->getTag();
    // Freed at once: a second tap cannot count the tile again, and the next refill sees the cell
    // as empty while the old sprite is still shrinking.
    tiles[row * kSize + column] = nullptr;
    tile->setTexture(kTileUsed);
    if (Node* label = tile->getChildByTag(kLabelTag))
        label->setColor(Color3B(255, 255, 255));
    // Ends a growth still under way, which would otherwise set the scale against the shrinking.
    tile->stopAllActions();
    tile->runAction(
        Sequence::create({EaseBackIn::create(ScaleTo::create(0.2f, 0)), RemoveSelf::create()}));
    SFX::playCellTap();
    const int goal = goals.front();
    // Below the goal the sum stays open for more tiles; reaching or passing it settles the answer.
    if (sum < goal)
        return;

    // Off until showNextNumber, so no tile can be added to a sum already judged.
    setTouchEnabled(false);
    BitmapLabel* first = goalLabels.front();
    float delay = 0;
    if (sum == goal) {
        SFX::playOk();
        onWin();
    } else {
        SFX::playFail();
        onLoose(true);
        if (over)
            return;
        if (first)
            first->runAction(ShakeAction::create(0.3f, 5));
        // Lets the shake finish before the goals move. After a miss they start at 0.3 s and the
        // next goal comes at 0.8 s; after a right answer, at 0 and 0.5 s.
        delay = 0.3f;
    }
    // The goal leaves the queue after a miss too. Both queues are popped together to stay in step.
    goals.pop_front();
    goalLabels.pop_front();
    if (first)
        first->runAction(
            Sequence::create({DelayTime::create(delay),
                              EaseBackIn::create(ScaleTo::create(0.2f, 0)), RemoveSelf::create()}));
    for (size_t k = 0; k < goalLabels.size(); ++k) {
        BitmapLabel* label = goalLabels[k];
        if (!label)
            continue;
        // One place is 150 wide, so the waiting goals go from 550 to 400 and from 700 to 550, and
        // the new front one grows from half to full size. The 0.3 s slide ends before
        // showNextNumber puts a goal at 700.
        FiniteTimeAction* move = MoveBy::create(0.3f, Vec2(-150, 0));
        if (k == 0)
            move = Spawn::create({move, ScaleTo::create(0.3f, 1)});
        label->runAction(Sequence::create({DelayTime::create(delay), move}));
    }
    scheduleOnce([this](float) { showNextNumber(); }, delay + 0.5f, "next");
}

}  // namespace game9
