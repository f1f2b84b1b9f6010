// Tap detection shared by the map's bubbles and buttons.
#include "game/map/MapButton.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/NinePatchSprite.h"

using namespace engine;

// Registers a map button for touches and tells a tap from a drag. setTouchEnabled adds or removes
// the button at the touch dispatcher and keeps touchEnabled in step; onExit and the destructor
// remove it too, so the dispatcher keeps no pointer to a destroyed button. A touch accepted by
// onTouchBegan adds up its travel in onTouchMoved, and onTouchEnded then drops it or calls the
// subclass's tapped or tappedWhileLocked.
MapButton::~MapButton() {
    if (Director* director = Director::peekInstance())
        director->getTouchDispatcher()->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

bool MapButton::initWithPictureOrFace(const std::string& path, const Size& size) {
    if (initWithFile(path))
        return true;
    if (!Sprite::init())
        return false;
    ENGINE_LOG_WARN("map: button picture \"%s\" is missing; a plain face stands in", path.c_str());
    setContentSize(size);
    if (NinePatchSprite* face = NinePatchSprite::createPlaceholder(size)) {
        face->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(face, -2);  // under the picture the button may carry
    }
    return true;
}

void MapButton::setTouchEnabled(bool on) {
    // Repeated calls with the same value must not register the button twice.
    if (on == touchEnabled)
        return;
    touchEnabled = on;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (on)
        dispatcher->addTargetedDelegate(this, kTouchPriority, false);
    else
        dispatcher->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

void MapButton::onExit() {
    if (touchEnabled) {
        Director::getInstance()->getTouchDispatcher()->removeDelegate(
            static_cast<TargetedTouchDelegate*>(this));
        // Without this a later setTouchEnabled(true) would return early and leave the button deaf.
        touchEnabled = false;
    }
    Sprite::onExit();
}

bool MapButton::onTouchBegan(Touch* touch) {
    const Size& size = getContentSize();
    const Rect area = getNodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
    if (!area.containsPoint(touch->getLocation()) || !isVisible())
        return false;
    if (isLocked() && lockedMessage().empty())
        return false;
    moveDistance = 0;
    return true;
}

void MapButton::onTouchMoved(Touch* touch) {
    // Sums the path, not the distance from the start: 15 points out and 15 back make 30, which is
    // no tap.
    moveDistance += touch->getLocation().distance(touch->getPreviousLocation());
}

void MapButton::onTouchEnded(Touch*) {
    if (moveDistance >= kTapTravel)
        return;
    if (isLocked())
        tappedWhileLocked();
    else
        tapped();
}

void MapButton::runPress(float scale) {
    runAction(Sequence::create({ScaleTo::create(0.2f, scale), ScaleTo::create(0.2f, 1.0f)}));
}
