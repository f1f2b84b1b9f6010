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

}  // namespace quickmatch
