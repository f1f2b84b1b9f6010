// The collection's frame: the clock, scoring and chain bonus, the round's flow on the play
// screen (pause, penalty, game over, best score, next round), the shake and the random helpers.
#include <set>

#include "braintraining/BrainTrainingGameStarter.h"
#include "braintraining/Random.h"
#include "braintraining/SelectableButton.h"
#include "braintraining/SequencePlayLayer.h"
#include "braintraining/ShakeAction.h"
#include "braintraining/Timer.h"
#include "braintraining/game1/PlayLayer.h"
#include "braintraining/game13/PlayLayer.h"
#include "braintraining/game14/PlayLayer.h"
#include "braintraining/game9/PlayLayer.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "tests/braintraining/BrainTrainingTestSupport.h"

using engine::Vec2;

namespace {

// Checks what the games share, from single helpers up to whole rounds. The round tests start a
// PlayScene, report answers through the play layer or by real taps, let the clock reach zero and
// read the score lines. The scene drops its play layer when a round ends, so a pointer to the
// layer is good only until then and the next round has to be reached through scene->playLayer.
// TickRecorder keeps the seconds left in the order the clock reports them, so a whole countdown
// can be compared at once.
struct TickRecorder : TimerDelegate {
    std::vector<int> ticks;
    void onTimerTick(Timer*, int left) override { ticks.push_back(left); }
};

}  // namespace

TEST(TimerFormat, MinutesSecondsAndHours) {
    // Negative times show as zero. 90061 seconds are 25 h 1 min 1 s: the short form lets minutes
    // grow to 1501, while the long form wraps its hours at 24 and shows 01.
    const struct {
        int seconds;
        const char* mmss;
        const char* hhmmss;
    } cases[] = {{0, "00:00", "00:00:00"},  {9, "00:09", "00:00:09"},
                 {60, "01:00", "00:01:00"}, {3599, "59:59", "00:59:59"},
                 {-1, "00:00", "00:00:00"}, {90061, "1501:01", "01:01:01"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Timer::format(c.seconds), c.mmss) << c.seconds;
        EXPECT_EQ(Timer::formatHHMMSS(c.seconds), c.hhmmss) << c.seconds;
    }
}

TEST_F(BrainTrainingTest, TimerTicksOncePerSecondBlinksAtTheEndAndFinishesAtZero) {
    engine::Scene* scene = engine::Scene::create();
    Timer* timer = Timer::create();
    ASSERT_NE(timer, nullptr);
    TickRecorder recorder;
    timer->delegate = &recorder;
    // reset comes after setStartTime, and the clock then reads 7. It does not count until stopped
    // is cleared, even on a running scene.
    timer->setStartTime(7);
    timer->reset();
    scene->addChild(timer);
    td->run(scene);
    td->stepSeconds(3);
    EXPECT_EQ(timer->seconds, 7) << "a new clock is stopped";
    timer->stopped = false;
    // Stops halfway between two ticks, so exactly one has been counted, with half a second to
    // spare on either side.
    td->stepSeconds(1.5);
    EXPECT_EQ(timer->seconds, 6);
    EXPECT_EQ(timer->getString(), "00:06");
    EXPECT_EQ(timer->getColor(), engine::Color3B(255, 255, 255));
    // Goes step by step to stop right where the clock reaches 5, as the red lasts only part of a
    // second. The limit of 90 steps keeps a clock that stands still from hanging the test.
    for (int i = 0; i < 90 && timer->seconds > 5; ++i)
        td->step();
    EXPECT_EQ(timer->seconds, 5);
    EXPECT_EQ(timer->getColor(), engine::Color3B(255, 0, 0)) << "the last five seconds blink red";
    td->step(3);
    EXPECT_LT(timer->getOpacity(), 255) << "and fades";
    // Still within the same second: the blink is over and the colour is white again before the
    // next tick.
    td->stepSeconds(0.5);
    EXPECT_EQ(timer->getColor(), engine::Color3B(255, 255, 255));
    // Ten seconds run well past zero. The single 0 in the list shows that a finished clock reports
    // nothing more, and the missing 7 that the start value is not reported.
    td->stepSeconds(10);
    EXPECT_TRUE(timer->finished);
    EXPECT_EQ(recorder.ticks, (std::vector<int>{6, 5, 4, 3, 2, 1, 0}));

    timer->reset();
    // A time below zero is held at 0 and finishes the clock at once, which is what a penalty
    // larger than the time left relies on.
    timer->setTime(-3);
    EXPECT_TRUE(timer->finished);
    EXPECT_EQ(timer->seconds, 0);
    EXPECT_EQ(recorder.ticks.back(), 0);
}

TEST(Scoring, ScoreIsTruncatedAndRoundedDownToFive) {
    // The score is wins * 1000 * accuracy, cut to a whole number and then down to a multiple of
    // five. For 2 right and 1 wrong, 2000 * 0.6667 = 1333.3 becomes 1333 and then 1330; for 20 and
    // 5, 20000 * 0.8 = 16000 stays as it is.
    const struct {
        int wins, losses, score;
    } cases[] = {{20, 5, 16000}, {2, 1, 1330}, {0, 0, 0}, {0, 4, 0}, {7, 0, 7000}};
    for (const auto& c : cases) {
        GameStat stat;
        stat.wins = c.wins;
        stat.losses = c.losses;
        const int answers = c.wins + c.losses;
        // Without any answer the accuracy is set to 0 rather than divided by zero.
        stat.accuracy = answers ? static_cast<float>(static_cast<double>(c.wins) / answers) : 0;
        EXPECT_EQ(PlayScene::scoreOf(stat), c.score) << c.wins << "/" << c.losses;
    }
}

TEST_F(BrainTrainingTest, ChainBonusIsTheLargestStepReached) {
    PlayScene* scene = startPlay(9);
    ASSERT_NE(scene, nullptr);
    // Puts the base layer's steps in place of those of game 9, which differ: there a chain of 16
    // earns 1000, here a chain of 12 already earns 3000.
    scene->bonuses = BasePlayLayer().makeBonusesRange();
    const struct {
        int chain, bonus;
    } cases[] = {{0, 0}, {4, 0}, {5, 1000}, {12, 3000}, {20, 5000}, {45, 7000}};
    // A chain between two steps gets the bonus of the lower one. A chain of 4 is short of the
    // first step and earns nothing, while 5 reaches it and earns 1000.
    for (const auto& c : cases)
        EXPECT_EQ(scene->calcBonus(0, c.chain), c.bonus) << c.chain;
}

TEST_F(BrainTrainingTest, LongestChainCountsOnlyRunsOfTwoOrMore) {
    // W = right answer, L = wrong one.
    const struct {
        const char* answers;
        int maxChain;
    } cases[] = {{"WWWL", 3}, {"WL", 0}, {"WWLWWWWL", 4}, {"WWWWLWWL", 4}, {"WWWWW", 5}};
    // Each case gets a new layer, so no chain carries over. In WWWWLWWL the later run of two must
    // not replace the four, and in WL a single right answer is no chain.
    for (const auto& c : cases) {
        auto* layer = game9::PlayLayer::create();
        ASSERT_NE(layer, nullptr);
        for (const char* a = c.answers; *a; ++a) {
            if (*a == 'W')
                layer->onWin();
            else
                layer->onLoose(false);
        }
        // Takes in a run that no wrong answer has closed, as in WWWWW, where the five must still
        // count.
        layer->testChain();
        EXPECT_EQ(layer->maxChain, c.maxChain) << c.answers;
    }
}

TEST_F(BrainTrainingTest, RoundEndsWithFinishThenScoreBestScoreAndBonus) {
    PlayScene* scene = startPlay(9);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->playLayer, nullptr);
    EXPECT_FALSE(scene->timer->stopped);
    BasePlayLayer* layer = scene->playLayer;
    // Sixteen right answers form the chain, the wrong one closes it without a time penalty, and
    // the last right answer stands alone.
    for (int i = 0; i < 16; ++i)
        layer->onWin();
    layer->onLoose(false);
    layer->onWin();
    runClock(scene, 60);
    EXPECT_EQ(scene->playLayer, nullptr);
    EXPECT_FALSE(scene->pauseButton->isEnabled());
    EXPECT_EQ(effects("timeout.mp3"), 1);
    EXPECT_FALSE(scene->statsLayer->isVisible()) << "FINISH is shown first";
    // FINISH has to be waited out before the score layer becomes visible.
    td->stepSeconds(2.6);
    EXPECT_TRUE(scene->statsLayer->isVisible());
    EXPECT_TRUE(scene->tryAgainButton->isVisible());
    // 17 of 18: int(17000 * 0.9444) = 16055; the chain of 16 earns the 15-step bonus.
    EXPECT_EQ(statLines(scene), (std::vector<std::string>{"Your Score: 16055", "Best Score: 16055",
                                                          "16x chain bonus: 1000"}));
    // The stored best equals the score line alone; the chain bonus of 1000 is not part of it.
    EXPECT_EQ(engine::UserDefaults::getInstance()->getIntForKey("KEY_BEST_SCORE_BRAINTRAINING_9"),
              16055);

    // The next round on the same screen; a poorer score keeps the best.
    press(scene->tryAgainButton);
    // The new round has a new play layer, so the pointer taken for the first round must not be
    // used from here on.
    ASSERT_NE(scene->playLayer, nullptr);
    EXPECT_FALSE(scene->tryAgainButton->isVisible());
    EXPECT_EQ(scene->timer->seconds, 60);
    EXPECT_TRUE(scene->pauseButton->isEnabled());
    scene->playLayer->onWin();
    runClock(scene, 60);
    td->stepSeconds(2.6);
    // One right answer out of one gives 1000 * 1. A single answer makes no chain, so there is no
    // third line.
    EXPECT_EQ(statLines(scene),
              (std::vector<std::string>{"Your Score: 1000", "Best Score: 16055"}));
}

TEST_F(BrainTrainingTest, PauseHidesTheGameAndHoldsTheClock) {
    PlayScene* scene = startPlay(9);
    ASSERT_NE(scene, nullptr);
    runClock(scene, 3);
    const int left = scene->timer->seconds;
    // The same button pauses and resumes, and its title names what the next press will do.
    press(scene->pauseButton);
    EXPECT_TRUE(scene->paused);
    EXPECT_FALSE(scene->playLayer->isVisible());
    EXPECT_FALSE(scene->playLayer->isTouchEnabled());
    EXPECT_TRUE(scene->pausedLabel->isVisible());
    EXPECT_EQ(scene->pauseButton->getTitleForState(engine::ControlState::Normal), "Resume");
    // Ten seconds pass on the director but not on the clock. The single tick after resuming must
    // then count on from the held value.
    td->stepSeconds(10);
    EXPECT_EQ(scene->timer->seconds, left);
    press(scene->pauseButton);
    EXPECT_FALSE(scene->paused);
    EXPECT_TRUE(scene->playLayer->isVisible());
    EXPECT_FALSE(scene->pausedLabel->isVisible());
    EXPECT_EQ(scene->pauseButton->getTitleForState(engine::ControlState::Normal), "Pause");
    runClock(scene, 1);
    EXPECT_EQ(scene->timer->seconds, left - 1);
}

TEST_F(BrainTrainingTest, PenaltyTakesFiveSecondsAndEndsTheRoundAtFourLeft) {
    PlayScene* scene = startPlay(9);
    ASSERT_NE(scene, nullptr);
    scene->playLayer->onLoose(true);
    EXPECT_EQ(scene->timer->seconds, 55);
    // times holds the clock's reading from before the penalty: 60, not the 55 it shows now.
    EXPECT_EQ(scene->playLayer->times, (std::vector<int>{60}));

    // A real wrong tap with four seconds left: the round ends inside the tap's own handler.
    scene->timer->setTime(4);
    auto* layer = dynamic_cast<game9::PlayLayer*>(scene->playLayer);
    ASSERT_NE(layer, nullptr);
    layer->sum = layer->goals.front();  // any tile now overshoots
    engine::Sprite* tile = nullptr;
    // Keeps the first entry of tiles that is not null.
    for (engine::Sprite* t : layer->tiles)
        tile = tile ? tile : t;
    ASSERT_NE(tile, nullptr);
    td->tap(worldCentre(tile));
    td->step();
    EXPECT_EQ(scene->playLayer, nullptr);
    EXPECT_TRUE(scene->timer->finished);
    // Counts the direct onLoose call and the tap. With no right answers the score is 0.
    EXPECT_EQ(scene->stat.losses, 2);
    td->stepSeconds(3);
    EXPECT_EQ(statLines(scene).front(), "Your Score: 0");
}

// The node a player taps for a wrong answer in game `index`, once the question is on show.
static engine::Node* wrongAnswerOf(int index, BasePlayLayer* layer) {
    if (auto* rays = dynamic_cast<game1::PlayLayer*>(layer)) {
        int count = 0;
        // Cell i of the 25 is passed on as i / 5 and i % 5, so cell 7 becomes 1 and 2. A visible
        // spot for which showRay returns false is a wrong answer.
        for (int i = 0; i < 25; ++i) {
            engine::Node* spot = rays->cells[i];
            if (spot && spot->getTag() == game1::PlayLayer::kSpotTag && spot->isVisible() &&
                !rays->showRay(i / 5, i % 5, true, count))
                return spot;
        }
    } else if (auto* math = dynamic_cast<game13::PlayLayer*>(layer)) {
        // Tag 0 marks a button with a wrong result.
        for (engine::ControlButton* button : math->answerButtons)
            if (button->getTag() == 0)
                return button;
    } else if (auto* operations = dynamic_cast<game14::PlayLayer*>(layer)) {
        return operations->buttons[0] == operations->rightButton ? operations->buttons[1]
                                                                 : operations->buttons[0];
    } else if (auto* sequence = dynamic_cast<SequencePlayLayer*>(layer)) {
        // Any block but the one to tap first: the first to appear (game 2) or the last (10).
        const int first = index == 2 ? 0 : sequence->count - 1;
        // The tag gives a block's place in the order of appearance. With three blocks, game 2
        // passes over tag 0 and game 10 over tag 2. Null entries are skipped.
        for (engine::Sprite* block : sequence->tiles)
            if (block && block->getTag() != first)
                return block;
    }
    // Reached for a game with no branch above or when nothing wrong is on show yet. The failure
    // names the game, and press then fails on the null as well.
    ADD_FAILURE() << "no wrong answer in game " << index;
    return nullptr;
}

TEST_F(BrainTrainingTest, WrongTapThatEndsTheRoundStillSoundsWrong) {
    for (int index : {1, 2, 10, 13, 14}) {
        SCOPED_TRACE(index);
        PlayScene* scene = startPlay(index);
        ASSERT_NE(scene, nullptr);
        // Game 1 takes answers only after its Memorized button has been pressed.
        if (auto* rays = dynamic_cast<game1::PlayLayer*>(scene->playLayer))
            press(rays->memorizedButton);
        td->stepSeconds(1.2);  // the sequence games' three blocks have appeared
        // Set after the wait, so that its ticks do not use up the four seconds.
        scene->timer->setTime(4);
        // Five games are played on one fixture, so the sounds are compared with the counts from
        // just before the tap.
        const int fails = effects("no.mp3");
        const int timeOuts = effects("timeout.mp3");
        press(wrongAnswerOf(index, scene->playLayer));
        EXPECT_EQ(scene->playLayer, nullptr) << "the penalty ends the round at once";
        EXPECT_EQ(effects("timeout.mp3"), timeOuts + 1);
        EXPECT_EQ(effects("no.mp3"), fails + 1);
        td->stepSeconds(3);
        EXPECT_EQ(statLines(scene).front(), "Your Score: 0");
    }
}

TEST_F(BrainTrainingTest, StartScreenLeadsToThePlayScreenAndBackToTheMap) {
    auto* starter = show<BrainTrainingGameStarter>(BrainTrainingGameStarter::scene(3));
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(BrainTrainingGameStarter::getName(6), "Card  Match");
    EXPECT_EQ(BrainTrainingGameStarter::getIcon(13), "minigames/braintraining/icons/13.png");
    EXPECT_EQ(BrainTrainingGameStarter::scene(16), nullptr) << "there is no game 16";
    press(starter->startButton);
    // Gives the change of screens time to finish before the running layer is looked up.
    td->stepSeconds(1);
    auto* play = runningLayer<PlayScene>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->gameIndex, 3);
    EXPECT_FALSE(play->timer->stopped);
    EXPECT_GE(effects("click"), 1);
    // Back inside the game belongs to the play screen, which goes to the map.
    EXPECT_TRUE(td->back());
    td->stepSeconds(1);
    EXPECT_EQ(runningLayer<PlayScene>(), nullptr);
}

TEST_F(BrainTrainingTest, EveryGameHasAStartScreenWithItsTitle) {
    for (int index = 1; index <= 15; ++index) {
        BrainTrainingGameStarter* starter = BrainTrainingGameStarter::create(index);
        ASSERT_NE(starter, nullptr) << index;
        std::vector<engine::BitmapLabel*> labels;
        collect(starter, labels);
        // The start screen has other labels too, so one match among them is enough.
        const bool titled = std::any_of(labels.begin(), labels.end(), [&](auto* label) {
            return label->getString() == BrainTrainingGameStarter::getName(index);
        });
        EXPECT_TRUE(titled) << index;
    }
}

TEST_F(BrainTrainingTest, SelectableButtonStaysSelectedUntilToldOtherwise) {
    SelectableButton* button = SelectableButton::create("A", "fonts/korinna-30.fnt", 30);
    ASSERT_NE(button, nullptr);
    button->setSelected(true);
    EXPECT_EQ(button->getState(), engine::ControlState::Selected);
    button->setSelected(false);
    EXPECT_EQ(button->getState(), engine::ControlState::Normal);
}

TEST_F(BrainTrainingTest, ShakeJittersWithinItsStrengthAndPutsTheNodeBack) {
    engine::Scene* scene = engine::Scene::create();
    engine::Node* node = engine::Node::create();
    node->setPosition(100, 200);
    scene->addChild(node);
    td->run(scene);
    // The shake is left to run out the first time and stopped by hand the second. Both ways must
    // restore the position, and the second pass starts from what the first one left.
    for (bool early : {false, true}) {
        engine::Action* shake = node->runAction(ShakeAction::create(0.5f, 5, 2));
        // Collects distinct positions: more than 5 out of 12 prove movement and still allow some
        // repeats.
        std::set<std::pair<float, float>> seen;
        for (int i = 0; i < 12; ++i) {
            td->step();
            const Vec2 p = node->getPosition();
            EXPECT_LE(std::abs(p.x - 100), 5.0f);
            EXPECT_LE(std::abs(p.y - 200), 2.0f);
            seen.insert({p.x, p.y});
        }
        EXPECT_GT(seen.size(), 5u);
        if (early)
            node->stopAction(shake);
        else
            td->stepSeconds(0.5);
        // Compared exactly, because even a small leftover offset would add up over repeated
        // shakes.
        EXPECT_EQ(node->getPosition().x, 100);
        EXPECT_EQ(node->getPosition().y, 200);
    }
}

TEST(BrainTrainingRandom, RangesStopShortOfTheirUpperEnd) {
    srand48(99);
    std::set<int> oneToFour, minusTwoToTwo;
    // So many draws make it practically certain that each possible value turns up, and the sets
    // keep only the distinct ones.
    for (int i = 0; i < 4000; ++i) {
        oneToFour.insert(braintraining::random(1, 4));
        minusTwoToTwo.insert(braintraining::random(-2, 2));
    }
    EXPECT_EQ(oneToFour, (std::set<int>{1, 2, 3}));
    // Truncation toward zero: -2 + u * 4 gives -1 for u < 0.25 and 0 up to 0.75.
    EXPECT_EQ(minusTwoToTwo, (std::set<int>{-1, 0, 1}));
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    braintraining::shuffle(items);
    // Sorting a copy undoes the shuffle, so whatever order came out, no item may be lost or
    // doubled.
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}
