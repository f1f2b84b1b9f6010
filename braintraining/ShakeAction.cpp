// A random offset every step, whatever the time fraction; the node's own position comes back
// when the action stops, also when it is stopped early.
#include "braintraining/ShakeAction.h"

#include "braintraining/Random.h"
#include "engine/scene/Node.h"

using namespace engine;

ShakeAction* ShakeAction::create(float duration, float strength) {
    return create(duration, strength, strength);
}

ShakeAction* ShakeAction::create(float duration, float strengthX, float strengthY) {
    return createWith<ShakeAction>([&](ShakeAction* action) {
        return action->initWithDuration(duration, strengthX, strengthY);
    });
}

bool ShakeAction::initWithDuration(float duration, float x, float y) {
    if (!ActionInterval::initWithDuration(duration))
        return false;
    strengthX = x;
    strengthY = y;
    return true;
}

void ShakeAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        origin = target->getPosition();
}

void ShakeAction::update(float) {
    if (!target_)
        return;
    const float dx = braintraining::fgRangeRand(-strengthX, strengthX);
    const float dy = braintraining::fgRangeRand(-strengthY, strengthY);
    target_->setPosition(origin.x + dx, origin.y + dy);
}

void ShakeAction::stop() {
    if (target_)
        target_->setPosition(origin);
    ActionInterval::stop();
}
