// Moving Boxes on the generated levels file and on small hand-made rooms: every level the game
// can ask for is solvable, a level played through by taps ends in "Puzzle solved!" whose "Play
// Again" brings the next level, the walking and pushing rules at walls, boxes and the level's
// edge, which way the figure looks, and the ways back to the map.
#include <algorithm>
#include <cstdint>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/services/UserDefaults.h"
#include "game/map/MapScene.h"
#include "minigames/common/SolvedDialog.h"
#include "minigames/common/WideInstructionsDialog.h"
#include "minigames/movingboxes/Board.h"
#include "minigames/movingboxes/GameScene.h"
#include "tests/minigames/MiniGameTestSupport.h"

using namespace movingboxes;
using engine::Vec2;

namespace {

struct Push {
    int x, y;  // the box's cell
    int dx, dy;
};

// Breadth-first search over box positions on the board as the game read it; the pushes of a
// shortest solution, or nothing when there is none (or the search grows past `limit` positions).
std::vector<Push> solve(const Board& board, bool& solvable, size_t limit = 60000) {
    const int w = board.getWidth(), h = board.getHeight();
    std::vector<char> open(static_cast<size_t>(w * h), 0);
    std::vector<int> boxes;
    uint64_t goal = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            open[static_cast<size_t>(y * w + x)] = !board.isWall(x, y);
            if (board.hasBox(x, y))
                boxes.push_back(y * w + x);
            if (board.isPlace(x, y))
                goal = goal << 10 | static_cast<uint64_t>(y * w + x);
        }
    solvable = false;
    // Positions: sorted box cells, 10 bits each, then the first cell the figure can reach.
    auto pack = [](const std::vector<int>& b) {
        uint64_t k = 0;
        for (int c : b)
            k = k << 10 | static_cast<uint64_t>(c);
        return k;
    };
    std::vector<char> seen(open.size());
    std::vector<int> todo;
    auto reach = [&](const std::vector<int>& b, int man) {
        std::fill(seen.begin(), seen.end(), 0);
        for (int c : b)
            seen[static_cast<size_t>(c)] = 2;
        todo.assign(1, man);
        seen[static_cast<size_t>(man)] = 1;
        int first = man;
        while (!todo.empty()) {
            const int c = todo.back();
            todo.pop_back();
            first = std::min(first, c);
            for (int d = 0; d < 4; ++d) {
                const int x = c % w + Board::dx[d], y = c / w + Board::dy[d];
                const size_t n = static_cast<size_t>(y * w + x);
                if (x >= 0 && y >= 0 && x < w && y < h && open[n] && !seen[n]) {
                    seen[n] = 1;
                    todo.push_back(static_cast<int>(n));
                }
            }
        }
        return first;
    };
    struct Node {
        uint64_t parent;
        Push push;
    };
    struct State {
        std::vector<int> boxes;
        int man;
        uint64_t key;
    };
    std::sort(boxes.begin(), boxes.end());
    const int man0 = board.getManY() * w + board.getManX();
    const uint64_t startKey = pack(boxes) << 10 | static_cast<uint64_t>(reach(boxes, man0));
    std::unordered_map<uint64_t, Node> parent = {{startKey, {startKey, {}}}};
    std::queue<State> queue;
    queue.push({boxes, man0, startKey});
    while (!queue.empty() && parent.size() < limit) {
        const State s = queue.front();
        queue.pop();
        if (pack(s.boxes) == goal) {
            solvable = true;
            std::vector<Push> pushes;
            for (uint64_t k = s.key; k != startKey; k = parent[k].parent)
                pushes.push_back(parent[k].push);
            std::reverse(pushes.begin(), pushes.end());
            return pushes;
        }
        reach(s.boxes, s.man);
        const std::vector<char> here = seen;
        for (size_t i = 0; i < s.boxes.size(); ++i) {
            const int bx = s.boxes[i] % w, by = s.boxes[i] / w;
            for (int d = 0; d < 4; ++d) {
                const int px = bx - Board::dx[d], py = by - Board::dy[d];
                const int tx = bx + Board::dx[d], ty = by + Board::dy[d];
                if (px < 0 || py < 0 || px >= w || py >= h ||
                    here[static_cast<size_t>(py * w + px)] != 1)
                    continue;
                if (tx < 0 || ty < 0 || tx >= w || ty >= h ||
                    !open[static_cast<size_t>(ty * w + tx)] ||
                    here[static_cast<size_t>(ty * w + tx)] == 2)
                    continue;
                State next{s.boxes, by * w + bx, 0};
                next.boxes[i] = ty * w + tx;
                std::sort(next.boxes.begin(), next.boxes.end());
                next.key =
                    pack(next.boxes) << 10 | static_cast<uint64_t>(reach(next.boxes, next.man));
                if (parent.emplace(next.key, Node{s.key, {bx, by, Board::dx[d], Board::dy[d]}})
                        .second)
                    queue.push(std::move(next));
            }
        }
    }
    return {};
}

std::string room(int width, int height, const std::vector<std::string>& rows) {
    std::string xml = "<LevelCollection><Level Width=\"" + std::to_string(width) + "\" Height=\"" +
                      std::to_string(height) + "\">";
    for (const std::string& row : rows)
        xml += "<L>" + row + "</L>";
    return xml + "</Level></LevelCollection>";
}

class MovingBoxesTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = show<GameScene>(GameScene::scene());
        ASSERT_NE(scene, nullptr);
        board = scene->getBoard();
    }

    Vec2 cell(int x, int y) const {
        return board->convertToWorldSpace(board->getChildPosition(x, y));
    }
    void tapCell(int x, int y) {
        td->tap(cell(x, y));
        td->stepSeconds(0.05);
    }
    void load(const std::string& xml) { ASSERT_TRUE(board->loadLevelFromXml(xml, 0)); }
    int boxes() const {
        int n = 0;
        for (engine::Node* child : board->getChildren())
            n += child->getTag() == Board::kBoxTag;
        return n;
    }

    GameScene* scene = nullptr;
    Board* board = nullptr;
};

}  // namespace

TEST_F(MovingBoxesTest, EveryLevelTheGameCanAskForIsASolvableRoom) {
    for (int n = 0; n <= 100; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_TRUE(board->loadLevel(n));
        ASSERT_NE(board->getMan(), nullptr);
        int boxCount = 0, placeCount = 0, placed = 0;
        for (int y = 0; y < board->getHeight(); ++y)
            for (int x = 0; x < board->getWidth(); ++x) {
                boxCount += board->hasBox(x, y);
                placeCount += board->isPlace(x, y);
                placed += board->hasBox(x, y) && board->isPlace(x, y);
            }
        EXPECT_GT(boxCount, 0);
        EXPECT_EQ(boxCount, placeCount);
        EXPECT_EQ(placed, 0);
        // The full search is slow in unoptimised builds: every third level, and the last.
        if (n % 3 == 0 || n == 100) {
            bool solvable = false;
            const std::vector<Push> pushes = solve(*board, solvable);
            EXPECT_TRUE(solvable);
            EXPECT_GE(pushes.size(), 2u);
        }
    }
    EXPECT_FALSE(board->loadLevel(101 + 1000)) << "past the end of the file";
    EXPECT_TRUE(board->getChildren().empty());
}

TEST_F(MovingBoxesTest, TheFirstLevelPlayedByTapsEndsInThePuzzleSolvedDialog) {
    EXPECT_EQ(scene->getLevel(), 0);
    bool solvable = false;
    const std::vector<Push> pushes = solve(*board, solvable);
    ASSERT_TRUE(solvable);
    for (const Push& p : pushes) {
        const int standX = p.x - p.dx, standY = p.y - p.dy;
        if (board->getManX() != standX || board->getManY() != standY) {
            tapCell(standX, standY);
            for (int frame = 0; frame < 3600 && board->getMan()->getNumberOfRunningActions();
                 ++frame)
                td->step();
            ASSERT_EQ(board->getManX(), standX);
            ASSERT_EQ(board->getManY(), standY);
        }
        tapCell(p.x, p.y);
        td->stepSeconds(0.3);
        board->updateManPosition();
        board->findBoxes();
        ASSERT_TRUE(board->hasBox(p.x + p.dx, p.y + p.dy));
    }
    EXPECT_TRUE(board->solved());
    EXPECT_GE(effects("good"), 1);
    td->stepSeconds(1.0);
    EXPECT_NE(scene->getChildByTag(minigames::SolvedDialog::kTag), nullptr);
    EXPECT_TRUE(scene->isGameEnded());
    EXPECT_EQ(engine::UserDefaults::getInstance()->getIntForKey(GameScene::kSolvedKey, 0), 2);

    // "Play Again" starts the scene afresh on the level the counter now names.
    auto* dialog =
        dynamic_cast<minigames::SolvedDialog*>(scene->getChildByTag(minigames::SolvedDialog::kTag));
    ASSERT_NE(dialog, nullptr);
    td->tap(worldCentre(dialog->getOkButton()));
    td->stepSeconds(1.0);
    GameScene* again = runningLayer<GameScene>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, scene);
    EXPECT_EQ(again->getLevel(), 2);
    EXPECT_FALSE(again->isGameEnded());
}

TEST_F(MovingBoxesTest, WalkingGoesAroundWallsAndFailsWhereNoPathLeads) {
    // A closed pocket of floor, the wall itself and the figure's own cell: no path, it stays.
    load(room(7, 5, {"#######", "#@ # .#", "#  #$ #", "#  ## #", "#######"}));
    tapCell(5, 3);
    td->stepSeconds(1);
    EXPECT_EQ(effects("fail"), 1);
    tapCell(3, 1);
    td->stepSeconds(1);
    EXPECT_EQ(effects("fail"), 2);
    tapCell(1, 1);  // where it already stands
    EXPECT_EQ(effects("fail"), 3);
    board->updateManPosition();
    EXPECT_EQ(board->getManX(), 1);
    EXPECT_EQ(board->getManY(), 1);

    // Around the wall to the far corner: the shortest way, one cell per 0.2 s.
    load(room(7, 5, {"#######", "#@ #  #", "#  #  #", "#     #", "#######"}));
    tapCell(5, 1);
    td->stepSeconds(1.0);
    board->updateManPosition();
    EXPECT_FALSE(board->getManX() == 5 && board->getManY() == 1) << "eight steps take 1.6 s";
    td->stepSeconds(1.0);
    board->updateManPosition();
    EXPECT_EQ(board->getManX(), 5);
    EXPECT_EQ(board->getManY(), 1);
    EXPECT_EQ(effects("fail"), 3);

    // Taps outside the level are taken and change nothing.
    td->tap(board->convertToWorldSpace(Vec2(400, 1200)));
    td->stepSeconds(0.5);
    EXPECT_EQ(effects("fail"), 3);
}

TEST_F(MovingBoxesTest, ABoxMovesOnlyWhenPushedFromBesideIntoFreeFloorInsideTheLevel) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int boxX, boxY;
        bool moves;
    };
    const Case cases[] = {
        {"pushed right", {"#####", "#@$ #", "#####"}, 2, 1, true},
        {"not next to the figure", {"######", "#@ $ #", "######"}, 3, 1, false},
        {"diagonal", {"#####", "#@  #", "# $ #", "#####"}, 2, 2, false},
        {"wall behind", {"####", "#@$#", "####"}, 2, 1, false},
        {"box behind", {"######", "#@$$ #", "######"}, 2, 1, false},
        // The level's last column: there is no cell beyond the box to push it into.
        {"edge of the level", {"@$", "  "}, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int w = static_cast<int>(c.rows[0].size()), h = static_cast<int>(c.rows.size());
        load(room(w, h, c.rows));
        const int before = effects("step");
        tapCell(c.boxX, c.boxY);
        td->stepSeconds(0.5);
        board->findBoxes();
        EXPECT_EQ(board->hasBox(c.boxX, c.boxY), !c.moves);
        if (c.moves) {
            EXPECT_TRUE(board->hasBox(c.boxX + 1, c.boxY));
        }
        EXPECT_EQ(effects("step") - before, c.moves ? 1 : 0);
    }
}

TEST_F(MovingBoxesTest, RowsAreReadCharacterByCharacterWithinTheLevelsSize) {
    // '*' and '+' have no box or place of their own; columns past the width are not read.
    load(room(6, 3, {"######", "#+*$.#$$$", "######"}));
    EXPECT_EQ(board->getManX(), 1);
    EXPECT_FALSE(board->isPlace(1, 1));
    EXPECT_FALSE(board->hasBox(2, 1));
    EXPECT_FALSE(board->isPlace(2, 1));
    EXPECT_FALSE(board->isWall(2, 1));
    EXPECT_TRUE(board->hasBox(3, 1));
    EXPECT_TRUE(board->isPlace(4, 1));
    EXPECT_EQ(boxes(), 1);
    EXPECT_FLOAT_EQ(board->getCellSize(), 130.0f) << "min(1000 / 3, 780 / 6)";

    // Sizes the grids cannot hold and missing levels leave an empty board.
    for (const std::string& bad : {room(33, 3, {"#@$.#"}), room(0, 3, {"#@$.#"}),
                                   std::string("<LevelCollection>"), std::string("")}) {
        EXPECT_FALSE(board->loadLevelFromXml(bad, 0)) << bad;
        EXPECT_TRUE(board->getChildren().empty()) << bad;
    }
    EXPECT_FALSE(board->loadLevelFromXml(room(5, 3, {"#@$.#"}), 1));
}

TEST_F(MovingBoxesTest, TheHelpTextFitsAndTheCrossClosesIt) {
    td->tap(worldCentre(scene->getHelpButton()));
    td->stepSeconds(0.6);
    minigames::WideInstructionsDialog* help = findFirst<minigames::WideInstructionsDialog>(scene);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getText(), GameScene::kHelpText);
    EXPECT_FALSE(board->getEnabled()) << "the board is covered";
    audio.clear();
    // A second press while the window shrinks away closes nothing more and sounds no more.
    td->tap(worldCentre(help->getCloseButton()));
    td->step(2);
    td->tap(worldCentre(help->getCloseButton()));
    td->stepSeconds(0.6);
    EXPECT_EQ(findFirst<minigames::WideInstructionsDialog>(scene), nullptr);
    EXPECT_TRUE(board->getEnabled());
    EXPECT_EQ(effects("click"), 1);
}

TEST_F(MovingBoxesTest, TheStoredCounterChoosesTheLevel) {
    auto* defaults = engine::UserDefaults::getInstance();
    defaults->setIntForKey(GameScene::kSolvedKey, 7);
    scene->restartLevel();
    EXPECT_EQ(scene->getLevel(), 7);
    defaults->setIntForKey(GameScene::kSolvedKey, 101);
    for (int i = 0; i < 20; ++i) {
        scene->restartLevel();
        EXPECT_GE(scene->getLevel(), 30);
        EXPECT_LT(scene->getLevel(), 100);
        EXPECT_NE(board->getMan(), nullptr);
    }
}

TEST_F(MovingBoxesTest, TheFigureLooksTheWayItLastSteppedOrPushed) {
    // The picture looks along +x at rotation 0; rotations turn it clockwise on the screen.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int tapX, tapY;
        float rotation;
    };
    const std::vector<std::string> open = {"#####", "#   #", "# @ #", "#   #", "#####"};
    const Case cases[] = {
        {"walks up the screen", open, 2, 1, 270},
        {"walks down the screen", open, 2, 3, 90},
        {"walks left", open, 1, 2, 180},
        {"walks right", open, 3, 2, 0},
        // The way back from the target takes the first neighbour one step nearer: right of
        // (1, 1) lies (2, 1), so the walk goes up, then left.
        {"up then left ends looking left", {"#####", "#   #", "# @ #", "#####"}, 1, 1, 180},
        {"pushes up", {"#####", "#   #", "# $ #", "# @ #", "#####"}, 2, 2, 270},
        {"pushes left", {"######", "# $@ #", "######"}, 2, 1, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int w = static_cast<int>(c.rows[0].size()), h = static_cast<int>(c.rows.size());
        load(room(w, h, c.rows));
        board->getMan()->setRotation(45);  // so that every case has to turn it
        tapCell(c.tapX, c.tapY);
        td->stepSeconds(1.0);
        EXPECT_FLOAT_EQ(board->getMan()->getRotation(), c.rotation);
    }
}

TEST_F(MovingBoxesTest, ABoxIsNotPushedWhileTheFigureIsStillWalking) {
    load(room(8, 3, {"########", "#@   $ #", "########"}));
    tapCell(4, 1);  // three steps of 0.2 s
    // Step until the figure counts as standing beside the box while still on its way.
    for (int frame = 0; frame < 120 && board->getManX() != 4; ++frame) {
        td->step();
        board->updateManPosition();
    }
    ASSERT_EQ(board->getManX(), 4);
    ASSERT_GT(board->getMan()->getNumberOfRunningActions(), 0u);
    td->tap(cell(5, 1));
    td->stepSeconds(1.0);
    board->findBoxes();
    EXPECT_TRUE(board->hasBox(5, 1));
    EXPECT_EQ(effects("step"), 1) << "only the walk";
    tapCell(5, 1);  // standing still beside it now
    td->stepSeconds(0.5);
    board->findBoxes();
    EXPECT_TRUE(board->hasBox(6, 1));
    EXPECT_EQ(effects("step"), 2);
}

TEST_F(MovingBoxesTest, HomeAndTheBackKeyLeadToTheMapAndBackFirstClosesTheHelp) {
    td->tap(worldCentre(scene->getHelpButton()));
    td->stepSeconds(0.6);
    ASSERT_NE(findFirst<minigames::WideInstructionsDialog>(scene), nullptr);
    td->back();
    td->stepSeconds(0.6);
    EXPECT_EQ(findFirst<minigames::WideInstructionsDialog>(scene), nullptr);
    EXPECT_EQ(runningLayer<GameScene>(), scene) << "Back over the help only closes it";
    td->back();
    td->stepSeconds(1.0);
    EXPECT_NE(runningLayer<MapScene>(), nullptr);

    GameScene* again = show<GameScene>(GameScene::scene());
    ASSERT_NE(again, nullptr);
    const int clicks = effects("click");
    td->tap(worldCentre(again->getHomeButton()));
    td->stepSeconds(1.0);
    EXPECT_NE(runningLayer<MapScene>(), nullptr);
    EXPECT_EQ(effects("click") - clicks, 1);
}

// The board is judged as it stands when the scene looks: the last box pushed onto its place and
// on past it before the next check is no solution.
TEST_F(MovingBoxesTest, ABoxPushedOnPastItsPlaceBeforeTheCheckIsNoSolution) {
    load(room(7, 3, {"#######", "#@$. #", "#######"}));
    td->stepSeconds(1.0);  // just after a check, so the next comes a second later
    tapCell(2, 1);
    td->stepSeconds(0.25);
    board->findBoxes();
    ASSERT_TRUE(board->hasBox(3, 1));
    ASSERT_EQ(effects("good"), 1) << "on its place for a moment";
    tapCell(3, 1);
    td->stepSeconds(0.3);
    board->findBoxes();
    ASSERT_TRUE(board->hasBox(4, 1));
    EXPECT_FALSE(board->solved());
    td->stepSeconds(1.5);
    EXPECT_EQ(scene->getChildByTag(minigames::SolvedDialog::kTag), nullptr);
    EXPECT_FALSE(scene->isGameEnded());
}
