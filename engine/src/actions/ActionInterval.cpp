// The timed base and the node actions: each captures its start from the target and interpolates
// linearly in progress; easings bend the progress before it gets here.
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Progress is not clamped here: a t outside 0 to 1, as an easing may pass, extrapolates, so
// lerp(10, 20, 1.2) gives 22.
float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    // Rounds before the cast, which would truncate, and clamps because a float outside 0 to 255
    // has no defined uint8_t value. From 200 to 255 at t = 1.2 the raw value is 266 and 255 is
    // stored.
    const float v = std::round(lerp(float(from), float(to), t));
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

// Durations are non-negative and finite; anything else is bad input, treated as instant.
bool validDuration(float seconds, const char* who) {
    // NaN and the infinities fail isfinite. Zero passes, and gives an action that is finished on
    // its first step.
    if (std::isfinite(seconds) && seconds >= 0.0f)
        return true;
    ENGINE_LOG_WARN("%s: bad duration %g refused", who, double(seconds));
    return false;
}

}  // namespace

// ---- ActionInterval ----

bool ActionInterval::initWithDuration(float seconds) {
    if (!validDuration(seconds, "ActionInterval"))
        return false;
    duration_ = seconds;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

bool ActionInterval::isDone() const {
    // The tolerance absorbs the rounding of many summed frame times, which could leave the total a
    // hair short of duration_ and cost one more frame.
    return elapsed_ >= double(duration_) - kActionTimeEpsilon;
}

double ActionInterval::getOvershoot() const {
    return std::max(0.0, elapsed_ - double(duration_));
}

void ActionInterval::step(float dt) {
    // A negative dt counts as 0, so progress does not run backwards.
    elapsed_ += std::max(0.0f, dt);
    float t = 1.0f;
    // Dividing only when not done keeps a zero duration out of the division: it is done from the
    // start and goes straight to t = 1. The step that finishes gets exactly 1.0f, which the checks
    // for t == 1 in the subclasses rely on.
    if (!isDone())
        t = std::clamp(float(elapsed_ / double(duration_)), 0.0f, 1.0f);
    update(t);
}

// ---- MoveTo / MoveBy ----

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createWith<MoveTo>([&](MoveTo* a) { return a->initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    end_ = position;
    return ActionInterval::initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start and not in create(), so the move begins wherever the node is by then.
    start_ = target->getPosition();
    delta_ = Vec2(end_.x - start_.x, end_.y - start_.y);
}

void MoveTo::update(float t) {
    if (!target_)
        return;
    // start_ + delta_ can miss end_ by float rounding, so the end is set directly. The test is for
    // equality so that an eased t above 1 still goes past the end.
    if (t == 1.0f) {
        target_->setPosition(end_);
        return;
    }
    target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createWith<MoveBy>([&](MoveBy* a) { return a->initWithDuration(duration, delta); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// Each position is worked out from start_ and not from the last frame, so no error builds up, but
// a position set by other code during the move is overwritten.
void MoveBy::update(float t) {
    if (target_)
        target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t);
}

// ---- ScaleTo / ScaleBy ----

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWith<ScaleTo>(
        [&](ScaleTo* a) { return a->initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_)
        return;
    target_->setScaleX(t == 1.0f ? endX_ : lerp(startX_, endX_, t));
    target_->setScaleY(t == 1.0f ? endY_ : lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createWith<ScaleBy>([&](ScaleBy* a) {
        a->factorX_ = factorX;
        a->factorY_ = factorY;
        // The 1.0f ends are placeholders; startWithTarget() replaces them once the node's scale is
        // known.
        return a->initWithDuration(duration, 1.0f, 1.0f);
    });
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs startX_ and startY_, so the base call comes first. A factor of 2 on a node at 1.5 ends
    // at 3; run again, it ends at 6.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// ---- RotateTo / RotateBy ----

RotateTo* RotateTo::create(float duration, float degreesClockwise) {
    return createWith<RotateTo>(
        [&](RotateTo* a) { return a->initWithDuration(duration, degreesClockwise); });
}

bool RotateTo::initWithDuration(float duration, float degreesClockwise) {
    end_ = degreesClockwise;
    return ActionInterval::initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The short way: the difference folded into [-180, 180).
    float diff = std::fmod(end_ - start_, 360.0f);
    // fmod keeps the sign of the difference and stays within (-360, 360), so one correction is
    // enough. From 10 to 350 the difference 340 becomes -20; from 0 to 180 it becomes -180, a
    // counterclockwise half turn.
    if (diff >= 180.0f)
        diff -= 360.0f;
    if (diff < -180.0f)
        diff += 360.0f;
    delta_ = diff;
}

// The final step sets end_ itself: from 10 to 350 the turn runs down towards -10, then the node is
// given 350, the same heading.
void RotateTo::update(float t) {
    if (target_)
        target_->setRotation(t == 1.0f ? end_ : start_ + delta_ * t);
}

RotateBy* RotateBy::create(float duration, float degreesClockwise) {
    return createWith<RotateBy>(
        [&](RotateBy* a) { return a->initWithDuration(duration, degreesClockwise); });
}

bool RotateBy::initWithDuration(float duration, float degreesClockwise) {
    delta_ = degreesClockwise;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// No folding here, unlike RotateTo: a delta of 720 turns the node twice.
void RotateBy::update(float t) {
    if (target_)
        target_->setRotation(start_ + delta_ * t);
}

// ---- FadeTo / FadeIn / FadeOut ----

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createWith<FadeTo>([&](FadeTo* a) { return a->initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    end_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_)
        return;
    const float v = std::round(lerp(start_, end_, t));
    target_->setOpacity(static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)));
}

FadeIn* FadeIn::create(float duration) {
    return createWith<FadeIn>([&](FadeIn* a) { return a->initWithDuration(duration, 255); });
}

FadeOut* FadeOut::create(float duration) {
    return createWith<FadeOut>([&](FadeOut* a) { return a->initWithDuration(duration, 0); });
}

// ---- TintTo ----

TintTo* TintTo::create(float duration, const Color3B& color) {
    return createWith<TintTo>([&](TintTo* a) { return a->initWithDuration(duration, color); });
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    end_ = color;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_)
        return;
    target_->setColor(Color3B(lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t),
                              lerpByte(start_.b, end_.b, t)));
}

// ---- Blink ----

Blink* Blink::create(float duration, unsigned times) {
    return createWith<Blink>([&](Blink* a) { return a->initWithDuration(duration, times); });
}

bool Blink::initWithDuration(float duration, unsigned times) {
    // With a count of 0 the phase in update() would stay 0 and the node would be hidden until the
    // end.
    if (times == 0) {
        ENGINE_LOG_WARN("Blink: a count of 0 refused");
        return false;
    }
    times_ = times;
    return ActionInterval::initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

// Puts back the visibility seen at start, so a blink removed halfway does not leave the node
// hidden. This runs before the base stop, while target_ is still set.
void Blink::stop() {
    if (target_)
        target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_)
        return;
    if (t >= 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each of the times_ cycles is hidden for its first half and visible for its second. With 2
    // cycles, t = 0.1 gives phase 0.2, hidden, and t = 0.3 gives 0.6, visible.
    const float phase = t * float(times_);
    target_->setVisible(phase - std::floor(phase) >= 0.5f);
}

// ---- DelayTime ----

DelayTime* DelayTime::create(float duration) {
    return createWith<DelayTime>([&](DelayTime* a) { return a->initWithDuration(duration); });
}

}  // namespace engine
