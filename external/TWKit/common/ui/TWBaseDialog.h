// The base of every modal dialog: a dimmed full-screen layer over the layer it covers, carrying
// one content node (the box). While open it takes every touch that misses the box, answers the
// Back key with index 0, switches the covered layer's touch and Back key off and hides the host's
// shelf. Closing animates the box out, removes the dialog and then tells the listener.
//
// Subclasses build their box in their own init, connect their buttons, and call
// initWithParentAndBox last; they do not override show or dismiss.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/actions/Action.h"
#include "engine/scene/ColorLayer.h"
#include "external/TWKit/common/ui/DialogListener.h"

namespace tw {

class TWBaseDialog : public engine::ColorLayer {
public:
    enum Transition { TransitionScale = 0, TransitionSlide = 1 };

    // Above every other touch handler.
    static constexpr int kTouchPriority = -2147483647;

    static TWBaseDialog* create(engine::Layer* parent, engine::Node* box);
    static TWBaseDialog* create(engine::Layer* parent, engine::Node* box, Transition transition);
    TWBaseDialog() = default;
    ~TWBaseDialog() override;

    bool initWithParentAndBox(engine::Layer* parent, engine::Node* content);
    bool initWithParentAndBoxAndTransition(engine::Layer* parent, engine::Node* content,
                                           Transition kind);

    virtual void show(float delay);
    virtual void show();
    // `selector` runs once the box has arrived, before onShowTransitionFinished; `target` is kept
    // alive until then.
    virtual void show(engine::Ref* target, std::function<void()> selector, float delay);
    template <typename T>
    void show(T* target, void (T::*selector)(), float delay) {
        show(
            target, [target, selector] { (target->*selector)(); }, delay);
    }
    virtual void dismiss(int buttonIndex);
    virtual void onShowTransitionFinished();
    virtual engine::FiniteTimeAction* makeShowTransition();
    virtual engine::FiniteTimeAction* makeDismissTransition();

    void onHideTransitionFinished();
    void dismissCallback();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch*) override {}
    void onTouchEnded(engine::Touch*) override {}
    void onTouchCancelled(engine::Touch*) override {}
    void onBackKey() override;

    engine::Node* getBox() const { return box; }
    // Dismissed and on its way out: a late action of its own must not start anything.
    bool isClosing() const { return closing; }

    DialogListener* listener = nullptr;  // not owned

protected:
    uint8_t dimOpacity = 160;  // set by subclasses before initWithParentAndBox
    engine::Node* box = nullptr;
    engine::Layer* parentLayer = nullptr;  // not retained: it owns the dialog while shown
    int buttonIndex = 0;
    bool closeOnTouchOutside = false;
    Transition transition = TransitionScale;

private:
    bool closing = false;  // set by the first dismiss, which decides the index
};

}  // namespace tw
