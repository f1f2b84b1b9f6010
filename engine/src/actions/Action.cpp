// The base action: binding to a target and the run token that composites use to notice that a
// callback stopped or restarted them.
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    ++runToken_;
}

void Action::stop() {
    target_ = nullptr;
    ++runToken_;
}

bool Action::isDone() const {
    return true;
}

void Action::step(float) {}

void Action::update(float) {}

}  // namespace engine
