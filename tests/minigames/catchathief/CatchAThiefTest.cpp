// Catch a thief through real taps on small hand-made boards: taps that change nothing, the way
// a thief picks between manholes, catching, escaping and the coins, bags and teleports; and every
// level of the puzzles file played to the end by cutting the thieves off.
#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/UserDefaults.h"
#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "minigames/catchathief/Board.h"
#include "minigames/catchathief/GameScene.h"
#include "minigames/catchathief/Shape.h"
#include "tests/minigames/MiniGameTestSupport.h"

using namespace catchathief;
using engine::Vec2;

namespace {

// Plays the game on small boards built piece by piece, then on every level of the file. The
// fixture shows a GameScene and keeps its Board; a test lays out pieces, taps cells and reads back
// where the thieves stand, what each cell holds and how many coins are stored. Board rules show
// right after a tap, while a win is noticed by the scene only on a later tick, so tests step time
// before they check it. The final test bypasses taps and plays blocking cells worked out by a
// minimum cut or a bounded search.
struct Piece {
    int cell;
    int type;
    // The cell of a teleport's other end; -1 for pieces that have none.
    int partner = -1;
};

class CatchAThiefTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = show<GameScene>(GameScene::scene());
        ASSERT_NE(scene, nullptr);
        board = scene->getBoard();
        td->stepSeconds(0.5);
    }

    // Replaces whatever is on the board. Thieves are added in the order given, and input is
    // switched on last, when every piece is in place.
    void layout(const std::vector<Piece>& pieces) {
        board->clear();
        for (const Piece& p : pieces)
            ASSERT_NE(board->addShape(p.type, p.cell, p.partner), nullptr);
        board->setEnabled(true);
    }

    // Turns a cell into a world point for tapping. The offset is in the board image's units, which
    // lets tests probe the exact edge of a cell.
    Vec2 cellPoint(int cell, Vec2 offset = Vec2(0, 0)) const {
        return board->getBoardImage()->convertToWorldSpace(Board::getCellPosition(cell) + offset);
    }
    // Steps 0.2 seconds after the tap so that the thieves' answering move is over when the caller
    // looks.
    void tapCell(int cell, Vec2 offset = Vec2(0, 0)) {
        td->tap(cellPoint(cell, offset));
        td->stepSeconds(0.2);
    }
    std::vector<int> thiefCells() const {
        std::vector<int> out;
        for (const Shape* t : board->getThieves())
            out.push_back(t->cell);
        return out;
    }
    // Returns 0 for an empty cell, so one comparison covers both an empty cell and a wrong piece.
    int typeAt(int cell) const {
        const Shape* s = board->getShape(cell);
        return s ? s->type : 0;
    }
    int storedCoins() const {
        // The default of -999 tells a key that was never written from a stored 0.
        return engine::UserDefaults::getInstance()->getIntForKey(GameScene::kCoinsKey, -999);
    }
    ConfirmDialog* dialog() const { return findFirst<ConfirmDialog>(scene); }
    // Searches the whole tree under root for a label whose text matches exactly, line breaks
    // included.
    static bool hasLabel(engine::Node* root, const std::string& text) {
        std::vector<engine::BitmapLabel*> labels;
        collect(root, labels);
        return std::any_of(labels.begin(), labels.end(),
                           [&](const engine::BitmapLabel* l) { return l->getString() == text; });
    }

    GameScene* scene = nullptr;
    Board* board = nullptr;
};

}  // namespace

TEST_F(CatchAThiefTest, CellsFollowTheRowsOfNineAndEightAndTouchTheirNeighbours) {
    struct Case {
        int cell;
        Vec2 position;
        std::vector<int> neighbours;
    };
    // Rows alternate between nine and eight cells: 0 to 8, 9 to 16, 17 to 25 and so on up to 59.
    // Cells stand 78 apart and rows 77, so cell 21, fifth in the third row, lies at 60 + 4 * 78 =
    // 372 and 50 + 2 * 77 = 204. Inner cells have six neighbours, corners and edges fewer.
    const Case cases[] = {
        {0, Vec2(60, 50), {1, 9}},
        {8, Vec2(684, 50), {7, 16}},
        {9, Vec2(100, 127), {10, 17, 18, 1, 0}},
        {16, Vec2(646, 127), {15, 24, 25, 8, 7}},
        {21, Vec2(372, 204), {20, 22, 29, 30, 12, 13}},
        {59, Vec2(684, 512), {58, 50}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Board::getCellPosition(c.cell), c.position) << c.cell;
        // Both lists are sorted, as the order of the neighbours is not part of what is tested.
        std::vector<int> got = board->getNeighbours(c.cell), want = c.neighbours;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.cell;
    }
}

TEST_F(CatchAThiefTest, TapsOffTheCellsOrOnPiecesChangeNothing) {
    struct Case {
        const char* what;
        int cell;
        Vec2 offset;
    };
    // The first two taps are 41 units off the centre, one more than the 40 that still count for a
    // cell. The other three hit cells that are already occupied.
    const Case cases[] = {
        {"below the first row", 0, Vec2(0, -41)},
        {"left of the first cell", 0, Vec2(-41, 0)},
        {"a roadblock", 30, Vec2(0, 0)},
        {"a manhole", 17, Vec2(0, 0)},
        {"the thief", 21, Vec2(0, 0)},
    };
    for (const Case& c : cases) {
        // Laid out anew for each case, so a tap that was wrongly taken cannot spoil the next one.
        layout({{17, Shape::kHole}, {30, Shape::kStar}, {21, Shape::kThief}});
        audio.clear();
        tapCell(c.cell, c.offset);
        EXPECT_EQ(thiefCells(), std::vector<int>{21}) << c.what;
        EXPECT_EQ(typeAt(30), Shape::kStar) << c.what;
        EXPECT_EQ(typeAt(17), Shape::kHole) << c.what;
        EXPECT_FALSE(board->solved()) << c.what;
        EXPECT_EQ(effects("bulk"), 0) << c.what;
    }
    // A tap 40 units off a free cell still takes it.
    layout({{17, Shape::kHole}, {21, Shape::kThief}});
    tapCell(40, Vec2(40, 0));
    EXPECT_EQ(typeAt(40), Shape::kStar);
    // An accepted tap also makes the thief move, so his leaving cell 21 confirms that it counted
    // as a turn.
    EXPECT_NE(thiefCells(), std::vector<int>{21});
}

TEST_F(CatchAThiefTest, AThiefRunsTowardTheNearestManholeAndTheLowerCellOnATie) {
    struct Case {
        std::vector<int> holes;
        bool left;
    };
    // The thief stands in the middle of the bottom row (cell 4).
    const Case cases[] = {{{0, 8}, true}, {{8, 0}, true}, {{1, 8}, true}, {{0, 7}, false}};
    // From cell 4 the manholes in 0 and 8 are both four steps away and the lower cell wins,
    // whichever was added first. A manhole in 1 or 7 is only three steps away and beats the far
    // one on the other side.
    for (const Case& c : cases) {
        std::vector<Piece> pieces{{4, Shape::kThief}};
        for (int h : c.holes)
            pieces.push_back({h, Shape::kHole});
        layout(pieces);
        // A block in the top row is far from every route here, so it spends the turn without
        // changing the thief's choice.
        tapCell(55);
        ASSERT_EQ(thiefCells().size(), 1u);
        // Only the direction matters, so the thief's x is compared with where he began.
        const float x = Board::getCellPosition(thiefCells()[0]).x;
        if (c.left)
            EXPECT_LT(x, Board::getCellPosition(4).x) << c.holes[0] << "," << c.holes[1];
        else
            EXPECT_GT(x, Board::getCellPosition(4).x) << c.holes[0] << "," << c.holes[1];
    }
}

TEST_F(CatchAThiefTest, BlockingTheLastWayOutCatchesTheThiefAndTheNextTickCompletesTheLevel) {
    engine::UserDefaults::getInstance()->setIntForKey(GameScene::kCoinsKey, 50);
    // The corner cell 0 touches only 1 and 9.
    layout({{0, Shape::kThief}, {9, Shape::kStar}, {40, Shape::kHole}});
    // Takes the last free neighbour of the corner. The thief cannot move and is caught within the
    // same turn.
    tapCell(1);
    ASSERT_EQ(thiefCells(), std::vector<int>{0});
    EXPECT_TRUE(board->getThieves()[0]->isCaught());
    EXPECT_TRUE(board->solved());
    // The board already counts as solved, but the scene has not ended the game; that comes with
    // its next tick. The award of 1000 on the 50 held gives 1050.
    EXPECT_FALSE(scene->isGameEnded());
    td->stepSeconds(1.0);
    EXPECT_TRUE(scene->isGameEnded());
    EXPECT_EQ(storedCoins(), 1050);
    EXPECT_EQ(effects("gamewins"), 1);
    td->stepSeconds(1.5);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(hasLabel(dialog(), "Level complete!\nYou received the award $1000"));
    // More ticks pass with the board still solved, and none of them may pay the award again.
    td->stepSeconds(1.0);
    EXPECT_EQ(storedCoins(), 1050) << "the award is given once";

    // "Play Again" plays a fresh scene.
    td->tap(worldCentre(dialog()->getOkButton()));
    td->stepSeconds(1.0);
    GameScene* next = runningLayer<GameScene>();
    ASSERT_NE(next, nullptr);
    // The old scene is compared by address only, as it may be gone by now.
    EXPECT_NE(next, scene);
    EXPECT_FALSE(next->isGameEnded());
    EXPECT_EQ(next->getCoinsLabel()->getString(), "$1050");
}

TEST_F(CatchAThiefTest, AFailedLevelStoresNoDebtButTheLabelShowsIt) {
    engine::UserDefaults::getInstance()->setIntForKey(GameScene::kCoinsKey, 200);
    // Two thieves each one step from a manhole: both escape on the same move.
    layout({{1, Shape::kThief}, {0, Shape::kHole}, {7, Shape::kThief}, {8, Shape::kHole}});
    // The tap blocks nothing useful and both thieves reach their manholes. The loss of 500 is
    // taken once, 200 - 500 = -300; taken per thief it would be -800. The stored amount stops at
    // 0.
    tapCell(40);
    EXPECT_EQ(storedCoins(), 0);
    EXPECT_EQ(scene->getCoinsLabel()->getString(), "$-300") << "the level failed once";
    EXPECT_TRUE(scene->isGameEnded());
    td->stepSeconds(2.0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(hasLabel(dialog(), "Level Failed!\nYou lose 500$"));
    EXPECT_EQ(scene->getCoinsLabel()->getString(), "$-300");
    EXPECT_FALSE(board->solved());
}

TEST_F(CatchAThiefTest, BagsPayWhenBlockedAndCostWhenAThiefRunsOverThem) {
    engine::UserDefaults::getInstance()->setIntForKey(GameScene::kCoinsKey, 1000);
    // The thief in cell 2 runs left along the bottom row to the manhole in 0, over a bag in 1.
    layout({{2, Shape::kThief},
            {0, Shape::kHole},
            {1, Shape::kPandora},
            {30, Shape::kPandora},
            {10, Shape::kStar},
            {11, Shape::kStar},
            {3, Shape::kStar},
            {12, Shape::kStar}});
    td->tap(cellPoint(30));
    // A single frame, not the 0.2 seconds of tapCell, because the floating labels must still be
    // within 3 units of where they started.
    td->step();
    EXPECT_EQ(typeAt(30), Shape::kStar) << "a blocked bag becomes a roadblock";
    // Cells 3, 10 and 11 are blocked, so the only way out of cell 2 is over the bag in 1.
    EXPECT_EQ(thiefCells(), std::vector<int>{1});
    // The blocked bag pays 100 and the trampled one costs 100 in the same turn, which leaves the
    // 1000 unchanged.
    EXPECT_EQ(storedCoins(), 1000 + 100 - 100);
    EXPECT_EQ(board->getShape(1), board->getThieves()[0]) << "the bag is gone";
    // Each change floats up from where it happened: the gain green at the tap, the loss red
    // at the bag's cell; both are gone after a second.
    struct Float {
        const char* text;
        Vec2 at;
        engine::Color3B colour;
    } floats[] = {{"+ $100", cellPoint(30), engine::Color3B(0, 255, 0)},
                  {"- $100", cellPoint(1), engine::Color3B(255, 0, 0)}};
    std::vector<engine::BitmapLabel*> labels;
    collect(scene, labels);
    for (const Float& f : floats) {
        auto it = std::find_if(labels.begin(), labels.end(), [&](const engine::BitmapLabel* l) {
            return l->getString() == f.text;
        });
        ASSERT_NE(it, labels.end()) << f.text;
        EXPECT_EQ((*it)->getColor(), f.colour) << f.text;
        EXPECT_NEAR((*it)->getPosition().distance(f.at), 0, 3) << f.text;
    }
    // The labels are looked up afresh after this wait, since the pointers collected above may no
    // longer be valid.
    td->stepSeconds(1.1);
    for (const Float& f : floats)
        EXPECT_FALSE(hasLabel(scene, f.text)) << f.text;
}

TEST_F(CatchAThiefTest, TeleportsJoinTheManholeNearestTheFirstThiefToTheHighestOther) {
    struct Case {
        int thief;
        std::vector<int> holes;
        int a, b;  // the teleport pair, -1 for none
    } cases[] = {
        {4, {0, 8, 51, 59}, 0, 59},    // 0 and 8 equally near: the lower cell
        {58, {0, 8, 51, 59}, 59, 51},  // the nearest is the highest: the next highest
        {4, {0, 8, 59}, -1, -1},       // three manholes are not enough
    };
    for (const Case& c : cases) {
        std::vector<Piece> pieces{{c.thief, Shape::kThief}};
        for (int h : c.holes)
            pieces.push_back({h, Shape::kHole});
        layout(pieces);
        // Works on the manholes just laid out. In the second case the thief in 58 is one step from
        // 59, which is also the highest cell, so its partner becomes 51.
        board->addTeleport();
        for (int h : c.holes) {
            const Shape* s = board->getShape(h);
            ASSERT_NE(s, nullptr);
            if (h == c.a || h == c.b) {
                EXPECT_TRUE(s->isTeleport()) << c.thief << ": " << h;
                // The two ends must name each other, or a thief could travel in one direction
                // only.
                EXPECT_EQ(s->partner, h == c.a ? c.b : c.a) << c.thief << ": " << h;
            } else {
                EXPECT_TRUE(s->isHole()) << c.thief << ": " << h;
            }
        }
    }
}

TEST_F(CatchAThiefTest, BagsComeFromTheSixthLevelOfEachHundredsBlockAndTeleportsOnTheEights) {
    int bags = 0, teleportLevels = 0;
    // The two ranges cover levels 0 to 29 and 300 to 329, so the rules are seen to repeat with
    // each block of 300.
    for (int first : {0, 300}) {
        for (int n = first; n < first + 30; ++n) {
            ASSERT_TRUE(board->loadLevel(n)) << n;
            int levelBags = 0, teleports = 0;
            for (int c = 0; c < Board::kCells; ++c) {
                const Shape* s = board->getShape(c);
                levelBags += s && s->isPandora();
                teleports += s && s->isTeleport();
            }
            // Levels 0 to 5 and 300 to 305 have no bags.
            if (n % 300 <= 5) {
                EXPECT_EQ(levelBags, 0) << n;
            }
            EXPECT_LE(levelBags, 4) << n;
            // A level such as 8, 18 or 308 may have one pair of teleports or none; other levels
            // have none.
            EXPECT_TRUE(teleports == 0 || (n % 10 == 8 && teleports == 2)) << n;
            bags += levelBags;
            teleportLevels += teleports > 0;
        }
    }
    // The limits above would also hold if bags and teleports were not placed at all, so the totals
    // make sure that they occur.
    EXPECT_GT(bags, 20);
    EXPECT_GT(teleportLevels, 0);
}

TEST_F(CatchAThiefTest, AThiefShutOffFromTheManholesUsesATeleportOnceAndBothEndsAreSpent) {
    // Cell 0 is walled in with a teleport in 1 leading to 40, next to the manhole in 41.
    layout({{0, Shape::kThief},
            {9, Shape::kStar},
            {1, Shape::kTeleport, 40},
            {40, Shape::kTeleport, 1},
            {10, Shape::kStar},
            {2, Shape::kStar},
            {41, Shape::kHole}});
    // One tap carries the thief from 0 onto the teleport in 1 and on to 40 within the same turn.
    tapCell(55);
    EXPECT_EQ(thiefCells(), std::vector<int>{40});
    EXPECT_EQ(typeAt(1), Shape::kTeleportDone);
    EXPECT_EQ(typeAt(40), Shape::kTeleportDone);
    // The spent teleport under him no longer acts, so he walks the one step to the manhole in 41
    // and the game is lost.
    tapCell(56);
    EXPECT_EQ(thiefCells(), std::vector<int>{41});
    EXPECT_EQ(typeAt(40), Shape::kTeleportDone) << "the spent end stays behind";
    EXPECT_TRUE(scene->isGameEnded());
}

TEST_F(CatchAThiefTest, AMissingLevelLeavesTheBoardOffInsteadOfSolved) {
    EXPECT_FALSE(board->loadLevel(100000));
    // A board left on and without thieves could pass for solved; switched off, it also ignores the
    // tap on the empty cell below.
    EXPECT_FALSE(board->getEnabled());
    tapCell(30);
    EXPECT_EQ(typeAt(30), 0);
    // Long enough for the tick that ends a solved level, so the last two checks mean something.
    td->stepSeconds(1.5);
    EXPECT_FALSE(board->solved());
    EXPECT_FALSE(scene->isGameEnded());
}

namespace {

// Cells to block so that no thief can reach a manhole or teleport: a minimum vertex cut found
// by augmenting paths, the one next to the thieves or (`nearExits`) the one next to the exits.
std::vector<int> cutCells(const Board& board, bool nearExits) {
    // Each cell c is split into an entry node 2c and an exit node 2c + 1, so that blocking a cell
    // means cutting the edge between them. With 60 cells the source is node 120 and the sink 121.
    constexpr int kN = Board::kCells;
    const int source = 2 * kN, sink = 2 * kN + 1, nodes = 2 * kN + 2;
    // The matrix holds what each edge can still carry; 0 means there is no edge or that it is used
    // up.
    std::vector<std::vector<int>> cap(static_cast<size_t>(nodes), std::vector<int>(nodes, 0));
    auto at = [&](int a, int b) -> int& {
        return cap[static_cast<size_t>(a)][static_cast<size_t>(b)];
    };
    // Larger than any cut through ordinary cells, as there are at most 60 of them at a cost of 1
    // each.
    constexpr int kInf = 1000;
    for (int c = 0; c < kN; ++c) {
        const Shape* s = board.getShape(c);
        const bool thief = board.isThief(c);
        const bool exit = s && (s->isHole() || s->isTeleport());
        // A thief can stand on a spent teleport. His cell still has to be a starting point, so it
        // is not treated as a wall.
        const bool wall = s && (s->isStar() || s->isTeleportDone()) && !thief;
        if (wall)
            continue;
        // An ordinary cell costs 1 to block. Cells with a thief or an exit cannot be blocked, so
        // their inner edge is made too dear to cut.
        at(2 * c, 2 * c + 1) = (thief || exit) ? kInf : 1;
        if (thief)
            at(source, 2 * c) = kInf;
        if (exit)
            at(2 * c + 1, sink) = kInf;
        // Edges also lead into walls, but a wall has no inner edge, so a path ends there.
        for (int n : board.getNeighbours(c))
            at(2 * c + 1, 2 * n) = kInf;
    }
    // Breadth-first search over edges with capacity left. The result holds each node's
    // predecessor, with -1 for nodes not reached; the source is its own predecessor so that it
    // counts as visited.
    auto reachable = [&]() {
        std::vector<int> from(static_cast<size_t>(nodes), -1);
        from[static_cast<size_t>(source)] = source;
        std::deque<int> queue{source};
        while (!queue.empty()) {
            const int u = queue.front();
            queue.pop_front();
            for (int v = 0; v < nodes; ++v) {
                if (from[static_cast<size_t>(v)] < 0 && at(u, v) > 0) {
                    from[static_cast<size_t>(v)] = u;
                    queue.push_back(v);
                }
            }
        }
        return from;
    };
    // Pushes one unit along a path per round until the sink is out of reach. Capacities are whole
    // numbers and each round uses some up, so the loop ends.
    for (;;) {
        const std::vector<int> from = reachable();
        if (from[static_cast<size_t>(sink)] < 0)
            break;
        for (int v = sink; v != source; v = from[static_cast<size_t>(v)]) {
            at(from[static_cast<size_t>(v)], v) -= 1;
            // Flow can be given back along this reverse edge, which lets a later path reroute an
            // earlier one.
            at(v, from[static_cast<size_t>(v)]) += 1;
        }
    }
    std::vector<int> cut;
    if (!nearExits) {
        // A cell belongs to the cut when its entry can be reached from the thieves but its exit
        // cannot: its single unit is used up. Searching from the source finds the cut nearest to
        // the thieves.
        const std::vector<int> side = reachable();
        for (int c = 0; c < kN; ++c)
            if (side[static_cast<size_t>(2 * c)] >= 0 && side[static_cast<size_t>(2 * c + 1)] < 0)
                cut.push_back(c);
        return cut;
    }
    // The same cut is sought from the other end, by marking every node that can still reach the
    // sink.
    std::vector<bool> toSink(static_cast<size_t>(nodes), false);
    toSink[static_cast<size_t>(sink)] = true;
    // Sweeps over all nodes until a full pass marks nothing new, because a node may qualify only
    // after one with a higher number has been marked.
    for (bool grew = true; grew;) {
        grew = false;
        for (int u = 0; u < nodes; ++u) {
            if (toSink[static_cast<size_t>(u)])
                continue;
            for (int v = 0; v < nodes && !toSink[static_cast<size_t>(u)]; ++v) {
                if (toSink[static_cast<size_t>(v)] && at(u, v) > 0)
                    toSink[static_cast<size_t>(u)] = grew = true;
            }
        }
    }
    // Here the exit still leads to the sink but the entry does not, which gives the cut nearest to
    // the exits.
    for (int c = 0; c < kN; ++c)
        if (!toSink[static_cast<size_t>(2 * c)] && toSink[static_cast<size_t>(2 * c + 1)])
            cut.push_back(c);
    return cut;
}

// A cut of at most three cells that the thieves cannot spoil: blocked nearest first, the i-th
// cell is at least i steps from every thief, as each block lets a thief take one step. Empty
// when there is none.
std::vector<int> smallCut(const Board& board) {
    constexpr int kN = Board::kCells;
    // The extra cells are the blocks being tried out; the board itself is not changed. Cells with
    // thieves count as walls too, as the search starts from them anyway.
    auto isWall = [&](int c, const std::vector<int>& extra) {
        const Shape* s = board.getShape(c);
        return board.isThief(c) || (s && (s->isStar() || s->isTeleportDone())) ||
               std::find(extra.begin(), extra.end(), c) != extra.end();
    };
    auto isExit = [&](int c) {
        const Shape* s = board.getShape(c);
        return s && (s->isHole() || s->isTeleport());
    };
    // Steps from the nearest thief with `blocked` walled off; exits reached are flagged.
    auto run = [&](const std::vector<int>& blocked, bool& escapes) {
        std::array<int, kN> dist;
        dist.fill(-1);
        std::deque<int> queue;
        // All thieves start at distance 0, so each cell gets its distance from the nearest one.
        for (const Shape* t : board.getThieves()) {
            dist[static_cast<size_t>(t->cell)] = 0;
            queue.push_back(t->cell);
        }
        escapes = false;
        while (!queue.empty()) {
            const int c = queue.front();
            queue.pop_front();
            for (int n : board.getNeighbours(c)) {
                if (dist[static_cast<size_t>(n)] < 0 && !isWall(n, blocked)) {
                    dist[static_cast<size_t>(n)] = dist[static_cast<size_t>(c)] + 1;
                    escapes = escapes || isExit(n);
                    queue.push_back(n);
                }
            }
        }
        return dist;
    };
    bool escapes = false;
    const std::array<int, kN> dist = run({}, escapes);
    std::vector<int> cells;
    // Leaves out unreachable cells (-1), the thieves' own cells (0) and exits, which cannot be
    // blocked.
    for (int c = 0; c < kN; ++c)
        if (dist[static_cast<size_t>(c)] > 0 && !isExit(c))
            cells.push_back(c);
    // Nearest first, so a combination in index order is also in blocking order.
    std::sort(cells.begin(), cells.end(), [&](int x, int y) {
        // Equal distances are ordered by cell number, which keeps the result the same on every
        // run.
        return std::pair(dist[static_cast<size_t>(x)], x) <
               std::pair(dist[static_cast<size_t>(y)], y);
    });
    // True when, with these cells walled off, the search from all thieves meets no exit.
    auto cuts = [&](const std::vector<int>& set) {
        bool out = false;
        run(set, out);
        return !out;
    };
    const size_t n = cells.size();
    // Single cells are tried before pairs and pairs before triples, so fewer blocks are preferred.
    for (size_t i = 0; i < n; ++i) {
        if (cuts({cells[i]}))
            return {cells[i]};
    }
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n && dist[static_cast<size_t>(cells[j])] >= 2; ++j) {
            if (cuts({cells[i], cells[j]}))
                return {cells[i], cells[j]};
        }
    }
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // The thieves have taken one step before the second block falls, so a cell just one
            // step away could already be occupied.
            if (dist[static_cast<size_t>(cells[j])] < 2)
                continue;
            for (size_t k = j + 1; k < n; ++k) {
                // By the third block they have taken two steps, hence at least 3.
                if (dist[static_cast<size_t>(cells[k])] >= 3 &&
                    cuts({cells[i], cells[j], cells[k]}))
                    return {cells[i], cells[j], cells[k]};
            }
        }
    }
    return {};
}

}  // namespace

TEST_F(CatchAThiefTest, EveryLevelInTheFileCanBeWonByCuttingTheThievesOff) {
    for (int level = 0; level < 720; ++level) {
        bool won = false;
        // Plan 0 blocks near the thieves, plan 1 near the exits, and plan 2 takes the small cut
        // that allows for the thieves' moves. A later plan is tried only if the earlier ones did
        // not win.
        for (int plan = 0; plan < 3 && !won; ++plan) {
            scene->restartLevel();  // a fresh, unfinished level before the one under test
            ASSERT_TRUE(board->loadLevel(level)) << level;
            ASSERT_EQ(board->getLevel(), level);
            std::array<int, Board::kCells> distance{};
            bool free = false;
            // At least one thief must have a way out under one of the two trace settings, or the
            // level would be won without any play.
            for (const Shape* t : board->getThieves()) {
                free = free || board->trace(distance, t->cell, false) >= 0 ||
                       board->trace(distance, t->cell, true) >= 0;
            }
            ASSERT_TRUE(free) << "level " << level << " starts with every thief shut in";
            // The cut's cells, nearest to a thief first.
            std::vector<std::pair<int, int>> order;
            const std::vector<int> cut = plan == 2 ? smallCut(*board) : cutCells(*board, plan == 1);
            for (int cell : cut) {
                // Higher than any distance on a board of 60 cells, so a cell that no thief can
                // reach is blocked last.
                int steps = 1 << 20;
                for (const Shape* t : board->getThieves()) {
                    // Each trace overwrites the distances for one thief, and the smallest value
                    // over all thieves is kept.
                    board->trace(distance, t->cell, true);
                    if (distance[static_cast<size_t>(cell)] >= 0)
                        steps = std::min(steps, distance[static_cast<size_t>(cell)]);
                }
                order.emplace_back(steps, cell);
            }
            std::sort(order.begin(), order.end());
            for (const auto& [steps, cell] : order) {
                // A thief may have stepped onto the next cell of the cut, or escaped. The plan has
                // then failed and the rest of it is pointless.
                if (board->isThief(cell) || scene->isGameEnded())
                    break;
                // Plays the cell directly, without a tap or a wait, which keeps 720 levels with up
                // to three plans each quick.
                board->playCell(cell, Vec2(-1000, 0));
            }
            // No frame is stepped after the moves, so the tick that ends a won level has not come;
            // a game that has ended here was lost.
            won = won || (board->solved() && !scene->isGameEnded());
        }
        EXPECT_TRUE(won) << "level " << level;
    }
}
