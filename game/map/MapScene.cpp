// The map screen around the map layer: home button, Back key, full-screen ad and the stage picker.
#include "game/map/MapScene.h"

#include "engine/core/Director.h"
#include "engine/scene/Transition.h"
#include "external/TWKit/common/services/PlayServices.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/map/Map.h"
#include "game/menu/MenuScene.h"
#include "game/picker/SelectModeDialog.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

Scene* MapScene::scene(int index) {
    MapScene* layer = create(index);
    if (!layer)
        return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

Scene* MapScene::sceneWithMessage(const std::string& message, float delay) {
    MapScene* layer = create(-1);
    if (!layer)
        return nullptr;
    layer->showMessage(message, delay);
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

Scene* MapScene::sceneAfterMiniGame(const std::string& message) {
    return message.empty() ? scene(-1) : sceneWithMessage(message, 0.5f);
}

MapScene* MapScene::create(int index) {
    return createWith<MapScene>([&](MapScene* s) { return s->init(index); });
}

MapScene::~MapScene() = default;

bool MapScene::init(int index) {
    if (!Layer::init())
        return false;
    map = Map::create(this);
    if (!map)
        return false;
    map->autostart(index);
    addChild(map);

    homeButton =
        createButton("map/bt-home.png", "", this, Vec2(0, 1024), this, &MapScene::controlCallback);
    if (homeButton) {
        homeButton->setAdjustBackgroundImage(false);
        homeButton->setStandInTitle("Home");
        homeButton->setTitleAnchorPoint(Vec2(0.5f, 0.5f));
        homeButton->setAnchorPoint(Vec2(0, 1));
        homeButton->setPosition(0, 1024);
    }

    toast = Toast::create(Rect(), "common/toast.png");
    if (toast)
        addChild(toast, 1);

    setBackKeyEnabled(true);
    // During the walk to a new place the map ignores touches until its picker has closed; the
    // home button stays live, like the Back key, so the walk can always be left.
    Layer::setTouchEnabled(index < 0);
    map->setTouchEnabled(index < 0);
    return true;
}

void MapScene::onDismiss(tw::TWBaseDialog*, int) {}

void MapScene::openSelectModeDialog(int mapIndex, int levelNumber, bool byTap) {
    if (byTap)
        SoundPlayer::playClick();
    else
        SoundPlayer::playSwoosh();
    setTouchEnabled(false);
    if (SelectModeDialog* dialog = SelectModeDialog::create(this, mapIndex, levelNumber, -1))
        dialog->show(0.3f);
    else
        setTouchEnabled(true);
}

void MapScene::showMessage(const std::string& text, float delay) {
    if (!toast)
        return;
    if (delay > 0)
        toast->show(text.c_str(), delay);
    else
        toast->showReplacing(text.c_str());
}

void MapScene::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (map)
        map->setTouchEnabled(enabled);
    // Under the stage picker the home button is covered too: the picker passes on every touch
    // inside its full-screen box.
    if (homeButton)
        homeButton->setTouchEnabled(enabled);
}

void MapScene::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == homeButton)
        onBackKey();
}

void MapScene::onBackKey() {
    if (Scene* menu = MenuScene::scene())
        Director::getInstance()->replaceScene(TransitionFadeTR::create(0.5f, menu));
}

void MapScene::onEnter() {
    Layer::onEnter();
}

void MapScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    ShowFullScreenBanner();
}

void MapScene::onExitTransitionDidStart() {
    // The walk belongs to the map on the screen: a leaving map takes no more steps.
    if (map)
        map->stopWalk();
    SoundPlayer::playSwoosh();
    Layer::onExitTransitionDidStart();
}
