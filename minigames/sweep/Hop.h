// One parabolic hop of a node: up by `height` and back down onto its start plus `delta` over the
// duration. The celebration coins of a cleared board jump with it.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace sweep {

class Hop : public engine::ActionInterval {
public:
    static Hop* create(float duration, const engine::Vec2& delta, float height);
    bool initWithDuration(float duration, const engine::Vec2& delta, float height);
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    engine::Vec2 start_;
    engine::Vec2 delta_;
    float height_ = 0;
};

}  // namespace sweep
