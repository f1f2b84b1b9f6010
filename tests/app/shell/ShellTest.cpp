// Start-up and app-wide events: the logo's hand-over, the second surface, background and
// foreground with and without a mini-game on top, orientation, and the mini-game base scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/AppDelegate.h"
#include "app/DesktopEntry.h"
#include "app/LogoScene.h"
#include "app/OrientationDelegate.h"
#include "braintraining/PlayScene.h"
#include "braintraining/game4/PlayLayer.h"
#include "engine/base/RandomSeed.h"
#include "engine/events/NotificationCenter.h"
#include "game/map/MapScene.h"
#include "game/menu/MenuScene.h"
#include "minigames/BaseMiniGameScene.h"
#include "minigames/MiniGame.h"
#include "minigames/jigsaw/Board.h"
#include "minigames/jigsaw/GameScene.h"
#include "tests/game/menu/MenuTestSupport.h"

using engine::Size;
using Kind = engine::RecordingAudioBackend::Kind;

namespace {

// Runs the app's entry points against the test director and reads the result from the running
// scene, the recorded audio calls and the posted notifications. Time moves only when a test steps
// it, so moments such as the end of the logo can be checked from both sides. The app delegate
// outlives a single test, so it is reset in TearDown, before the base fixture takes its own parts
// down.
class ShellTest : public MenuTest {
protected:
    void TearDown() override {
        AppDelegate::resetForTests();
        MenuTest::TearDown();
    }
    // True only while the next scene waits to be swapped in. Once the swap is done it is false
    // again, which is why the timing checks also accept a running scene other than the logo.
    bool leaving() const { return td->director()->hasPendingScene(); }
};

// The first call sets up sizes, frame rate and logo. The second must reuse the delegate and the
// scene and merely announce the return to the foreground.
TEST_F(ShellTest, FirstSurfaceStartsTheLogoAndASecondOneKeepsTheScene) {
    ironmeadowSurfaceCreated(1080, 1920);
    AppDelegate* delegate = AppDelegate::getInstance();
    ASSERT_NE(delegate, nullptr);
    engine::Director* director = td->director();
    EXPECT_EQ(director->getFrameSize(), Size(1080, 1920));
    EXPECT_EQ(director->getDesignResolutionSize(), Size(600, 1024));
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    engine::Scene* logo = director->getRunningScene();
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(findFirst<BaseLogoScene>(logo), nullptr);

    int comeBack = 0;
    // Added after the first surface, so the count of 1 belongs to the second one alone.
    director->getNotificationCenter()->addObserver(
        this, [&](engine::Ref*) { ++comeBack; }, AppDelegate::kComeToForeground);
    ironmeadowSurfaceCreated(1080, 1920);
    EXPECT_EQ(AppDelegate::getInstance(), delegate);
    EXPECT_EQ(director->getRunningScene(), logo);
    EXPECT_FALSE(leaving());
    EXPECT_EQ(comeBack, 1);
    // The observer holds a reference to the local counter, so it has to go before the test
    // returns.
    director->getNotificationCenter()->removeAllObservers(this);

    // The two preloads arrive quickly, yet the title screen waits for the animation.
    td->stepSeconds(0.6);
    // Loading runs on real time while the steps are simulated, so the test waits here to have both
    // images in before the 0.9 second check.
    ASSERT_TRUE(engine::TextureCache::getInstance()->waitForPendingLoads());
    td->stepSeconds(0.3);
    EXPECT_FALSE(leaving());
    EXPECT_EQ(findFirst<BaseLogoScene>(logo)->getLoadedCount(), 2);
    // 0.6 + 0.3 + 0.15 = 1.05 seconds, just past the logo's one second.
    td->stepSeconds(0.15);
    EXPECT_TRUE(leaving() || director->getRunningScene() != logo);
    EXPECT_NE(runningLayer<MenuScene>(), nullptr);
}

// Whatever state an earlier run of the process left the generator in, a start of the game
// deals afresh, unless the run is fixed (the host's --seed), which deals the same every time.
TEST_F(ShellTest, StartUpSeedsTheGeneratorFromTheClockUnlessTheRunIsFixed) {
    // Each reader turns what its screen dealt into text, so two runs can be compared as strings.
    // An empty string means the screen never got that far.
    struct Deal {
        const char* screen;
        std::function<std::string()> read;
    };
    const Deal deals[] = {
        {"jigsaw",
         [this] {
             // The jigsaw is expected to be open already from the start-up call. The limit of 600
             // steps turns a board that never starts into a failed assertion instead of an endless
             // loop.
             auto* jigsaw = runningLayer<jigsaw::GameScene>();
             for (int frame = 0; jigsaw && frame < 600 && !jigsaw->isStarted(); ++frame) {
                 engine::TextureCache::getInstance()->waitForPendingLoads();
                 td->step();
             }
             if (!jigsaw || !jigsaw->isStarted())
                 return std::string();
             // The level and the codes of the 4 x 6 cells together identify the cut.
             std::string cut = std::to_string(jigsaw->getLevel());
             for (int c = 0; c < 4; ++c)
                 for (int r = 0; r < 6; ++r)
                     cut += " " + jigsaw->getBoard()->getCode(c, r);
             return cut;
         }},
        {"brain-training game 4",
         [this] {
             // This screen is opened here, after start-up, so its colours are drawn from the
             // generator as start-up left it.
             show(PlayScene::scene(4));
             auto* play = runningLayer<PlayScene>();
             auto* board = play ? dynamic_cast<game4::PlayLayer*>(play->playLayer) : nullptr;
             std::string colours;
             for (engine::Sprite* tile :
                  board ? board->colourTiles : std::vector<engine::Sprite*>())
                 colours += std::to_string(tile->getTag());
             return colours;
         }},
    };
    for (bool fixed : {false, true}) {
        for (const Deal& deal : deals) {
            SCOPED_TRACE(std::string(deal.screen) + (fixed ? ", fixed run" : ", clock"));
            std::string seen[2];
            for (std::string& s : seen) {
                // Without the reset the second run would be a second surface of the same app,
                // which keeps the scene instead of starting up.
                AppDelegate::resetForTests();
                if (fixed)
                    engine::RandomSeed::fix(7);
                else
                    engine::RandomSeed::unfix();
                // Both runs enter start-up with the generator in the same state, so in the clock
                // case a difference has to come from the seeding at start-up.
                srand48(0);
                ASSERT_TRUE(ironmeadowSurfaceCreatedAt(
                    600, 1024, std::string(deal.screen) == "jigsaw" ? "jigsaw" : "4096"));
                td->step(2);
                s = deal.read();
                ASSERT_FALSE(s.empty());
            }
            if (fixed)
                EXPECT_EQ(seen[0], seen[1]);
            else
                EXPECT_NE(seen[0], seen[1]);
        }
    }
    // The seed setting is shared by the whole process, so the fixed test seed is put back for the
    // tests that follow.
    engine::RandomSeed::fix(engine::RandomSeed::kTestSeed);
}

// An image that cannot be loaded must not hold the logo back: both lists stay at 0.9 seconds and
// leave by 1.05.
TEST_F(ShellTest, LogoLeavesAtOneSecondWithoutPreloadsOrWithMissingOnes) {
    const std::vector<std::vector<std::string>> lists = {{}, {"menu/missing.png"}};
    for (std::vector<std::string> images : lists) {
        engine::Scene* next = engine::Scene::create();
        engine::Scene* logo = LogoScene::scene(next, images, 0.0f, 1.0f);
        ASSERT_NE(logo, nullptr);
        show(logo);
        td->stepSeconds(0.9);
        EXPECT_FALSE(leaving()) << images.size();
        td->stepSeconds(0.15);
        EXPECT_TRUE(leaving() || td->director()->getRunningScene() != logo) << images.size();
        // Gives the change of scene time to finish, so that the logo is no longer the running
        // scene.
        td->stepSeconds(0.6);
        EXPECT_NE(td->director()->getRunningScene(), logo);
    }
}

TEST_F(ShellTest, ForegroundResumesMusicUnlessOffOrAMiniGameIsOnTop) {
    struct MiniGameLayer : BaseMiniGameScene {
        static MiniGameLayer* create() {
            return engine::createWith<MiniGameLayer>(
                [](MiniGameLayer* l) { return l->init(true); });
        }
    };
    // Music resumes only in the first case, with the setting on and no mini-game in the scene.
    // With a mini-game present the setting makes no difference.
    struct Case {
        bool miniGame;
        bool music;
        size_t resumes;
    } cases[] = {{false, true, 1}, {false, false, 0}, {true, true, 0}, {true, false, 0}};
    ironmeadowSurfaceCreated(600, 1024);
    for (const Case& c : cases) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Layer::create());
        // Added after the plain layer, so the mini-game is the scene's last child.
        if (c.miniGame)
            scene->addChild(MiniGameLayer::create());
        show(scene);
        engine::UserDefaults::getInstance()->setBoolForKey("KEY_MUSIC", c.music);
        // Drops the calls made while the scene was being shown, leaving the counts below to this
        // one round trip.
        audio.clear();
        ironmeadowEnteredBackground();
        EXPECT_TRUE(td->director()->isPaused());
        // The pause is expected in all four cases, even with the music setting off; only the
        // resume depends on the case.
        EXPECT_EQ(audio.callsOf(Kind::PauseMusic).size(), 1u);
        ironmeadowEnteringForeground();
        EXPECT_FALSE(td->director()->isPaused());
        EXPECT_EQ(audio.callsOf(Kind::ResumeMusic).size(), c.resumes)
            << c.miniGame << " " << c.music;
    }
}

TEST_F(ShellTest, GoingToTheBackgroundPostsItsEventOnceAndComingBackDoesNot) {
    // The desktop host's minimise and the phone host's pause both come in here; a mini-game
    // that must stop a run (ice cube jump) listens for the event.
    ironmeadowSurfaceCreated(600, 1024);
    std::vector<std::string> heard;
    engine::NotificationCenter* centre = td->director()->getNotificationCenter();
    // The name is captured by value because it changes with each turn of the loop, while the list
    // is shared by both observers.
    for (const char* name : {AppDelegate::kComeToBackground, AppDelegate::kComeToForeground})
        centre->addObserver(
            this, [&heard, name](engine::Ref*) { heard.push_back(name); }, name);
    ironmeadowEnteredBackground();
    // Spelled out rather than taken from the constants, so a changed event name fails here.
    EXPECT_EQ(heard, std::vector<std::string>{"event_come_to_background"});
    ironmeadowEnteringForeground();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"event_come_to_background", "event_come_to_foreground"}));
    centre->removeAllObservers(this);
}

// Only a frame wider than it is high gives orientation 1; a square one, 800 x 800, counts as 0.
TEST_F(ShellTest, OrientationFollowsTheFrame) {
    struct Probe : OrientationDelegate {
        void onOrientationChanged(int orientation) override { seen.push_back(orientation); }
        std::vector<int> seen;
    } probe;
    struct Case {
        Size frame;
        int orientation;
    } cases[] = {{{1280, 800}, 1}, {{800, 1280}, 0}, {{800, 800}, 0}};
    // Registering twice is deliberate: the list at the end has one entry for each notification, so
    // the second call must not add another delivery.
    probe.registerForOrientationChanges();
    probe.registerForOrientationChanges();
    for (const Case& c : cases) {
        td->director()->setFrameSize(c.frame.width, c.frame.height);
        EXPECT_EQ(OrientationDelegate::getCurrentOrientation(), c.orientation);
        // Posted by hand, and the expected list leaves no room for a further event from
        // setFrameSize itself.
        td->director()->getNotificationCenter()->postNotification("event_orientation_changed");
    }
    probe.unregisterFromOrientationChanges();
    // Sent after unregistering, so it must not add a fourth entry.
    td->director()->getNotificationCenter()->postNotification("event_orientation_changed");
    EXPECT_EQ(probe.seen, (std::vector<int>{1, 0, 0}));
}

// A scaled mini-game works in 800 x 1280 and has to hand back 600 x 1024 when it is left, or the
// map would be laid out in the wrong space.
TEST_F(ShellTest, MiniGameSceneSwitchesTheDesignSpaceAndBackLeadsToTheMap) {
    struct MiniGameLayer : BaseMiniGameScene {
        static engine::Scene* scene(bool scaled) {
            auto* layer = engine::createWith<MiniGameLayer>(
                [&](MiniGameLayer* l) { return l->init(scaled); });
            engine::Scene* scene = engine::Scene::create();
            scene->addChild(layer);
            return scene;
        }
    };
    // Indices outside the list of mini-games give null instead of reading past its ends.
    EXPECT_EQ(getMiniGame(-1), nullptr);
    EXPECT_EQ(getMiniGame(3), nullptr);

    for (bool music : {true, false}) {
        engine::UserDefaults::getInstance()->setBoolForKey("KEY_MUSIC", music);
        show(MiniGameLayer::scene(true));
        EXPECT_EQ(td->director()->getDesignResolutionSize(), Size(800, 1280));
        audio.clear();
        EXPECT_TRUE(td->back());
        // Going back resumes the music only if the setting is on, matching the foreground rule
        // above.
        EXPECT_EQ(audio.callsOf(Kind::ResumeMusic).size(), music ? 1u : 0u);
        // The change of scene takes effect on a later frame, so the design size and the map are
        // checked after two steps.
        td->step(2);
        EXPECT_EQ(td->director()->getDesignResolutionSize(), Size(600, 1024));
        EXPECT_NE(runningLayer<MapScene>(), nullptr);
    }

    // Without scaling the layer keeps scale 1 and the design space stays as the map left it.
    show(MiniGameLayer::scene(false));
    auto* unscaled = runningLayer<MiniGameLayer>();
    ASSERT_NE(unscaled, nullptr);
    EXPECT_FLOAT_EQ(unscaled->getScaleX(), 1.0f);
    EXPECT_EQ(td->director()->getDesignResolutionSize(), Size(600, 1024));
}

}  // namespace
