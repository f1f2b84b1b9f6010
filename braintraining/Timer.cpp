// One tick per whole second of frame time; the remainder past a second is dropped, so a tick
// never comes early after a slow frame.
#include "braintraining/Timer.h"

#include <cstdio>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/korinna-46.fnt";
constexpr int kBlinkTag = 0x7133;
constexpr int kWarnSeconds = 5;

}  // namespace

Timer* Timer::create() {
    return createWith<Timer>([](Timer* t) { return t->init(); });
}

bool Timer::init() {
    if (!initWithString("00:00", kFont, 0, TextAlignment::Center))
        return false;
    return true;
}

std::string Timer::str(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Minutes do not wrap into hours: 75 gives "01:15" and 3600 gives "60:00".
std::string Timer::format(int total) {
    if (total < 0)
        return "00:00";
    return str(total / 60) + ":" + str(total % 60);
}

// Hours wrap after a day: 90061 seconds, or 25 h 1 min 1 s, give "01:01:01".
std::string Timer::formatHHMMSS(int total) {
    if (total < 0)
        return "00:00:00";
    return str(total / 3600 % 24) + ":" + str(total / 60 % 60) + ":" + str(total % 60);
}

void Timer::updateString() {
    setString(format(seconds));
}

void Timer::resetColor() {
    setColor(Color3B(255, 255, 255));
}

// Leaves `stopped` alone, so a halted clock stays halted at its start time.
void Timer::reset() {
    elapsed = 0;
    seconds = startTime;
    finished = false;
    updateString();
}

// Counting down, zero or less ends the clock at once and reports a tick of 0, without waiting for
// update(). A positive value keeps the part of a second already gathered.
void Timer::setTime(int value) {
    seconds = value;
    if (countDown && value <= 0) {
        seconds = 0;
        finished = true;
        updateString();
        if (delegate)
            delegate->onTimerTick(this, 0);
        return;
    }
    updateString();
}

void Timer::blink() {
    // A blink cut off halfway leaves the label partly faded, hence the full opacity before the
    // next one starts.
    stopActionByTag(kBlinkTag);
    setOpacity(255);
    setColor(Color3B(255, 0, 0));
    Action* blinkOnce = Sequence::create(
        {FadeOut::create(0.2f), FadeIn::create(0.2f), CallFunc::create([this] { resetColor(); })});
    blinkOnce->setTag(kBlinkTag);
    runAction(blinkOnce);
}

void Timer::onEnter() {
    BitmapLabel::onEnter();
    scheduleUpdate();
}

void Timer::onExit() {
    unscheduleUpdate();
    BitmapLabel::onExit();
}

void Timer::update(float dt) {
    if (stopped || finished)
        return;
    // The test comes before this frame's time is added, so a tick falls on the frame after the
    // second filled up. With frames of 0.4 s the sum goes 0.4, 0.8, 1.2 and the fourth frame
    // ticks.
    if (elapsed >= 1.0f) {
        elapsed = 0;
        if (countDown) {
            if (--seconds <= 0) {
                seconds = 0;
                finished = true;
            }
            if (seconds <= kWarnSeconds)
                blink();
        } else {
            ++seconds;
        }
        updateString();
        if (delegate)
            delegate->onTimerTick(this, seconds);
    }
    elapsed += dt;
}
