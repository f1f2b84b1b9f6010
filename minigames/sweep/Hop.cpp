// The hop: a parabola through the start, the peak at half time and the end.
#include "minigames/sweep/Hop.h"

#include "engine/scene/Node.h"

using namespace engine;

namespace sweep {

Hop* Hop::create(float duration, const Vec2& delta, float height) {
    return createWith<Hop>([&](Hop* a) { return a->initWithDuration(duration, delta, height); });
}

bool Hop::initWithDuration(float duration, const Vec2& delta, float height) {
    if (!ActionInterval::initWithDuration(duration))
        return false;
    delta_ = delta;
    height_ = height;
    return true;
}

void Hop::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void Hop::update(float t) {
    Node* target = getTarget();
    if (!target)
        return;
    const float lift = height_ * 4 * t * (1 - t);
    target->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + lift);
}

}  // namespace sweep
