/*
 * Supplies the current time as seconds and microseconds, from an installed clock or else the
 * steady system clock, whose stamps ignore wall clock changes.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

class SystemClock : public Clock {
public:
    TimeStamp now() const override {
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
        return TimeStamp{us / 1000000, us % 1000000};
    }
};

SystemClock& systemClock() {
    static SystemClock clock;
    return clock;
}

std::atomic<Clock*> installed{nullptr};

}  // namespace

Clock& Clock::current() {
    Clock* c = installed.load(std::memory_order_acquire);
    return c ? *c : systemClock();
}

// Only the pointer is kept, so the clock must outlive its installation; null brings the system
// clock back.
void Clock::install(Clock* clock) {
    installed.store(clock, std::memory_order_release);
}

void ManualClock::advance(double seconds) {
    totalSeconds_ += seconds;
    // Converting the running total, not each step, keeps rounding errors from adding up.
    int64_t micros = std::llround(totalSeconds_ * 1e6);
    now_ = TimeStamp{micros / 1000000, micros % 1000000};
}

}  // namespace engine
