// The instant actions. Each fires once per start: on its first step when run alone, or when a
// composite reaches it.
#include "engine/actions/ActionInstant.h"

#include "engine/scene/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1.0f);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return createWith<CallFunc>([&](CallFunc* a) {
        a->function_ = std::move(function);
        return true;
    });
}

void CallFunc::update(float) {
    if (!target_ || !function_)
        return;
    // Keep this action alive for the call even if the function drops the last outside reference.
    const RefPtr<CallFunc> keep(this);
    function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createWith<CallFuncN>([&](CallFuncN* a) {
        a->function_ = std::move(function);
        return true;
    });
}

void CallFuncN::update(float) {
    if (!target_ || !function_)
        return;
    Node* node = target_;
    const RefPtr<CallFuncN> keep(this);
    function_(node);
}

Place* Place::create(const Vec2& position) {
    return createWith<Place>([&](Place* a) {
        a->position_ = position;
        return true;
    });
}

void Place::update(float) {
    if (target_)
        target_->setPosition(position_);
}

Show* Show::create() {
    return createWith<Show>([](Show*) { return true; });
}

void Show::update(float) {
    if (target_)
        target_->setVisible(true);
}

Hide* Hide::create() {
    return createWith<Hide>([](Hide*) { return true; });
}

void Hide::update(float) {
    if (target_)
        target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createWith<RemoveSelf>([&](RemoveSelf* a) {
        a->cleanup_ = cleanup;
        return true;
    });
}

void RemoveSelf::update(float) {
    if (target_)
        target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
