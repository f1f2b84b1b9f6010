// The title screen and its base.
#include "game/menu/MenuScene.h"

#include <cstdlib>

#include "config/BuildConfig.h"
#include "config/Variant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefaults.h"
#include "external/TWKit/common/host/TWServerHelper.h"
#include "external/TWKit/common/services/PlayServices.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "game/checker/TestScene.h"
#include "game/map/MapScene.h"
#include "game/menu/CornerMenu.h"
#include "game/progress/GameInfo.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;
using tw::TWServerHelper;

namespace {

// Measured from the bottom of the 1024-high screen.
constexpr Vec2 kFires[3] = {{107, 389}, {125, 325}, {48, 354}};

// lrand48() gives 0 to 2^31 - 1, so dividing by 2^31 gives a fraction from 0 to 1; a draw of 2^30
// gives 0.5. The cast to float can round the very largest draws up to 1 itself.
float randomFraction() {
    return static_cast<float>(lrand48()) / 2147483648.0f;
}

}  // namespace

Scene* BaseMenuScene::scene() {
    BaseMenuScene* layer = create();
    if (!layer)
        return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

BaseMenuScene* BaseMenuScene::create() {
    return createWith<BaseMenuScene>([](BaseMenuScene* s) { return s->init(); });
}

BaseMenuScene::~BaseMenuScene() = default;

bool BaseMenuScene::init() {
    if (!Layer::init())
        return false;
    setBackKeyEnabled(true);
    return true;
}

void BaseMenuScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // False unless a subclass switches it on, as MenuScene::init() does. The host gets the shelf's
    // opening state and the news that the menu is open before it is told to show the shelf.
    if (useShelf) {
        TWServerHelper::setShelfOpenOnStart(shelfOpenOnStart);
        TWServerHelper::setMenuSceneOpened(true);
        TWServerHelper::showShelf();
    }
}

// One departure can come through here twice, from onExitTransitionDidStart() and from onExit(), so
// the host calls must bear repeating.
void BaseMenuScene::withdrawShelf() {
    if (useShelf) {
        TWServerHelper::setMenuSceneOpened(false);
        TWServerHelper::hideShelf();
    }
}

void BaseMenuScene::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    withdrawShelf();
}

void BaseMenuScene::onExit() {
    Layer::onExit();
    withdrawShelf();
}

void BaseMenuScene::onBackKey() {
    TWServerHelper::exitGame();
}

// Static methods are not virtual: the inherited scene() would call BaseMenuScene::create() and
// show a bare base layer, hence the same steps again here.
Scene* MenuScene::scene() {
    MenuScene* layer = create();
    if (!layer)
        return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

MenuScene* MenuScene::create() {
    return createWith<MenuScene>([](MenuScene* s) { return s->init(); });
}

bool MenuScene::init() {
    if (!BaseMenuScene::init())
        return false;
    useShelf = true;
    GameInfo::init();

    // Added first, so that the corner, the buttons and the fires stand over it.
    if (Sprite* picture = Sprite::create(VARIANT.titlePicture)) {
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(0, 0);
        addChild(picture);
    }
    corner = ActiveCorner::create(this);
    if (corner)
        addChild(corner);

    playButton = createButton("menu/play.png", "", "fonts/korinna-46.fnt", this, Vec2(335, 540),
                              Color3B{255, 255, 255}, 1.0f, this, &MenuScene::controlCallback);
    if (playButton)
        playButton->setStandInTitle("Play");
    // Outside test mode `testButton` stays null, which controlCallback() checks before comparing
    // the sender.
    if (TEST_MODE)
        testButton = createButton("menu/test.png", "", "fonts/korinna-46.fnt", this, Vec2(60, 964),
                                  Color3B{255, 255, 255}, 1.0f, this, &MenuScene::controlCallback);
    if (testButton)
        testButton->setStandInTitle("Test");

    if (VARIANT.titleFires) {
        for (const Vec2& place : kFires) {
            Sprite* fire = Sprite::create("menu/fire.png");
            if (!fire)
                continue;
            fire->setPosition(place);
            // Each fire draws its own two times of 0.3 to 0.4 s, a cycle of 0.6 to 0.8 s, so the
            // three drift out of step instead of blinking together.
            const float out = 0.3f + 0.1f * randomFraction();
            const float in = 0.3f + 0.1f * randomFraction();
            fire->runAction(RepeatForever::create(
                Sequence::create({FadeOut::create(out), FadeIn::create(in)})));
            addChild(fire);
        }
    }

    setBackKeyEnabled(true);
    // This is the override below, which also switches the play button and the corner; it therefore
    // comes after both are created.
    setTouchEnabled(true);
    setTouchMode(TouchMode::OneByOne);
    return true;
}

void MenuScene::onEnter() {
    BaseMenuScene::onEnter();
    // Read on entering, ahead of the swoosh with which the corner may unfold after the transition.
    // Without a stored choice the sound is on.
    SoundPlayer::enabled = UserDefaults::getInstance()->getBoolForKey("KEY_SOUND", true);
}

void MenuScene::onEnterTransitionDidFinish() {
    BaseMenuScene::onEnterTransitionDidFinish();
    AudioEngine* audio = AudioEngine::getInstance();
    // Music that is already running plays on instead of starting over; without a stored choice it
    // counts as wanted.
    if (!audio->isBackgroundMusicPlaying() &&
        UserDefaults::getInstance()->getBoolForKey("KEY_MUSIC", true))
        audio->playBackgroundMusic("sounds/bg.mp3", true);
    ShowBanner();
}

void MenuScene::onExitTransitionDidStart() {
    SoundPlayer::playSwoosh();
    BaseMenuScene::onExitTransitionDidStart();
    // The counterpart of ShowBanner(): the banner stands from the end of the transition in to the
    // start of the one out.
    HideBanner();
}

void MenuScene::onExit() {
    // The layer withdraws its touch registration on leaving the stage.
    BaseMenuScene::onExit();
}

// The band spans the whole width, as x is not looked at, and both limits are outside it: y = 200
// is refused, y = 201 presses play. The corner begins at 1024 - 228 = 796, clear of the band. The
// press takes the button's own path through controlCallback(), so the check for a pending scene
// covers it too.
bool MenuScene::onTouchBegan(Touch* touch) {
    const float y = touch->getLocation().y;
    if (y <= kPlayBandBottom || y >= kPlayBandTop || !playButton)
        return false;
    controlCallback(playButton, 0);
    playButton->setHighlighted(true);
    return true;
}

// The buttons are switched along with the layer. Calls may come before they exist or when one
// could not be built, hence the null checks.
void MenuScene::setTouchEnabled(bool enabled) {
    if (playButton)
        playButton->setTouchEnabled(enabled);
    // The help text lies over the corner: a tap on it must not reach the buttons beneath.
    if (corner)
        corner->setButtonsTouchEnabled(enabled);
    BaseMenuScene::setTouchEnabled(enabled);
}

void MenuScene::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    // A second press while the first change is pending would stack a second map.
    if (Director::getInstance()->hasPendingScene())
        return;
    Scene* next = nullptr;
    if (sender == playButton)
        next = MapScene::scene(-1);
    else if (testButton && sender == testButton)
        next = TestScene::scene();
    // If the next scene could not be built, the title screen simply stays.
    if (next)
        Director::getInstance()->replaceScene(TransitionFadeBL::create(0.5f, next));
}

void MenuScene::onBackKey() {
    // Written out before the director ends, so that changed settings are stored when the
    // application closes.
    UserDefaults::getInstance()->flush();
    Director::getInstance()->end();
}

// Reached through the listener that the corner sets on its dialogs; whichever button closed the
// dialog, the title screen takes touches again.
void MenuScene::onDismiss(tw::TWBaseDialog*, int) {
    setTouchEnabled(true);
}
