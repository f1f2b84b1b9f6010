// The play screen's clock: a label that counts whole seconds down (or up), blinks red over the
// last five seconds and tells its delegate about every tick.
#pragma once

#include <string>

#include "engine/nodes/BitmapLabel.h"

class Timer;

class TimerDelegate {
public:
    virtual ~TimerDelegate() = default;
    virtual void onTimerTick(Timer* timer, int secondsLeft) = 0;
};

class Timer : public engine::BitmapLabel {
public:
    static Timer* create();
    bool init() override;

    void setStartTime(int seconds) { startTime = seconds; }
    void reset();
    void setTime(int value);
    static std::string format(int total);
    static std::string formatHHMMSS(int total);
    static std::string str(int value);
    void updateString();
    void resetColor();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    bool stopped = true;
    bool finished = false;
    float elapsed = 0;  // seconds gathered toward the next tick
    bool countDown = true;
    int startTime = 0;
    int seconds = 0;
    TimerDelegate* delegate = nullptr;

private:
    using engine::BitmapLabel::initWithString;
    void blink();
};
