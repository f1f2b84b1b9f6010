// Scroll, pinch and fling. Fingers are counted per touch (a host may report several in one
// event), and the count never drops below zero: a finger that lifts after touch was switched on
// mid-gesture must not leave the next gesture unable to fling.
#include "game/level/PinchZoomLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInterval.h"
#include "engine/input/Touch.h"

using engine::Touch;
using engine::Vec2;

// Touch events become changes of position and scale. A move with one touch scrolls and a move with
// two pinches; both end in setPosition, which keeps the content over the window. Began and ended
// share the finger count, the drag flag and the gesture's start, from which fling works out how
// far to carry on. The position limits depend on the current scale, so a change of both must set
// the scale first.
PinchZoomLayer* PinchZoomLayer::create() {
    return engine::createWith<PinchZoomLayer>([](PinchZoomLayer* layer) { return layer->init(); });
}

bool PinchZoomLayer::init() {
    if (!Layer::init())
        return false;
    setTouchMode(engine::TouchMode::AllAtOnce);
    return true;
}

// Should the limits ever cross, the maximum wins, because it is applied last.
float PinchZoomLayer::clampScale(float scale) const {
    return std::min(std::max(scale, minScale_), maxScale_);
}

void PinchZoomLayer::setScale(float scale) {
    Layer::setScale(clampScale(scale));
}
void PinchZoomLayer::setScaleX(float scaleX) {
    Layer::setScaleX(clampScale(scaleX));
}
void PinchZoomLayer::setScaleY(float scaleY) {
    Layer::setScaleY(clampScale(scaleY));
}

// The limit is stored before setScale runs, because setScale clamps against it. Only a scale below
// the new minimum changes.
void PinchZoomLayer::setMinScale(float scale) {
    minScale_ = scale;
    setScale(std::max(getScale(), scale));
}

void PinchZoomLayer::setMaxScale(float scale) {
    maxScale_ = scale;
    setScale(std::min(getScale(), scale));
}

Vec2 PinchZoomLayer::clampPosition(const Vec2& position) const {
    auto clampAxis = [](float value, float extent, float window) {
        // Content 600 wide at scale 1.5 in a window 600 wide overflows by 300, so x may run from
        // -300 to 0. At scale 0.7 it is 420 wide, the overflow is negative and x is held at 0.
        const float overflow = extent - window;
        return overflow > 0 ? std::min(std::max(value, -overflow), 0.0f) : 0.0f;
    };
    const engine::Size& size = getContentSize();
    return {clampAxis(position.x, size.width * getScaleX(), layerDimension_.width),
            clampAxis(position.y, size.height * getScaleY(), layerDimension_.height)};
}

void PinchZoomLayer::setPosition(const Vec2& position) {
    Layer::setPosition(clampPosition(position));
}

void PinchZoomLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (untachable_ || touches.empty())
        return;
    // Only the first finger down starts a gesture. Two fingers arriving in one call set
    // singleDrag_ here and lose it again below, so they never count as a drag.
    const int before = touchesCount_;
    touchesCount_ += int(touches.size());
    if (before == 0) {
        singleDrag_ = true;
        gestureStartTime_ = engine::Clock::current().now();
        gestureStartPosition_ = getPosition();
    }
    if (touchesCount_ > 1)
        singleDrag_ = false;
}

void PinchZoomLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (untachable_)
        return;
    // The choice goes by the touches in this event, not by touchesCount_; three or more do
    // nothing.
    if (touches.size() == 1) {
        scroll(touches[0]);
    } else if (touches.size() == 2) {
        pinch(touches[0], touches[1]);
    }
}

void PinchZoomLayer::scroll(Touch* touch) {
    setPosition(getPosition() + (touch->getLocation() - touch->getPreviousLocation()));
}

void PinchZoomLayer::pinch(Touch* first, Touch* second) {
    const Vec2 p1 = first->getLocation(), p2 = second->getLocation();
    const float previousDistance =
        first->getPreviousLocation().distance(second->getPreviousLocation());
    // Fingers that started on one point give no ratio to zoom by.
    if (!(previousDistance > 0.0f))
        return;
    const float s0 = getScale();
    setScale(s0 * p1.distance(p2) / previousDistance);
    // Read back because setScale clamps. At scale 2, fingers going from 100 to 200 apart ask for
    // 4; with a maximum of 3 the layer grows by 1, not 2, and the shift below must use the real
    // growth.
    const float s1 = getScale();
    const Vec2 local = convertToNodeSpace((p1 + p2) * 0.5f);
    const Vec2 anchor = getAnchorPointInPoints();
    setPosition(getPosition() - (local - anchor) * (s1 - s0));
}

void PinchZoomLayer::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (untachable_)
        return;
    touchesCount_ = std::max(0, touchesCount_ - int(touches.size()));
    // singleDrag_ stays false once a second finger has joined, so the last finger lifted after a
    // pinch does not fling.
    if (touchesCount_ == 0 && singleDrag_ && !touches.empty())
        fling();
}

void PinchZoomLayer::fling() {
    const double ms = engine::Clock::current().now().secondsSince(gestureStartTime_) * 1000.0;
    const Vec2 dragged = getPosition() - gestureStartPosition_;
    // A drag of 50 lasting 60 ms gets 2.5 * 240 / 300 = 2, so it glides on by 100. From 300 ms on
    // the factor is 0.
    const float k = std::clamp(float(kFlingFactor * (kFlingWindowMs - ms) / kFlingWindowMs), 0.0f,
                               kFlingFactor);
    const Vec2 offset = dragged * k;
    const Vec2 target = clampPosition(getPosition() + offset);
    // Too short a way to animate; a slow drag with factor 0 also ends here and stays where it was
    // let go.
    if (std::fabs(offset.x) <= 2.0f && std::fabs(offset.y) <= 2.0f) {
        setPosition(target);
    } else {
        runAction(engine::MoveTo::create(kFlingDuration, target));
    }
}

// No fling follows a cancel. The other gesture fields may stay stale, since the next first finger
// sets them anew.
void PinchZoomLayer::onTouchesCancelled(const std::vector<Touch*>&) {
    touchesCount_ = 0;
}
