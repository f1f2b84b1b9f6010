// True or False: the facts file's parsing, and the quiz through real taps: the clock, answers,
// hearts, the skip, the game-over dialog and the best score.
#include <random>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/map/MapScene.h"
#include "minigames/puzzle4096/ConfirmDialog.h"
#include "minigames/trueorfalse/GameInfo.h"
#include "minigames/trueorfalse/GameScene.h"
#include "tests/minigames/MiniGameTestSupport.h"

using namespace trueorfalse;
using engine::Vec2;

// Checks the quiz at two levels. The first tests hand text or bytes straight to
// GameInfo::parseFacts and pin the shuffle's generator. The later ones show a GameScene and play
// it with taps and simulated time, reading labels, counters and stored scores afterwards.
// GameInfo::facts and GameInfo::seed are static and outlive a test, so tests that swap the table
// put it back and tests that need a known order set the seed first. Scene tests have to wait out
// the animations between taps, because the buttons do not answer straight away.
TEST(TrueOrFalseFacts, ParsingKeepsNumberedLinesAndReadsTheFieldsLiterally) {
    // Twelve rows follow the header and eight survive. The rows 99999999999 (beyond 32 bits), 8
    // (empty statement), 9 (fields missing) and 0 go, as do the header and the blank line, which
    // have no number.
    const std::string text =
        "id\tstatement\tanswer\texplanation\n"
        "1\tCats purr.\tTRUE\tThey do.\n"
        "\n"
        "2\tDogs \"bark\", loudly.\tFALSE\tQuotes and commas stay \"as is\".\n"
        "3\tLower case\ttrue\tonly TRUE counts\n"
        "4\tMixed case\tTrue\tonly TRUE counts\n"
        "  7abc\tLeading blanks\tTRUE\tdigits up to the first other character\n"
        "-5\tA sign\tTRUE\tkept\n"
        "99999999999\tToo big\tTRUE\tdropped, not misread\n"
        "8\t\tTRUE\tno statement\n"
        "9\tNo answer field\n"
        "11\tTabs\tTRUE\tthe rest\tof the line\n"
        "0\tZero\tTRUE\tskipped\n"
        "10\tLast line\tTRUE\tno line feed";
    const std::vector<Fact> facts = GameInfo::parseFacts(text);
    struct Expected {
        int id;
        const char* text;
        bool answer;
        const char* explanation;
    };
    // Listed in file order, not by id: 7 comes before -5 and 11 before 10, so a parser that sorted
    // its result would fail here.
    const Expected expected[] = {
        {1, "Cats purr.", true, "They do."},
        {2, "Dogs \"bark\", loudly.", false, "Quotes and commas stay \"as is\"."},
        {3, "Lower case", false, "only TRUE counts"},
        {4, "Mixed case", false, "only TRUE counts"},
        {7, "Leading blanks", true, "digits up to the first other character"},
        {-5, "A sign", true, "kept"},
        {11, "Tabs", true, "the rest\tof the line"},
        {10, "Last line", true, "no line feed"},
    };
    // Fatal on purpose, as the loop below runs over facts and would index past the end of expected
    // if there were more of them.
    ASSERT_EQ(facts.size(), std::size(expected));
    for (size_t i = 0; i < facts.size(); ++i) {
        EXPECT_EQ(facts[i].id, expected[i].id) << i;
        EXPECT_EQ(facts[i].text, expected[i].text) << i;
        EXPECT_EQ(facts[i].answer, expected[i].answer) << i;
        EXPECT_EQ(facts[i].explanation, expected[i].explanation) << i;
    }
    EXPECT_TRUE(GameInfo::parseFacts("").empty());
    EXPECT_TRUE(GameInfo::parseFacts("\n\n\n").empty());
}

TEST(TrueOrFalseFacts, RowsThatAreNotTextOrLackAFieldAreSkippedAndLogged) {
    struct Case {
        const char* name;
        std::string line;
    };
    // The first four break UTF-8 in different ways: ff never occurs in it, c0 af spends two bytes
    // on a one-byte character, ed a0 80 encodes the surrogate U+D800, and e2 82 lacks its third
    // byte. The NUL row gives its length explicitly, since a plain C string would end at the NUL.
    const Case cases[] = {
        {"a stray byte", "1\tBad \xff byte\tTRUE\tx"},
        {"an overlong form", "1\tOverlong \xc0\xaf\tTRUE\tx"},
        {"a surrogate", "1\tHalf \xed\xa0\x80 pair\tTRUE\tx"},
        {"a cut sequence", "1\tCut \xe2\x82\tTRUE\tx"},
        {"a control character", "1\tBell \x07\tTRUE\tx"},
        {"a NUL", std::string("1\tNul \0 inside\tTRUE\tx", 22)},
        {"two fields", "9\tNo answer field"},
        {"three fields", "9\tNo explanation\tTRUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> warnings;
        engine::setLogSink([&](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Warning)
                warnings.push_back(text);
        });
        const std::vector<Fact> facts = GameInfo::parseFacts("2\tGood before\tTRUE\tok\n" + c.line +
                                                             "\n3\tGood after\tFALSE\tok\n");
        // The sink holds a reference to this iteration's vector, so it is taken out before the
        // vector dies and before an ASSERT can leave the test.
        engine::setLogSink({});
        ASSERT_EQ(facts.size(), 2u);
        EXPECT_EQ(facts[0].id, 2);
        EXPECT_EQ(facts[1].id, 3);
        ASSERT_FALSE(warnings.empty());
        EXPECT_NE(warnings[0].find("facts line 2"), std::string::npos) << warnings[0];
    }
    // Windows line ends are line ends, and multi-byte text is text.
    const std::vector<Fact> crlf =
        GameInfo::parseFacts("1\tCaf\xc3\xa9 \xe2\x9c\x93\tTRUE\tWhy \xf0\x9f\x90\x88\r\n");
    // The statement holds a two-byte and a three-byte character and the explanation ends in a
    // four-byte one. A carriage return left on the line would show up at the end of the
    // explanation.
    ASSERT_EQ(crlf.size(), 1u);
    EXPECT_EQ(crlf[0].explanation, "Why \xf0\x9f\x90\x88");
}

TEST(TrueOrFalseFacts, AFileOfRandomBytesGivesNoFacts) {
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(13);
    // In these 64 KiB the loop further down plants a line feed, a 7 and a tab at 66 places, 997
    // bytes apart, so that some rows have a good id and must be turned away for their content.
    std::string noise(64 * 1024, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    // Lines that begin like a numbered fact, as noise sometimes does.
    for (size_t at = 0; at + 8 < noise.size(); at += 997)
        noise.replace(at, 3, "\n7\t");
    int warnings = 0;
    engine::setLogSink([&](engine::LogLevel level, const std::string&) {
        warnings += level == engine::LogLevel::Warning;
    });
    const std::vector<Fact> facts = GameInfo::parseFacts(noise);
    engine::setLogSink({});
    // The streamed message is evaluated only when the check fails, so facts[0] is not touched
    // while the vector is empty.
    EXPECT_TRUE(facts.empty()) << facts.size() << " facts, the first: " << facts[0].text;
    EXPECT_GT(warnings, 0);
}

// The shuffle's generator from its start value: a wrapping 32-bit step, the high half shifted
// with its sign (the third and fourth draws come from negative states).
TEST(TrueOrFalseFacts, TheShuffleGeneratorGivesItsFixedSequence) {
    // Each draw advances the static seed, so the sequence is fixed only when it begins at the
    // initial value. The seed is set back at the end so that these six draws leave no trace.
    GameInfo::seed = GameInfo::kInitialSeed;
    // All six lie in 0 to 999 although some states are negative, so the result must not carry the
    // state's sign.
    const int expected[] = {166, 920, 275, 67, 65, 993};
    for (int value : expected)
        EXPECT_EQ(sp_random(1000), value);
    GameInfo::seed = GameInfo::kInitialSeed;
}

// Parses the file directly for its own order, then loads it twice from the same seed and compares
// the two shuffles with each other and with the file.
TEST_F(MiniGameTest, TheShippedFactsFileIsWholeAndShuffledTheSameInEveryRun) {
    auto text = engine::FileUtils::getInstance()->getContents(GameInfo::kFactsFile, false);
    ASSERT_TRUE(text.has_value());
    const std::vector<Fact> inFile = GameInfo::parseFacts(*text);
    size_t lines = 0;
    for (char c : *text)
        lines += c == '\n';
    // The header's line feed accounts for the extra one: 201 line feeds mean 200 facts. This holds
    // only while the last row also ends in a line feed.
    EXPECT_EQ(inFile.size() + 1, lines) << "every line but the header is a fact";
    EXPECT_GE(inFile.size(), 200u);
    // An insert reports false when the id is already present, which is how a duplicate is found.
    std::set<int> ids;
    int trueCount = 0;
    for (const Fact& f : inFile) {
        EXPECT_TRUE(ids.insert(f.id).second) << "id " << f.id << " twice";
        EXPECT_FALSE(f.explanation.empty()) << f.id;
        trueCount += f.answer;
    }
    EXPECT_GT(trueCount, 0);
    EXPECT_LT(trueCount, static_cast<int>(inFile.size()));

    GameInfo::seed = GameInfo::kInitialSeed;
    GameInfo::loadQuestions();
    // A copy is needed, because the second load works on the same static table.
    const std::vector<Fact> first = GameInfo::facts;
    GameInfo::seed = GameInfo::kInitialSeed;
    GameInfo::loadQuestions();
    ASSERT_EQ(first.size(), inFile.size());
    // Without this, a load that did not shuffle at all would pass the comparison of the two runs.
    // One fact out of its file position is enough.
    bool moved = false;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].id, GameInfo::facts[i].id);
        moved = moved || first[i].id != inFile[i].id;
    }
    EXPECT_TRUE(moved);
}

// Without a fact to ask (the file missing or without one good line) a round would end before
// it began, and Back on its box would only deal another: the game goes back to the map instead
// and says why.
TEST_F(MiniGameTest, TrueOrFalseWithoutFactsLeavesForTheMapWithAMessage) {
    // Init runs before the table is copied and emptied, so the copy holds the initialised table.
    GameInfo::init();
    const std::vector<Fact> kept = GameInfo::facts;
    GameInfo::facts.clear();
    ASSERT_NE(show<GameScene>(GameScene::scene()), nullptr);
    td->stepSeconds(1.5);
    MapScene* map = runningLayer<MapScene>();
    // Put back before the first ASSERT that follows, since a failing ASSERT leaves the test at
    // once and would hand later tests an empty table.
    GameInfo::facts = kept;
    ASSERT_NE(map, nullptr) << "still in a quiz with nothing to ask";
    EXPECT_TRUE(map->getToast()->isVisible());
    EXPECT_EQ(map->getToast()->getLabel()->getString(),
              "True or False's questions could not be loaded");
}

namespace {

// Opens the quiz for each test and offers the moves of a player. Both move helpers end with a wait
// of 1.1 seconds, so calls can be chained without extra waits.
class TrueOrFalseTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = show<GameScene>(GameScene::scene());
        // A fatal failure in SetUp keeps the test body from running, so the bodies may use scene
        // unchecked.
        ASSERT_NE(scene, nullptr);
        td->stepSeconds(1.1);  // buttons come on a second after the fact
    }

    // Answers the current fact rightly or wrongly on demand. For a fact that is false,
    // answer(true) chooses false and taps the False button. The statement must already be on the
    // card and its buttons on, or the taps are ignored.
    void answer(bool right) {
        const bool choice = right ? scene->getFact().answer : !scene->getFact().answer;
        td->tap(worldCentre(choice ? scene->getTrueButton() : scene->getFalseButton()));
        td->stepSeconds(1.1);
    }

    // The point lies at y 500, below the band that the quiz ignores. After an ordinary result this
    // brings the next question; after the last heart it brings the game-over dialog.
    void tapToContinue() {
        td->tap(Vec2(400, 500));
        td->stepSeconds(1.1);
    }

    // Null while no dialog is open, which several tests rely on to show that it has not come yet
    // or has gone.
    puzzle4096::ConfirmDialog* dialog() { return findFirst<puzzle4096::ConfirmDialog>(scene); }

    GameScene* scene = nullptr;
};

}  // namespace

TEST_F(TrueOrFalseTest, TheClockCountsDownTurnsRedAndRunsOutAsAWrongAnswer) {
    // SetUp has already used up 1.1 seconds of the first question, so a new game is started to
    // read the clock from its full 15 seconds.
    scene->nextLevel();
    EXPECT_EQ(scene->getTimeLabel()->getString(), "00:15");
    EXPECT_EQ(scene->getTimeLabel()->getColor(), engine::Color3B(255, 205, 16));
    td->stepSeconds(1.0);
    EXPECT_EQ(scene->getTimeLabel()->getString(), "00:14");
    audio.clear();
    // Eleven seconds have now passed, and 15 - 11 leaves 4. The sounds were cleared just before,
    // so the single tick belongs to this stretch and is not repeated each second.
    td->stepSeconds(10.0);
    EXPECT_EQ(scene->getTimeLabel()->getString(), "00:04");
    EXPECT_EQ(scene->getTimeLabel()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(effects("tick"), 1);
    EXPECT_EQ(scene->getWrongAnswers(), 0);
    // This completes the 15 seconds. Running out costs a heart like a wrong answer but shows its
    // own text in place of the fact's explanation.
    td->stepSeconds(4.0);
    EXPECT_EQ(scene->getTimeLabel()->getString(), "00:00");
    EXPECT_EQ(scene->getWrongAnswers(), 1);
    EXPECT_FALSE(scene->isLastCorrect());
    EXPECT_EQ(scene->getExplanationLabel()->getString(), "Time's up!");
    td->stepSeconds(5.0);
    EXPECT_EQ(scene->getWrongAnswers(), 1) << "the clock stops with the answer";
}

TEST_F(TrueOrFalseTest, AnswersAreJudgedAndOnlyATapBelowTheTopBandMovesOn) {
    answer(true);
    EXPECT_TRUE(scene->isLastCorrect());
    EXPECT_EQ(scene->getSolved(), 1);
    EXPECT_EQ(scene->getExplanationLabel()->getString(), scene->getFact().explanation);
    EXPECT_EQ(effects("true.mp3"), 1);
    EXPECT_TRUE(scene->isWaitingForTap());

    // At y 900 the tap falls in the top band, so the result has to stay on show.
    td->tap(Vec2(400, 900));
    td->step();
    EXPECT_TRUE(scene->isWaitingForTap()) << "a tap above y 850 is not for the quiz";
    tapToContinue();
    EXPECT_FALSE(scene->isWaitingForTap());

    answer(false);
    EXPECT_FALSE(scene->isLastCorrect());
    EXPECT_EQ(scene->getWrongAnswers(), 1);
    EXPECT_EQ(effects("false.mp3"), 1);

    // The lost heart flies up out of view; the two left stand 50 apart around x 285.
    EXPECT_FLOAT_EQ(scene->getHeart(0)->getPositionY(), 1060);
    // Heart 1 settles at x 260 and heart 2 at x 310. The lost one is index 0, so hearts are used
    // up from the left.
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_TRUE(scene->getHeart(i)->isVisible()) << i;
        EXPECT_EQ(scene->getHeart(i)->getPosition(), Vec2(210 + 50.0f * i, 945)) << i;
    }
    // The scene keeps more hearts than a game starts with; the spare ones must stay hidden.
    for (size_t i = 3; i < 10; ++i)
        EXPECT_FALSE(scene->getHeart(i)->isVisible()) << i;
}

TEST_F(TrueOrFalseTest, TheLastHeartShowsTheResultFirstAndTheDialogAfterTheTap) {
    // The stored best of 1 is lower than the two right answers to come, so this game has to
    // overwrite it.
    engine::UserDefaults::getInstance()->setIntForKey("KEY_TF_SCORE_2", 1);
    answer(true);
    tapToContinue();
    answer(true);
    tapToContinue();
    // The tap is left out after the third wrong answer, to look at the moment when the game is
    // lost but the dialog has not opened.
    for (int wrong = 0; wrong < 3; ++wrong) {
        answer(false);
        if (wrong < 2)
            tapToContinue();
    }
    EXPECT_EQ(scene->getWrongAnswers(), 3);
    EXPECT_EQ(dialog(), nullptr) << "the result of the last answer comes first";
    tapToContinue();
    auto* over = dialog();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->getText(),
              "You got 2 answers right.\n Best score - 2 right answers.\n Play again?");
    EXPECT_EQ(engine::UserDefaults::getInstance()->getIntForKey("KEY_TF_SCORE_2"), 2);

    // Back on the dialog plays again.
    ASSERT_TRUE(td->back());
    td->stepSeconds(1.5);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(scene->getWrongAnswers(), 0);
    EXPECT_EQ(scene->getSolved(), 0);
    EXPECT_NE(runningLayer<GameScene>(), nullptr);
}

// The game-over box counts the right answers in words that fit the count, and nothing of the
// last result is left showing around it.
TEST_F(TrueOrFalseTest, TheGameOverBoxCountsRightAnswersAndClearsTheTapPrompt) {
    // The first case beats a best of 0 with 1, so both counts are singular. The second leaves a
    // best of 3 standing and shows that 0 takes the plural.
    struct Case {
        int right;
        int storedBest;
        const char* text;
    } cases[] = {
        {1, 0, "You got 1 answer right.\n Best score - 1 right answer.\n Play again?"},
        {0, 3, "You got 0 answers right.\n Best score - 3 right answers.\n Play again?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::UserDefaults::getInstance()->setIntForKey("KEY_TF_SCORE_2", c.storedBest);
        scene->nextLevel();
        td->stepSeconds(1.1);
        for (int i = 0; i < c.right; ++i) {
            answer(true);
            tapToContinue();
        }
        for (int wrong = 0; wrong < 3; ++wrong) {
            answer(false);
            tapToContinue();
        }
        auto* over = dialog();
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->getText(), c.text);
        // Gives the fades time to finish, as the opacities are compared with exactly 0.
        td->stepSeconds(1.0);
        EXPECT_EQ(scene->getTapLabel()->getOpacity(), 0);
        EXPECT_EQ(scene->getFactLabel()->getOpacity(), 0);
        ASSERT_TRUE(td->back());  // a new game
        td->stepSeconds(1.5);
    }
}

TEST_F(TrueOrFalseTest, MenuOnTheGameOverDialogReturnsToTheMap) {
    for (int wrong = 0; wrong < 3; ++wrong) {
        answer(false);
        tapToContinue();
    }
    auto* over = dialog();
    ASSERT_NE(over, nullptr);
    // Lets the dialog come in before its button is tapped. This first button leads to the map,
    // while Back on the same dialog starts another game.
    td->stepSeconds(0.5);
    td->tap(worldCentre(over->getFirstButton()));
    td->stepSeconds(1.5);
    EXPECT_NE(runningLayer<MapScene>(), nullptr);
}

TEST_F(TrueOrFalseTest, TheHomeButtonClicksAndReturnsToTheMap) {
    audio.clear();
    td->tap(worldCentre(scene->getHomeButton()));
    EXPECT_EQ(effects("click"), 1);
    td->stepSeconds(1.5);
    EXPECT_NE(runningLayer<MapScene>(), nullptr);
}

TEST_F(TrueOrFalseTest, TheOneSkipIsUsedUpAndANewGameGivesItBack) {
    EXPECT_EQ(scene->getSkips(), 1);
    EXPECT_TRUE(scene->getSkipButton()->isVisible());
    td->tap(worldCentre(scene->getSkipButton()));
    td->stepSeconds(1.1);
    EXPECT_EQ(scene->getSkips(), 0);
    EXPECT_FALSE(scene->getSkipButton()->isVisible());
    // A skip costs no heart; only the skip itself is spent.
    EXPECT_EQ(scene->getWrongAnswers(), 0);
    scene->nextLevel();
    EXPECT_EQ(scene->getSkips(), 1);
    EXPECT_TRUE(scene->getSkipButton()->isVisible());
}

// The fact just asked (answered, timed out or skipped) does not come straight back; a table of
// one fact still asks it every time.
TEST_F(TrueOrFalseTest, TheFactJustAskedIsNotAskedAgainStraightAway) {
    const std::vector<Fact> shipped = GameInfo::facts;
    struct Case {
        const char* name;
        std::vector<Fact> facts;
    };
    // With two facts the questions have to alternate, 1, 2, 1, 2 or the other way round. With one
    // fact there is nothing else to choose, so the rule must give way.
    const Case cases[] = {
        {"two facts", {{1, "One.", "First.", true}, {2, "Two.", "Second.", false}}},
        {"one fact", {{1, "One.", "First.", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo::facts = c.facts;
        scene->nextLevel();
        td->stepSeconds(1.1);
        std::vector<int> asked = {scene->getFact().id};
        td->tap(worldCentre(scene->getSkipButton()));
        td->stepSeconds(1.1);
        asked.push_back(scene->getFact().id);
        // Right answers cost no hearts, so the round lasts through all eight. With the first
        // question and the one after the skip, ten ids are recorded.
        for (int round = 0; round < 8; ++round) {
            answer(true);
            tapToContinue();
            asked.push_back(scene->getFact().id);
        }
        for (size_t i = 1; i < asked.size(); ++i) {
            if (c.facts.size() > 1) {
                EXPECT_NE(asked[i], asked[i - 1]) << "question " << i;
            } else {
                EXPECT_EQ(asked[i], 1) << "question " << i;
            }
        }
    }
    // Reached on every path, as the loop above uses only EXPECT checks, which do not leave the
    // test.
    GameInfo::facts = shipped;
}

// Right after a skip the next statement is still on its way in: True or False is not taken
// until it is on the card, and the answer then leaves the card away for good.
TEST_F(TrueOrFalseTest, AnswersWaitForTheStatementASkipBringsIn) {
    td->tap(worldCentre(scene->getSkipButton()));
    // At 0.2 seconds the new statement is still coming in, and at 0.7 seconds neither tap may have
    // counted. The half second after the checks brings the wait to 1.2 seconds, when answers are
    // taken again.
    td->stepSeconds(0.2);
    td->tap(worldCentre(scene->getTrueButton()));
    td->tap(worldCentre(scene->getFalseButton()));
    td->stepSeconds(0.5);
    EXPECT_EQ(scene->getSolved() + scene->getWrongAnswers(), 0) << "nothing was judged";
    EXPECT_FALSE(scene->isWaitingForTap());
    EXPECT_EQ(scene->getExplanationLabel()->getString(), "");
    td->stepSeconds(0.5);
    answer(true);
    EXPECT_TRUE(scene->isLastCorrect());
    EXPECT_EQ(scene->getSolved(), 1);
    // A card animation left over from the skip would have brought the card back by now.
    td->stepSeconds(1.0);
    EXPECT_FLOAT_EQ(scene->getCard()->getScale(), 0.0f) << "the card stays away over the result";
    EXPECT_EQ(scene->getFactLabel()->getOpacity(), 0);
    EXPECT_EQ(scene->getExplanationLabel()->getString(), scene->getFact().explanation);
}
