// The value tween and the hop of Quick match.
#include "minigames/quickmatch/ActionTween.h"

#include <cmath>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace quickmatch {

ActionTween* ActionTween::create(float duration, const std::string& key, float from, float to) {
    return createWith<ActionTween>(
        [&](ActionTween* a) { return a->initWithDuration(duration, key, from, to); });
}

bool ActionTween::initWithDuration(float duration, const std::string& key, float from, float to) {
    key_ = key;
    from_ = from;
    to_ = to;
    return ActionInterval::initWithDuration(duration);
}

void ActionTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    delegate_ = dynamic_cast<TweenDelegate*>(target);
}

void ActionTween::update(float t) {
    if (delegate_)
        delegate_->updateTweenAction(from_ + (to_ - from_) * t, key_.c_str());
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createWith<JumpBy>(
        [&](JumpBy* a) { return a->initWithDuration(duration, delta, height, jumps); });
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps > 0 ? jumps : 1;
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    Node* target = getTarget();
    if (!target)
        return;
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = t >= 1.0f ? 0.0f : height_ * 4 * phase * (1 - phase);
    target->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + lift);
}

}  // namespace quickmatch
