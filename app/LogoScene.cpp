// The logo scenes.
#include "app/LogoScene.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"

using namespace engine;

namespace {

// Lays out the logo artwork, starts the picture loads and hands over to the next scene. init
// starts two actions: one fades the label in, the other calls loadTextures and, later, callback.
// Each finished or missing picture is counted in loadImageCallBack, and both paths meet in
// leaveIfReady, which compares loadedCount with imageCount before calling the subclass's
// showMenuScene. The alive flag is shared with pending loads, so the logo can be destroyed before
// they finish.
constexpr const char* kOrientationChanged = "event_orientation_changed";

}  // namespace

BaseLogoScene::~BaseLogoScene() {
    *alive = false;
    // A logo destroyed when there is no director skips the removal. Otherwise this drops the
    // observer whose lambda captured this, also when init failed after registering it.
    if (Director* director = Director::peekInstance())
        director->getNotificationCenter()->removeAllObservers(this);
}

bool BaseLogoScene::init(Scene* next, std::vector<std::string>& images, float delay, float scale) {
    if (!ColorLayer::initWithColor(Color4B{255, 255, 255, 255}))
        return false;
    nextScene = next;
    // Copied because the loads start half a second later, when the caller's vector may be gone.
    preloadImages = images;

    Director::getInstance()->getNotificationCenter()->addObserver(
        this, [this](Ref* object) { onOrientationChange(object); }, kOrientationChanged);

    labelSprite = Sprite::create("logo/label.png");
    studiosSprite = Sprite::create("logo/studios.png");
    bottomSprite = Sprite::create("logo/bottom.png");
    // Missing artwork leaves blank sprites, so the hand-over still runs.
    if (!labelSprite)
        labelSprite = Sprite::create();
    if (!studiosSprite)
        studiosSprite = Sprite::create();
    if (!bottomSprite)
        bottomSprite = Sprite::create();
    if (!labelSprite || !studiosSprite || !bottomSprite)
        return false;

    onOrientationChange(nullptr);

    labelSprite->setOpacity(0);
    loadedCount = 0;
    imageCount = static_cast<int>(preloadImages.size());
    animationDone = false;

    // The loads start at 0.5 s and the slide ends at 1.0 s, so a delay of 1.5 brings callback at
    // about 2.5 s and a delay of 0 at about 1.0 s. The target (87, 1) is in the label's
    // coordinates, as the mark becomes its child below.
    studiosSprite->runAction(Sequence::create({
        DelayTime::create(0.5f),
        CallFunc::create([this] { loadTextures(); }),
        EaseExponentialOut::create(MoveTo::create(0.5f, Vec2(87, 1))),
        DelayTime::create(delay),
        CallFunc::create([this] { callback(); }),
    }));
    labelSprite->runAction(FadeIn::create(0.5f));

    addChild(labelSprite);
    labelSprite->addChild(studiosSprite);
    labelSprite->setScale(scale);
    addChild(bottomSprite);
    return true;
}

void BaseLogoScene::onOrientationChange(Ref*) {
    Director* director = Director::getInstance();
    const Size win = director->getWinSize();
    const bool landscape = win.width > win.height;
    setContentSize(director->getDesignResolutionSize());
    labelSprite->setPosition(win.width * 0.5f, win.height * (landscape ? 0.64f : 0.54f));
    // Undo the stretch of the exact-fit policy.
    labelSprite->setScaleX(director->getScaleY() / director->getScaleX());
    studiosSprite->setAnchorPoint(Vec2(0, 0));
    studiosSprite->setPosition(win.width, 1);
    bottomSprite->setPosition(win.width * 0.5f, 0);
    bottomSprite->setAnchorPoint(landscape ? Vec2(0.5f, 0.2f) : Vec2(0.5f, 0));
}

void BaseLogoScene::loadTextures() {
    // Each completion holds its own share of the flag, so reading it stays valid after the logo is
    // destroyed; the destructor has set it to false by then.
    std::shared_ptr<bool> token = alive;
    for (const std::string& image : preloadImages) {
        // A missing preload counts at once; one that cannot be decoded is reported by the cache
        // with nothing. Neither keeps the logo up.
        if (!FileUtils::getInstance()->isFileExist(image)) {
            ENGINE_LOG_ERROR("logo preload %s is missing", image.c_str());
            loadImageCallBack(nullptr);
            continue;
        }
        TextureCache::getInstance()->addImageAsync(image, [this, token](Texture2D* texture) {
            if (*token)
                loadImageCallBack(texture);
        });
    }
}

void BaseLogoScene::loadImageCallBack(Ref*) {
    ++loadedCount;
    // With two pictures and the second one late, callback first finds 1 of 2 and stays; this test
    // then sees 2 of 2 and leaves. If both come early, animationDone is still false and the end of
    // the animation leaves instead.
    if (loadedCount == imageCount && animationDone)
        callback();
}

void BaseLogoScene::callback() {
    animationDone = true;
    leaveIfReady();
}

void BaseLogoScene::leaveIfReady() {
    // An empty preload list gives 0 of 0, so the logo leaves as soon as the animation ends. The
    // left flag keeps a further callback from replacing the scene twice.
    if (left || loadedCount != imageCount)
        return;
    left = true;
    Director::getInstance()->getNotificationCenter()->removeObserver(this, kOrientationChanged);
    showMenuScene();
}

LogoScene* LogoScene::create(Scene* next, std::vector<std::string>& images, float delay,
                             float scale) {
    return createWith<LogoScene>([&](LogoScene* s) { return s->init(next, images, delay, scale); });
}

Scene* LogoScene::scene(Scene* next, std::vector<std::string>& images) {
    return scene(next, images, 1.5f, 1.0f);
}

Scene* LogoScene::scene(Scene* next, std::vector<std::string>& images, float delay) {
    return scene(next, images, delay, 1.0f);
}

Scene* LogoScene::scene(Scene* next, std::vector<std::string>& images, float delay, float scale) {
    LogoScene* layer = create(next, images, delay, scale);
    if (!layer)
        return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

void LogoScene::showMenuScene() {
    if (!nextScene)
        return;
    Director::getInstance()->replaceScene(TransitionFadeBL::create(0.5f, nextScene.get()));
    nextScene = nullptr;
}
