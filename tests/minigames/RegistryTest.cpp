// The registry's slots and the base scene every mini-game stands on: design resolution
// switching, the main music paused while playing, Back to the map, and a fresh deal on every
// visit from the map.
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "game/map/Map.h"
#include "game/map/MapScene.h"
#include "game/map/MiniGameButton.h"
#include "game/progress/GameInfo.h"
#include "minigames/BaseMiniGameScene.h"
#include "minigames/MiniGame.h"
#include "minigames/jigsaw/Board.h"
#include "minigames/jigsaw/GameScene.h"
#include "minigames/puzzle4096/Board.h"
#include "minigames/puzzle4096/Cell.h"
#include "minigames/puzzle4096/GameScene.h"
#include "minigames/trueorfalse/GameScene.h"
#include "tests/minigames/MiniGameTestSupport.h"

using engine::RecordingAudioBackend;

TEST_F(MiniGameTest, RegistryHandsOutTheThreeMiniGamesBySlot) {
    struct Case {
        int slot;
        const char* name;
        const char* icon;
    };
    const Case cases[] = {
        {0, "4096 Puzzle", "minigames/puzzle4096/icon.png"},
        {1, "True or False?", "minigames/trueorfalse/icon.png"},
        {2, "Jigsaw", "minigames/jigsaw/icon.png"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<IMiniGame> game(getMiniGame(c.slot));
        ASSERT_NE(game, nullptr) << c.slot;
        EXPECT_EQ(game->getName(), c.name);
        EXPECT_EQ(game->getIcon(), c.icon);
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(game->getIcon()));
        engine::Scene* scene = game->scene();
        ASSERT_NE(scene, nullptr) << c.name;
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        EXPECT_NE(dynamic_cast<BaseMiniGameScene*>(scene->getChildren().front()), nullptr);
    }
    for (int slot : {-1, 3, 100})
        EXPECT_EQ(getMiniGame(slot), nullptr) << slot;
}

TEST_F(MiniGameTest, DesignResolutionIsTheMiniGamesWhileShownAndTheMapsAgainOnBack) {
    engine::Director* director = td->director();
    engine::AudioEngine::getInstance()->playBackgroundMusic("sounds/bg.mp3", true);
    auto* layer = show<puzzle4096::GameScene>(puzzle4096::GameScene::scene());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(director->getDesignResolutionSize().width, 800);
    EXPECT_EQ(director->getDesignResolutionSize().height, 1280);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_EQ(calls(RecordingAudioBackend::Kind::PauseMusic), 1);

    audio.clear();
    ASSERT_TRUE(td->back());
    EXPECT_EQ(calls(RecordingAudioBackend::Kind::ResumeMusic), 1);
    td->step(2);
    // Under the fade to the map the layer already lies shrunk onto the main design space.
    EXPECT_EQ(director->getDesignResolutionSize().width, 600);
    EXPECT_EQ(director->getDesignResolutionSize().height, 1024);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.8f);
    EXPECT_EQ(effects("swoosh"), 1);
    td->stepSeconds(1.0);
    EXPECT_NE(runningLayer<MapScene>(), nullptr);
}

TEST_F(MiniGameTest, BackWithMusicSwitchedOffLeavesTheMusicPaused) {
    engine::UserDefaults::getInstance()->setBoolForKey("KEY_MUSIC", false);
    ASSERT_NE(show<puzzle4096::GameScene>(puzzle4096::GameScene::scene()), nullptr);
    audio.clear();
    ASSERT_TRUE(td->back());
    td->stepSeconds(1.0);
    EXPECT_EQ(calls(RecordingAudioBackend::Kind::ResumeMusic), 0);
    EXPECT_NE(runningLayer<MapScene>(), nullptr);
}

namespace {

class PlainLayer : public BaseMiniGameScene {
public:
    bool init() override { return BaseMiniGameScene::init(false); }
};

}  // namespace

TEST_F(MiniGameTest, ALayerWithoutScalingNeverTouchesTheDesignResolution) {
    auto* layer = engine::createWith<PlainLayer>([](PlainLayer* l) { return l->init(); });
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    td->run(scene);
    td->step();
    EXPECT_EQ(td->director()->getDesignResolutionSize().width, 600);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
    ASSERT_TRUE(td->back());
    td->step(2);
    EXPECT_EQ(td->director()->getDesignResolutionSize().height, 1024);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
}

namespace {

// What a visit to the mini-game in `slot` deals the player, once it is on show: the first two
// tiles of the 4096 puzzle, the first statement of True or False, the jigsaw's picture and cut.
std::string dealOf(int slot, engine::Node* layer, testing_support::TestDirector& td) {
    std::string deal;
    if (auto* tiles = dynamic_cast<puzzle4096::GameScene*>(layer)) {
        for (const puzzle4096::Cell* cell : tiles->getBoard()->getCells())
            deal += std::to_string(cell->position.x) + "," + std::to_string(cell->position.y) +
                    "=" + std::to_string(cell->getValue()) + " ";
    } else if (auto* quiz = dynamic_cast<trueorfalse::GameScene*>(layer)) {
        deal = std::to_string(quiz->getFact().id);
    } else if (auto* jigsaw = dynamic_cast<jigsaw::GameScene*>(layer)) {
        for (int frame = 0; frame < 600 && !jigsaw->isStarted(); ++frame) {
            engine::TextureCache::getInstance()->waitForPendingLoads();
            td.step();
        }
        deal = "level " + std::to_string(jigsaw->getLevel());
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 6; ++r)
                deal += " " + jigsaw->getBoard()->getCode(c, r);
    }
    EXPECT_FALSE(deal.empty()) << "slot " << slot;
    return deal;
}

}  // namespace

// The map shuffles its level order with a fixed seed each time it is built; what it leaves in
// the generator must not make every visit from the map deal the same game.
TEST_F(MiniGameTest, EachVisitFromTheMapDealsAFreshGame) {
    GameInfo::resetProgress();
    for (int k = 0; k < 30; ++k)
        GameInfo::solve(k, 0);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        std::string deals[2];
        for (std::string& deal : deals) {
            td->run(MapScene::scene(-1));
            td->step();
            auto* map = runningLayer<MapScene>();
            ASSERT_NE(map, nullptr);
            MiniGameButton* button = map->getMap()->getMiniGameButton(slot);
            ASSERT_FALSE(button->isLocked());
            map->getMap()->focusTo(worldCentre(button));
            td->tap(worldCentre(button));
            td->stepSeconds(1.0);
            engine::Scene* running = td->director()->getRunningScene();
            ASSERT_TRUE(running && !running->getChildren().empty());
            deal = dealOf(slot, running->getChildren().front(), *td);
        }
        EXPECT_NE(deals[0], deals[1]);
    }
}
