// An animated value handed every frame to its target under a key: the target implements
// TweenDelegate. Quick match drives its time bar with it.
#pragma once

#include <string>

#include "engine/actions/ActionInterval.h"

namespace quickmatch {

class TweenDelegate {
public:
    virtual ~TweenDelegate() = default;
    virtual void updateTweenAction(float value, const char* key) = 0;
};

class ActionTween : public engine::ActionInterval {
public:
    static ActionTween* create(float duration, const std::string& key, float from, float to);
    bool initWithDuration(float duration, const std::string& key, float from, float to);

    // A target that is no TweenDelegate just lets the time pass.
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    std::string key_;
    float from_ = 0;
    float to_ = 0;
    TweenDelegate* delegate_ = nullptr;
};

// Hops in place or along `delta`: `jumps` arcs of `height` within the duration.
class JumpBy : public engine::ActionInterval {
public:
    static JumpBy* create(float duration, const engine::Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const engine::Vec2& delta, float height, int jumps);
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    engine::Vec2 delta_;
    engine::Vec2 start_;
    float height_ = 0;
    int jumps_ = 1;
};

}  // namespace quickmatch
