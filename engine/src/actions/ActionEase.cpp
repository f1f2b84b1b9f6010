// The easing wrappers and their closed forms.
#include "engine/actions/ActionEase.h"

#include <cmath>
#include <numbers>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;

template <typename T>
T* createEase(ActionInterval* action) {
    return createWith<T>([&](T* a) { return a->initWithAction(action); });
}

}  // namespace

ActionEase::~ActionEase() = default;

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        ENGINE_LOG_WARN("ActionEase: a null action refused");
        return false;
    }
    inner_ = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The closed forms reach 1 only up to rounding; the end must land the inner action exactly.
    if (target_)
        inner_->update(t == 1.0f ? 1.0f : ease(t));
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return createEase<EaseExponentialOut>(action);
}

float EaseExponentialOut::ease(float t) const {
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return createEase<EaseBackIn>(action);
}

float EaseBackIn::ease(float t) const {
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return createEase<EaseBackOut>(action);
}

float EaseBackOut::ease(float t) const {
    const float u = t - 1.0f;
    return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return createEase<EaseBounceOut>(action);
}

float EaseBounceOut::ease(float t) const {
    // A parabola up to the first landing at t = 1 / 2.75, then three arcs of 1 - 0.75, 1 - 0.9375
    // and 1 - 0.984375 at their tops.
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f)
        return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    return createEase<EaseSineOut>(action);
}

float EaseSineOut::ease(float t) const {
    return std::sin(t * std::numbers::pi_v<float> / 2.0f);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createWith<EaseOut>([&](EaseOut* a) {
        if (!(rate > 0.0f) || !std::isfinite(rate)) {
            ENGINE_LOG_WARN("EaseOut: rate %g refused", double(rate));
            return false;
        }
        a->rate_ = rate;
        return a->initWithAction(action);
    });
}

float EaseOut::ease(float t) const {
    // A negative base has no real root; the inner action only sees [0, 1] from here.
    return t <= 0.0f ? 0.0f : std::pow(t, 1.0f / rate_);
}

}  // namespace engine
