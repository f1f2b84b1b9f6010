// Start-up, background and foreground.
#include "app/AppDelegate.h"

#include <memory>
#include <string>
#include <vector>

#include "app/LogoScene.h"
#include "engine/base/RandomSeed.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/TextureCache.h"
#include "engine/services/UserDefaults.h"
#include "game/menu/MenuScene.h"
#include "minigames/BaseMiniGameScene.h"

using namespace engine;

namespace {

std::unique_ptr<AppDelegate>& delegateSlot() {
    static std::unique_ptr<AppDelegate> delegate;
    return delegate;
}

}  // namespace

AppDelegate* AppDelegate::getInstance() {
    return delegateSlot().get();
}

void AppDelegate::resetForTests() {
    delegateSlot().reset();
}

void AppDelegate::surfaceCreated(int width, int height) {
    Director* director = Director::getInstance();
    if (!delegateSlot()) {
        director->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        delegateSlot().reset(new AppDelegate());
        delegateSlot()->applicationDidFinishLaunching();
        return;
    }
    // A new context after a loss: everything on the GPU is made again; the scene stays.
    if (GLRenderer* renderer = GLRenderer::current())
        renderer->handleContextLost();
    else
        TextureCache::getInstance()->reloadAllTextures();
    director->getNotificationCenter()->postNotification(kComeToForeground);
}

bool AppDelegate::applicationDidFinishLaunching() {
    // Every random draw of the game, the mini-games and the brain-training collection comes from
    // this one generator.
    RandomSeed::seedAtStartUp();
    Director* director = Director::getInstance();
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);
    director->setAnimationInterval(1.0 / 60);

    std::vector<std::string> preload = {"menu/bg.png", "map/bg.jpg"};
    Scene* scene = Scene::create();
    if (auto* logo = TemplateLogoScene<MenuScene>::create(nullptr, preload, 0.0f, 0.75f))
        scene->addChild(logo);
    director->runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director* director = Director::getInstance();
    director->pause();
    AudioEngine::getInstance()->pauseBackgroundMusic();
    // The window minimised or the phone's activity paused: a run in progress stops here.
    director->getNotificationCenter()->postNotification(kComeToBackground);
}

void AppDelegate::applicationWillEnterForeground() {
    Director* director = Director::getInstance();
    director->resume();
    Scene* running = director->getRunningScene();
    const Node* top =
        running && !running->getChildren().empty() ? running->getChildren().back() : nullptr;
    // A mini-game looks after its own music.
    const bool miniGameOnTop = dynamic_cast<const BaseMiniGameScene*>(top) != nullptr;
    if (!miniGameOnTop && UserDefaults::getInstance()->getBoolForKey("KEY_MUSIC", true))
        AudioEngine::getInstance()->resumeBackgroundMusic();
    director->getNotificationCenter()->postNotification(kComeToForeground);
}
