// The 4096 puzzle through real swipes: slides and merges of a line, scoring, the swipe
// threshold, the end of a game and the best score kept.
#include <algorithm>
#include <map>
#include <vector>

#include "minigames/puzzle4096/Board.h"
#include "minigames/puzzle4096/ConfirmDialog.h"
#include "minigames/puzzle4096/GameScene.h"
#include "minigames/puzzle4096/Tiles.h"
#include "tests/minigames/MiniGameTestSupport.h"

using namespace puzzle4096;
using engine::Vec2;

namespace {

// Each test starts with a running game. The two pointers are borrowed from the running scene, so
// once a tap has led away from the game a test must stop using them and look only at the director
// or the user defaults.
class Puzzle4096Test : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = show<GameScene>(GameScene::scene());
        ASSERT_NE(scene, nullptr);
        board = scene->getBoard();
        td->stepSeconds(0.5);
    }

    // Replaces the tiles with `rows` (top row first, 0 empty) and waits for input.
    void layout(const std::vector<std::vector<int>>& rows) {
        // The last row given is the bottom one: row index r lands on y = 3 - r, so r = 3 becomes y
        // = 0. Four rows are needed for that to hold.
        board->removeAllCells();
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t x = 0; x < rows[r].size(); ++x) {
                if (rows[r][x] != 0)
                    board->createCell(static_cast<int>(x), static_cast<int>(3 - r), rows[r][x]);
            }
        }
        board->enable(0);
        td->stepSeconds(0.3);
    }

    // Values by (x, y); tiles spawned after the move included.
    std::map<std::pair<int, int>, int> tiles() const {
        // Keyed by position, so two tiles on one cell collapse into one entry and the map comes
        // out smaller than getCells(); the random-turns test relies on this to spot overlaps.
        std::map<std::pair<int, int>, int> out;
        for (const Cell* c : board->getCells())
            out[{c->position.x, c->position.y}] = c->getValue();
        return out;
    }

    // Drags by `delta` and then lets 0.6 s pass, so that the slide, the merges and the new tile
    // are finished before the caller reads the board. Positive y is up.
    void swipe(Vec2 delta) {
        const Vec2 from(400, 500);
        td->drag(from, from + delta, 4);
        td->stepSeconds(0.6);
    }

    GameScene* scene = nullptr;
    Board* board = nullptr;
};

}  // namespace

TEST_F(Puzzle4096Test, ANewGameShowsTwoSmallTiles) {
    ASSERT_EQ(board->getCells().size(), 2u);
    for (const Cell* c : board->getCells())
        EXPECT_TRUE(c->getValue() == 2 || c->getValue() == 4) << c->getValue();
    EXPECT_EQ(scene->getScore(), 0);
    EXPECT_EQ(scene->getScoreLabel()->getString(), "000000");
}

// Pairs form from the wall the tiles move towards, and a merged tile doesn't merge again in the
// same move. {0, 2, 2, 2} joins x = 2 and 3 into a 4 and leaves the third 2 beside it; {0, 4, 2,
// 2} ends as 4, 4 and not 8. The score grows by the merged values, as 8 + 16 = 24 for {4, 4, 8,
// 8}.
TEST_F(Puzzle4096Test, LinesSwipedRightMergeEachPairOnceAndScoreTheNewValues) {
    struct Case {
        std::vector<int> line;
        std::vector<int> expected;  // x = 0..3 after the move, 0 where a new tile may appear
        int score;
    };
    const Case cases[] = {
        {{2, 2, 2, 2}, {0, 0, 4, 4}, 8},   {{0, 2, 2, 2}, {0, 0, 2, 4}, 4},
        {{0, 4, 2, 2}, {0, 0, 4, 4}, 4},   {{2, 0, 0, 2}, {0, 0, 0, 4}, 4},
        {{4, 4, 8, 8}, {0, 0, 8, 16}, 24}, {{2, 4, 2, 4}, {2, 4, 2, 4}, 0},
    };
    for (const Case& c : cases) {
        scene->start();
        layout({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, c.line});
        // Read after start() and layout(), so the difference below is what this one swipe earned.
        const int before = scene->getScore();
        swipe(Vec2(200, 0));
        const auto after = tiles();
        // Cells expected empty are skipped because the new tile appears at random and may land in
        // this row.
        for (int x = 0; x < 4; ++x) {
            if (c.expected[static_cast<size_t>(x)] == 0)
                continue;
            auto it = after.find({x, 0});
            ASSERT_NE(it, after.end()) << "x " << x;
            EXPECT_EQ(it->second, c.expected[static_cast<size_t>(x)]) << "x " << x;
        }
        const size_t kept = static_cast<size_t>(
            std::count_if(c.expected.begin(), c.expected.end(), [](int v) { return v != 0; }));
        // {2, 4, 2, 4} neither scores nor shifts, so it must stay at four tiles; {2, 0, 0, 2}
        // keeps one merged tile and gains one, making two.
        const bool moved = c.score > 0 || c.line != c.expected;
        EXPECT_EQ(after.size(), kept + (moved ? 1 : 0)) << "one new tile after a real move";
        EXPECT_EQ(scene->getScore() - before, c.score);
        EXPECT_TRUE(board->isAcceptingInput());
    }
}

TEST_F(Puzzle4096Test, SwipeNeedsSixtyUnitsAndTiesGoVertical) {
    layout({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}});
    swipe(Vec2(59, 0));
    EXPECT_EQ(tiles().size(), 1u);
    EXPECT_EQ(tiles().count({0, 0}), 1u);

    // The 59-unit swipe left the tile at (0, 0), so the same layout serves for the exact limit.
    swipe(Vec2(60, 0));
    EXPECT_EQ(tiles().count({3, 0}), 1u);

    layout({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 2, 0, 0}});
    // Neither axis reaches 60 here, yet the swipe counts, so the limit isn't applied to each axis
    // alone. A tie resolved sideways would have put the tile at (0, 0).
    swipe(Vec2(-50, 50));
    EXPECT_EQ(tiles().count({1, 3}), 1u) << "|dx| == |dy| moves up";
}

TEST_F(Puzzle4096Test, ASwipeThatMovesNothingPlaysTheSoundButSpawnsNoTile) {
    layout({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 4, 8, 16}});
    // Drops the sounds recorded so far, so the counts below belong to this swipe alone.
    audio.clear();
    swipe(Vec2(200, 0));
    EXPECT_EQ(effects("move.mp3"), 1);
    EXPECT_EQ(effects("hit.mp3"), 0);
    EXPECT_EQ(tiles().size(), 4u);
}

// full() asks for more than sixteen occupied cells: two equal tiles side by side or one above the
// other still allow a move. It is read straight after the tiles change, with no time stepped.
TEST_F(Puzzle4096Test, AFullBoardIsOverOnlyWithoutEqualNeighbours) {
    const std::vector<std::vector<int>> stuck = {
        {2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}};
    board->removeAllCells();
    for (int r = 0; r < 4; ++r)
        for (int x = 0; x < 4; ++x)
            board->createCell(x, 3 - r, stuck[static_cast<size_t>(r)][static_cast<size_t>(x)]);
    EXPECT_TRUE(board->full());
    board->getCell(1, 0)->setValue(4);  // now equal to its left neighbour
    EXPECT_FALSE(board->full());
    board->getCell(1, 0)->setValue(2);
    EXPECT_TRUE(board->full());
}

TEST_F(Puzzle4096Test, GameOverStoresAHigherBestAndItsHomeButtonLeadsToTheMap) {
    engine::UserDefaults::getInstance()->setIntForKey(GameScene::kBestScoreKey, 10);
    scene->start();
    // Swiping right moves 32 and 64 to x = 1 and 2 and opens the hole at x = 0. The 2 or 4 that
    // spawns there touches only 32 and 8, so no move is left and the score stays as it was.
    layout({{8, 16, 8, 16}, {16, 8, 16, 8}, {8, 16, 8, 16}, {32, 64, 0, 128}});
    scene->incScore(30);
    EXPECT_EQ(scene->getBestLabel()->getString(), "000030") << "best shown during play";
    // Play updates only the label; the stored best changes when the game ends.
    EXPECT_EQ(engine::UserDefaults::getInstance()->getIntForKey(GameScene::kBestScoreKey), 10);

    swipe(Vec2(200, 0));  // the new tile fills the last hole; nothing can merge
    td->stepSeconds(0.3);
    EXPECT_TRUE(scene->isGameOver());
    EXPECT_EQ(engine::UserDefaults::getInstance()->getIntForKey(GameScene::kBestScoreKey),
              scene->getScore());
    ASSERT_GE(scene->getScore(), 30);

    auto* dialog = findFirst<ConfirmDialog>(scene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTag(), GameScene::kGameOverTag);
    EXPECT_NE(dialog->getText().find("Game Over :(\nScore: "), std::string::npos);
    EXPECT_FLOAT_EQ(dialog->getBox()->getScale(), 0.0f) << "shown a second after the last move";
    // Long enough to pass the delay and the dialog's opening, so that its button can be tapped at
    // full size.
    td->stepSeconds(1.5);
    EXPECT_FLOAT_EQ(dialog->getBox()->getScale(), 1.0f);
    td->tap(worldCentre(dialog->getSecondButton()));
    td->stepSeconds(1.5);
    EXPECT_EQ(runningLayer<GameScene>(), nullptr);
}

// Unlike a game over, going home with 500 points against a best of 10 writes nothing.
TEST_F(Puzzle4096Test, LeavingMidGameKeepsTheStoredBest) {
    engine::UserDefaults::getInstance()->setIntForKey(GameScene::kBestScoreKey, 10);
    scene->start();
    scene->incScore(500);
    td->tap(worldCentre(scene->getHomeButton()));
    td->stepSeconds(1.0);
    EXPECT_EQ(engine::UserDefaults::getInstance()->getIntForKey(GameScene::kBestScoreKey), 10);
}

TEST_F(Puzzle4096Test, ADialogSwitchesTheBoardOffAndRestartBeginsANewGame) {
    // A score other than zero makes the reset to 0 visible at the end.
    scene->incScore(64);
    td->tap(worldCentre(scene->getResetButton()));
    td->stepSeconds(0.5);
    EXPECT_FALSE(board->getBoardEnabled());
    auto* dialog = findFirst<ConfirmDialog>(scene);
    ASSERT_NE(dialog, nullptr);
    td->tap(worldCentre(dialog->getFirstButton()));
    td->stepSeconds(0.6);
    EXPECT_TRUE(board->getBoardEnabled());
    EXPECT_EQ(scene->getScore(), 0);
    EXPECT_EQ(board->getCells().size(), 2u);
}

// The index is the power of two less one, held at 11: 2048 is 2^11 and gives 10, while 8192 would
// give 12 and stays at 11. Zero shares index 0 with 2.
TEST(Puzzle4096Tiles, ColourIndexByValue) {
    const std::pair<int, int> cases[] = {{0, 0},     {2, 0},     {4, 1},     {8, 2},
                                         {2048, 10}, {4096, 11}, {8192, 11}, {1 << 20, 11}};
    for (auto [value, index] : cases)
        EXPECT_EQ(getIndex(value), index) << value;
}

// Many random turns: tiles never share a cell, merging keeps the sum of the values, each turn
// adds at most one new tile of 2 or 4, and the board always takes the next swipe.
TEST_F(Puzzle4096Test, RandomTurnsKeepTheBoardConsistent) {
    const Vec2 steps[4] = {Vec2(200, 0), Vec2(-200, 0), Vec2(0, 200), Vec2(0, -200)};
    auto sum = [this] {
        int total = 0;
        for (const Cell* c : board->getCells())
            total += c->getValue();
        return total;
    };
    // Ends early on a game over, since no further swipe could move a tile. The fixed seed from the
    // base set-up makes the swipe directions repeat from run to run.
    for (int turn = 0; turn < 150 && !scene->isGameOver(); ++turn) {
        const int before = sum();
        const size_t countBefore = board->getCells().size();
        swipe(steps[lrand48() % 4]);
        const auto after = tiles();
        ASSERT_EQ(after.size(), board->getCells().size()) << "two tiles on one cell";
        for (const auto& [cell, value] : after) {
            ASSERT_TRUE(cell.first >= 0 && cell.first < 4 && cell.second >= 0 && cell.second < 4);
            // Zero only for powers of two among positive values: 8 & 7 is 0, but 6 & 5 is 4.
            ASSERT_EQ(value & (value - 1), 0) << value;
        }
        // A merge leaves the sum alone, as 2 + 2 becomes 4, so any difference is the value of the
        // new tile.
        const int added = sum() - before;
        ASSERT_TRUE(added == 0 || added == 2 || added == 4) << added;
        if (added == 0) {
            // A merge would have lowered the count, so an equal count with an equal sum shows that
            // no merge went without its new tile.
            ASSERT_EQ(board->getCells().size(), countBefore) << "no new tile, nothing merged";
        }
        ASSERT_TRUE(board->isAcceptingInput());
    }
}
