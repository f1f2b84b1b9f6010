// Jumps: a straight move with `jumps` parabolic arcs of `height` on top (a negative height dips
// down). Each arc peaks halfway through its share of the duration; the node lands exactly on the
// end point.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    Vec2 start_;
    float height_ = 0;
    int jumps_ = 1;
};

// Like JumpBy, to a point: the move is measured from where the node stands when it starts.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

}  // namespace engine
