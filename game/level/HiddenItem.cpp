// Hidden objects: placement from the item table, the touch rules and the found animation.
#include "game/level/HiddenItem.h"

#include <algorithm>
#include <climits>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"
#include "game/level/LevelData.h"

using engine::Vec2;

// Builds the tappable objects of a level picture from its item table and turns touches on them
// into reports to the listener. placeHiddenItems creates and parents the items, then moves their
// drawing onto one shared texture. An item takes touches from onEnter to onExit; one that begins
// on it and ends without drifting reaches onItemTouch. After a find the picture calls animateHide,
// which ends the touch handling for good.
HiddenItem* HiddenItem::create(HiddenItemListener* view, const std::string& imagePath,
                               const std::string& text, float x, float y) {
    return engine::createWith<HiddenItem>(
        [&](HiddenItem* item) { return item->init(view, imagePath, text, x, y); });
}

bool HiddenItem::init(HiddenItemListener* view, const std::string& imagePath,
                      const std::string& text, float x, float y) {
    if (!Node::init())
        return false;
    sprite_ = engine::Sprite::create(imagePath);
    if (!sprite_) {
        ENGINE_LOG_ERROR("hidden item: no image %s; the item is left out", imagePath.c_str());
        return false;
    }
    view_ = view;
    text_ = text;
    const engine::Size image = sprite_->getContentSize();
    // The image's own area, not the enlarged touch area: a 20 x 30 image gives 600 although it is
    // touched over 60 x 60.
    area_ = int(image.width * image.height);
    const engine::Size area{std::max(image.width, kMinTouchSide),
                            std::max(image.height, kMinTouchSide)};
    setContentSize(area);
    setAnchorPoint({0.5f, 0.5f});
    ignoreAnchorPointForPosition(false);
    // The picture is a child sprite, so without this the fade in animateHide would not reach it.
    setCascadeOpacityEnabled(true);
    sprite_->setPosition(area.width / 2, area.height / 2);
    addChild(sprite_);
    // Whatever the enlargement, the image's top-left corner lands on (x, y).
    const float marginX = image.width < kMinTouchSide ? (kMinTouchSide - image.width) / 2 : 0;
    const float marginY = image.height < kMinTouchSide ? (kMinTouchSide - image.height) / 2 : 0;
    // A 20 x 40 image at (200, 500) has margins 20 and 10 and a 60 x 60 area, so its centre goes
    // to (210, 480); the image then starts at x 200 and its top is at 500.
    setPosition(x - marginX + area.width / 2, y + marginY - area.height / 2);
    return true;
}

engine::Texture2D* HiddenItem::getTexture() const {
    // Once drawFrom has run, the sprite holds the shared texture; GameView::releaseTextures needs
    // the item's own one to drop it from the cache.
    if (picture_)
        return picture_.get();
    return sprite_ ? sprite_->getTexture() : nullptr;
}

void HiddenItem::drawFrom(engine::Texture2D* shared, const engine::Rect& frame) {
    // A frame of another size would no longer match the touch area and the placement worked out in
    // init, so the item then keeps drawing its own picture.
    if (!sprite_ || !shared || frame.size != sprite_->getTextureRect().size)
        return;
    // Must come before setTexture, and only the first time: on a second call the sprite already
    // holds a shared texture.
    if (!picture_)
        picture_ = sprite_->getTexture();
    sprite_->setTexture(shared);
    sprite_->setTextureRect(frame);
}

// Here, where the texture is a complete type.
HiddenItem::~HiddenItem() = default;

void HiddenItem::onEnter() {
    Node::onEnter();
    // A found item that enters the scene again stays deaf.
    if (!found_ && !registered_) {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(
            this, kTouchPriority, false);
        registered_ = true;
    }
}

void HiddenItem::onExit() {
    unregisterTouch();
    Node::onExit();
}

void HiddenItem::unregisterTouch() {
    // Both animateHide and onExit come here, so the second call must do nothing.
    if (!registered_)
        return;
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    registered_ = false;
}

bool HiddenItem::onTouchBegan(engine::Touch* touch) {
    if (found_ || !isVisible() || getScaleX() == 0.0f || getScaleY() == 0.0f)
        return false;
    const engine::Size size = getContentSize();
    const engine::Rect touchArea =
        getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
    // Tested in world space, so the touch area grows and moves with the picture's zoom and scroll.
    if (!touchArea.containsPoint(touch->getLocation()))
        return false;
    if (!view_ || !view_->isSearched(this))
        return false;
    moved_ = false;
    return true;
}

void HiddenItem::onTouchMoved(engine::Touch* touch) {
    const Vec2 start = touch->getStartLocationInView();
    // Measured from the start point and never reset during the touch: drifting 12 pixels away and
    // back still is no tap.
    if (start.distance(touch->getLocationInView()) > kTapDriftPixels)
        moved_ = true;
}

void HiddenItem::onTouchEnded(engine::Touch*) {
    // GameView::tapEnded reads the item this call stores, so the item has to hear of the touch's
    // end before the picture's own judge does.
    if (!moved_ && view_)
        view_->onItemTouch(this);
}

void HiddenItem::animateHide() {
    found_ = true;
    unregisterTouch();
    setLocalZOrder(INT_MAX);
    runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.15f, 1.1f), engine::ScaleTo::create(0.5f, 0.0f)}));
    // Runs beside the scaling: the fade ends after 0.5 s, the scaling after 0.65 s, and
    // isVanishing holds until then. The item is not removed afterwards, so the picture's pointers
    // to it stay valid.
    runAction(engine::FadeOut::create(0.5f));
}

bool HiddenItem::isVanishing() const {
    return found_ && getNumberOfRunningActions() > 0;
}

bool HiddenItem::coversAtRest(const Vec2& worldPoint) const {
    const engine::Node* parent = getParent();
    if (!parent)
        return false;
    // In the parent's space the item's own shrinking scale plays no part, so the full area still
    // counts during the animation.
    const Vec2 at = parent->convertToNodeSpace(worldPoint);
    const engine::Size size = getContentSize();
    const Vec2 position = getPosition();
    return engine::Rect(position.x - size.width / 2, position.y - size.height / 2, size.width,
                        size.height)
        .containsPoint(at);
}

void HiddenItem::hide() {
    if (sprite_)
        sprite_->setOpacity(0);
}

std::vector<HiddenItem*> placeHiddenItems(HiddenItemListener* view, int levelNumber,
                                          const std::vector<std::string>& texts,
                                          engine::Node* background, engine::Node* foreground) {
    std::vector<HiddenItem*> items;
    for (const ItemRecord& record : readItemTable(levelNumber)) {
        // The table measures y downward from the picture's top, the item expects it upward, hence
        // the subtraction.
        HiddenItem* item = HiddenItem::create(view, itemImagePath(levelNumber, record.id),
                                              itemText(texts, record.id), float(record.x),
                                              kLevelPictureHeight - float(record.y));
        if (!item)
            continue;
        item->setTag(record.id);
        (record.layer != 0 ? foreground : background)->addChild(item);
        items.push_back(item);
    }
    // One texture for all of them: the level's items then draw in a call or two, not fifty.
    std::vector<engine::Texture2D*> pictures;
    // Filled in the order of items, so that frame i belongs to items[i] below; an item without a
    // frame keeps its own picture.
    for (HiddenItem* item : items)
        pictures.push_back(item->getTexture());
    if (engine::TextureAtlas* atlas = engine::TextureAtlas::create(pictures)) {
        engine::Rect frame;
        for (size_t i = 0; i < items.size(); ++i)
            if (atlas->getFrame(i, frame))
                items[i]->drawFrom(atlas->getTexture(), frame);
    }
    return items;
}
