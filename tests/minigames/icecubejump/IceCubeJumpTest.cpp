// Ice Cube Jump through real taps on a real physics world: the live start screen, jumps and the
// double jump, falling through blocks outside the colour set, the colour dealing and the won
// run, the best score, pausing by Back or by the app going to the background, and help mode.
#include <algorithm>
#include <vector>

#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/services/UserDefaults.h"
#include "game/map/MapScene.h"
#include "minigames/icecubejump/GameScene.h"
#include "minigames/icecubejump/Info.h"
#include "minigames/icecubejump/PauseDialog.h"
#include "tests/minigames/MiniGameTestSupport.h"

using namespace icecubejump;
using engine::Vec2;

namespace {

// Opens the game on its start screen for each test and leaves starting a run to the test. The
// helpers reach the game through taps, the physics bodies and the stored best score, so a test can
// freeze the row or recolour blocks while the game's own rules go on working.
class IceCubeJumpTest : public MiniGameTest {
protected:
    // The base class goes first because it prepares the driver that show() needs. The wait lets
    // the cube drop onto the row, so tests begin with it at rest. A failed assertion here keeps
    // the test body from running.
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = show<GameScene>(GameScene::scene());
        ASSERT_NE(scene, nullptr);
        td->stepSeconds(1.5);
    }

    // Needs the start screen, where the play button is. A failed assertion returns from this
    // helper only; the calling test carries on.
    void startRun() {
        td->tap(worldCentre(scene->getPlayButton()));
        td->step(2);
        ASSERT_TRUE(scene->isPlaying());
        ASSERT_TRUE(scene->isWorldRunning());
    }
    // The row stands still under the hero, so that it lands where it took off.
    void holdRow() {
        // Only the speed is cleared: the blocks stay wherever they have got to, and no block comes
        // round again while they stand.
        for (int i = 0; i < 5; ++i)
            scene->getTube(i)->getBody()->SetLinearVelocity(b2Vec2(0, 0));
    }
    void tapSky() { td->tap(Vec2(600, 1000)); }
    PauseDialog* pauseDialog() const { return findFirst<PauseDialog>(scene); }
    // The default of -1 tells "nothing was ever stored" apart from a stored 0.
    int bestScore() const {
        return engine::UserDefaults::getInstance()->getIntForKey(Info::kBestScoreKey, -1);
    }

    GameScene* scene = nullptr;
};

}  // namespace

TEST_F(IceCubeJumpTest, TheStartScreenRunsTheWorldButOnlyTheButtonsTakeTouches) {
    EXPECT_FALSE(scene->isPlaying());
    EXPECT_TRUE(scene->isWorldRunning());
    Hero* hero = scene->getHero();
    const float standing = hero->getPositionY();
    EXPECT_LT(standing, 700) << "the cube fell onto the row";
    EXPECT_GT(standing, 300);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(scene->getTube(i)->getColorId(), 0);
    // The row moves left: half a second at 192 points a second is 96 points. The same wait would
    // also show a jump if the tap had caused one.
    const float x0 = scene->getTube(0)->getPositionX();
    tapSky();
    td->stepSeconds(0.5);
    EXPECT_EQ(effects("jump"), 0) << "no jumping before a run";
    EXPECT_NEAR(hero->getPositionY(), standing, 1);
    EXPECT_NEAR(scene->getTube(0)->getPositionX(), x0 - 96, 2) << "192 points a second";

    ASSERT_TRUE(td->back());
    td->stepSeconds(1.5);
    EXPECT_NE(runningLayer<MapScene>(), nullptr);
}

// The jump count goes back to 0 only on landing on a block not yet landed on. With the row held
// still the cube keeps meeting the same block, so the count climbs to 2 and stays there.
TEST_F(IceCubeJumpTest, TwoJumpsBetweenLandingsAndALandedBlockGivesNoJumpsBack) {
    startRun();
    holdRow();
    td->stepSeconds(1.0);
    Hero* hero = scene->getHero();
    ASSERT_EQ(hero->getJumps(), 0);
    const float standing = hero->getPositionY();

    tapSky();
    td->step(3);
    EXPECT_EQ(hero->getJumps(), 1);
    EXPECT_GT(hero->getPositionY(), standing);
    EXPECT_EQ(effects("jump"), 1);
    // Time enough to rise and land again; the count is read after the landing, not in the air.
    td->stepSeconds(2.0);
    EXPECT_NEAR(hero->getPositionY(), standing, 2) << "back on the same block";
    EXPECT_EQ(hero->getJumps(), 1) << "the block was landed on already";

    tapSky();
    td->step(3);
    EXPECT_EQ(hero->getJumps(), 2);
    tapSky();
    td->step(3);
    EXPECT_EQ(hero->getJumps(), 2) << "a third jump needs a fresh block";
    EXPECT_EQ(effects("jump"), 2);

    // A freshly coloured block under the cube gives them back.
    td->stepSeconds(2.0);
    // Setting a colour makes a block count as fresh. The colour is taken from the set so that the
    // cube lands instead of falling through, and all five get it so that the test need not know
    // which one is under the cube.
    for (int i = 0; i < 5; ++i)
        scene->getTube(i)->setColorId(scene->getTrueColors().front(), false);
    hero->getBody()->SetAwake(true);  // it fell asleep on the standing row
    td->stepSeconds(0.5);
    EXPECT_EQ(hero->getJumps(), 0);
}

TEST_F(IceCubeJumpTest, BlocksOutsideTheSetLetTheCubeFallThroughToACrash) {
    // The run ends with a score of 1, its single starting colour, so a stored 1 tests the tie.
    engine::UserDefaults::getInstance()->setIntForKey(Info::kBestScoreKey, 1);
    startRun();
    holdRow();
    td->stepSeconds(1.0);
    // The set holds one colour at this point, so its neighbour is surely outside it; the remainder
    // wraps 9 round to 0.
    const int off = (scene->getTrueColors().front() + 1) % 10;
    for (int i = 0; i < 5; ++i)
        scene->getTube(i)->setColorId(off, false);
    scene->getHero()->getBody()->SetAwake(true);  // it fell asleep on the standing row
    td->step(3);
    EXPECT_GE(scene->getHero()->getFaceIndex(), 3) << "a sad face";
    td->stepSeconds(2.0);
    EXPECT_FALSE(scene->isPlaying());
    EXPECT_FALSE(scene->isWorldRunning());
    EXPECT_EQ(effects("crash"), 1);
    EXPECT_EQ(bestScore(), 1) << "a score equal to the best is not stored";
    EXPECT_EQ(effects("bestscore"), 0);
    EXPECT_EQ(scene->getBestScoreLabel()->getScale(), 0);
    // The score row needs this time to slide in and be coloured: the one colour reached turns
    // green, the next stays white.
    td->stepSeconds(1.0);
    EXPECT_EQ(scene->getColorsNode()->getScoreItem(0)->getOverlay()->getColor(),
              engine::Color3B(0, 255, 0));
    EXPECT_EQ(scene->getColorsNode()->getScoreItem(1)->getOverlay()->getColor(),
              engine::Color3B(255, 255, 255));
    EXPECT_GT(scene->getColorsNode()->getScoreItem(0)->getPositionX(), 390);
    EXPECT_LT(scene->getColorsNode()->getScoreItem(0)->getPositionX(), 410);
}

TEST_F(IceCubeJumpTest, EveryFourteenBlocksAddAColourAndTheTenthWinsTheRun) {
    startRun();
    Hero* hero = scene->getHero();
    // Last frame's positions, kept to notice when a block comes round again.
    std::vector<float> lastX(5);
    for (int i = 0; i < 5; ++i)
        lastX[i] = scene->getTube(i)->getPositionX();
    int recycled = 0;
    int offInARow = 0;
    // The frame limit ends the loop if the run is never won; the check on isPlaying() after it
    // then fails.
    for (int frame = 0; frame < 6000 && scene->isPlaying(); ++frame) {
        // Keep the cube hovering above the row: the test is about the dealing.
        hero->placeAt(Vec2(250, 800));
        // Without this, gravity would build up speed between placements and pull the cube away
        // during the step.
        hero->getBody()->SetLinearVelocity(b2Vec2(0, 0));
        // Copied before the step, because the step that deals a block may also add a colour; the
        // block is judged by the set as it was.
        const std::vector<int> setBefore = scene->getTrueColors();
        td->step();
        for (int i = 0; i < 5; ++i) {
            Tube* tube = scene->getTube(i);
            // Blocks drift left, so a leap of more than 500 points to the right can only be a
            // block put back at the far end.
            if (tube->getPositionX() > lastX[i] + 500) {
                ++recycled;
                const bool inSet = std::find(setBefore.begin(), setBefore.end(),
                                             tube->getColorId()) != setBefore.end();
                // Counts blocks outside the set since the last one inside it: off, off, in gives
                // 1, 2, 0. Three in a row would break the limit of two.
                offInARow = inSet ? 0 : offInARow + 1;
                EXPECT_LE(offInARow, 2) << "block " << recycled;
                const float dy = tube->getPositionY();
                EXPECT_LE(dy, 100.5f);
                EXPECT_GE(dy, -102.0f);
                if (scene->isPlaying()) {
                    // Integer division: 13 blocks still give 1 colour, 14 give 2 and 125 give 9.
                    // Block 126 wins and ends the run, so the tenth colour is checked after the
                    // loop.
                    EXPECT_EQ(scene->getTrueColors().size(), 1u + recycled / 14) << recycled;
                }
            }
            lastX[i] = tube->getPositionX();
        }
    }
    EXPECT_FALSE(scene->isPlaying());
    EXPECT_EQ(recycled, 126) << "nine colours added, the ninth on block 126";
    EXPECT_EQ(scene->getTrueColors().size(), 10u);
    std::vector<int> sorted = scene->getTrueColors();
    std::sort(sorted.begin(), sorted.end());
    // On a sorted list unique() returns the end only if no two neighbours are equal.
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "ten different colours";
    EXPECT_EQ(bestScore(), 10);
    EXPECT_EQ(effects("wins"), 1);
    // A won run plays the crash sound too, as it ends.
    EXPECT_EQ(effects("crash"), 1);
    EXPECT_EQ(effects("bestscore"), 1);
    // The first eight added colours play "next"; the ninth plays "wins" instead.
    EXPECT_EQ(effects("next"), 8);
    td->stepSeconds(1.5);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(scene->getColorsNode()->getScoreItem(i)->getOverlay()->getColor(),
                  engine::Color3B(0, 255, 0))
            << i;
    EXPECT_GT(scene->getBestScoreLabel()->getScale(), 0.9f);
}

TEST_F(IceCubeJumpTest, BackPausesAndTheWindowResumesRestartsOrEndsWithoutAScore) {
    // With 0 stored, even a score of 1 would be a new best, so the last check would notice if Menu
    // stored one.
    engine::UserDefaults::getInstance()->setIntForKey(Info::kBestScoreKey, 0);
    startRun();
    // The back button tapped twice while the window slides in opens one window.
    td->tap(worldCentre(scene->getBackButton()));
    td->tap(worldCentre(scene->getBackButton()));
    // A tap on the window while it slides in, beside its buttons, is no jump of the frozen cube.
    td->step(12);
    ASSERT_NE(pauseDialog(), nullptr);
    const Vec2 onWindow = pauseDialog()->getBox()->convertToWorldSpace(Vec2(490, 300));
    ASSERT_GT(onWindow.x, 20) << "the window is in sight";
    td->tap(onWindow);
    td->step();
    EXPECT_EQ(scene->getHero()->getJumps(), 0);
    EXPECT_EQ(effects("jump"), 0);
    td->stepSeconds(1.0);
    // All windows are collected, since findFirst would hide a second one.
    std::vector<PauseDialog*> dialogs;
    collect(scene, dialogs);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(scene->isWorldRunning());
    const float y = scene->getHero()->getPositionY();
    td->stepSeconds(0.5);
    // Exact equality is meant: a world that isn't stepped leaves the position untouched.
    EXPECT_EQ(scene->getHero()->getPositionY(), y) << "the world is frozen";

    td->tap(worldCentre(dialogs[0]->getResumeButton()));
    td->stepSeconds(1.0);
    EXPECT_EQ(pauseDialog(), nullptr);
    EXPECT_TRUE(scene->isWorldRunning());
    EXPECT_TRUE(scene->isPlaying());

    ASSERT_TRUE(td->back());
    td->stepSeconds(1.0);
    ASSERT_NE(pauseDialog(), nullptr);
    td->tap(worldCentre(pauseDialog()->getRestartButton()));
    td->stepSeconds(1.0);
    EXPECT_TRUE(scene->isPlaying());
    EXPECT_TRUE(scene->isWorldRunning());
    EXPECT_EQ(scene->getTrueColors().size(), 1u);

    ASSERT_TRUE(td->back());
    td->stepSeconds(1.0);
    ASSERT_NE(pauseDialog(), nullptr);
    audio.clear();
    td->tap(worldCentre(pauseDialog()->getMenuButton()));
    td->stepSeconds(1.0);
    EXPECT_FALSE(scene->isPlaying());
    EXPECT_FALSE(scene->isWorldRunning());
    EXPECT_EQ(effects("crash"), 0);
    EXPECT_EQ(bestScore(), 0) << "Menu stores no score";
    // The score row has not slid in; after a crash this item comes to rest near 400.
    EXPECT_EQ(scene->getColorsNode()->getScoreItem(0)->getPositionX(), 830);
}

TEST_F(IceCubeJumpTest, GoingToTheBackgroundPausesOnlyARun) {
    // Posts the event the game listens for and tells whether a pause window is open afterwards.
    // The run is tried last because its window stays open.
    auto toBackground = [&] {
        engine::Director::getInstance()->getNotificationCenter()->postNotification(
            "event_come_to_background");
        td->stepSeconds(0.8);
        return pauseDialog() != nullptr;
    };
    EXPECT_FALSE(toBackground()) << "start screen";
    td->tap(worldCentre(scene->getHelpButton()));
    td->step(2);
    ASSERT_TRUE(scene->isHelpMode());
    EXPECT_FALSE(toBackground()) << "help mode";
    ASSERT_TRUE(td->back());
    td->stepSeconds(0.5);
    EXPECT_FALSE(scene->isHelpMode());
    startRun();
    EXPECT_TRUE(toBackground()) << "a run";
    EXPECT_FALSE(scene->isWorldRunning());
}

TEST_F(IceCubeJumpTest, HelpModeShowsThreeMoreColoursAndAnyBlockGivesTheJumpsBack) {
    td->tap(worldCentre(scene->getHelpButton()));
    td->step(2);
    ASSERT_TRUE(scene->isHelpMode());
    EXPECT_FALSE(scene->isPlaying());
    // The one starting colour and three more.
    EXPECT_EQ(scene->getTrueColors().size(), 4u);
    holdRow();
    td->stepSeconds(1.0);
    Hero* hero = scene->getHero();
    for (int round = 0; round < 3; ++round) {
        tapSky();
        td->step(3);
        EXPECT_EQ(hero->getJumps(), 1) << round;
        td->stepSeconds(2.0);
        // In a run the count would stay at 1 here, as the block was landed on before.
        EXPECT_EQ(hero->getJumps(), 0) << "landing again on a known block, round " << round;
    }
    ASSERT_TRUE(td->back());
    td->stepSeconds(0.5);
    EXPECT_FALSE(scene->isHelpMode());
    EXPECT_FALSE(scene->isWorldRunning());
    EXPECT_EQ(bestScore(), -1) << "leaving help stores nothing";
}

// Only a run lowers the row and scores: on the start screen and in help mode the blocks that come
// round again keep their height (so the cube never sinks away under a player who waits), and a
// cube that falls in help mode stores no score.
TEST_F(IceCubeJumpTest, OnlyARunLowersTheBlocksAndScores) {
    struct Case {
        const char* name;
        bool help;
    };
    // Both cases use the same scene, so the order matters: help is entered from the start screen,
    // and the drop after the loop needs help mode still on.
    const Case cases[] = {{"start screen", false}, {"help mode", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.help) {
            td->tap(worldCentre(scene->getHelpButton()));
            td->stepSeconds(1.0);
            ASSERT_TRUE(scene->isHelpMode());
        }
        // Taken afresh for each case. Blocks may stand at different heights, so each is compared
        // with the lowest at the start, not with its own.
        float lowest = scene->getTube(0)->getPositionY();
        for (int i = 1; i < 5; ++i)
            lowest = std::min(lowest, scene->getTube(i)->getPositionY());
        const float standing = scene->getHero()->getPositionY();
        td->stepSeconds(60);  // dozens of blocks come round again
        for (int i = 0; i < 5; ++i)
            EXPECT_GE(scene->getTube(i)->getPositionY(), lowest - 0.01f) << i;
        EXPECT_NEAR(scene->getHero()->getPositionX(), 250, 1) << "still on the row";
        EXPECT_NEAR(scene->getHero()->getPositionY(), standing, 1);
        EXPECT_EQ(bestScore(), -1);
    }
    // The cube dropped off the bottom in help mode: help ends, and nothing is stored.
    b2Body* body = scene->getHero()->getBody();
    // Physics positions are points divided by 32, so this puts the cube at x 250 and 200 points
    // below the bottom edge, or (7.8125, -6.25) in the world's units.
    body->SetTransform(b2Vec2(250.0f / 32, -200.0f / 32), 0);
    td->stepSeconds(0.5);
    EXPECT_FALSE(scene->isHelpMode());
    EXPECT_EQ(bestScore(), -1);
    EXPECT_EQ(effects("bestscore"), 0);
}
