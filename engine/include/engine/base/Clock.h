// Monotonic time stamps for time-since measurements (gesture speeds, wrong-tap windows).
// Tests install a manual clock and advance it with the frames they step.
#pragma once

#include <cstdint>

namespace engine {

struct TimeStamp {
    int64_t seconds = 0;
    int64_t microseconds = 0;  // 0 .. 999999

    // Seconds from `earlier` to this stamp.
    double secondsSince(const TimeStamp& earlier) const {
        return double(seconds - earlier.seconds) +
               double(microseconds - earlier.microseconds) / 1e6;
    }
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeStamp now() const = 0;

    // The process-wide clock; a monotonic system clock unless a test installed another one.
    static Clock& current();
    // Installs `clock` (not owned; null restores the system clock).
    static void install(Clock* clock);
};

// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    TimeStamp now() const override { return now_; }
    void advance(double seconds);
    void set(TimeStamp t) { now_ = t; }

private:
    TimeStamp now_{1000, 0};
    double totalSeconds_ = 1000.0;  // kept in double so many small steps do not drift
};

}  // namespace engine
