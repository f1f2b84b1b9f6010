// Sequence, spawn, repeat and repeat-forever: they map their own progress onto their children's,
// which carries the time left over at a child's end into whatever comes next. After every call
// into a child they check the run token, since a child's callback may have stopped them.
#include <algorithm>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Shared by Sequence and Spawn, and called before they store anything, so a refused list leaves
// the action's members as they were. The later loops over the children rely on it and do no null
// checks of their own.
bool validChildren(const std::vector<FiniteTimeAction*>& actions, const char* who) {
    if (actions.empty()) {
        ENGINE_LOG_WARN("%s: no actions given", who);
        return false;
    }
    for (const FiniteTimeAction* action : actions) {
        if (!action) {
            ENGINE_LOG_WARN("%s: null action in the list", who);
            return false;
        }
    }
    return true;
}

}  // namespace

// ---- Sequence ----

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith<Sequence>([&](Sequence* a) { return a->initWithActions(actions); });
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

Sequence::~Sequence() = default;

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (!validChildren(actions, "Sequence"))
        return false;
    actions_.assign(actions.begin(), actions.end());
    // Start times are summed in double so that a long list doesn't pile up float rounding.
    // Children of 0.5, 0 and 1.5 s get starts 0, 0.5 and 0.5, and a total of 2.
    double total = 0.0;
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        starts_.push_back(total);
        total += action->getDuration();
    }
    return ActionInterval::initWithDuration(float(total));
}

// Only rewinds. Each child is started by update() when its turn comes, so it sees the target as
// the child before it left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // At most one child is running at a time, because update() stops each finished child before it
    // moves on. After the last one current_ equals the list's size, hence the bound.
    if (currentStarted_ && current_ < actions_.size())
        actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// Turns progress into seconds and runs through as many children as that time covers. With children
// of 0.5, 0 and 1.5 s, t = 0.5 gives now = 1: the first two are each taken to their end and
// stopped, and the third gets (1 - 0.5) / 1.5, about 0.33.
void Sequence::update(float t) {
    if (!target_)
        return;
    const unsigned run = getRunToken();
    const double now = double(t) * double(duration_);
    while (current_ < actions_.size()) {
        FiniteTimeAction* child = actions_[current_].get();
        if (!currentStarted_) {
            // Set before the call, so that a stop() arriving while the child starts already
            // reaches that child.
            currentStarted_ = true;
            child->startWithTarget(target_);
        }
        const double start = starts_[current_];
        const double length = child->getDuration();
        // The tolerance is needed because duration_ is a float while the starts are double sums:
        // at t = 1, now can fall a hair short of the last child's end, which must still count as
        // reached.
        if (now < start + length - kActionTimeEpsilon) {
            // An instant child is only reached by running backwards (an easing below 0).
            if (length > kActionTimeEpsilon)
                child->update(float((now - start) / length));
            return;
        }
        // A child gets its exact end even when one long frame skips right over it, so the next one
        // starts from a finished state.
        child->update(1.0f);
        // If the run changed, current_ and currentStarted_ already belong to the new run or to
        // none; going on would stop or skip the wrong child.
        if (getRunToken() != run)
            return;
        child->stop();
        currentStarted_ = false;
        ++current_;
    }
}

// ---- Spawn ----

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith<Spawn>([&](Spawn* a) { return a->initWithActions(actions); });
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

Spawn::~Spawn() = default;

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (!validChildren(actions, "Spawn"))
        return false;
    actions_.assign(actions.begin(), actions.end());
    float longest = 0.0f;
    for (const RefPtr<FiniteTimeAction>& action : actions_)
        longest = std::max(longest, action->getDuration());
    // Everything counts as finished until the first start, so a stop() before it touches no child.
    finished_.assign(actions_.size(), 1);
    return ActionInterval::initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The marks are cleared before any child starts, so stop() treats all of them as running from
    // here on.
    finished_.assign(actions_.size(), 0);
    for (const RefPtr<FiniteTimeAction>& action : actions_)
        action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i])
            actions_[i]->stop();
        finished_[i] = 1;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!target_)
        return;
    const unsigned run = getRunToken();
    const double now = double(t) * double(duration_);
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i])
            continue;
        FiniteTimeAction* child = actions_[i].get();
        const double length = child->getDuration();
        if (now < length - kActionTimeEpsilon) {
            if (length > kActionTimeEpsilon)
                child->update(float(now / length));
            // Checked after a partial update too, unlike in Sequence, because the loop still has
            // other children to update.
            if (getRunToken() != run)
                return;
            continue;
        }
        child->update(1.0f);
        if (getRunToken() != run)
            return;
        child->stop();
        finished_[i] = 1;
    }
}

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createWith<Repeat>([&](Repeat* a) { return a->initWithAction(action, times); });
}

Repeat::~Repeat() = default;

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action || times == 0) {
        ENGINE_LOG_WARN("Repeat: %s refused", action ? "a count of 0" : "a null action");
        return false;
    }
    inner_ = action;
    times_ = times;
    return ActionInterval::initWithDuration(float(double(action->getDuration()) * times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    round_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_)
        inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

// Works like Sequence with the same child in every slot. An inner action of 0.5 s repeated 3 times
// lasts 1.5 s; at t = 0.8, now is 1.2, so two rounds are completed and the third gets (1.2 - 1) /
// 0.5 = 0.4. An inner action of zero length runs all its rounds in one call.
void Repeat::update(float t) {
    if (!target_)
        return;
    const unsigned run = getRunToken();
    const double now = double(t) * double(duration_);
    const double length = inner_->getDuration();
    while (round_ < times_) {
        if (!innerStarted_) {
            innerStarted_ = true;
            inner_->startWithTarget(target_);
        }
        // Multiplied out afresh rather than added up round by round, so rounding doesn't grow with
        // the count.
        const double start = double(round_) * length;
        if (now < start + length - kActionTimeEpsilon) {
            if (length > kActionTimeEpsilon)
                inner_->update(float((now - start) / length));
            return;
        }
        inner_->update(1.0f);
        if (getRunToken() != run)
            return;
        inner_->stop();
        innerStarted_ = false;
        ++round_;
    }
}

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createWith<RepeatForever>([&](RepeatForever* a) { return a->initWithAction(action); });
}

RepeatForever::~RepeatForever() = default;

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        ENGINE_LOG_WARN("RepeatForever: a null action refused");
        return false;
    }
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

// Has no total length to map, so it steps the inner action in seconds instead of calling its
// update(). If a round ends 0.02 s before the frame does, the inner action is restarted and
// stepped by those 0.02 s, which keeps a loop from drifting.
void RepeatForever::step(float dt) {
    if (!target_)
        return;
    const unsigned run = getRunToken();
    inner_->step(dt);
    // A frame longer than many rounds runs them all, up to a bound that keeps a huge dt from
    // stalling the frame.
    for (int rounds = 0; rounds < 1000 && getRunToken() == run && inner_->isDone(); ++rounds) {
        // Read before the restart, which begins a new run of the inner action.
        const double left = inner_->getOvershoot();
        inner_->stop();
        inner_->startWithTarget(target_);
        // The inner action is already restarted and ready for the next frame. One of zero length
        // leaves here after a single round, since it would otherwise be done again at once and
        // spin up to the bound.
        if (left <= 0.0 || inner_->getDuration() <= kActionTimeEpsilon)
            return;
        inner_->step(float(left));
    }
}

}  // namespace engine
