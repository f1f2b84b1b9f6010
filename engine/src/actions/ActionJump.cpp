/*
 * Moves a node along a straight line while adding a number of equal parabolic hops to its y. The
 * relative form is given its offset; the absolute form works the offset out at start and shares
 * the rest.
 */
#include "engine/actions/ActionJump.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createWith<JumpBy>(
        [&](JumpBy* a) { return a->initWithDuration(duration, delta, height, jumps); });
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    if (!ActionInterval::initWithDuration(duration))
        return false;
    delta_ = delta;
    height_ = height;
    // A count of zero or less becomes one hop.
    jumps_ = jumps > 0 ? jumps : 1;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    Node* target = getTarget();
    if (!target)
        return;
    // With 2 jumps, t = 0.25 gives phase 0.5, where 4 * 0.5 * 0.5 = 1 and the lift is the full
    // height_; t = 0.5 gives phase 0, back on the line. From t = 1 on the lift is forced to 0, so
    // an overshooting t starts no extra hop.
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = t >= 1.0f ? 0.0f : height_ * 4 * phase * (1 - phase);
    target->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + lift);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createWith<JumpTo>([&](JumpTo* a) {
        a->end_ = position;
        return a->initWithDuration(duration, Vec2(), height, jumps);
    });
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base call, which reads start_. It replaces the empty offset passed in
    // create().
    delta_ = end_ - start_;
}

}  // namespace engine
