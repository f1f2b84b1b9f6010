// The value tween of Quick match.
#include "minigames/quickmatch/ActionTween.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace quickmatch {

ActionTween* ActionTween::create(float duration, const std::string& key, float from, float to) {
    return createWith<ActionTween>(
        [&](ActionTween* a) { return a->initWithDuration(duration, key, from, to); });
}

bool ActionTween::initWithDuration(float duration, const std::string& key, float from, float to) {
    key_ = key;
    from_ = from;
    to_ = to;
    return ActionInterval::initWithDuration(duration);
}

void ActionTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    delegate_ = dynamic_cast<TweenDelegate*>(target);
}

void ActionTween::update(float t) {
    if (delegate_)
        delegate_->updateTweenAction(from_ + (to_ - from_) * t, key_.c_str());
}

}  // namespace quickmatch
