// "Sum Up" and "Numbers Links": the tiles placed for a goal, the goal queue, the walk that makes
// goals, and paths drawn with a real finger (cut back, diagonals, judged on release).
#include <functional>

#include "braintraining/game3/PlayLayer.h"
#include "braintraining/game9/PlayLayer.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "tests/braintraining/BrainTrainingTestSupport.h"

using engine::Vec2;

namespace {

// Tests two games about reaching a goal sum, one by tapping loose tiles, the other by drawing a
// path over neighbouring cells. Helpers read the boards and search them independently of the game,
// so a goal is checked against what the tiles really allow. Tests set numbers, goals or the
// running sum directly when an outcome must be certain, then act with touches and step the clock.
// A right answer empties slots at once, and they are refilled only after a delay, so cells must be
// looked up again after it.
std::vector<int> tileNumbers(const game9::PlayLayer* layer) {
    std::vector<int> numbers;
    for (engine::Sprite* tile : layer->tiles)
        if (tile)
            numbers.push_back(tile->getTag());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// A free cell is a null slot, so this and the tile numbers together account for all nine places.
int freeCells(const game9::PlayLayer* layer) {
    return static_cast<int>(std::count(std::begin(layer->tiles), std::end(layer->tiles), nullptr));
}

// Whether some path of distinct, orthogonally adjacent cells adds up to `goal`.
bool pathSumExists(const game3::PlayLayer* layer, int goal) {
    constexpr int n = game3::PlayLayer::kSize;
    std::vector<bool> used(n * n, false);
    // Depth-first search with backtracking. The start cell's number is added before the
    // comparison, so a path of a single cell counts too.
    std::function<bool(int, int, int)> walk = [&](int r, int c, int sum) {
        // The range tests come first, so the array is never indexed outside the board. Used and
        // empty cells end the walk as well.
        if (r < 0 || r >= n || c < 0 || c >= n || used[r * n + c] || !layer->cells[r * n + c])
            return false;
        sum += layer->cells[r * n + c]->number;
        if (sum == goal)
            return true;
        // Giving up here is right only while numbers are positive, as a longer path could then
        // never come back down to the goal.
        if (sum > goal)
            return false;
        used[r * n + c] = true;
        const bool found = walk(r, c - 1, sum) || walk(r, c + 1, sum) || walk(r - 1, c, sum) ||
                           walk(r + 1, c, sum);
        // Freed again on the way back, so that other paths may pass through this cell.
        used[r * n + c] = false;
        return found;
    };
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (walk(r, c, 0))
                return true;
    return false;
}

}  // namespace

TEST(SumUpSubsets, DistinctNumbersInDepthFirstOrder) {
    std::vector<std::vector<int>> sets;
    game9::subset_sum(6, sets);
    EXPECT_EQ(sets, (std::vector<std::vector<int>>{{1, 2, 3}, {1, 5}, {2, 4}, {6}}));
    sets.clear();
    // 45 is the sum of 1 to 9, so the only set uses every number once.
    game9::subset_sum(45, sets);
    EXPECT_EQ(sets, (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6, 7, 8, 9}}));
}

TEST_F(BrainTrainingTest, SumUpPlacesTheSmallestSetThatFits) {
    // The first set in depth-first order that fits the free cells is taken. Goal 7 gives 1, 2, 4
    // on an empty board, but with two cells left it falls to 1, 6. Goal 10 can't go into one cell,
    // because the largest number is 9.
    const struct {
        int goal, freeCells;
        std::vector<int> tiles;  // empty: the goal cannot be placed
    } cases[] = {{5, 9, {1, 4}},        {6, 9, {1, 2, 3}},     {7, 9, {1, 2, 4}},
                 {8, 9, {1, 2, 5}},     {9, 9, {1, 2, 6}},     {10, 9, {1, 2, 3, 4}},
                 {11, 9, {1, 2, 3, 5}}, {12, 9, {1, 2, 3, 6}}, {7, 2, {1, 6}},
                 {9, 1, {9}},           {10, 1, {}},           {12, 0, {}}};
    for (const auto& c : cases) {
        auto* layer = game9::PlayLayer::create();
        ASSERT_NE(layer, nullptr);
        for (int i = 0; i < 9 - c.freeCells; ++i)
            layer->tiles[i] = engine::Sprite::create();  // occupied, counted as number 0
        for (int i = 0; i < 9 - c.freeCells; ++i)
            layer->tiles[i]->setTag(0);
        EXPECT_EQ(layer->fillTilesForNum(c.goal), !c.tiles.empty()) << c.goal;
        std::vector<int> placed = tileNumbers(layer);
        placed.erase(std::remove(placed.begin(), placed.end(), 0), placed.end());
        EXPECT_EQ(placed, c.tiles) << "goal " << c.goal << " in " << c.freeCells << " cells";
    }
}

TEST_F(BrainTrainingTest, SumUpRightAndWrongAnswersMoveTheQueueOn) {
    PlayScene* scene = nullptr;
    auto* layer = startLayer<game9::PlayLayer>(9, scene);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->goals.size(), 3u);
    EXPECT_EQ(freeCells(layer), 0);
    for (int goal : layer->goals) {
        EXPECT_GE(goal, 5);
        EXPECT_LE(goal, 12);
    }
    EXPECT_FLOAT_EQ(layer->goalLabels[0]->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(layer->goalLabels[1]->getScale(), 0.5f);

    // Right: tap tiles greedily (largest first) until the exact goal is made.
    const int first = layer->goals.front();
    const int second = layer->goals[1];
    std::vector<std::pair<int, engine::Sprite*>> byNumber;
    for (engine::Sprite* t : layer->tiles)
        byNumber.emplace_back(t->getTag(), t);
    std::sort(byNumber.begin(), byNumber.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    // Tries larger tiles first but backs out of dead ends. For 8 from tiles 5, 4, 4 it takes 5,
    // finds nothing for the remaining 3, drops it and finds 4 and 4. Going on from the next index
    // keeps a tile from being used twice.
    std::function<bool(size_t, int, std::vector<engine::Sprite*>&)> pick =
        [&](size_t from, int left, std::vector<engine::Sprite*>& chosen) {
            if (left == 0)
                return true;
            for (size_t i = from; i < byNumber.size(); ++i) {
                if (byNumber[i].first > left)
                    continue;
                chosen.push_back(byNumber[i].second);
                if (pick(i + 1, left - byNumber[i].first, chosen))
                    return true;
                chosen.pop_back();
            }
            return false;
        };
    std::vector<engine::Sprite*> chosen;
    ASSERT_TRUE(pick(0, first, chosen));
    for (engine::Sprite* tile : chosen) {
        td->tap(worldCentre(tile));
        td->step();
    }
    EXPECT_EQ(scene->playLayer->wins, 1);
    EXPECT_EQ(layer->goals.front(), second);
    // The slots of the tapped tiles are free straight away, while the refill comes with the next
    // number.
    EXPECT_EQ(freeCells(layer), static_cast<int>(chosen.size()));
    EXPECT_FALSE(layer->isTouchEnabled());
    td->stepSeconds(0.6);
    EXPECT_EQ(layer->goals.size(), 3u);
    EXPECT_EQ(freeCells(layer), 0);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_FLOAT_EQ(layer->goalLabels[0]->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(layer->goalLabels[0]->getPositionX(), 400);

    // Wrong: overshoot the goal; the tapped tiles are used up all the same.
    layer->sum = layer->goals.front() - 1;
    engine::Sprite* big = nullptr;
    for (engine::Sprite* t : layer->tiles)
        if (t->getTag() >= 2 && !big)
            big = t;
    ASSERT_NE(big, nullptr);
    const int secondsBefore = scene->timer->seconds;
    td->tap(worldCentre(big));
    td->step();
    EXPECT_EQ(scene->playLayer->losses, 1);
    EXPECT_EQ(scene->timer->seconds, secondsBefore - 5);
    EXPECT_EQ(effects("no.mp3"), 1);
    // One free cell only, because the sum was set by hand and a single tile was really tapped.
    EXPECT_EQ(freeCells(layer), 1);
    td->stepSeconds(0.9);
    EXPECT_EQ(layer->goals.size(), 3u);
    EXPECT_EQ(freeCells(layer), 0);
}

class NumbersLinksTest : public BrainTrainingTest {
protected:
    void SetUp() override {
        // The base fixture must be set up first, since starting a layer relies on it.
        BrainTrainingTest::SetUp();
        layer = startLayer<game3::PlayLayer>(3, scene);
        ASSERT_NE(layer, nullptr);
        td->stepSeconds(0.6);
    }
    // Row 0 is the bottom row. The result is null for a slot emptied by a right path, so pointers
    // and positions should be fetched while the tile is there.
    game3::Cell* cell(int row, int column) { return layer->cells[row * 5 + column]; }
    Vec2 at(int row, int column) { return worldCentre(cell(row, column)); }
    // Numbers of the bottom row, so sums are known.
    void setBottomRow(std::initializer_list<int> numbers) {
        // Columns not listed keep their numbers. More than five entries would run on into row 1,
        // as index 5 is its first cell.
        int column = 0;
        for (int n : numbers)
            cell(0, column++)->number = n;
    }

    PlayScene* scene = nullptr;
    game3::PlayLayer* layer = nullptr;
};

TEST_F(NumbersLinksTest, GoalsAreSumsOfRealPathsAndChangeEachTime) {
    EXPECT_GE(layer->goal, 1);
    EXPECT_LE(layer->goal, 7) << "searched at level 0: 5, 6 or 7 unless the walk got stuck";
    EXPECT_TRUE(pathSumExists(layer, layer->goal));
    EXPECT_EQ(static_cast<engine::BitmapLabel*>(layer->goalLabel)->getString(),
              std::to_string(layer->goal));
    // One goal has been made so far, each raising the level by 0.1. Twenty more would give 2.1, so
    // the 1.0 expected below shows the upper limit.
    EXPECT_FLOAT_EQ(layer->level, 0.1f);
    int previous = layer->goal;
    int changed = 0;
    for (int round = 0; round < 20; ++round) {
        layer->newNum();
        EXPECT_TRUE(pathSumExists(layer, layer->goal)) << layer->goal;
        changed += layer->goal != previous;
        previous = layer->goal;
    }
    // Leaves room for two repeats in twenty rounds.
    EXPECT_GE(changed, 18);
    EXPECT_FLOAT_EQ(layer->level, 1.0f);
}

TEST_F(NumbersLinksTest, BoardWhereEveryWalkOvershootsStillGetsAGoal) {
    // With every number 3, a path can only add up to a multiple of 3, so a goal such as 5 or 7
    // would have no answer.
    for (game3::Cell* c : layer->cells)
        c->number = 3;
    for (int round = 0; round < 30; ++round) {
        layer->searchForNum();
        EXPECT_TRUE(pathSumExists(layer, layer->goal)) << layer->goal;
    }
}

TEST_F(NumbersLinksTest, PathFollowsTheFingerAndIsCutBackOnItsOwnTiles) {
    setBottomRow({1, 2, 3, 4, 5});
    td->touchDown(1, at(0, 0));
    td->step();
    td->touchMove(1, at(1, 1));  // diagonal: ignored
    td->step();
    EXPECT_EQ(layer->path.size(), 1u);
    for (int column = 1; column <= 3; ++column) {
        td->touchMove(1, at(0, column));
        td->step();
    }
    EXPECT_EQ(layer->path.size(), 4u);
    // A link belongs to the tile it starts from: the first tile has one towards the second, and
    // the last tile of the path has none.
    EXPECT_EQ(cell(0, 0)->links.size(), 1u);
    td->touchMove(1, at(0, 2));  // back onto the previous tile
    td->step();
    EXPECT_EQ(layer->path.size(), 3u);
    EXPECT_FALSE(cell(0, 3)->selected);
    EXPECT_TRUE(cell(0, 2)->links.empty());
    // The path now runs through columns 0 to 2 of the bottom row, then (1, 2) and (1, 1). Moving
    // from there to (0, 1) cuts all three tiles behind it, leaving two.
    td->touchMove(1, at(1, 2));
    td->touchMove(1, at(1, 1));
    td->step();
    td->touchMove(1, at(0, 1));  // an earlier tile of the path next to the finger
    td->step();
    EXPECT_EQ(layer->path.size(), 2u);
    EXPECT_EQ(layer->currentCell, cell(0, 1));
    EXPECT_FALSE(cell(1, 1)->selected);

    layer->goal = 3;  // 1 + 2
    const int wins = layer->wins;
    // Nothing is judged while the finger is down; the release compares 1 + 2 with the goal.
    td->touchUp(1, at(0, 1));
    td->step();
    EXPECT_EQ(layer->wins, wins + 1);
    EXPECT_EQ(cell(0, 0), nullptr) << "the slots empty at once";
    td->stepSeconds(0.6);
    EXPECT_NE(cell(0, 0), nullptr) << "new tiles come with the next goal";
}

// After a right path the goal stays up for half a second while the tiles go: a second path
// summing to it in that time is no answer, the next goal is.
TEST_F(NumbersLinksTest, ASecondPathForTheGoalJustMadeIsNotTaken) {
    setBottomRow({1, 2, 3, 4, 5});
    layer->goal = 3;
    td->touchDown(1, at(0, 0));
    td->touchMove(1, at(0, 1));
    td->touchUp(1, at(0, 1));
    td->step();
    ASSERT_EQ(layer->wins, 1);
    td->tap(at(0, 2));  // 3 again, for the goal that is about to change
    td->step();
    EXPECT_EQ(layer->wins, 1);
    EXPECT_EQ(layer->losses, 0);
    EXPECT_FALSE(cell(0, 2)->selected);
    td->stepSeconds(0.6);
    EXPECT_TRUE(layer->isTouchEnabled()) << "the next goal takes paths";
    // This tile was not part of the first path, so its slot is still filled. Giving it the goal's
    // value makes a tap on it alone a sure right answer.
    cell(0, 2)->number = layer->goal;
    td->tap(at(0, 2));
    td->step();
    EXPECT_EQ(layer->wins, 2);
}

TEST_F(NumbersLinksTest, PathCutOffByAPauseIsNoAnswer) {
    td->touchDown(1, at(0, 0));
    td->touchMove(1, at(0, 1));
    td->step();
    ASSERT_EQ(layer->path.size(), 2u);
    press(scene->pauseButton);  // a second finger; the drag's own end is never seen
    td->touchUp(1, at(0, 1));
    td->step();
    press(scene->pauseButton);
    // The new touch must drop what is left of the interrupted path, including the selection and
    // links of its two tiles.
    td->touchDown(1, at(2, 2));
    td->step();
    EXPECT_EQ(layer->path, std::vector<game3::Cell*>{cell(2, 2)});
    EXPECT_FALSE(cell(0, 0)->selected);
    EXPECT_FALSE(cell(0, 1)->selected);
    EXPECT_TRUE(cell(0, 0)->links.empty());
    td->touchUp(1, at(2, 2));
    td->step();
    // The goal is not set here, so the tile may be right or wrong; only the total is certain.
    EXPECT_EQ(layer->wins + layer->losses, 1) << "only the new touch is judged";
}

TEST_F(NumbersLinksTest, UnmovedTouchIsAPathOfOneTile) {
    setBottomRow({4, 2});
    const struct {
        int goal;
        bool right;
    } cases[] = {{4, true}, {5, false}};
    for (const auto& c : cases) {
        layer->goal = c.goal;
        const int wins = layer->wins, losses = layer->losses, left = scene->timer->seconds;
        const float level = layer->level;
        // Used only in the wrong case, where the tile stays on the board. A right answer takes it
        // away.
        game3::Cell* tapped = cell(0, 0);
        td->tap(at(0, 0));
        td->step();
        EXPECT_EQ(layer->wins, wins + (c.right ? 1 : 0)) << c.goal;
        EXPECT_EQ(layer->losses, losses + (c.right ? 0 : 1)) << c.goal;
        if (!c.right) {
            EXPECT_EQ(scene->timer->seconds, left - 5);
            EXPECT_EQ(layer->goal, c.goal) << "the goal stays after a wrong answer";
            EXPECT_FLOAT_EQ(layer->level, level);
            EXPECT_FALSE(tapped->selected);
            // Waits for the tile to settle, then checks that the wrong answer left it exactly on
            // its cell.
            td->stepSeconds(0.5);
            EXPECT_EQ(tapped->getPosition().x, game3::PlayLayer::cellCentre(0, 0).x);
        }
        td->stepSeconds(0.6);
        // The right answer brought a new tile with a number of its own, so the row is set again
        // for the next case.
        setBottomRow({4, 2});
    }
}

// The next board or number comes half a second after an answer; if the player paused in between
// it must not take taps behind the pause screen while the clock stands.
TEST_F(BrainTrainingTest, ABoardThatComesDuringAPauseWaitsForTheResume) {
    struct Case {
        int game;
        // Calls the step that brings the next board directly, so it can be made to fall inside the
        // pause.
        std::function<void(BasePlayLayer*)> nextBoard;
    };
    const Case cases[] = {
        {3, [](BasePlayLayer* l) { static_cast<game3::PlayLayer*>(l)->fillEmptyCells(); }},
        {9, [](BasePlayLayer* l) { static_cast<game9::PlayLayer*>(l)->showNextNumber(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        PlayScene* scene = nullptr;
        BasePlayLayer* layer =
            c.game == 3 ? static_cast<BasePlayLayer*>(startLayer<game3::PlayLayer>(3, scene))
                        : startLayer<game9::PlayLayer>(9, scene);
        ASSERT_NE(layer, nullptr);
        press(scene->pauseButton);
        c.nextBoard(layer);
        // The step must leave touch off while paused, and the resume below has to turn it on
        // instead.
        EXPECT_FALSE(layer->isTouchEnabled());
        press(scene->pauseButton);
        EXPECT_TRUE(layer->isTouchEnabled());
    }
}
