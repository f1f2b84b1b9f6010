// The level picture's building, item pool and tap judging.
#include "game/level/GameView.h"

#include <cmath>
#include <cstdlib>

#include "config/BuildConfig.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/effects/LevelEffects.h"
#include "external/TWKit/common/effects/ParticleFactory.h"
#include "game/level/GameScene.h"
#include "game/level/HintMarker.h"
#include "game/level/LevelData.h"
#include "game/progress/GameInfo.h"
#include "game/progress/SoundPlayer.h"

using engine::Vec2;

namespace {

// Where the scene's menu and hint buttons lie, in screen design coordinates.
constexpr float kButtonStripTop = 85.0f;
constexpr float kMenuButtonRight = 100.0f;
constexpr float kHintButtonLeft = 500.0f;
constexpr size_t kExpectedTexts = 50;

// Every picture from init to destruction, to see whether a level's textures are still in use.
std::vector<const GameView*>& liveViews() {
    static std::vector<const GameView*> views;
    return views;
}

engine::Sprite* addPicture(engine::Node* parent, const std::string& path, int z) {
    engine::Sprite* sprite = engine::Sprite::create(path);
    if (!sprite) {
        // The items still need a parent; a blank sprite keeps the level playable.
        ENGINE_LOG_ERROR("GameView: picture %s is missing", path.c_str());
        sprite = engine::Sprite::create();
        sprite->setContentSize({kLevelPictureWidth, kLevelPictureHeight});
    }
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

GameView* GameView::create(GameScene* scene, int levelNumber, bool touchEnabled) {
    return engine::createWith<GameView>(
        [&](GameView* view) { return view->init(scene, levelNumber, touchEnabled); });
}

GameView::~GameView() {
    std::erase(liveViews(), this);
}

bool GameView::init(GameScene* owner, int level, bool touchEnabled) {
    if (!PinchZoomLayer::init())
        return false;
    scene = owner;
    levelNumber = level;
    liveViews().push_back(this);
    setAnchorPoint({0, 0});
    engine::Node::setPosition(Vec2(0, 0));
    setContentSize({kLevelPictureWidth, kLevelPictureHeight});

    background = addPicture(this, levelBackgroundPath(level), 0);
    foreground = addPicture(this, levelForegroundPath(level), kForegroundZ);
    locker = engine::Sprite::create("game/locker.png");
    if (!locker) {
        // Without the overlay the lock still works: it only shows nothing.
        locker = engine::Sprite::create();
        locker->setContentSize({kLevelPictureWidth, kLevelPictureHeight});
    }
    locker->setAnchorPoint({0, 0});
    locker->setPosition(0, 0);
    locker->setOpacity(0);
    addChild(locker, kLockerZ);
    pool.clear();

    const std::vector<std::string> texts = readLevelTexts(level);
    if (texts.size() != kExpectedTexts) {
        ENGINE_LOG_WARN("GameView: level %d has %zu descriptions", level, texts.size());
        if (auto* label = engine::BitmapLabel::create("BAD TEXTS!", "fonts/korinna-46.fnt")) {
            label->setColor({255, 0, 0});
            label->setPosition(300, 512);
            addChild(label, kLockerZ);
        }
    }
    items = placeHiddenItems(this, level, texts, background, foreground);
    pool = items;

    tw::addEffects(level, background, foreground);

    if (touchEnabled) {
        setTouchEnabled(true);
        setTouchPriority(kPinchPriority);
    }
    setMinScale(kMinZoom);
    setMaxScale(kMaxZoom);
    setScale(kMinZoom);
    enabled = true;
    wrongTaps = kNoSeries;
    return true;
}

HiddenItem* GameView::popRandomItem() {
    if (pool.empty())
        return nullptr;
    size_t index = 0;
    if (!TEST_MODE) {
        const double u = double(lrand48()) / 2147483648.0;
        index = std::min(size_t(u * double(pool.size())), pool.size() - 1);
    }
    HiddenItem* item = pool[index];
    pool.erase(pool.begin() + std::ptrdiff_t(index));
    return item;
}

bool GameView::isSearched(HiddenItem* item) {
    return scene && item && scene->isSearched(item->getTag());
}

void GameView::onItemTouch(HiddenItem* item) {
    if (!touchedItem && isSearched(item))
        touchedItem = item;
}

bool GameView::isLocked() const {
    return locker->getOpacity() != 0;
}

void GameView::hint(int id) {
    showHint(id, Vec2(0, 0));
}

void GameView::showHint(int id, const Vec2& target) {
    engine::Node* item = foreground->getChildByTag(id);
    if (!item)
        item = background->getChildByTag(id);
    if (item) {
        if (auto* circle = tw::ParticleFactory::makeCircle(this, item->getPosition(), true))
            circle->setStartColor({80 / 255.0f, 120 / 255.0f, 1.0f, 70 / 255.0f});
        // The burst is quick; the ring stays long enough to be seen, above the foreground.
        if (engine::Node* old = getChildByTag(HintMarker::kTag))
            old->removeFromParent();
        if (HintMarker* marker = HintMarker::create(dynamic_cast<HiddenItem*>(item)))
            addChild(marker, kForegroundZ);
    }
    runAction(engine::MoveTo::create(0.2f, target));
    runAction(engine::ScaleTo::create(0.2f, getMinScale()));
}

void GameView::releaseTextures() {
    // Removing them under a living picture would leave its textures out of the cache, so a lost
    // graphics context would never bring them back.
    for (const GameView* other : liveViews()) {
        if (other != this && other != partner() && other->levelNumber == levelNumber)
            return;
    }
    auto* cache = engine::TextureCache::getInstance();
    auto release = [cache](engine::Texture2D* texture) {
        if (texture)
            cache->removeTexture(texture);
    };
    release(background->getTexture());
    release(foreground->getTexture());
    for (HiddenItem* item : items)
        release(item->getTexture());
}

void GameView::onEnter() {
    PinchZoomLayer::onEnter();
    if (!judgeRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(
            &judge, kTapPriority, false);
        judgeRegistered = true;
    }
}

void GameView::onExit() {
    if (judgeRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(&judge);
        judgeRegistered = false;
    }
    PinchZoomLayer::onExit();
    releaseTextures();
}

bool GameView::tapBegan(engine::Touch* touch) {
    if (!admitTouch(touch))
        return false;
    if (!enabled || getNumberOfRunningActions() > 0)
        return false;
    const Vec2 at = touch->getLocation();
    if (at.y < kButtonStripTop && (at.x < kMenuButtonRight || at.x > kHintButtonLeft))
        return false;
    touchedItem = nullptr;
    dragDistance = 0;
    return !isLocked();
}

void GameView::tapMoved(engine::Touch* touch) {
    const Vec2 step = touch->getLocation() - touch->getPreviousLocation();
    dragDistance += std::sqrt(step.x * step.x + step.y * step.y);
}

void GameView::tapEnded(engine::Touch* touch) {
    // A touch that began before a dialog covered the picture is not judged when it ends.
    if (!enabled) {
        touchedItem = nullptr;
        return;
    }
    if (touchedItem) {
        HiddenItem* item = touchedItem;
        touchedItem = nullptr;
        if (isSearched(item))
            found(item);
        return;
    }
    if (dragDistance >= kDragDistance)
        return;
    // A second tap on an object just found is a tap on a right object, not a wrong one.
    for (const HiddenItem* item : items) {
        if (item->isVanishing() && item->coversAtRest(touch->getLocation()))
            return;
    }
    wrongTap(convertToNodeSpace(touch->getLocation()));
}

void GameView::found(HiddenItem* item) {
    wrongTaps = kNoSeries;
    // Item positions are in their layer's space, which lies on the view's origin.
    tw::ParticleFactory::makeCircle(this, item->getPosition(), true);
    tw::ParticleFactory::makeMagic(this, item->getPosition(), true);
    SoundPlayer::playGoodTouch();
    // The scene may refill the slot at once; keep the item alive through its animation.
    const engine::RefPtr<HiddenItem> keep(item);
    if (scene)
        scene->nextSearch(item->getTag());
    item->animateHide();
    onFound(item);
}

void GameView::wrongTap(const Vec2& location) {
    tw::ParticleFactory::makeFail(this, location, true);
    SoundPlayer::playFailTouch();
    const engine::TimeStamp now = engine::Clock::current().now();
    if (wrongTaps == kNoSeries) {
        wrongTaps = 0;
        firstWrongTapTime = now;
    }
    wrongTaps += 1;
    if (wrongTaps < kWrongTapsToLock)
        return;
    wrongTaps = kNoSeries;
    if (now.secondsSince(firstWrongTapTime) < kLockWindowSeconds) {
        lockInput();
        onInputLocked();
    }
}

void GameView::lockInput() {
    locker->stopAllActions();
    locker->runAction(engine::Sequence::create({engine::FadeTo::create(0.1f, 255),
                                                engine::DelayTime::create(1.5f),
                                                engine::FadeTo::create(0.1f, 0)}));
}
