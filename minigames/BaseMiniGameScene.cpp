// Design-resolution switching, music pause and the way back to the map for mini-games.
#include "minigames/BaseMiniGameScene.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Transition.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefaults.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace {

// Runs a mini-game's layer at 800 x 1280 while both transitions stay in the main game's 600 x
// 1024. With scaleOnTransition set, the layer starts shrunk, grows to full scale once the entering
// transition finishes, and shrinks again as the leaving one starts; the last two steps also switch
// the design resolution. leaveForMap() gets the map from the function kept in homeScene.
constexpr float kMainWidth = 600;
constexpr float kMainHeight = 1024;

BaseMiniGameScene::HomeScene homeScene = nullptr;

}  // namespace

BaseMiniGameScene::~BaseMiniGameScene() = default;

bool BaseMiniGameScene::init(bool scaleOnTransitionFlag) {
    if (!Layer::init())
        return false;
    scaleOnTransition = scaleOnTransitionFlag;
    if (scaleOnTransition)
        shrinkOntoMainDesign();
    setAnchorPoint(Vec2(0, 0));
    setPosition(0, 0);
    ignoreAnchorPointForPosition(false);
    setBackKeyEnabled(true);
    return true;
}

// The factors are 600 / 800 = 0.75 across and 1024 / 1280 = 0.8 down, so the layer fills the main
// design exactly but is squeezed a little more in width.
void BaseMiniGameScene::shrinkOntoMainDesign() {
    setScaleX(kMainWidth / kWidth);
    setScaleY(kMainHeight / kHeight);
}

void BaseMiniGameScene::onDismiss(tw::TWBaseDialog*, int) {}

void BaseMiniGameScene::onEnter() {
    Layer::onEnter();
    AudioEngine::getInstance()->pauseBackgroundMusic();
}

void BaseMiniGameScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (scaleOnTransition) {
        setScaleX(1.0f);
        setScaleY(1.0f);
        Director::getInstance()->setDesignResolutionSize(kWidth, kHeight);
    }
}

void BaseMiniGameScene::onExit() {
    Layer::onExit();
}

void BaseMiniGameScene::onExitTransitionDidStart() {
    SoundPlayer::playSwoosh();
    Layer::onExitTransitionDidStart();
    if (scaleOnTransition) {
        shrinkOntoMainDesign();
        Director::getInstance()->setDesignResolutionSize(kMainWidth, kMainHeight);
    }
}

void BaseMiniGameScene::onBackKey() {
    leaveForMap();
}

void BaseMiniGameScene::setHomeScene(HomeScene home) {
    homeScene = home;
}

void BaseMiniGameScene::leaveForMap(const std::string& message) {
    // The music resumes before the map is looked for, so it plays again even when no map is
    // installed and the mini-game stays.
    if (UserDefaults::getInstance()->getBoolForKey("KEY_MUSIC", true))
        AudioEngine::getInstance()->resumeBackgroundMusic();
    if (!homeScene) {
        ENGINE_LOG_ERROR("BaseMiniGameScene: no map to leave for");
        return;
    }
    // A null map leaves the current scene running.
    if (Scene* map = homeScene(message))
        Director::getInstance()->replaceScene(TransitionFadeTR::create(0.5f, map));
}
