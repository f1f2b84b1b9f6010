// The stage picker over the map and after a won round: stars, locks, "Next Level", and starting
// a stage only once its pictures are in the texture cache and at least 1 s has passed.
#include <gtest/gtest.h>

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ColorLayer.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/DialogAtlas.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/level/GameScene.h"
#include "game/map/Map.h"
#include "game/map/MapScene.h"
#include "game/picker/SelectModeDialog.h"
#include "minigames/MiniGame.h"
#include "tests/game/menu/MenuTestSupport.h"

using engine::Vec2;

namespace {

class SelectModeDialogTest : public MenuTest {
protected:
    // A picker over a plain layer, shown and arrived.
    SelectModeDialog* open(int mapIndex, int solvedStage) {
        engine::Scene* scene = engine::Scene::create();
        cover = engine::Layer::create();
        scene->addChild(cover);
        show(scene);
        SelectModeDialog* dialog = SelectModeDialog::create(
            cover, mapIndex, Map::levelOrder()[size_t(mapIndex)], solvedStage);
        if (!dialog)
            return nullptr;
        dialog->show(0.3f);
        td->stepSeconds(0.7);
        return dialog;
    }
    static bool lit(const SelectModeDialog* dialog, int stage) {
        return dialog->getAtlas()->shows(dialog->getStar(stage), "dialogs/star-on.png");
    }
    engine::Layer* cover = nullptr;
};

TEST_F(SelectModeDialogTest, StarsAndLocksFollowTheSolvedStages) {
    struct Case {
        std::vector<int> solved;  // stages of place 4
        bool lit[4];
        bool locked[4];
    } cases[] = {
        {{}, {false, false, false, false}, {false, true, true, true}},
        {{0}, {true, false, false, false}, {false, false, true, true}},
        {{0, 1, 2}, {true, true, true, false}, {false, false, false, false}},
        {{2}, {false, false, true, false}, {false, true, true, false}},
    };
    for (const Case& c : cases) {
        GameInfo::resetProgress();
        for (int s : c.solved)
            GameInfo::solve(4, s);
        SelectModeDialog* dialog = open(4, -1);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getTitleLabel()->getString(), "Level 5");
        EXPECT_EQ(dialog->getNextLevelButton(), nullptr);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(lit(dialog, s), c.lit[s]) << s;
            EXPECT_EQ(dialog->isStageLocked(s), c.locked[s]) << s;
            EXPECT_EQ(dialog->getStageButton(s)->isEnabled(), !c.locked[s]) << s;
        }
    }
}

TEST_F(SelectModeDialogTest, AWonStageCelebratesAndOffersTheNextLevel) {
    GameInfo::solve(4, 0);
    GameInfo::solve(4, 1);
    SelectModeDialog* dialog = open(4, 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(lit(dialog, 0));
    EXPECT_TRUE(lit(dialog, 1));
    EXPECT_EQ(effects("gamewins"), 1);
    // Three bursts at the star of the won stage.
    std::vector<engine::ParticleSystem*> bursts;
    collect(dialog->getPlate(), bursts);
    ASSERT_EQ(bursts.size(), 3u);
    for (engine::ParticleSystem* burst : bursts)
        EXPECT_LT(burst->getPosition().distance(dialog->getStar(1)->getPosition()), 1.0f);

    ASSERT_NE(dialog->getNextLevelButton(), nullptr);
    td->tap(worldCentre(dialog->getNextLevelButton()));
    MapScene* map = runningLayer<MapScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMap()->getWalkTarget(), 5);
}

TEST_F(SelectModeDialogTest, TheLastPlaceHasNoNextLevel) {
    GameInfo::solve(29, 0);
    SelectModeDialog* dialog = open(29, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getNextLevelButton(), nullptr);
}

// A stand-in mini-game for slot 0, so the announcement has something to start.
class ProbeGame : public engine::Layer {
public:
    static constexpr int kTag = 4096;
    static engine::Scene* scene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        layer->setTag(kTag);
        scene->addChild(layer);
        return scene;
    }
    static std::string getName() { return "Probe"; }
    static std::string getIcon() { return "map/question.jpg"; }
};

TEST_F(SelectModeDialogTest, TheTenthPlaceAnnouncesItsMiniGameUntilPlayed) {
    GameInfo::solve(9, 0);
    setMiniGameFactory(0, &makeMiniGame<ProbeGame>);
    SelectModeDialog* dialog = open(9, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(dialog->getPlate()->getPositionY(), 720);
    ASSERT_NE(dialog->getMiniGameButton(), nullptr);
    bool named = false;
    for (engine::Node* child : dialog->getPlate()->getChildren())
        if (auto* label = dynamic_cast<engine::BitmapLabel*>(child))
            named |= label->getString() == "Congratulation!\nYou unlocked mini game\n\"Probe\"";
    EXPECT_TRUE(named);
    td->tap(worldCentre(dialog->getMiniGameButton()));
    EXPECT_TRUE(GameInfo::isMiniGamePlayed(0));
    EXPECT_TRUE(td->director()->hasPendingScene());

    // Once played, nothing is announced any more.
    td->step(60);
    SelectModeDialog* again = open(9, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getMiniGameButton(), nullptr);
    EXPECT_FLOAT_EQ(again->getPlate()->getPositionY(), 512);
    setMiniGameFactory(0, nullptr);
}

TEST_F(SelectModeDialogTest, PlayWaitsAtLeastOneSecondAndForEveryPicture) {
    GameInfo::solve(0, 0);  // the second stage is open too
    SelectModeDialog* dialog = open(0, -1);
    ASSERT_NE(dialog, nullptr);
    // Looked at after the level has replaced the map, which frees the picker.
    dialog->retain();
    struct Release {
        SelectModeDialog* dialog;
        ~Release() { dialog->release(); }
    } release{dialog};
    td->tap(worldCentre(dialog->getStageButton(0)));
    EXPECT_EQ(dialog->getLoadedCount(), 0);
    EXPECT_TRUE(dialog->getLoadingLayer()->isVisible());
    // A second choice while loading is ignored: the first one starts.
    ASSERT_TRUE(dialog->getStageButton(1)->isEnabled());
    td->tap(worldCentre(dialog->getStageButton(1)));
    ASSERT_TRUE(engine::TextureCache::getInstance()->waitForPendingLoads());
    td->step();
    EXPECT_EQ(dialog->getLoadedCount(), SelectModeDialog::kLevelImageCount);
    engine::Scene* picker = td->director()->getRunningScene();
    td->stepSeconds(0.9);
    EXPECT_EQ(td->director()->getRunningScene(), picker);
    td->stepSeconds(0.1);
    EXPECT_NE(td->director()->getRunningScene(), picker);
    GameScene* level = runningLayer<GameScene>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getStage(), 0) << "the stage chosen first";
    EXPECT_EQ(dialog->getLoadedCount(), SelectModeDialog::kLevelImageCount) << "loaded once";
}

// After "Play!" the picker waits for the pictures and its second; Close and Back still close it
// then, at once or later in that wait, and nothing starts.
TEST_F(SelectModeDialogTest, CloseAndBackStayLiveWhileLoading) {
    struct Case {
        bool byBack;
        double after;  // seconds after "Play!"
    } cases[] = {{false, 0}, {true, 0}, {false, 0.6}, {true, 0.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.byBack ? "Back" : "Close") << " at " << c.after);
        SelectModeDialog* dialog = open(0, -1);
        ASSERT_NE(dialog, nullptr);
        const engine::Scene* picker = td->director()->getRunningScene();
        td->tap(worldCentre(dialog->getStageButton(0)));
        ASSERT_TRUE(dialog->getLoadingLayer()->isVisible());
        td->stepSeconds(c.after);
        if (c.byBack)
            EXPECT_TRUE(td->back());
        else
            td->tap(worldCentre(dialog->getCloseButton()));
        td->stepSeconds(0.5);
        EXPECT_EQ(findFirst<SelectModeDialog>(cover), nullptr);
        // Loads finishing after the dialog has gone report to nobody.
        ASSERT_TRUE(engine::TextureCache::getInstance()->waitForPendingLoads());
        td->stepSeconds(1.0);
        EXPECT_FALSE(td->director()->hasPendingScene());
        EXPECT_EQ(td->director()->getRunningScene(), picker) << "no stage started";
    }
}

// Records the dismissals, as the level scene under a won round's picker hears them.
struct Dismissals : tw::DialogListener {
    void onDismiss(tw::TWBaseDialog*, int index) override { indices.push_back(index); }
    std::vector<int> indices;
};

TEST_F(SelectModeDialogTest, CloseOrBackAroundTheOneSecondStartDecidesAlone) {
    // The level starts 1 s after "Play!"; the close takes 0.15 s to shrink away. A way out just
    // before the start keeps the level from starting, one just after it is ignored.
    struct Case {
        bool byBack;
        double after;  // seconds after "Play!"
        bool levelStarts;
    } cases[] = {{false, 0.9, false}, {true, 0.9, false}, {false, 1.05, true}, {true, 1.05, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.byBack ? "Back" : "Close") << " at " << c.after);
        GameInfo::solve(0, 0);
        SelectModeDialog* dialog = open(0, 0);
        ASSERT_NE(dialog, nullptr);
        Dismissals heard;
        dialog->listener = &heard;
        td->tap(worldCentre(dialog->getStageButton(1)));
        ASSERT_TRUE(engine::TextureCache::getInstance()->waitForPendingLoads());
        td->stepSeconds(c.after);
        if (c.byBack)
            td->back();
        else
            td->tap(worldCentre(dialog->getCloseButton()));
        td->stepSeconds(1.5);
        engine::Scene* running = td->director()->getRunningScene();
        ASSERT_NE(running, nullptr);
        const bool level = !running->getChildren().empty() &&
                           dynamic_cast<GameScene*>(running->getChildren().front()) != nullptr;
        EXPECT_EQ(level, c.levelStarts);
        // The scene under a won round's picker leaves for the map when it hears 0: only when the
        // level did not start.
        EXPECT_EQ(heard.indices, c.levelStarts ? std::vector<int>{} : std::vector<int>{0});
    }
}

TEST_F(SelectModeDialogTest, ACloseDecidesOverNextLevelOrAMiniGameTappedWhileItShrinks) {
    // After a won round the level scene leaves for the map when it hears the close: a second
    // way out taken while the box shrinks away would make a second scene change.
    GameInfo::solve(9, 0);
    setMiniGameFactory(0, &makeMiniGame<ProbeGame>);
    for (bool byMiniGame : {false, true}) {
        SCOPED_TRACE(byMiniGame ? "mini-game" : "Next Level");
        SelectModeDialog* dialog = open(9, 0);
        ASSERT_NE(dialog, nullptr);
        const engine::Scene* picker = td->director()->getRunningScene();
        Dismissals heard;
        dialog->listener = &heard;
        Button* second = byMiniGame ? dialog->getMiniGameButton() : dialog->getNextLevelButton();
        ASSERT_NE(second, nullptr);
        td->tap(worldCentre(dialog->getCloseButton()));
        td->step(3);
        audio.clear();
        td->tap(worldCentre(second));
        EXPECT_EQ(effects("click"), 1) << "the late button still answers";
        td->stepSeconds(1.5);
        EXPECT_EQ(heard.indices, std::vector<int>{0});
        EXPECT_EQ(td->director()->getRunningScene(), picker)
            << "only the close's listener moves on";
        EXPECT_FALSE(GameInfo::isMiniGamePlayed(0));
    }
    setMiniGameFactory(0, nullptr);
}

TEST_F(SelectModeDialogTest, ATapOnALockedStageClicksAndSaysWhatOpensIt) {
    struct Case {
        std::vector<int> solved;  // stages of place 4
        int tapped;
        const char* message;
    } cases[] = {{{}, 1, "Solve stage 1 of Level 5 first"},
                 {{0}, 2, "Solve stage 2 of Level 5 first"},
                 {{0, 1}, 3, "Solve stage 3 of Level 5 first"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        GameInfo::resetProgress();
        for (int s : c.solved)
            GameInfo::solve(4, s);
        SelectModeDialog* dialog = open(4, -1);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isStageLocked(c.tapped));
        audio.clear();
        td->tap(worldCentre(dialog->getStageButton(c.tapped)));
        td->step();
        EXPECT_EQ(effects("click"), 1);
        ASSERT_NE(dialog->getToast(), nullptr);
        EXPECT_TRUE(dialog->getToast()->isVisible());
        EXPECT_EQ(dialog->getToast()->getLabel()->getString(), c.message);
        EXPECT_EQ(dialog->getLoadedCount(), -1) << "nothing starts";
        // The open stages still start.
        td->tap(worldCentre(dialog->getStageButton(0)));
        EXPECT_EQ(dialog->getLoadedCount(), 0);
        // The level's pictures decode on the loader threads: the stage must have started before
        // the next case, however long the decoding took.
        ASSERT_TRUE(engine::TextureCache::getInstance()->waitForPendingLoads());
        td->stepSeconds(1.0);
        GameScene* level = runningLayer<GameScene>();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getStage(), 0);
    }
}

// Taps on locked stages soon after one another: each is answered with its own stage, at once.
TEST_F(SelectModeDialogTest, EveryTapOnALockedStageIsAnsweredWithItsOwnStage) {
    SelectModeDialog* dialog = open(4, -1);
    ASSERT_NE(dialog, nullptr);
    struct Tap {
        int stage;
        const char* message;
    } taps[] = {{3, "Solve stage 3 of Level 5 first"},
                {1, "Solve stage 1 of Level 5 first"},
                {1, "Solve stage 1 of Level 5 first"},
                {2, "Solve stage 2 of Level 5 first"}};
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.stage);
        audio.clear();
        td->tap(worldCentre(dialog->getStageButton(tap.stage)));
        td->stepSeconds(0.3);
        EXPECT_EQ(effects("click"), 1);
        EXPECT_EQ(dialog->getToast()->getLabel()->getString(), tap.message);
        EXPECT_EQ(dialog->getToast()->getOpacity(), 255);
    }
    td->stepSeconds(2.2);
    EXPECT_FALSE(dialog->getToast()->isVisible()) << "the last answer has had its two seconds";
}

TEST_F(SelectModeDialogTest, TheFirstWayOutWinsOverALevelStillLoading) {
    GameInfo::solve(9, 0);
    setMiniGameFactory(0, &makeMiniGame<ProbeGame>);
    enum class Screen { Map, MiniGame, Level, Other };
    struct Case {
        bool byMiniGame;  // else "Next Level"
        double after;     // seconds after "Play!"; the level starts at 1 s
        Screen expected;
    } cases[] = {
        {false, 0.7, Screen::Map}, {true, 0.7, Screen::MiniGame}, {false, 1.2, Screen::Level}};
    for (const Case& c : cases) {
        SelectModeDialog* dialog = open(9, 0);
        ASSERT_NE(dialog, nullptr);
        td->tap(worldCentre(dialog->getStageButton(0)));
        ASSERT_TRUE(engine::TextureCache::getInstance()->waitForPendingLoads());
        td->stepSeconds(c.after);
        td->tap(
            worldCentre(c.byMiniGame ? dialog->getMiniGameButton() : dialog->getNextLevelButton()));
        td->stepSeconds(1.5);
        engine::Scene* running = td->director()->getRunningScene();
        ASSERT_NE(running, nullptr);
        engine::Node* top =
            running->getChildren().empty() ? nullptr : running->getChildren().front();
        Screen screen = Screen::Other;
        if (dynamic_cast<MapScene*>(top))
            screen = Screen::Map;
        else if (top && top->getTag() == ProbeGame::kTag)
            screen = Screen::MiniGame;
        else if (dynamic_cast<GameScene*>(top))
            screen = Screen::Level;
        EXPECT_EQ(int(screen), int(c.expected)) << c.byMiniGame << " after " << c.after;
        GameInfo::setMiniGamePlayed(0, false);
    }
    setMiniGameFactory(0, nullptr);
}

}  // namespace
