// Keeping a sprite and its body in step.
#include "minigames/icecubejump/PhysicsSprite.h"

namespace icecubejump {

// Converts between sprite points and body metres at 32 to 1, with `synced` holding the last
// position both agreed on. A sprite that differs from it has been moved from outside the physics.
void PhysicsSprite::bind(b2Body* b) {
    body = b;
    if (body)
        body->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    synced = getPosition();
}

void PhysicsSprite::placeAt(const engine::Vec2& position) {
    setPosition(position);
    pushToBody();
}

void PhysicsSprite::pushToBody() {
    if (!body)
        return;
    const engine::Vec2& now = getPosition();
    // Leaving an unmoved sprite alone avoids needless transforms and wake-ups of the body.
    if (now.x == synced.x && now.y == synced.y)
        return;
    body->SetTransform(b2Vec2(now.x / kPointsPerMeter, now.y / kPointsPerMeter), body->GetAngle());
    body->SetAwake(true);
    synced = now;
}

void PhysicsSprite::pullFromBody() {
    if (!body)
        return;
    const b2Vec2 p = body->GetPosition();
    setPosition(p.x * kPointsPerMeter, p.y * kPointsPerMeter);
    synced = getPosition();
}

}  // namespace icecubejump
