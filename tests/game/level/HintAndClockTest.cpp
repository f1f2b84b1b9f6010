// The level scene's hint button with its 45 s reload and pips, the Challenge Mode clock with its
// time's-up question, and the pause dialog.
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transition.h"
#include "external/TWKit/common/ui/AlertDialog.h"
#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/map/MapScene.h"
#include "game/picker/SelectModeDialog.h"
#include "tests/game/level/PlayFixture.h"

namespace play_test {
namespace {

// Plays levels on a stepped clock and checks how the hint, the challenge clock, the dialogs and
// the ways out of a level behave. A test calls start(), after which game points at the level's
// scene; it then advances time through harness, presses or taps, and reads the scene's state and
// the sounds counted by played(). The helpers here turn pips, particle bursts and the clock label
// into values that can be compared. Once a scene has been replaced, the new one has to be fetched
// with currentGame(). The later tests, on a bare fixture, cover leaving for the map and what stays
// in the texture cache.
class HintAndClockTest : public PlayTest {
protected:
    // Pip i shows blue: the reload has run past it.
    std::string pips() const {
        // One letter per pip in index order, so a test can compare the whole row at once. The
        // reload fills from the highest index down: three pips done read "gggggBBB".
        std::string shown;
        for (int i = 0; i < GameScene::kPipCount; ++i) {
            // The pip's colour is told by comparing texture pointers, which works because the
            // cache hands back the same texture for the same file name.
            engine::Texture2D* blue =
                engine::TextureCache::getInstance()->addImage("game/pipka-blue.png");
            shown += game->getHintPip(i)->getTexture() == blue ? 'B' : 'g';
        }
        return shown;
    }
    // Position of the newest burst in the picture, the hint's circle.
    std::optional<Vec2> newestBurst() const {
        // The loop runs through to the end and keeps the last particle system it meets, so a later
        // child replaces an earlier one. The result stays empty when the picture holds no burst,
        // and callers assert has_value() before they read it.
        std::optional<Vec2> at;
        for (engine::Node* child : game->getView()->getChildren()) {
            if (dynamic_cast<engine::ParticleSystem*>(child))
                at = child->getPosition();
        }
        return at;
    }
    // Usable only in Challenge Mode after start(): elsewhere the timer button is null. The cast is
    // unchecked and relies on the button's title being a bitmap label.
    std::string clock() const {
        return static_cast<engine::BitmapLabel*>(game->getTimerButton()->getTitleLabel())
            ->getString();
    }
};

TEST_F(HintAndClockTest, TheHintReloadsForFortyFiveSecondsAndThePipsFollowIt) {
    start(0);
    EXPECT_EQ(pips(), "gggggggg");
    harness.stepSeconds(19.3);  // 20 s into the stage
    EXPECT_EQ(pips(), "gggggBBB");
    // Pressed too early, the button only clicks and shows the time left, 45 - 20 = 25 seconds; the
    // hint does not count as used.
    pressHint();
    EXPECT_EQ(game->getToast()->getLabel()->getString(), "Hint will be available in 25 seconds");
    EXPECT_FALSE(game->isHintUsed());
    EXPECT_EQ(played("click.mp3"), 1u);

    // This brings the stage to about 45 s, right at the end of the reload, where the last pip is
    // still grey. The extra second below moves past that edge, so the test does not hang on a
    // single frame.
    harness.stepSeconds(25.0);  // 45 s
    EXPECT_EQ(pips(), "gBBBBBBB");
    harness.stepSeconds(1.0);
    EXPECT_EQ(pips(), "BBBBBBBB");
    pressHint();
    EXPECT_TRUE(game->isHintUsed());
    const std::optional<Vec2> first = newestBurst();
    ASSERT_TRUE(first.has_value());
    // Takes the next number of the shared random sequence right after the first hint. If every
    // press put the generator back to the same seed, the draw after the second press would repeat
    // this number.
    const long drawnAfterFirst = lrand48();
    harness.stepSeconds(3.0);

    // Asking again before a find points at the same object, but what is drawn after it (the
    // next object asked, a mini-game from the stage picker) does not follow from the count.
    pressHint();
    const std::optional<Vec2> second = newestBurst();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, *first);
    EXPECT_NE(lrand48(), drawnAfterFirst);
    harness.stepSeconds(0.5);

    // A find restarts the reload.
    ASSERT_GE(tapSearched(), 1);
    EXPECT_FALSE(game->isHintUsed());
    // The reload is back at its full 45 s and all the pips are grey again, so the next hint has to
    // be waited for from the beginning.
    EXPECT_FLOAT_EQ(game->getHintReload(), 45.0f);
    EXPECT_EQ(pips(), "gggggggg");
}

TEST_F(HintAndClockTest, TheHintCirclesAnObjectThatIsAskedFor) {
    start(2);
    harness.stepSeconds(45.0);
    pressHint();
    const std::optional<Vec2> at = newestBurst();
    ASSERT_TRUE(at.has_value());
    bool onAsked = false;
    // A slot may have no object behind its tag, so item() is tested before its position is read.
    // One slot whose object lies exactly at the burst is enough.
    for (int i = 0; i < GameScene::kSlotCount; ++i)
        onAsked =
            onAsked || (item(game->slotTag(i)) && item(game->slotTag(i))->getPosition() == *at);
    EXPECT_TRUE(onAsked);
}

TEST_F(HintAndClockTest, OutsideChallengeModeThereIsNoClockAndNoEnd) {
    start(0);
    EXPECT_EQ(game->getTimerButton(), nullptr);
    // Five minutes is longer than even the longest challenge clock, 03:30, so an end by time would
    // have shown up by now.
    harness.stepSeconds(300.0);
    EXPECT_EQ(childOf<ConfirmDialog>(game), nullptr);
    EXPECT_EQ(played("gameover.mp3"), 0u);
}

TEST_F(HintAndClockTest, TheChallengeClockStartsByStage) {
    GameInfo::setChallenge(true);
    // Two minutes for the first stage and 30 s more for each one after it: stage 3 has 120 + 3 *
    // 30 = 210 s, shown as 03:30.
    const char* expected[] = {"02:00", "02:30", "03:00", "03:30"};
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        start(stage);
        ASSERT_NE(game->getTimerButton(), nullptr);
        EXPECT_EQ(clock(), expected[stage]);
    }
}

TEST_F(HintAndClockTest, TimeRunsOutWithTicksThenTheReplayQuestion) {
    GameInfo::setChallenge(true);
    // The three counts cover the wording: "items" for none and for two, "item" for exactly one.
    struct Case {
        int finds;
        const char* text;
    };
    for (const Case& c : {Case{0, "Time's up! You found 0 items out of 15"},
                          Case{1, "Time's up! You found 1 item out of 15"},
                          Case{2, "Time's up! You found 2 items out of 15"}}) {
        SCOPED_TRACE(c.finds);
        start(0, 2, 4);
        // Sounds from the start and from the case before are dropped here, so the counts below
        // belong to this run alone.
        audio.clear();
        for (int i = 0; i < c.finds; ++i) {
            ASSERT_GE(tapSearched(), 1);
            settle();
        }
        // Steps frame by frame to stop at the first frame with 11 s or less, just before ticking
        // begins. The frame limit, 200 s at 60 frames a second, ends the loop if the clock should
        // stand still; the checks below then fail instead of the test hanging.
        for (int frame = 0; frame < 200 * 60 && game->getTimeLeft() > 11.0f; ++frame)
            harness.step(1);
        EXPECT_EQ(played("tick.mp3"), 0u);
        EXPECT_EQ(clock(), "00:11");
        for (int frame = 0; frame < 20 * 60 && game->getTimeLeft() > 0.0f; ++frame)
            harness.step(1);
        EXPECT_EQ(clock(), "00:00");
        // The ticks fall at 10, 9 and so on down to 0, which makes eleven and not ten.
        EXPECT_EQ(played("tick.mp3"), 11u) << "10 s left down to 0, every second";
        EXPECT_EQ(played("gameover.mp3"), 1u);
        auto* dialog = childOf<ConfirmDialog>(game);
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(findLabel(dialog, c.text), nullptr);
        harness.stepSeconds(5.0);
        EXPECT_EQ(played("tick.mp3"), 11u) << "the clock stopped";

        // Replay: the same place, level and stage, at once.
        harness.stepSeconds(1.0);
        pressMiddle(dialog->getOkButton());
        harness.stepSeconds(1.0);
        // Replay builds a new scene, so it is looked up afresh; game was set for the one that ran
        // out.
        GameScene* replay = currentGame();
        ASSERT_NE(replay, nullptr);
        // A new first stage begins with 120 s. More than 110 s left shows a full clock while
        // leaving room for the second just stepped and the change of scene.
        EXPECT_GT(replay->getTimeLeft(), 110.0f);
        EXPECT_EQ(replay->getMapIndex(), 4);
        EXPECT_EQ(replay->getLevelNumber(), 2);
        EXPECT_EQ(replay->getStage(), 0);
        // All 15 items are to be found again, also in the cases where one or two had been found
        // before time ran out.
        EXPECT_EQ(replay->getItemsLeft(), 15);
    }
}

TEST_F(HintAndClockTest, PauseStopsTheClockUntilResumed) {
    GameInfo::setChallenge(true);
    start(1);
    pressMiddle(game->getTimerButton());
    harness.stepSeconds(1.0);
    auto* dialog = childOf<AlertDialog>(game);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(findLabel(dialog, "Game Paused"), nullptr);
    EXPECT_FALSE(game->getView()->getEnabled()) << "taps on the picture wait too";
    // The reading is taken after the dialog has had a second to open, then compared after ten more
    // seconds to show that no time passes behind it.
    const float paused = game->getTimeLeft();
    harness.stepSeconds(10.0);
    EXPECT_FLOAT_EQ(game->getTimeLeft(), paused);

    pressMiddle(dialog->getOkButton());
    harness.stepSeconds(3.0);
    EXPECT_EQ(childOf<AlertDialog>(game), nullptr);
    EXPECT_TRUE(game->getView()->getEnabled());
    // Three seconds were stepped but only 1.5 s are asked for, because the dialog may use up part
    // of that time while closing.
    EXPECT_LT(game->getTimeLeft(), paused - 1.5f);
}

TEST_F(HintAndClockTest, ALastFindCountsForNothingOnceThePauseHasOpened) {
    // Against the clock a find under the opening pause would win the stage behind the dialog,
    // and its Resume would then start the clock again under the stage picker. Level 4 holds one
    // object, in the middle of the picture where the pause's plate grows.
    writeGridLevel(4, 1);
    // The one record reads as id 1, x 280, y 492, scale 1.0 and layer 0. With a single object in
    // the level, one counted find wins the stage.
    folders.writeAsset("maps/4.dat", "1 280 492 1.0 0\n");
    GameInfo::setChallenge(true);
    // Two ways for a touch to meet the opening dialog: it begins after the clock was pressed, or
    // it began before and is lifted only afterwards.
    for (bool heldAcross : {false, true}) {
        SCOPED_TRACE(heldAcross ? "touch held across the pause" : "tap while the pause pops up");
        // The first round ends with the stage solved. Without the reset, the check that it is
        // unsolved would fail in the second round.
        GameInfo::resetProgress();
        start(0, 4, 9);
        const int slot = tappableSlot();
        ASSERT_GE(slot, 0);
        // Both points are worked out before the pause opens, so the touches below land on the same
        // spots whatever lies on top by then.
        const Vec2 last = centre(item(game->slotTag(slot)));
        const int before = game->getItemsLeft();
        const engine::Size clockSize = game->getTimerButton()->getContentSize();
        const Vec2 clock = game->getTimerButton()->convertToWorldSpace(
            {clockSize.width / 2, clockSize.height / 2});
        audio.clear();
        if (heldAcross) {
            // Touch 1 rests on the object while a separate tap presses the clock, and is lifted
            // three frames into the dialog's opening.
            harness.touchDown(1, last);
            harness.step();
            harness.tap(clock);
            harness.step(3);
            harness.touchUp(1, last);
        } else {
            harness.tap(clock);
            harness.step(3);
            harness.tap(last);
        }
        harness.stepSeconds(2.0);
        auto* pause = childOf<AlertDialog>(game);
        ASSERT_NE(pause, nullptr);
        // Nothing of a find may remain: no lower count, no sound, no stage picker and no saved
        // progress.
        EXPECT_EQ(game->getItemsLeft(), before);
        EXPECT_EQ(played("goodtouch.mp3"), 0u);
        EXPECT_EQ(childOf<SelectModeDialog>(game), nullptr);
        EXPECT_FALSE(GameInfo::isSolved(9, 0));

        // After Resume the same object is found and the clock stays stopped under the picker.
        pressMiddle(pause->getOkButton());
        harness.stepSeconds(0.5);
        harness.tap(last);
        harness.stepSeconds(2.0);
        EXPECT_TRUE(GameInfo::isSolved(9, 0));
        ASSERT_NE(childOf<SelectModeDialog>(game), nullptr);
        // The picker is open and the stage is won, so three more seconds must leave the time as it
        // is.
        const float stopped = game->getTimeLeft();
        harness.stepSeconds(3.0);
        EXPECT_FLOAT_EQ(game->getTimeLeft(), stopped);
    }
}

}  // namespace
}  // namespace play_test

namespace play_test {
namespace {

// Uses the play fixture unchanged; its tests leave a level and look at what is running or cached
// afterwards.
class LeavingTest : public PlayTest {};

TEST_F(LeavingTest, TheBackKeyAndTheMenuButtonLeaveForTheMapWithASwoosh) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "back key" : "menu button");
        start(0);
        audio.clear();
        if (byKey)
            EXPECT_TRUE(harness.back());
        else
            press(game->getMenuButton(), {45, 45});
        harness.stepSeconds(1.0);
        EXPECT_EQ(played("swoosh.mp3"), 1u);
        engine::Scene* running = harness.director()->getRunningScene();
        ASSERT_NE(running, nullptr);
        // The map is expected as the first child of the running scene. The check for children
        // comes first because front() on an empty list is undefined.
        ASSERT_FALSE(running->getChildren().empty());
        EXPECT_NE(dynamic_cast<MapScene*>(running->getChildren().front()), nullptr);
    }
}

TEST_F(LeavingTest, TheTimesUpMenuAndTheClosedStagePickerLeaveForTheMap) {
    struct Case {
        const char* name;
        bool timeUp;  // else the stage is won and its picker closed
        bool backKey;
    };
    for (const Case& c :
         {Case{"time's up, Menu", true, false}, Case{"time's up, Back key", true, true},
          Case{"won stage, picker closed", false, false}}) {
        SCOPED_TRACE(c.name);
        // Only the time's-up cases run against the clock; the won stage is played without one, so
        // time cannot end it.
        GameInfo::setChallenge(c.timeUp);
        start(0, 3, 5);
        Button* leave = nullptr;
        if (c.timeUp) {
            // The first stage lasts 120 s, so 121 s is just enough to bring up the question.
            harness.stepSeconds(121.0);
            auto* question = childOf<ConfirmDialog>(game);
            ASSERT_NE(question, nullptr);
            leave = question->getCancelButton();
        } else {
            // The limit of ten rounds keeps the loop finite if finds stop counting; the missing
            // picker then fails the test.
            for (int guard = 0; guard < 10 && game->getItemsLeft() > 0; ++guard) {
                ASSERT_GE(tapSearched(), 1);
                settle();
            }
            auto* picker = childOf<SelectModeDialog>(game);
            ASSERT_NE(picker, nullptr);
            leave = picker->getCloseButton();
        }
        harness.stepSeconds(1.5);
        ASSERT_NE(leave, nullptr);
        // The Back key has to lead to the same place as the question's Menu button, so both end in
        // the same checks.
        if (c.backKey)
            EXPECT_TRUE(harness.back());
        else
            pressMiddle(leave);
        harness.stepSeconds(1.5);
        engine::Scene* running = harness.director()->getRunningScene();
        ASSERT_NE(running, nullptr);
        ASSERT_FALSE(running->getChildren().empty());
        EXPECT_NE(dynamic_cast<MapScene*>(running->getChildren().front()), nullptr);
    }
}

}  // namespace
}  // namespace play_test

namespace play_test {
namespace {

// A level's pictures are shared by its stages through the cache. The old stage must not drop them
// on leaving while the next one uses them, yet they must go once no stage of the level follows.
TEST_F(LeavingTest, ALevelsPicturesStayCachedForItsNextStageAndGoWhenTheLevelIsLeft) {
    auto* cache = engine::TextureCache::getInstance();
    const std::string keys[] = {"levels/2/01.png", "levels/2/foreground.png"};
    start(0, 2);
    for (const std::string& key : keys)
        EXPECT_NE(cache->getTextureForKey(key), nullptr) << key;

    // The next stage is built before this one leaves, as the stage picker does it.
    harness.director()->replaceScene(
        engine::TransitionFadeBL::create(0.5f, GameScene::scene(0, 2, 1)));
    // One second outlasts the 0.5 s fade, so the old stage has left by the time the cache is
    // looked at.
    harness.stepSeconds(1.0);
    game = currentGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getStage(), 1);
    for (const std::string& key : keys)
        EXPECT_NE(cache->getTextureForKey(key), nullptr) << key << " in use by the next stage";

    EXPECT_TRUE(harness.back());
    harness.stepSeconds(1.0);
    // The lookup by key must not load anything, or these pictures could never be reported as gone.
    for (const std::string& key : keys)
        EXPECT_EQ(cache->getTextureForKey(key), nullptr) << key;
}

}  // namespace
}  // namespace play_test
