// The sweep on the generated levels: the level table and files (every addressed record loads and
// can be cleared), the flick rule with its refusals and chains, undo, "No more valid moves!" and
// the solved dialog with the counter.
#include <functional>
#include <set>

#include "engine/core/Director.h"
#include "engine/services/UserDefaults.h"
#include "minigames/common/SolvedDialog.h"
#include "minigames/sweep/Board.h"
#include "minigames/sweep/Chip.h"
#include "minigames/sweep/GameScene.h"
#include "tests/minigames/MiniGameTestSupport.h"

using namespace sweep;
using engine::Vec2;

namespace {

// Plays the sweep through real touches and direct board calls, then reads the outcome back from
// the board, the scene's undo stack, the sound counts and the stored counter. SetUp shows a fresh
// scene before each test, and scene and board point into it. A typical test lays out coins by
// cell, flicks one and compares the occupied cells. The board's state has already changed when the
// flick returns, while rolling coins, the toast and the dialog need the clock stepped before they
// can be checked.
class SweepTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = show<GameScene>(GameScene::scene());
        ASSERT_NE(scene, nullptr);
        board = scene->getBoard();
    }

    Vec2 world(const Chip* chip) const {
        // The position is in the space of the coin's parent, so the conversion goes through the
        // parent and not through the coin itself.
        return chip->getParent()->convertToWorldSpace(chip->getPosition());
    }
    // A real drag of the coin at (x, y) by `by` design points.
    void flick(int x, int y, Vec2 by) {
        // The coin is looked up by cell, so flicking an empty cell fails here; the assertion
        // leaves only this helper, and the calling test runs on.
        Chip* chip = board->getChipByXY(x, y);
        ASSERT_NE(chip, nullptr) << x << "," << y;
        const Vec2 from = world(chip);
        td->touchDown(1, from);
        td->touchMove(1, from + by * 0.5f);
        td->touchMove(1, from + by);
        td->touchUp(1, from + by);
    }
    // Lays out coins at the cells; their colours follow the order.
    void layout(std::initializer_list<std::pair<int, int>> cells) {
        BoardState state;
        // Colours run from 0 to 6 and then repeat, so an eighth coin would have colour 0 again.
        int colour = 0;
        for (auto [x, y] : cells)
            state.push_back({x, y, colour++ % 7});
        board->setState(state);
    }
    // A set merges equal cells, so two coins on one cell make it smaller than the board's state;
    // the level loading test relies on that.
    std::set<std::pair<int, int>> occupied() const {
        std::set<std::pair<int, int>> cells;
        for (const ChipInfo& c : board->currentState())
            cells.insert({c.x, c.y});
        return cells;
    }

    GameScene* scene = nullptr;
    Board* board = nullptr;
};

// Depth-first over the real board's moves, restoring states between tries.
bool clearable(Board* board) {
    const BoardState state = board->currentState();
    if (state.size() == 1)
        return true;
    const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const ChipInfo& c : state) {
        for (const auto& d : dirs) {
            // Both the move and the deeper search change the board, so each try starts again from
            // the saved state, and the coin is looked up by its cell only after that.
            board->setState(state);
            board->move(board->getChipByXY(c.x, c.y), d[0], d[1], true, 0);
            if (board->currentState().size() < state.size() && clearable(board))
                return true;
        }
    }
    board->setState(state);
    return false;
}

}  // namespace

TEST_F(SweepTest, LevelNumbersPickFileAndRecord) {
    // A level below 0 gives the same as level 0. The early values go up in tens, so level 8
    // expects 40 + 5 * 10 = 90. From level 9 on the record counts from the first level with that
    // many coins: level 349 expects 349 - 150 = 199.
    struct Case {
        int level, coins, record;
    } cases[] = {{-5, 3, 40},   {0, 3, 40},  {2, 3, 60},    {3, 4, 40},   {8, 4, 90},   {9, 5, 0},
                 {24, 5, 15},   {25, 6, 0},  {49, 6, 24},   {50, 7, 0},   {149, 7, 99}, {150, 8, 0},
                 {349, 8, 199}, {350, 9, 0}, {599, 9, 249}, {600, 10, 0}, {640, 10, 40}};
    for (const Case& c : cases) {
        const LevelRecord r = Board::levelRecord(c.level);
        EXPECT_EQ(r.coins, c.coins) << c.level;
        EXPECT_EQ(r.record, c.record) << c.level;
    }
}

TEST_F(SweepTest, EveryAddressedRecordLoadsWithDistinctCellsAndAMove) {
    // The loop stops before 600, the first level that the table above gives ten coins.
    for (int level = 0; level < 600; ++level) {
        ASSERT_TRUE(board->loadLevel(level)) << level;
        const size_t coins = static_cast<size_t>(Board::levelRecord(level).coins);
        ASSERT_EQ(board->currentState().size(), coins) << level;
        // The state's size counts coins and this counts cells, so two coins sharing a cell fail
        // here.
        ASSERT_EQ(occupied().size(), coins) << level;
        ASSERT_TRUE(board->haveMoves()) << level;
    }
}

TEST_F(SweepTest, EarlyLevelsCanBeClearedDownToOneCoin) {
    // These levels hold three to six coins. The search tries four directions for each coin at
    // every depth, so its cost climbs steeply with more of them.
    for (int level : {0, 1, 2, 3, 8, 9, 24, 30}) {
        ASSERT_TRUE(board->loadLevel(level));
        EXPECT_TRUE(clearable(board)) << level;
    }
}

TEST_F(SweepTest, RefusedFlicksPlayTheFailSoundAndChangeNothing) {
    struct Case {
        const char* what;
        Vec2 by;
    } cases[] = {{"into the neighbouring coin", Vec2(60, 0)},
                 {"straight off the board", Vec2(0, 60)},
                 {"shorter than a flick", Vec2(20, 20)}};
    for (const Case& c : cases) {
        // The board is laid out anew for each case, and the undo size and sound count are read
        // after that, so only the flick is measured.
        layout({{2, 3}, {3, 3}, {6, 3}});
        const size_t undo = scene->getUndoStack().size();
        const int fails = effects("fail");
        flick(2, 3, c.by);
        td->step();
        EXPECT_EQ(occupied(), (std::set<std::pair<int, int>>{{2, 3}, {3, 3}, {6, 3}})) << c.what;
        EXPECT_EQ(scene->getUndoStack().size(), undo) << c.what;
        // The two long drags of 60 expect one fail sound each; the drag of (20, 20) is under 30
        // both ways and expects silence.
        EXPECT_EQ(effects("fail") - fails, c.by.x > 30 || c.by.y > 30 ? 1 : 0) << c.what;
    }
}

TEST_F(SweepTest, AFlickPassesThePushAlongTouchingCoinsAndTheLastRollsOff) {
    // A . B C in row 2, and one more coin elsewhere so the puzzle goes on.
    layout({{1, 2}, {3, 2}, {4, 2}, {0, 6}});
    const int colourA = board->cell(1, 2);
    flick(1, 2, Vec2(50, 0));
    // A stops at (2, 2) beside B, B stays at (3, 2), and C at the end of the touching row takes
    // the push and leaves (4, 2).
    EXPECT_EQ(occupied(), (std::set<std::pair<int, int>>{{2, 2}, {3, 2}, {0, 6}}));
    EXPECT_EQ(board->cell(2, 2), colourA);
    // The cells were already right above; this wait is for the coin nodes to finish rolling.
    td->stepSeconds(1.5);
    // The rolled coin has left the board picture.
    int chips = 0;
    for (engine::Node* child : board->getBoardImage()->getChildren())
        chips += dynamic_cast<Chip*>(child) != nullptr;
    EXPECT_EQ(chips, 3);
    EXPECT_FALSE(board->solved());
    EXPECT_EQ(board->getChipByXY(2, 2)->getPosition().x, Chip::cellPosition(2, 2).x);
}

TEST_F(SweepTest, UndoGoesBackThroughTheStatesBeforeEachFlick) {
    ASSERT_EQ(scene->getUndoStack().size(), 1u);  // the loaded layout
    EXPECT_TRUE(scene->getUndoButton()->isEnabled());
    layout({{0, 0}, {3, 0}, {3, 4}, {8, 6}});
    const auto before = occupied();
    // The flick stacks the state it started from on top of the loaded layout, which makes two
    // entries. Laying out coins directly added none.
    flick(0, 0, Vec2(45, 0));
    ASSERT_EQ(scene->getUndoStack().size(), 2u);
    ASSERT_NE(occupied(), before);
    td->tap(worldCentre(scene->getUndoButton()));
    td->step();
    EXPECT_EQ(occupied(), before);
    // The second undo uses up the entry of the loaded layout, which leaves the stack empty and the
    // button disabled.
    td->tap(worldCentre(scene->getUndoButton()));
    td->step();
    EXPECT_TRUE(scene->getUndoStack().empty());
    EXPECT_FALSE(scene->getUndoButton()->isEnabled());
    board->loadLevel(0);
    EXPECT_EQ(scene->getUndoStack().size(), 1u);
}

TEST_F(SweepTest, ALayoutWithoutGapsSaysSo) {
    layout({{2, 2}, {2, 5}, {3, 2}});
    flick(2, 5, Vec2(0, -45));  // lands on (2, 3), pushes (2, 2) out: (2,3) (3,2) remain
    // The two coins left share neither a row nor a column, so neither can be flicked at the other.
    EXPECT_FALSE(board->haveMoves());
    td->step();
    EXPECT_TRUE(board->getToast()->isVisible());
    EXPECT_EQ(board->getToast()->getLabel()->getString(), "No more valid moves!");
    // The toast has to be gone first, or the check after the refused flick would pass on the old
    // one.
    td->stepSeconds(3);
    ASSERT_FALSE(board->getToast()->isVisible());
    // A refused flick on the stuck board says it again.
    const int fails = effects("fail");
    flick(3, 2, Vec2(45, 0));
    td->step();
    EXPECT_EQ(effects("fail") - fails, 1);
    EXPECT_TRUE(board->getToast()->isVisible());
    EXPECT_EQ(occupied(), (std::set<std::pair<int, int>>{{2, 3}, {3, 2}}));
}

TEST_F(SweepTest, TheLastFlickSolvesAndTheDialogCountsAndPlaysAgain) {
    layout({{1, 1}, {6, 1}});
    // The coin stops at (5, 1) and the one at (6, 1) goes off, so one coin is left and the board
    // counts as solved at once, before anything has rolled.
    flick(1, 1, Vec2(60, 0));
    EXPECT_TRUE(board->solved());
    // The hit coin rolls off the right edge (about 0.6 s), then the last one rolls down off the
    // board (0.3 s more); each roll-off brings eight jumping coins that stay at least a second.
    auto celebration = [&] {
        int coins = 0;
        // Counts the sprites lying directly on the board other than its picture; the playing coins
        // are children of the picture and do not count.
        for (engine::Node* child : board->getChildren())
            coins += child != board->getBoardImage() && dynamic_cast<engine::Sprite*>(child);
        return coins;
    };
    // The three checks fall 0.45, 0.65 and 1.0 seconds after the flick: before the first roll-off,
    // after it, and after the second at about 0.9.
    td->stepSeconds(0.45);
    EXPECT_EQ(celebration(), 0);
    td->stepSeconds(0.2);
    EXPECT_EQ(celebration(), 8);
    td->stepSeconds(0.35);
    EXPECT_EQ(celebration(), 16);
    int chips = 0;
    for (engine::Node* child : board->getBoardImage()->getChildren())
        chips += dynamic_cast<Chip*>(child) != nullptr;
    EXPECT_EQ(chips, 0) << "the last coin rolled off too";
    td->stepSeconds(3);  // the celebration and the tick
    EXPECT_EQ(celebration(), 0);
    EXPECT_EQ(effects("gamewins"), 1);
    auto* dialog = findFirst<minigames::SolvedDialog>(scene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(engine::UserDefaults::getInstance()->getIntForKey(GameScene::kSolvedKey, 0), 2);
    td->stepSeconds(1);
    td->tap(worldCentre(dialog->getOkButton()));  // "Play Again"
    td->stepSeconds(1);
    // Playing again shows a new scene instead of resetting the old one, so the test goes on with
    // the running layer and leaves scene and board alone.
    auto* next = runningLayer<GameScene>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, scene);
    EXPECT_EQ(next->getBoard()->getLevel(), 2);
}

TEST_F(SweepTest, ACounterBeyondTheLevelsPlaysARandomEarlierOne) {
    engine::UserDefaults::getInstance()->setIntForKey(GameScene::kSolvedKey, 120);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        scene->restartLevel();
        const int level = board->getLevel();
        EXPECT_GE(level, 30);
        EXPECT_LE(level, 99);
        seen.insert(level);
    }
    // Forty even draws from the 70 levels 30 to 99 would give about 30 different ones, so more
    // than 10 leaves wide room for chance but fails a fixed choice.
    EXPECT_GT(seen.size(), 10u);
    // A counter of 100 is still played as level 100 itself, unlike the 120 above.
    engine::UserDefaults::getInstance()->setIntForKey(GameScene::kSolvedKey, 100);
    scene->restartLevel();
    EXPECT_EQ(board->getLevel(), 100);
}
