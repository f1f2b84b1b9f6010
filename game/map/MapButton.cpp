// Tap detection shared by the map's bubbles and buttons.
#include "game/map/MapButton.h"

#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"

using namespace engine;

MapButton::~MapButton() {
    if (Director* director = Director::peekInstance())
        director->getTouchDispatcher()->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

void MapButton::setTouchEnabled(bool on) {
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
