// The desktop host's script reader and player, and its command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/HostOptions.h"
#include "platform/desktop/HostScript.h"

using desktop::HostScript;
using engine::Vec2;

namespace {

// Records what a script does, frame by frame.
struct Recorder : desktop::ScriptSink {
    // Touch events carry one point per finger, while the other kinds store an empty list, so index
    // points only after the kind of event is known.
    struct Event {
        int frame;
        std::string what;
        std::vector<Vec2> points;
    };
    void touchesDown(const std::vector<int>&, const std::vector<Vec2>& p) override {
        add("down", p);
    }
    void touchesMove(const std::vector<int>&, const std::vector<Vec2>& p) override {
        add("move", p);
    }
    void touchesUp(const std::vector<int>&, const std::vector<Vec2>& p) override { add("up", p); }
    void back() override { add("back", {}); }
    void screenshot(const std::string& f) override { add("shot " + f, {}); }
    void loseContext() override { add("lose-context", {}); }
    void mark(const std::string& name) override { add("mark " + name, {}); }
    void add(const std::string& w, const std::vector<Vec2>& p) { events.push_back({frame, w, p}); }
    std::vector<Event> events;
    // The script never sets this: play() advances it between steps, so everything a script does
    // within one step is stamped with the same frame.
    int frame = 0;
};

// Steps the script exactly `frames` times and then expects it to be finished, so a caller must
// allow at least as many frames as its commands take. The checks are EXPECT because gtest's ASSERT
// macros can't be used in a function that returns a value.
std::vector<Recorder::Event> play(const std::string& text, int frames) {
    HostScript script;
    std::vector<std::string> errors;
    script.parse(text, errors);
    EXPECT_TRUE(errors.empty());
    Recorder r;
    for (r.frame = 0; r.frame < frames; ++r.frame)
        script.step(r);
    EXPECT_TRUE(script.finished());
    return r.events;
}

TEST(HostScript, BadLinesAreReportedWithTheirNumberAndSkipped) {
    HostScript script;
    std::vector<std::string> errors;
    script.parse(
        "tap 10 20\n"
        "tap 10\n"          // too few numbers
        "drag 1 2 3 4 x\n"  // not a number
        "  # only a comment\n"
        "pinch 300 500 0\n"  // factor out of range
        "wait 1e999\n"       // overflow
        "jump 3\n"           // unknown
        "back\n"
        "shot out.png # trailing comment\n",
        errors);
    // Stops the test here on a wrong count, since errors[0] and errors[4] are indexed next.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_NE(errors[0].find("line 2"), std::string::npos);
    EXPECT_NE(errors[4].find("line 7"), std::string::npos);
    ASSERT_EQ(script.commands().size(), 3u);
    // Index 2 is the third accepted command, not the third line. The name must come without the
    // trailing comment or the space before it.
    EXPECT_EQ(script.commands()[2].file, "out.png");
}

TEST(HostScript, CommandsPlayOverTheirFrames) {
    const auto events = play(
        "tap 10 20\nwait 0.05\ndrag 0 0 30 60 0.05\nback\nshot a.png\nlose-context\n"
        "mark level\n",
        20);
    // Two events for the tap, five for the drag (down, three moves, up) and one for each of the
    // last four commands; the wait records nothing.
    ASSERT_EQ(events.size(), 11u);
    // Tap: down, then up on the next frame at the same point.
    EXPECT_EQ(events[0].what, "down");
    EXPECT_EQ(events[0].frame, 0);
    EXPECT_EQ(events[1].what, "up");
    EXPECT_EQ(events[1].frame, 1);
    EXPECT_EQ(events[1].points[0], Vec2(10, 20));
    // wait 0.05 s = 3 frames (2..4); the drag goes down on frame 5 and moves 3 times.
    EXPECT_EQ(events[2].what, "down");
    EXPECT_EQ(events[2].frame, 5);
    EXPECT_EQ(events[3].what, "move");
    // The first of three moves is a third of the way from (0, 0) to (30, 60), and the third,
    // events[5], is already at the end point.
    EXPECT_EQ(events[3].points[0], Vec2(10, 20));
    EXPECT_EQ(events[5].points[0], Vec2(30, 60));
    EXPECT_EQ(events[6].what, "up");
    EXPECT_EQ(events[7].what, "back");
    EXPECT_EQ(events[8].what, "shot a.png");
    EXPECT_EQ(events[9].what, "lose-context");
    EXPECT_EQ(events[10].what, "mark level");
    // Commands without a duration still take turns: the mark comes one frame after the lost
    // context, not in the same step.
    EXPECT_EQ(events[10].frame, events[9].frame + 1);
}

TEST(HostScript, PinchSpreadsTwoFingersByTheFactor) {
    const auto events = play("pinch 300 500 2\n", 12);
    ASSERT_EQ(events.size(), 12u);
    EXPECT_EQ(events.front().points.size(), 2u);
    // Signed distance, so it also requires the second finger to be to the right of the first.
    const auto span = [](const Recorder::Event& e) { return e.points[1].x - e.points[0].x; };
    EXPECT_FLOAT_EQ(span(events.front()), 100);
    EXPECT_FLOAT_EQ(span(events.back()), 200);
    EXPECT_EQ(events.back().what, "up");
    // The midpoint stays on the given x: a span of 200 around 300 puts the fingers at 200 and 400.
    EXPECT_FLOAT_EQ((events.back().points[0].x + events.back().points[1].x) / 2, 300);
}

TEST(HostOptions, CommandLineIsCheckedStrictly) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
    };
    const Case cases[] = {
        {{"x", "--headless", "--frames", "120", "--screenshot", "s.png"}, true},
        {{"x", "--frames"}, false},
        {{"x", "--frames", "0"}, false},
        {{"x", "--frames", "12abc"}, false},
        {{"x", "--size", "800x600"}, true},
        {{"x", "--size", "800"}, false},
        {{"x", "--bogus"}, false},
        {{"x", "--seed", "7"}, true},
        {{"x", "--seed", "-3"}, true},
        {{"x", "--seed"}, false},
        {{"x", "--seed", "seven"}, false},
        {{"x", "--seed", "99999999999"}, false},
        {{"x", "--monkey", "100000", "--monkey-memory", "512"}, true},
        {{"x", "--monkey", "0"}, false},
        {{"x", "--monkey"}, false},
        {{"x", "--monkey-memory", "lots"}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        // The count includes the program name, here "x", as in main's argc. `error` is new for
        // each case, so a message can't be left over from an earlier one.
        auto o = desktop::parseHostOptions(int(c.args.size()), c.args.data(), error);
        EXPECT_EQ(o.has_value(), c.ok) << c.args.back() << " " << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
    std::string error;
    const char* args[] = {"x", "--headless", "--frames", "120", "--data", "d"};
    // The 6 is the length of `args` and must change with it.
    auto o = desktop::parseHostOptions(6, args, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->data, "d");
    // The seed is optional in the result, so a missing one can be told from any number given,
    // including negative ones.
    EXPECT_FALSE(o->seed) << "unseeded runs take their seed from the clock";
    const char* seeded[] = {"x", "--seed", "7"};
    o = desktop::parseHostOptions(3, seeded, error);
    ASSERT_TRUE(o && o->seed);
    EXPECT_EQ(*o->seed, 7);
}

}  // namespace
