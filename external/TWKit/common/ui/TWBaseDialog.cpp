// The dialog framework: showing (dim fade and box transition), touch routing around the box,
// closing, and the shelf calls as dialogs enter and leave.
#include "external/TWKit/common/ui/TWBaseDialog.h"

#include <climits>
#include <typeinfo>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/ui/Menu.h"
#include "external/TWKit/common/host/TWServerHelper.h"

using namespace engine;

namespace tw {

TWBaseDialog* TWBaseDialog::create(Layer* parent, Node* box) {
    return createWith<TWBaseDialog>(
        [&](TWBaseDialog* d) { return d->initWithParentAndBox(parent, box); });
}

TWBaseDialog* TWBaseDialog::create(Layer* parent, Node* box, Transition transition) {
    return createWith<TWBaseDialog>([&](TWBaseDialog* d) {
        return d->initWithParentAndBoxAndTransition(parent, box, transition);
    });
}

TWBaseDialog::~TWBaseDialog() = default;

bool TWBaseDialog::initWithParentAndBoxAndTransition(Layer* parent, Node* content,
                                                     Transition kind) {
    transition = kind;
    return initWithParentAndBox(parent, content);
}

bool TWBaseDialog::initWithParentAndBox(Layer* parent, Node* content) {
    const Size win = Director::getInstance()->getWinSize();
    if (!initWithColor(Color4B{0, 0, 0, dimOpacity}, win.width, win.height))
        return false;
    parentLayer = parent;
    box = content;
    if (!box) {
        ENGINE_ASSERT(box, "a dialog needs a box");
        return true;
    }
    const Size size = getContentSize();
    box->setPosition(transition == TransitionSlide ? -1000.0f : size.width * 0.5f,
                     size.height * 0.5f);
    addChild(box);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    return true;
}

void TWBaseDialog::show() {
    show(0);
}

void TWBaseDialog::show(float delay) {
    show(nullptr, nullptr, delay);
}

void TWBaseDialog::show(Ref* target, std::function<void()> selector, float delay) {
    ENGINE_ASSERT(parentLayer, "show without a covered layer");
    ENGINE_ASSERT(box, "show without a box");
    if (!parentLayer || !box)
        return;
    ENGINE_ASSERT(!getParent(), "a dialog is shown once");
    if (getParent())
        return;
    if (transition == TransitionScale)
        box->setScale(0);
    parentLayer->addChild(this, INT_MAX);
    // The covered layer must not take the Back key during the show delay: one press would run
    // its own back action and also close this dialog, whose listener then runs it again. Nor
    // its touches: while the box pops up a tap inside its growing outline is not claimed here
    // and would reach the screen underneath (a second help dialog, the map behind a plate).
    parentLayer->setBackKeyEnabled(false);
    parentLayer->setTouchEnabled(false);

    std::vector<FiniteTimeAction*> steps{DelayTime::create(delay), makeShowTransition()};
    if (selector) {
        // The hold on the target goes with the action, whether it runs or is stopped.
        steps.push_back(CallFunc::create(
            [hold = RefPtr<Ref>(target), selector = std::move(selector)] { selector(); }));
    }
    steps.push_back(CallFunc::create([this] { onShowTransitionFinished(); }));
    box->runAction(Sequence::create(steps));

    setOpacity(0);
    runAction(Sequence::create({DelayTime::create(delay), FadeTo::create(0.3f, dimOpacity)}));
}

FiniteTimeAction* TWBaseDialog::makeShowTransition() {
    if (transition == TransitionSlide) {
        return EaseSineOut::create(
            MoveTo::create(0.5f, Vec2(getContentSize().width * 0.5f, box->getPositionY())));
    }
    // Keep the box's drawn proportions when the design area is stretched to the screen.
    Director* director = Director::getInstance();
    const Size design = director->getDesignResolutionSize();
    const Size frame = director->getFrameSize();
    const float sx = director->getScaleX();
    const float sy = director->getScaleY();
    ScaleTo* scale = design.height / design.width >= frame.height / frame.width
                         ? ScaleTo::create(0.25f, sy / sx, 1.0f)
                         : ScaleTo::create(0.25f, 1.0f, sx / sy);
    return EaseBackOut::create(scale);
}

FiniteTimeAction* TWBaseDialog::makeDismissTransition() {
    if (transition == TransitionSlide) {
        return EaseOut::create(MoveTo::create(0.4f, Vec2(2000, box->getPositionY())), 1.0f);
    }
    return ScaleTo::create(0.15f, 0.0f);
}

void TWBaseDialog::onShowTransitionFinished() {
    if (!parentLayer)
        return;
    parentLayer->setTouchEnabled(false);
    parentLayer->setBackKeyEnabled(false);
}

void TWBaseDialog::dismiss(int index) {
    ENGINE_ASSERT(parentLayer && box, "dismiss of a dialog without covered layer or box");
    if (!box)
        return;
    // The buttons and the Back key stay live while the box animates out, but a second way out
    // must not change what the first one chose (a Cancel followed by a quick Ok would confirm).
    if (closing) {
        ENGINE_LOG_INFO("dialog already closing with %d; %d ignored", buttonIndex, index);
        return;
    }
    closing = true;
    buttonIndex = index;
    runAction(FadeTo::create(0.2f, 0));
    box->runAction(Sequence::create({makeDismissTransition(),
                                     CallFunc::create([this] { onHideTransitionFinished(); }),
                                     CallFunc::create([this] { dismissCallback(); })}));
}

void TWBaseDialog::onHideTransitionFinished() {
    if (!parentLayer)
        return;
    // Another dialog still over the same layer keeps it covered: a pause closed under the stage
    // picker must not bring the clock and the corner buttons back to life beneath the picker.
    for (Node* child : parentLayer->getChildren()) {
        if (child != this && dynamic_cast<TWBaseDialog*>(child))
            return;
    }
    parentLayer->setTouchEnabled(true);
    parentLayer->setBackKeyEnabled(true);
}

void TWBaseDialog::dismissCallback() {
    // The parent's hold goes first; the listener still reads the dialog.
    const RefPtr<TWBaseDialog> keep(this);
    removeFromParentAndCleanup(true);
    if (listener)
        listener->onDismiss(this, buttonIndex);
}

void TWBaseDialog::onEnter() {
    ColorLayer::onEnter();
    TWServerHelper::hideShelf();
}

void TWBaseDialog::onExit() {
    bool anotherDialog = false;
    if (parentLayer) {
        for (Node* child : parentLayer->getChildren()) {
            if (child != this && dynamic_cast<TWBaseDialog*>(child)) {
                anotherDialog = true;
                break;
            }
        }
    }
    if (!anotherDialog)
        TWServerHelper::showShelf();
    ColorLayer::onExit();
}

bool TWBaseDialog::onTouchBegan(Touch* touch) {
    if (!box)
        return true;
    // A menu as the box: its items take touches after the dialog, so leave it those on an item.
    if (typeid(*box) == typeid(Menu)) {
        const Vec2 point = box->convertTouchToNodeSpaceAR(touch);
        for (Node* item : box->getChildren()) {
            if (item->getBoundingBox().containsPoint(point))
                return false;
        }
    }
    if (box->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch))) {
        return false;  // for the box's own buttons, which come later
    }
    if (closeOnTouchOutside)
        dismiss(0);
    return true;
}

void TWBaseDialog::onBackKey() {
    dismiss(0);
}

}  // namespace tw
