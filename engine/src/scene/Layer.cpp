// Layer: registers its touch delegate and its Back key only while it is on the stage.
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

// Keeps a layer's touch and Back key registrations in step with its time on the stage. The setters
// store what is wanted; a layer that is not running is not registered by them, and onEnter makes
// the registrations later from the stored values. onExit withdraws them but leaves the wishes in
// place, so entering again restores them. touchRegistered_ and backKeyRegistered_ record what has
// actually been registered and guard against doing it twice.
Layer* Layer::create() {
    return createWith<Layer>([](Layer* l) { return l->init(); });
}

Layer::Layer() {
    // Full screen, positioned by its lower-left corner.
    setAnchorPoint({0.5f, 0.5f});
    // Scaling and rotation still turn about the centre; only the position changes meaning, because
    // updateTransform adds the anchor offset back to it.
    ignoreAnchorPointForPosition(true);
}

Layer::~Layer() {
    // Normally done in onExit; a layer released while registered must not leave a dangling
    // pointer behind.
    if (Director* director = Director::peekInstance()) {
        if (TouchDispatcher* dispatcher = director->getTouchDispatcher()) {
            dispatcher->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
            dispatcher->removeDelegate(static_cast<StandardTouchDelegate*>(this));
        }
        if (backKeyRegistered_ && director->getBackKeyDispatcher())
            director->getBackKeyDispatcher()->removeLayer(this);
    }
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::registerTouch() {
    if (touchRegistered_)
        return;
    // Raised before the call, so that a registerTouch reached again from inside
    // registerWithTouchDispatcher returns at once.
    touchRegistered_ = true;
    registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (touchMode_ == TouchMode::OneByOne) {
        dispatcher->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    } else {
        dispatcher->addStandardDelegate(this, touchPriority_);
    }
}

void Layer::unregisterTouch() {
    if (!touchRegistered_)
        return;
    // The dispatcher knows a registration by the interface it was made through: a multi-touch
    // layer is registered by its StandardTouchDelegate, so both are removed.
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    dispatcher->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    dispatcher->removeDelegate(static_cast<StandardTouchDelegate*>(this));
    touchRegistered_ = false;
}

void Layer::refreshTouchRegistration() {
    if (!touchRegistered_)
        return;
    // The order matters: registerTouch does nothing while touchRegistered_ is still set.
    unregisterTouch();
    registerTouch();
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled)
        return;
    touchEnabled_ = enabled;
    // Off the stage the stored wish is enough: onEnter reads it, and onExit has already dropped
    // any registration.
    if (!isRunning())
        return;
    if (enabled) {
        registerTouch();
    } else {
        unregisterTouch();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode)
        return;
    touchMode_ = mode;
    refreshTouchRegistration();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority)
        return;
    touchPriority_ = priority;
    if (touchRegistered_)
        Director::getInstance()->getTouchDispatcher()->setPriority(
            static_cast<TargetedTouchDelegate*>(this), priority);
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows)
        return;
    swallowsTouches_ = swallows;
    // The swallow flag is passed on only by the targeted registration, so in the other mode there
    // is nothing to renew.
    if (touchMode_ == TouchMode::OneByOne)
        refreshTouchRegistration();
}

bool Layer::onTouchBegan(Touch*) {
    return false;
}
void Layer::onTouchMoved(Touch*) {}
void Layer::onTouchEnded(Touch*) {}
void Layer::onTouchCancelled(Touch*) {}
void Layer::onTouchesBegan(const std::vector<Touch*>&) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&) {}

void Layer::setBackKeyEnabled(bool enabled) {
    if (backKeyEnabled_ == enabled)
        return;
    backKeyEnabled_ = enabled;
    BackKeyDispatcher* dispatcher = Director::getInstance()->getBackKeyDispatcher();
    if (enabled) {
        // The stamp is taken when the key is enabled, not when the layer enters. onEnter reuses
        // it, so leaving and re-entering the stage does not give the layer a newer one; disabling
        // and enabling again does.
        backKeyStamp_ = dispatcher->nextStamp();
        if (isRunning()) {
            dispatcher->addLayer(this, backKeyStamp_);
            backKeyRegistered_ = true;
        }
    } else if (backKeyRegistered_) {
        dispatcher->removeLayer(this);
        backKeyRegistered_ = false;
    }
}

void Layer::onBackKey() {}

void Layer::onEnter() {
    // Runs first, so the children have entered, and made their own registrations, before this
    // layer makes its own.
    Node::onEnter();
    if (touchEnabled_)
        registerTouch();
    // The layer already counts as running inside Node::onEnter, so a callback there that enables
    // the Back key has registered it through setBackKeyEnabled; the flag prevents a second
    // addLayer.
    if (backKeyEnabled_ && !backKeyRegistered_) {
        Director::getInstance()->getBackKeyDispatcher()->addLayer(this, backKeyStamp_);
        backKeyRegistered_ = true;
    }
}

void Layer::onExit() {
    // Input is withdrawn before Node::onExit takes the children off the stage, the reverse of the
    // order in onEnter.
    unregisterTouch();
    if (backKeyRegistered_) {
        Director::getInstance()->getBackKeyDispatcher()->removeLayer(this);
        backKeyRegistered_ = false;
    }
    Node::onExit();
}

}  // namespace engine
