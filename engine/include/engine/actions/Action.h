// The base of everything a node can be told to do over time. An action is started on a target,
// stepped once per frame by the action manager and stopped when done or when removed; the manager
// holds a reference to the action and to its target while it runs.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Tag of an action that was given none.
inline constexpr int kActionTagInvalid = -1;

class Action : public Ref {
public:
    // Binds the action to `target` and resets its progress, so one action object can be run
    // again (a repeat restarts its inner action this way).
    virtual void startWithTarget(Node* target);
    // Detaches the action from its target; a stopped action does nothing more.
    virtual void stop();
    virtual bool isDone() const;
    // Advances by `dt` seconds of frame time.
    virtual void step(float dt);
    // Applies progress `t` (0 at the start, 1 at the end; easings may go beyond both).
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    // Changes with every start and stop. A composite action compares it before and after calling
    // into a child: a callback may stop the composite, or stop and start it again, mid-step.
    unsigned getRunToken() const { return runToken_; }

    Node* target_ = nullptr;  // not retained: the action manager retains it

private:
    int tag_ = kActionTagInvalid;
    unsigned runToken_ = 0;
};

// An action with a known length in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

protected:
    FiniteTimeAction() = default;

    float duration_ = 0.0f;
};

}  // namespace engine
