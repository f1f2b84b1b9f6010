// Random play for finding what no script thinks of: taps, drags, pinches, long presses, Back (and
// Back racing a tap), pauses, trips to the background, lost contexts and jumps to every start
// screen, all drawn from one seed, so a headless run can be replayed event for event. It keeps
// count of the assertions the game reports and of the process's memory, and fails on either.
#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "platform/desktop/HostScript.h"

namespace desktop {

// What the monkey needs of the host beyond a script's touches and Back.
class MonkeySink : public ScriptSink {
public:
    virtual void sendToBackground() = 0;
    virtual void bringToForeground() = 0;
    // Opens the start screen of that name over whatever runs; false when there is none.
    virtual bool openScreen(const std::string& name) = 0;
    // The game ended (Back on the title menu): start it again, as a player would.
    virtual bool gameEnded() const = 0;
    virtual void relaunch() = 0;
    // The current design space, which the touches are drawn in.
    virtual engine::Size designSize() const = 0;
};

class Monkey {
public:
    Monkey(long events, uint64_t seed, std::vector<std::string> screens, long memoryBoundMb);

    // This frame's part: the next event when the last one has run its course.
    void step(MonkeySink& sink);
    bool finished() const { return done_ >= events_ && !gesture_.active; }

    // An assertion line the game reported (the host's assert handler calls this).
    void noteAssertion(const std::string& message);
    // Failed: an assertion, or memory past the bound.
    bool failed() const;
    void printReport(std::FILE* out) const;

    // ---- inspection: tests ----
    long countOf(const char* kind) const;

private:
    struct Gesture {
        bool active = false;
        enum class Kind { Tap, Drag, Pinch, LongPress } kind = Kind::Tap;
        long frame = 0;
        long length = 0;
        engine::Vec2 from, to, centre;
        float factor = 1;
    };
    engine::Vec2 randomPoint(const MonkeySink& sink);
    void startEvent(MonkeySink& sink);
    void runGesture(MonkeySink& sink);
    void count(const char* kind);
    void sampleMemory();

    bool trace_ = false;  // IRONMEADOW_MONKEY_TRACE: each event on stderr, to follow a finding
    long events_;
    long done_ = 0;
    long frames_ = 0;
    std::mt19937_64 random_;
    std::vector<std::string> screens_;
    long memoryBoundMb_;
    Gesture gesture_;
    long waitFrames_ = 0;
    bool inBackground_ = false;
    std::vector<std::pair<std::string, long>> counts_;
    long assertions_ = 0;
    std::string firstAssertion_;
    long startMb_ = 0, warmMb_ = 0, peakMb_ = 0, lastMb_ = 0;
};

}  // namespace desktop
