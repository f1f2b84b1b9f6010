// The monkey's event mix and its bookkeeping. Weights are per hundred events; the touches land
// anywhere in the design space, a fifth of them near its edges where the corner buttons are.
#include "platform/desktop/Monkey.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace desktop {
namespace {

// Plays at random, one frame per call of step, which does the first job that applies: restart an
// ended game, continue a gesture, count down a wait, return from the background or draw a new
// event. startEvent picks a kind by weight, counts it and sends a gesture's first touches at once;
// runGesture carries the gesture on in later frames until the fingers lift. The random choices
// share one generator, so adding, dropping or reordering a draw changes what follows it for the
// same seed. Memory samples and reported assertions gather alongside and decide the result that
// printReport prints.
constexpr int kFinger = 0;
constexpr long kWarmUpEvents = 2000;        // by then every screen's pictures are in the cache
constexpr float kMonkeyPinchHalfSpan = 60;  // design points from the centre to each finger

struct Weighted {
    const char* kind;
    double weight;
};
// The order matters as well as the weights: startEvent walks the table from the top, so moving a
// row changes what a seed plays. The weights add up to 100, but startEvent sums them itself and
// would accept another total.
constexpr Weighted kMix[] = {
    {"tap", 44},     {"drag", 15},   {"pinch", 8},  {"long-press", 4},   {"back", 10},
    {"tap+back", 2}, {"wait", 12.5}, {"screen", 2}, {"background", 1.5}, {"lose-context", 1},
};

// The process's resident and peak resident memory, in MB.
void residentMemory(long& current, long& peak) {
    // Where this file does not exist the loop reads nothing and both arguments keep the values
    // they came with. The figures are in kB and the division drops the remainder: 204900 kB gives
    // 200 MB.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "VmRSS:") == 0)
            current = std::strtol(line.c_str() + 6, nullptr, 10) / 1024;
        else if (line.compare(0, 6, "VmHWM:") == 0)
            peak = std::strtol(line.c_str() + 6, nullptr, 10) / 1024;
    }
}

}  // namespace

Monkey::Monkey(long events, uint64_t seed, std::vector<std::string> screens, long memoryBoundMb)
    : events_(events), random_(seed), screens_(std::move(screens)), memoryBoundMb_(memoryBoundMb) {
    const char* trace = std::getenv("IRONMEADOW_MONKEY_TRACE");
    // Unset, empty or starting with "0" leaves the trace off; anything else turns it on.
    trace_ = trace && *trace && *trace != '0';
    long peak = 0;
    residentMemory(startMb_, peak);
    peakMb_ = std::max(peak, startMb_);
}

void Monkey::count(const char* kind) {
    // Compares the text, not the pointer, and keeps the kinds in the order they first came up,
    // which is the order the report lists them in.
    for (auto& entry : counts_) {
        if (entry.first == kind) {
            ++entry.second;
            return;
        }
    }
    counts_.emplace_back(kind, 1);
}

long Monkey::countOf(const char* kind) const {
    for (const auto& entry : counts_) {
        if (entry.first == kind)
            return entry.second;
    }
    return 0;
}

void Monkey::noteAssertion(const std::string& message) {
    // The old value is tested, so only the first message is kept while the count goes on.
    if (assertions_++ == 0)
        firstAssertion_ = message;
}

void Monkey::sampleMemory() {
    long peak = 0;
    residentMemory(lastMb_, peak);
    // The system's own peak is taken in too, so a spike between two samples still counts.
    peakMb_ = std::max({peakMb_, peak, lastMb_});
    // Set once, by the first sample at or after the warm-up; a shorter run reports 0 here.
    if (done_ >= kWarmUpEvents && warmMb_ == 0)
        warmMb_ = lastMb_;
}

bool Monkey::failed() const {
    // A bound of 0 or less turns the memory check off, and a peak equal to the bound still passes.
    return assertions_ > 0 || (memoryBoundMb_ > 0 && peakMb_ > memoryBoundMb_);
}

engine::Vec2 Monkey::randomPoint(const MonkeySink& sink) {
    const engine::Size size = sink.designSize();
    std::uniform_real_distribution<float> unit(0, 1);
    if (unit(random_) < 0.2f) {
        // Along one of the four edges, up to 80 points in.
        const float along = unit(random_), in = 80 * unit(random_);
        switch (random_() % 4) {
            case 0:
                return {along * size.width, in};
            case 1:
                return {along * size.width, size.height - in};
            case 2:
                return {in, along * size.height};
            default:
                return {size.width - in, along * size.height};
        }
    }
    // Braces fix the order of the two draws, x before y. As plain function arguments they could be
    // drawn in either order, and a seed might then play differently with another compiler.
    return {unit(random_) * size.width, unit(random_) * size.height};
}

void Monkey::startEvent(MonkeySink& sink) {
    double total = 0;
    for (const Weighted& w : kMix)
        total += w.weight;
    // Each weight is taken off the pick until the rest falls inside a row. A pick of 60 leaves 16
    // after "tap" and 1 after "drag", which is below 8, so it is a pinch. If rounding lets the
    // pick pass the last row, the first kind stands.
    double pick = std::uniform_real_distribution<double>(0, total)(random_);
    const char* kind = kMix[0].kind;
    for (const Weighted& w : kMix) {
        if (pick < w.weight) {
            kind = w.kind;
            break;
        }
        pick -= w.weight;
    }
    // Changed before counting, so the report shows the tap that is really played; it also keeps
    // the modulo below from dividing by zero.
    if (!std::strcmp(kind, "screen") && screens_.empty())
        kind = "tap";
    count(kind);
    if (trace_)
        std::fprintf(stderr, "monkey %ld (frame %ld): %s\n", done_ + 1, frames_, kind);
    auto frames = [&](long lo, long hi) {
        return std::uniform_int_distribution<long>(lo, hi)(random_);
    };
    // Clears the frame counter and the active flag, so an event without touches leaves no gesture
    // running.
    gesture_ = Gesture{};
    if (!std::strcmp(kind, "tap") || !std::strcmp(kind, "tap+back")) {
        gesture_.active = true;
        gesture_.kind = Gesture::Kind::Tap;
        gesture_.from = gesture_.to = randomPoint(sink);
        gesture_.length = 1;
        runGesture(sink);
        // For a plain "tap" this reads the closing zero of the string, so the index is in range.
        if (kind[3] == '+')
            sink.back();  // Back in the very frame the finger went down
    } else if (!std::strcmp(kind, "drag")) {
        gesture_.active = true;
        gesture_.kind = Gesture::Kind::Drag;
        gesture_.from = randomPoint(sink);
        gesture_.to = randomPoint(sink);
        gesture_.length = frames(3, 20);
        runGesture(sink);
    } else if (!std::strcmp(kind, "pinch")) {
        gesture_.active = true;
        gesture_.kind = Gesture::Kind::Pinch;
        gesture_.centre = randomPoint(sink);
        gesture_.factor = std::uniform_real_distribution<float>(0.4f, 2.5f)(random_);
        gesture_.length = frames(5, 15);
        runGesture(sink);
    } else if (!std::strcmp(kind, "long-press")) {
        gesture_.active = true;
        gesture_.kind = Gesture::Kind::LongPress;
        gesture_.from = gesture_.to = randomPoint(sink);
        gesture_.length = frames(30, 90);
        runGesture(sink);
    } else if (!std::strcmp(kind, "back")) {
        sink.back();
    } else if (!std::strcmp(kind, "wait")) {
        waitFrames_ = frames(1, 150);
    } else if (!std::strcmp(kind, "screen")) {
        sink.openScreen(screens_[random_() % screens_.size()]);
    } else if (!std::strcmp(kind, "background")) {
        sink.sendToBackground();
        inBackground_ = true;
        waitFrames_ = frames(1, 30);
    } else {
        // The one kind left over. A kind added to the table needs its own branch above, or it
        // would lose the context instead.
        sink.loseContext();
    }
    // Adds to what "wait" or "background" has just set. After a gesture the pause starts only once
    // the fingers are up, because step looks at the gesture first.
    waitFrames_ += frames(0, 3);
}

void Monkey::runGesture(MonkeySink& sink) {
    Gesture& g = gesture_;
    // Runs from 0 on the first frame to 1 on the last. A drag of length 3 goes down at 0, moves at
    // 1/3 and 2/3 and lifts at 1, four frames in all.
    const float t = g.length > 0 ? float(g.frame) / float(g.length) : 1;
    const bool first = g.frame == 0, last = g.frame >= g.length;
    if (g.kind == Gesture::Kind::Pinch) {
        const engine::Vec2 start(kMonkeyPinchHalfSpan, 0);
        // The half span grows or shrinks in a straight line to factor times 60: a factor of 2.5
        // ends 150 points from the centre, 0.4 ends at 24.
        const engine::Vec2 d = start * (1 + (g.factor - 1) * t);
        const std::vector<engine::Vec2> points = {g.centre - d, g.centre + d};
        if (first)
            sink.touchesDown({1, 2}, points);
        else if (last)
            sink.touchesUp({1, 2}, points);
        else
            sink.touchesMove({1, 2}, points);
    } else {
        const engine::Vec2 at = g.from + (g.to - g.from) * t;
        if (first)
            sink.touchesDown({kFinger}, {at});
        else if (last)
            sink.touchesUp({kFinger}, {at});
        else if (g.kind == Gesture::Kind::Drag)
            sink.touchesMove({kFinger}, {at});
    }
    if (last)
        g.active = false;
    ++g.frame;
}

void Monkey::step(MonkeySink& sink) {
    ++frames_;
    if (sink.gameEnded()) {
        gesture_.active = false;
        // Counted in the mix but not in done_, so the kinds can add up to more than the number of
        // events.
        count("relaunch");
        sink.relaunch();
        return;
    }
    if (gesture_.active) {
        runGesture(sink);
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    // Reached only when the wait set by the background event has run out; coming back takes a
    // frame of its own.
    if (inBackground_) {
        sink.bringToForeground();
        inBackground_ = false;
        return;
    }
    if (done_ >= events_)
        return;
    startEvent(sink);
    ++done_;
    if (done_ % 500 == 0 || done_ == events_)
        sampleMemory();
    // Each multiple of 10000 is also one of 500, so the memory figure printed here was sampled
    // just above.
    if (done_ % 10000 == 0)
        std::fprintf(stderr, "monkey: %ld of %ld events, %ld frames, %ld MB resident\n", done_,
                     events_, frames_, lastMb_);
}

void Monkey::printReport(std::FILE* out) const {
    std::string mix;
    for (const auto& [kind, n] : counts_)
        mix += (mix.empty() ? "" : ", ") + kind + " " + std::to_string(n);
    // The last line repeats the figures as key=value pairs, so the argument list holds most values
    // twice and must keep the order of the format.
    std::fprintf(out,
                 "monkey: %ld events (%s) over %ld frames; %ld assertion line(s)%s%s\n"
                 "monkey: resident memory %ld MB at start, %ld MB after warm-up, %ld MB at the "
                 "end, peak %ld MB (bound %ld MB)\n"
                 "monkey-result events=%ld frames=%ld assertions=%ld start_mb=%ld warm_mb=%ld "
                 "end_mb=%ld peak_mb=%ld bound_mb=%ld result=%s\n",
                 done_, mix.c_str(), frames_, assertions_, assertions_ ? ", the first: " : "",
                 firstAssertion_.c_str(), startMb_, warmMb_, lastMb_, peakMb_, memoryBoundMb_,
                 done_, frames_, assertions_, startMb_, warmMb_, lastMb_, peakMb_, memoryBoundMb_,
                 failed() ? "FAIL" : "PASS");
}

}  // namespace desktop
