// Actions that take time: the timed base and the node actions (move, scale, rotate, fade, tint,
// blink, delay) plus the composites (sequence, spawn, repeat, repeat forever).
//
// Timing. An interval action keeps the seconds it has run; progress is elapsed / duration. A
// composite maps its own progress onto its children's, so a child that ends inside a frame hands
// the rest of that frame to the next one (a sequence) or to the next round (a repeat): the ends
// of 0.3 s and 0.3 s in a row fall on the frames where 0.3 s and 0.6 s have elapsed. Times within
// kActionTimeEpsilon of an end count as reaching it, which absorbs the rounding of float frames.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace engine {

inline constexpr double kActionTimeEpsilon = 1e-5;  // seconds

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float seconds);

    void startWithTarget(Node* target) override;
    bool isDone() const override;
    // Adds `dt` and applies the progress, clamped to [0, 1].
    void step(float dt) override;

    double getElapsed() const { return elapsed_; }
    // Seconds run past the end: what a repeat hands to its next round.
    double getOvershoot() const;

protected:
    double elapsed_ = 0.0;
};

// ---- node actions ----
// Each reads its start value from the target when it starts, so running the same action object
// again moves on from wherever the node is.

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 end_;
    Vec2 start_;
    Vec2 delta_;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 start_;
    Vec2 delta_;
};

// Scale actions set the two axes through setScaleX and setScaleY only, never setScale.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float endX_ = 1.0f, endY_ = 1.0f;
    float startX_ = 1.0f, startY_ = 1.0f;
};

// Multiplies the scale the target has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    float factorX_ = 1.0f, factorY_ = 1.0f;
};

// Turns the short way round to `degreesClockwise` and ends on exactly that value.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degreesClockwise);
    bool initWithDuration(float duration, float degreesClockwise);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_ = 0.0f;
    float start_ = 0.0f;
    float delta_ = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degreesClockwise);
    bool initWithDuration(float duration, float degreesClockwise);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float start_ = 0.0f;
    float delta_ = 0.0f;
};

// From the target's opacity at the start to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_ = 255.0f;
    float start_ = 255.0f;
};

// Fade to fully opaque from the current opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

// Fade to fully transparent from the current opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool initWithDuration(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B end_;
    Color3B start_;
};

// Hides and shows the node `times` times (hidden for the first half of each blink); at the end,
// or when stopped, the node gets back the visibility it had at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    bool initWithDuration(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    unsigned times_ = 1;
    bool originalVisible_ = true;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
};

// ---- composites ----
// They retain their children. A child starts when its time comes (a sequence) or with the
// composite (a spawn), so relative actions take the node as the previous child left it.

class Sequence : public ActionInterval {
public:
    // Null when the list is empty or holds a null action (logged).
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Sequence() override;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> starts_;  // start of each child in seconds
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its children side by side; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Spawn() override;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<uint8_t> finished_;
};

// Runs its inner action `times` times in a row (0 is refused), restarting it for every round.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    bool initWithAction(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned round_ = 0;
    bool innerStarted_ = false;
};

// Restarts its inner action whenever it ends, carrying over the time past its end; never done.
// Not a FiniteTimeAction, so it cannot be put inside a sequence where it would never end.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;

    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
