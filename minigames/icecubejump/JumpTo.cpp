// The hop's path: a straight line plus 4 h f (1 - f) for each arc, f the part of the arc done.
#include "minigames/icecubejump/JumpTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace icecubejump {

JumpTo* JumpTo::create(float duration, const engine::Vec2& position, float height, int jumps) {
    return engine::createWith<JumpTo>(
        [&](JumpTo* a) { return a->init(duration, position, height, jumps); });
}

bool JumpTo::init(float duration, const engine::Vec2& position, float h, int n) {
    if (!initWithDuration(duration))
        return false;
    end = position;
    height = h;
    jumps = n > 0 ? n : 1;
    return true;
}

void JumpTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    start = target->getPosition();
}

void JumpTo::update(float t) {
    if (!target_)
        return;
    const float f = std::fmod(t * static_cast<float>(jumps), 1.0f);
    const float lift = t >= 1.0f ? 0.0f : 4 * height * f * (1 - f);
    target_->setPosition(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t + lift);
}

}  // namespace icecubejump
