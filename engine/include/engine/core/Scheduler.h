// Per-frame updates and timed callbacks for any target (nodes, the action manager, game objects).
// Updates run in priority order (lower first, equal priorities in scheduling order), then keyed
// timers in scheduling order. Changes made from inside a callback are safe: an unscheduled entry
// is never called again, a new entry starts with the next frame.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

// `repeat` counts the calls after the first one: 0 calls once, kRepeatForever never stops.
inline constexpr unsigned kRepeatForever = UINT_MAX - 1;

// The priority the director gives the action manager: it runs before every other update.
inline constexpr int kPrioritySystem = INT_MIN;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One update per target; scheduling it again changes its priority and callback.
    void scheduleUpdate(void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(void* target) const;

    // A keyed timer: first call after `delay` (or after `interval` when no delay is given), then
    // every `interval` seconds (every frame for 0), `repeat` more times. The callback receives the
    // time since its previous call. Scheduling an existing key again replaces its timing.
    void schedule(Callback callback, void* target, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;
    // Removes the update and every timer of `target` and forgets that it was paused.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    // A paused target keeps its entries but receives no calls.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Multiplies every dt handed to callbacks (1 by default).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Advances every entry by `frameDt` seconds; the director calls it once per frame.
    void update(float frameDt);

    size_t updateCount() const;
    size_t timerCount() const;

private:
    struct UpdateEntry;
    struct Timer;

    void purgeDead();
    void adoptPending();
    void runTimer(Timer& timer, double dt);
    Timer* findTimer(const std::string& key, void* target) const;
    UpdateEntry* findUpdate(void* target) const;

    std::vector<std::unique_ptr<UpdateEntry>> updates_;  // sorted by (priority, order)
    std::vector<std::unique_ptr<Timer>> timers_;         // in scheduling order
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;
    std::vector<std::unique_ptr<Timer>> pendingTimers_;
    std::unordered_set<void*> pausedTargets_;
    uint64_t nextOrder_ = 0;
    float timeScale_ = 1.0f;
    bool updating_ = false;
    bool hasDead_ = false;
};

}  // namespace engine
