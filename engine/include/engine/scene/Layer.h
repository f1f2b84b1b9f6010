// A full-screen node that can take touches (one at a time or as sets) and the Back key. It
// registers with the dispatchers only while it is on the stage with input switched on.
#pragma once

#include <cstdint>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchMode { OneByOne, AllAtOnce };

class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate {
public:
    static Layer* create();
    Layer();
    ~Layer() override;
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // OneByOne (the default) uses the targeted callbacks, AllAtOnce the multi-touch ones.
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // Only for OneByOne; on by default.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    // Targeted callbacks; the default claims nothing.
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    // Multi-touch callbacks.
    void onTouchesBegan(const std::vector<Touch*>& touches) override;
    void onTouchesMoved(const std::vector<Touch*>& touches) override;
    void onTouchesEnded(const std::vector<Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<Touch*>& touches) override;

    // Called when the layer starts taking touches (on the stage with touch on); by default it
    // registers with the layer's mode, priority and swallowing. A subclass may register its own
    // way; the layer removes the registration itself when it stops.
    virtual void registerWithTouchDispatcher();

    virtual void setBackKeyEnabled(bool enabled);
    bool isBackKeyEnabled() const { return backKeyEnabled_; }
    virtual void onBackKey();

    void onEnter() override;
    void onExit() override;

private:
    void registerTouch();
    void unregisterTouch();
    void refreshTouchRegistration();

    int touchPriority_ = 0;
    uint64_t backKeyStamp_ = 0;
    TouchMode touchMode_ = TouchMode::OneByOne;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool backKeyEnabled_ = false;
    bool touchRegistered_ = false;
    bool backKeyRegistered_ = false;
};

}  // namespace engine
