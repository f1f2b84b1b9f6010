// A parabolic hop of a node to a point: `jumps` arcs of `height` (negative dips down) on the way
// from where the node stands when the action starts.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace icecubejump {

class JumpTo : public engine::ActionInterval {
public:
    static JumpTo* create(float duration, const engine::Vec2& position, float height, int jumps);
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    bool init(float duration, const engine::Vec2& position, float height, int jumps);

    engine::Vec2 end;
    engine::Vec2 start;
    float height = 0;
    int jumps = 1;
};

}  // namespace icecubejump
