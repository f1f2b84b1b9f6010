// Forwarding to the application delegate.
#include "app/DesktopEntry.h"

#include "app/AppDelegate.h"
#include "app/StartScreens.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/progress/GameInfo.h"

void ironmeadowSurfaceCreated(int width, int height) {
    AppDelegate::surfaceCreated(width, height);
}

bool ironmeadowSurfaceCreatedAt(int width, int height, const std::string& screen) {
    const bool first = AppDelegate::getInstance() == nullptr;
    AppDelegate::surfaceCreated(width, height);
    if (!first)
        return true;
    // What the title menu does each time it is built: the sound effects copied where they are
    // played from, and the progress read.
    GameInfo::init();
    // The logo has just been put up; the screen takes its place before the first frame, made
    // while the main game's design space is in force, as when the map opens it.
    return ironmeadowOpenScreen(screen);
}

bool ironmeadowOpenScreen(const std::string& screen) {
    const std::vector<StartScreen> screens = startScreens();
    const StartScreen* found = findStartScreen(screens, screen);
    engine::Scene* scene = found ? found->makeScene() : nullptr;
    if (!scene) {
        ENGINE_LOG_ERROR("start: there is no screen \"%s\" to open", screen.c_str());
        return false;
    }
    engine::Director::getInstance()->replaceScene(scene);
    return true;
}

void ironmeadowRelaunch() {
    if (AppDelegate* delegate = AppDelegate::getInstance())
        delegate->applicationDidFinishLaunching();
}

void ironmeadowEnteredBackground() {
    if (AppDelegate* delegate = AppDelegate::getInstance())
        delegate->applicationDidEnterBackground();
}

void ironmeadowEnteringForeground() {
    if (AppDelegate* delegate = AppDelegate::getInstance())
        delegate->applicationWillEnterForeground();
}
