// The matches puzzle on the generated levels and on one-line fixtures: every level is false at
// the start and one move budget away from its solution, matches dragged by touch count moves
// only when they change slot, the check runs on every placed match, "Play Again" brings the
// next level, and the help covers the matches until it is closed.
#include <bit>
#include <string>
#include <vector>

#include "engine/services/FileUtils.h"
#include "engine/services/UserDefaults.h"
#include "game/map/MapScene.h"
#include "minigames/common/SolvedDialog.h"
#include "minigames/common/WideInstructionsDialog.h"
#include "minigames/matches/Board.h"
#include "minigames/matches/Digit.h"
#include "minigames/matches/GameScene.h"
#include "minigames/matches/Match.h"
#include "tests/minigames/MiniGameTestSupport.h"

using namespace matchespuzzle;
using engine::Vec2;

namespace {

int segments(int value, int digits, std::vector<unsigned>& out) {
    int total = 0;
    for (int d = digits - 1; d >= 0; --d) {
        int v = value;
        for (int i = 0; i < d; ++i)
            v /= 10;
        unsigned mask = 0;
        for (int s = 0; s < Digit::kSegments; ++s)
            mask |= (Digit::patterns[v % 10][s] == '1' ? 1u : 0u) << s;
        out.push_back(mask);
        total += std::popcount(mask);
    }
    return total;
}

int digitsOf(int n) {
    return n < 10 ? 1 : n > 99 ? 3 : 2;
}

bool holds(char op, int a, int b, int c) {
    switch (op) {
        case '+':
            return a + b == c;
        case '-':
            return a - b == c;
        case '*':
            return a * b == c;
        case '/':
            return b != 0 && a / b == c;
        default:
            return false;
    }
}

// How many true equations the start's slots can be turned into by moving at most `limit`
// matches: every digit keeps its place (a leading zero reads as nothing) and every moved match
// fills a slot that was empty.
int solutionsWithin(const Level& level, int limit) {
    const int digits[3] = {digitsOf(level.numbers[0]), digitsOf(level.numbers[1]),
                           digitsOf(level.numbers[2])};
    const int ends[3] = {digits[0] == 1   ? 10
                         : digits[0] == 2 ? 100
                                          : 1000,
                         digits[1] == 1   ? 10
                         : digits[1] == 2 ? 100
                                          : 1000,
                         digits[2] == 1   ? 10
                         : digits[2] == 2 ? 100
                                          : 1000};
    std::vector<unsigned> start;
    int total = 0;
    for (int k = 0; k < 3; ++k)
        total += segments(level.numbers[k], digits[k], start);
    int found = 0;
    std::vector<unsigned> to;
    for (int a = 0; a < ends[0]; ++a)
        for (int b = 0; b < ends[1]; ++b)
            for (int c = 0; c < ends[2]; ++c) {
                if (!holds(level.op, a, b, c))
                    continue;
                to.clear();
                if (segments(a, digits[0], to) + segments(b, digits[1], to) +
                        segments(c, digits[2], to) !=
                    total)
                    continue;
                int added = 0;
                for (size_t i = 0; i < to.size(); ++i)
                    added += std::popcount(to[i] & ~start[i]);
                found += added <= limit;
            }
    return found;
}

class MatchesTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = show<GameScene>(GameScene::scene());
        ASSERT_NE(scene, nullptr);
        board = scene->getBoard();
    }

    void load(const std::string& line) {
        ASSERT_TRUE(board->loadLevelFromText(line + "\n", 0)) << line;
        scene->updateInfo();
    }
    Digit* digit(size_t i) const { return board->getDigits().at(i); }
    // Drags the match of `from` segment `fs` to the slot `ts` of digit `to`.
    void move(size_t from, int fs, size_t to, int ts) {
        Match* match = digit(from)->getMatch(fs);
        ASSERT_NE(match, nullptr) << "no match in digit " << from << " segment " << fs;
        const Vec2 start = match->convertToWorldSpace(Vec2(10, 115));
        const Vec2 end = digit(to)->convertToWorldSpace(Digit::slotPoints[static_cast<size_t>(ts)]);
        td->drag(start, end, 6);
        td->step();
    }
    std::string movesText() const { return scene->getMovesLabel()->getString(); }

    GameScene* scene = nullptr;
    Board* board = nullptr;
};

}  // namespace

TEST_F(MatchesTest, EveryLevelIsFalseAndItsSolutionIsWithinItsMoveLimit) {
    const auto text =
        engine::FileUtils::getInstance()->getContents("minigames/matchespuzzle/levels", false);
    ASSERT_TRUE(text.has_value());
    for (int n = 0; n <= 200; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_TRUE(board->loadLevelFromText(*text, n));
        size_t at = 0;
        for (int i = 0; i < n; ++i)
            at = text->find('\n', at) + 1;
        Level level;
        ASSERT_TRUE(Board::parseLevel(text->substr(at, text->find('\n', at) - at), level));
        EXPECT_FALSE(holds(level.op, level.numbers[0], level.numbers[1], level.numbers[2]));
        EXPECT_TRUE(holds(level.op, level.solution[0], level.solution[1], level.solution[2]));
        EXPECT_GE(level.moveLimit, 1);
        // The solution is drawn in the start's digits with as many matches, and every match
        // moved fills a slot that was empty.
        std::vector<unsigned> from, to;
        int fromCount = 0, toCount = 0;
        for (int k = 0; k < 3; ++k) {
            const int digits = digitsOf(level.numbers[k]);
            EXPECT_LE(digitsOf(level.solution[k]), digits);
            fromCount += segments(level.numbers[k], digits, from);
            toCount += segments(level.solution[k], digits, to);
        }
        EXPECT_EQ(fromCount, toCount);
        int added = 0;
        for (size_t i = 0; i < from.size(); ++i)
            added += std::popcount(to[i] & ~from[i]);
        EXPECT_EQ(added, level.moveLimit);
        // "There is only one possible solution to each puzzle", the help says.
        EXPECT_EQ(solutionsWithin(level, level.moveLimit), 1);
        EXPECT_EQ(board->getDigits().size(), from.size());
        EXPECT_FALSE(board->solved());
    }
    EXPECT_FALSE(board->loadLevelFromText(*text, 201 + 5000));
    EXPECT_TRUE(board->getChildren().empty());
}

TEST_F(MatchesTest, MovingTheRightMatchSolvesAndTheDialogFollowsWithinASecond) {
    // 7 + 8 = 1: the middle of the 8 goes onto the top of the 1, making 7 + 0 = 7.
    load("1 + 7 0 7 7 8 1");
    ASSERT_EQ(board->getDigits().size(), 3u);
    EXPECT_EQ(movesText(), "Moves: 0/1");
    move(1, 6, 2, 0);
    EXPECT_EQ(board->getMoves(), 1);
    EXPECT_EQ(digit(1)->getValue(), 0);
    EXPECT_EQ(digit(2)->getValue(), 7);
    EXPECT_TRUE(board->solved());
    EXPECT_EQ(movesText(), "Moves: 1/1");
    EXPECT_EQ(effects("bulk"), 1);
    td->stepSeconds(1.0);
    auto* dialog =
        dynamic_cast<minigames::SolvedDialog*>(scene->getChildByTag(minigames::SolvedDialog::kTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(engine::UserDefaults::getInstance()->getIntForKey(GameScene::kSolvedKey, 0), 2);

    td->tap(worldCentre(dialog->getOkButton()));  // "Play Again"
    td->stepSeconds(1.0);
    GameScene* again = runningLayer<GameScene>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, scene);
    EXPECT_EQ(again->getLevel(), 2);
    EXPECT_EQ(again->getMovesLabel()->getString().substr(0, 9), "Moves: 0/");
}

TEST_F(MatchesTest, DroppingAMatchBackIsNoMoveAndTheCheckRunsOnlyOnPlacing) {
    // Already true: nothing is reported until a match is put down, even in its own slot.
    load("1 + 1 2 3 1 2 3");
    td->stepSeconds(1.5);
    EXPECT_FALSE(board->solved());
    move(0, 1, 0, 1);
    EXPECT_EQ(board->getMoves(), 0);
    EXPECT_EQ(movesText(), "Moves: 0/1");
    EXPECT_TRUE(board->solved());
    EXPECT_EQ(digit(0)->getValue(), 1);

    // A drop far from every slot lands in the nearest empty one.
    load("1 + 1 2 3 1 2 3");
    Match* match = digit(2)->getMatch(0);
    td->drag(match->convertToWorldSpace(Vec2(10, 115)), Vec2(790, 10), 4);
    td->step();
    EXPECT_EQ(board->getMoves(), 1);
    EXPECT_NE(match->getDigit(), nullptr);
    EXPECT_EQ(match->getParent(), match->getDigit());
}

TEST_F(MatchesTest, AShapeThatIsNoDigitBlocksTheSolutionUntilItIsMended) {
    // 8 - 1 = 7 is true, but taking the 8's middle away leaves a 0, putting it on the 7 gives
    // 0 - 1 = ? with a shape that is no digit; back on the 8 it is solved, two moves counted.
    load("1 - 8 1 7 8 1 7");
    move(0, 6, 2, 6);
    EXPECT_EQ(digit(2)->getValue(), -1);
    EXPECT_EQ(board->numberValue(2), -1);
    EXPECT_FALSE(board->solved());
    EXPECT_EQ(movesText(), "Moves: 1/1");
    EXPECT_EQ(scene->getMovesLabel()->getColor(), engine::Color3B(255, 255, 255));
    move(2, 6, 0, 6);
    EXPECT_EQ(board->getMoves(), 2);
    EXPECT_EQ(movesText(), "Moves: 2/1");
    EXPECT_EQ(scene->getMovesLabel()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_TRUE(board->solved()) << "going over the limit still counts";
}

TEST_F(MatchesTest, DividingByAZeroOfMatchesIsNotASolution) {
    // 8 / 0 = 8 read with integer division would trap; it is simply not true.
    load("1 / 8 1 8 8 0 8");
    move(1, 0, 1, 0);
    EXPECT_EQ(board->numberValue(1), 0);
    EXPECT_FALSE(board->solved());
}

TEST_F(MatchesTest, LevelLinesAreReadFieldByField) {
    struct Case {
        const char* line;
        bool ok;
    };
    const Case cases[] = {
        {"2 * 3 4 12 3 4 12", true},
        {"1 +plus 1 2 3 1 2 3", true},  // only the first character of the operator
        {"1 + 1 2 3 1 2 3 extra", true},
        {"1 + 1 2 3 1 2", false},
        {"1 + 1 2 3 1 x 3", false},
        {"1 + 1 2 3 1 2 1000", false},  // more than three digits
        {"1 + 1 2 3 -1 2 3", false},
        {"1  + 1 2 3 1 2 3", false},  // fields are separated by single spaces
        {"", false},
    };
    for (const Case& c : cases) {
        Level level;
        EXPECT_EQ(Board::parseLevel(c.line, level), c.ok) << c.line;
        EXPECT_EQ(board->loadLevelFromText(std::string(c.line) + "\n", 0), c.ok) << c.line;
        EXPECT_EQ(board->getDigits().empty(), !c.ok) << c.line;
    }
    Level level;
    ASSERT_TRUE(Board::parseLevel("2 * 3 4 12 3 5 12", level));
    EXPECT_EQ(level.moveLimit, 2);
    EXPECT_EQ(level.op, '*');
    EXPECT_EQ(level.numbers[1], 5);
    EXPECT_EQ(level.solution[1], 4);
    board->loadLevelFromText("2 * 3 4 12 3 5 12\r\n", 0);
    EXPECT_EQ(board->getHint(), "3 * 4 = 12");
    EXPECT_EQ(board->getDigits().size(), 4u);
}

TEST_F(MatchesTest, TheStoredCounterChoosesTheLevel) {
    auto* defaults = engine::UserDefaults::getInstance();
    defaults->setIntForKey(GameScene::kSolvedKey, 200);
    scene->restartLevel();
    EXPECT_EQ(scene->getLevel(), 200);
    EXPECT_FALSE(board->getDigits().empty());
    defaults->setIntForKey(GameScene::kSolvedKey, 201);
    for (int i = 0; i < 20; ++i) {
        scene->restartLevel();
        EXPECT_GE(scene->getLevel(), 30);
        EXPECT_LT(scene->getLevel(), 100);
        EXPECT_EQ(movesText().substr(0, 9), "Moves: 0/");
    }
}

TEST_F(MatchesTest, TheHelpCoversTheMatchesAndBackLeavesItThenTheGame) {
    load("1 + 7 0 7 7 8 1");
    td->tap(worldCentre(scene->getHelpButton()));
    td->stepSeconds(0.6);
    auto* help = findFirst<minigames::WideInstructionsDialog>(scene);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getText(), GameScene::kHelpText);
    // A drag over the plate moves no match.
    Match* middle = digit(1)->getMatch(6);
    td->drag(middle->convertToWorldSpace(Vec2(10, 115)),
             digit(2)->convertToWorldSpace(Digit::slotPoints[0]), 6);
    td->step();
    EXPECT_EQ(digit(1)->getMatch(6), middle);
    EXPECT_EQ(board->getMoves(), 0);

    td->back();
    td->stepSeconds(0.6);
    EXPECT_EQ(findFirst<minigames::WideInstructionsDialog>(scene), nullptr);
    EXPECT_EQ(runningLayer<GameScene>(), scene) << "Back over the help only closes it";
    move(1, 6, 2, 0);
    EXPECT_EQ(board->getMoves(), 1) << "the matches answer again";

    td->back();
    td->stepSeconds(1.0);
    EXPECT_NE(runningLayer<MapScene>(), nullptr);
}

// The board is judged as it stands when the scene looks, not as it stood at the last drop: a
// solution broken again within the second before the check, or a match lifted out of it and
// still held, reports nothing.
TEST_F(MatchesTest, ASolutionUndoneBeforeTheCheckIsNotReported) {
    struct Case {
        const char* name;
        bool putBack;  // the lifted match is dropped into another slot, else it stays held
    };
    const Case cases[] = {{"broken by the next move", true}, {"a match held in the hand", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene = show<GameScene>(GameScene::scene());
        ASSERT_NE(scene, nullptr);
        board = scene->getBoard();
        // 7 + 8 = 1: the middle of the 8 onto the top of the 1 makes 7 + 0 = 7.
        load("2 + 7 0 7 7 8 1");
        td->stepSeconds(1.0);  // just after a check, so the next comes a second later
        move(1, 6, 2, 0);
        ASSERT_EQ(digit(2)->getValue(), 7);
        Match* top = digit(2)->getMatch(0);
        ASSERT_NE(top, nullptr);
        const Vec2 from = top->convertToWorldSpace(Vec2(10, 115));
        if (c.putBack) {
            move(2, 0, 1, 6);
            EXPECT_EQ(digit(2)->getValue(), 1);
        } else {
            td->touchDown(1, from);
            td->touchMove(1, from + Vec2(40, 40));
            td->step();
        }
        td->stepSeconds(1.2);
        EXPECT_EQ(scene->getChildByTag(minigames::SolvedDialog::kTag), nullptr);
        EXPECT_FALSE(scene->isGameEnded());
        if (!c.putBack) {
            td->touchUp(1, from + Vec2(40, 40));
            td->step();
        }
        td->stepSeconds(1.2);
    }
}
