// Easings: wrappers that bend the progress of an inner interval action. Each has a closed form in
// `ease(t)`, with ease(0) = 0 and ease(1) = 1; the back easings leave [0, 1] on the way.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    // Takes the inner action's duration; a null action is refused with a log line.
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    virtual float ease(float t) const = 0;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    RefPtr<ActionInterval> inner_;
};

// 1 - 2^(-10 t): fast start, long settle.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// t^2 ((s + 1) t - s) with s = 1.70158: draws back below 0 before going.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    float ease(float t) const override;
};

// The mirror of EaseBackIn: overshoots past 1 and comes back.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// Falls onto the end and bounces three times with shrinking height.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// sin(t pi / 2).
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// t^(1 / rate): rate 1 is linear, larger rates start faster. A rate that is not positive is
// refused with a log line.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    float getRate() const { return rate_; }

private:
    float rate_ = 1.0f;
};

}  // namespace engine
