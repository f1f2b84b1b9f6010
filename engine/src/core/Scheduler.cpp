// Scheduler: updates sorted by priority, keyed timers in scheduling order. Entries removed during
// an update are only marked dead and swept afterwards, so callbacks may unschedule anything,
// themselves included.
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Frame times are summed in double, and a timer fires when it is within this much of its due
// time, so sixty frames of 1/60 s make exactly one second.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// One per-frame callback. `order` grows with each scheduling and breaks ties, so targets of equal
// priority run in the order they were scheduled.
struct Scheduler::UpdateEntry {
    void* target;
    int priority;
    uint64_t order;
    Callback callback;
    bool dead = false;
};

// One keyed timer, identified by target and key together. `repeat` counts the calls after the
// first: 0 gives one call, 2 gives three, and kRepeatForever lifts the limit.
struct Scheduler::Timer {
    void* target;
    std::string key;
    Callback callback;
    double interval;
    double delay;
    unsigned repeat;
    unsigned calls = 0;  // calls made so far
    double elapsed = 0;  // since the previous call (or since scheduling)
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Looks in the pending list too, so an entry added during an update is found at once. Dead entries
// are skipped, which lets a retired entry and its replacement exist side by side until the sweep.
Scheduler::UpdateEntry* Scheduler::findUpdate(void* target) const {
    for (const auto& list : {&updates_, &pendingUpdates_})
        for (const auto& u : *list)
            if (!u->dead && u->target == target)
                return u.get();
    return nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, void* target) const {
    for (const auto& list : {&timers_, &pendingTimers_})
        for (const auto& t : *list)
            if (!t->dead && t->target == target && t->key == key)
                return t.get();
    return nullptr;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback callback) {
    if (!target || !callback) {
        ENGINE_LOG_ERROR("Scheduler: update without a target or a callback refused");
        return;
    }
    // The pause belongs to the target and not to this entry: it also holds back the target's
    // timers, and passing false does not lift an earlier pause.
    if (paused)
        pausedTargets_.insert(target);
    if (UpdateEntry* existing = findUpdate(target)) {
        // With the same priority the entry keeps its place among its equals and just the callback
        // changes. A new priority needs a new entry, since updates_ is kept sorted.
        if (existing->priority == priority && !updating_) {
            existing->callback = std::move(callback);
            return;
        }
        // Retired rather than rewritten: its callback may be the one running right now.
        existing->dead = true;
        hasDead_ = true;
    }
    pendingUpdates_.push_back(std::make_unique<UpdateEntry>(
        UpdateEntry{target, priority, nextOrder_++, std::move(callback)}));
    // During an update the entry stays pending until the walk is over, so its first call comes
    // with the next update.
    if (!updating_)
        adoptPending();
}

void Scheduler::unscheduleUpdate(void* target) {
    if (UpdateEntry* existing = findUpdate(target)) {
        existing->dead = true;
        hasDead_ = true;
    }
    if (!updating_)
        purgeDead();
}

bool Scheduler::isUpdateScheduled(void* target) const {
    return findUpdate(target) != nullptr;
}

void Scheduler::schedule(Callback callback, void* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!target || !callback) {
        ENGINE_LOG_ERROR("Scheduler: timer '%s' without a target or a callback refused",
                         key.c_str());
        return;
    }
    // Written as a negation so that NaN, for which every ordered comparison is false, is replaced
    // as well.
    if (!(interval >= 0)) {
        ENGINE_LOG_WARN("Scheduler: timer '%s' has interval %f, using 0", key.c_str(), interval);
        interval = 0;
    }
    if (!(delay >= 0)) {
        ENGINE_LOG_WARN("Scheduler: timer '%s' has delay %f, using 0", key.c_str(), delay);
        delay = 0;
    }
    if (paused)
        pausedTargets_.insert(target);
    if (Timer* existing = findTimer(key, target)) {
        if (!updating_) {
            // Scheduling an existing key again starts the timer over: the calls made and the time
            // waited so far are forgotten.
            existing->callback = std::move(callback);
            existing->interval = interval;
            existing->delay = delay;
            existing->repeat = repeat;
            existing->calls = 0;
            existing->elapsed = 0;
            return;
        }
        // Retired rather than rewritten: its callback may be the one running right now.
        existing->dead = true;
        hasDead_ = true;
    }
    auto timer =
        std::make_unique<Timer>(Timer{target, key, std::move(callback), interval, delay, repeat});
    pendingTimers_.push_back(std::move(timer));
    if (!updating_)
        adoptPending();
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(key, target)) {
        t->dead = true;
        hasDead_ = true;
    }
    if (!updating_)
        purgeDead();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (const auto& list : {&updates_, &pendingUpdates_})
        for (auto& u : *list)
            if (u->target == target)
                u->dead = hasDead_ = true;
    for (const auto& list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            if (t->target == target)
                t->dead = hasDead_ = true;
    // Targets are known by address alone. Dropping the pause mark keeps a later object at the same
    // address from starting out paused.
    pausedTargets_.erase(target);
    if (!updating_)
        purgeDead();
}

void Scheduler::unscheduleAll() {
    for (const auto& list : {&updates_, &pendingUpdates_})
        for (auto& u : *list)
            u->dead = true;
    for (const auto& list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            t->dead = true;
    hasDead_ = true;
    pausedTargets_.clear();
    if (!updating_)
        purgeDead();
}

// Works for a target with nothing scheduled yet; whatever is scheduled for it later is held back
// too.
void Scheduler::pauseTarget(void* target) {
    if (target)
        pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(void* target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(void* target) const {
    return pausedTargets_.count(target) != 0;
}

size_t Scheduler::updateCount() const {
    size_t n = 0;
    for (const auto& list : {&updates_, &pendingUpdates_})
        for (const auto& u : *list)
            n += u->dead ? 0 : 1;
    return n;
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (const auto& list : {&timers_, &pendingTimers_})
        for (const auto& t : *list)
            n += t->dead ? 0 : 1;
    return n;
}

// Must not run while updating_ is set: erasing would shift the indices update() walks by and could
// destroy the callback that is running.
void Scheduler::purgeDead() {
    if (!hasDead_)
        return;
    auto dead = [](const auto& e) { return e->dead; };
    std::erase_if(updates_, dead);
    std::erase_if(timers_, dead);
    std::erase_if(pendingUpdates_, dead);
    std::erase_if(pendingTimers_, dead);
    hasDead_ = false;
}

void Scheduler::adoptPending() {
    for (auto& u : pendingUpdates_) {
        // Finds the first entry that has to run after the new one. With priorities 0, 0, 5 in the
        // list, a new 0 goes in front of the 5, behind the older equals.
        auto before = [&](const std::unique_ptr<UpdateEntry>& e) {
            return e->priority > u->priority || (e->priority == u->priority && e->order > u->order);
        };
        updates_.insert(std::find_if(updates_.begin(), updates_.end(), before), std::move(u));
    }
    pendingUpdates_.clear();
    for (auto& t : pendingTimers_)
        timers_.push_back(std::move(t));
    pendingTimers_.clear();
}

void Scheduler::runTimer(Timer& timer, double dt) {
    timer.elapsed += dt;
    // The first call waits for the delay when there is one, otherwise for one interval.
    double due = timer.calls == 0 && timer.delay > 0 ? timer.delay : timer.interval;
    if (timer.interval <= 0 && (timer.calls > 0 || timer.delay <= 0)) {
        // Every frame.
        double passed = timer.elapsed;
        timer.elapsed = 0;
        ++timer.calls;
        // The last call marks the timer dead before its callback runs, so the callback can
        // schedule the same key again and get a fresh timer.
        if (timer.repeat != kRepeatForever && timer.calls > timer.repeat)
            timer.dead = hasDead_ = true;
        timer.callback(static_cast<float>(passed));
        return;
    }
    // A long frame may cover several calls; each gets the time it stood for.
    while (!timer.dead && timer.elapsed + kTimeEpsilon >= due) {
        timer.elapsed -= due;
        // The tolerance lets a call happen slightly early, which leaves a tiny negative remainder.
        if (timer.elapsed < 0)
            timer.elapsed = 0;
        ++timer.calls;
        if (timer.repeat != kRepeatForever && timer.calls > timer.repeat)
            timer.dead = hasDead_ = true;
        timer.callback(static_cast<float>(due));
        // A zero interval has to leave here: with `due` at 0 the loop condition would hold for as
        // long as the timer lived.
        if (timer.interval <= 0) {
            timer.elapsed = 0;  // after the delay, one call per frame
            break;
        }
        due = timer.interval;
    }
}

void Scheduler::update(float frameDt) {
    if (updating_) {
        ENGINE_LOG_ERROR("Scheduler: update called from inside an update, ignored");
        return;
    }
    if (!(frameDt >= 0))
        frameDt = 0;
    const double dt = double(frameDt) * timeScale_;
    updating_ = true;
    // Entries added from callbacks wait in the pending lists, so indices stay valid.
    for (size_t i = 0; i < updates_.size(); ++i) {
        // The reference stays valid through the callback because entries are allocated one by one
        // and not erased before the walk ends.
        UpdateEntry& u = *updates_[i];
        // Tested right before each call, so a callback can still stop or pause a target that comes
        // later in the same frame.
        if (u.dead || pausedTargets_.count(u.target))
            continue;
        u.callback(static_cast<float>(dt));
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = *timers_[i];
        if (t.dead || pausedTargets_.count(t.target))
            continue;
        runTimer(t, dt);
    }
    updating_ = false;
    // Sweeping before adopting also discards entries that were both added and retired during this
    // walk.
    purgeDead();
    adoptPending();
}

}  // namespace engine
