// A sprite bound to a Box2D body. The scene calls pullFromBody after each world step; when game
// code or an action has moved the sprite since, pushToBody carries the move over to the body
// before the next step, so both kinds of motion work on the same object.
#pragma once

#include <box2d/box2d.h>

#include "engine/nodes/Sprite.h"

namespace icecubejump {

class PhysicsSprite : public engine::Sprite {
public:
    static constexpr float kPointsPerMeter = 32;

    void bind(b2Body* body);
    // Before the world goes away.
    void unbind() { body = nullptr; }
    b2Body* getBody() const { return body; }
    // Moves sprite and body together.
    void placeAt(const engine::Vec2& position);
    void pushToBody();
    void pullFromBody();

protected:
    b2Body* body = nullptr;  // owned by the world

private:
    engine::Vec2 synced;
};

}  // namespace icecubejump
