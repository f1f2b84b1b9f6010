// The scheduler: when timers fire for every mix of interval, repeat and delay, update priorities,
// changes made from inside callbacks, and pausing a target (its callbacks and its actions).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestDirector.h"

using namespace engine;
using testing_support::TestDirector;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
int targetA = 0, targetB = 0;  // addresses used as scheduler targets
int reachingStops = 0;

// Steps `frames` frames and returns the frame numbers (1-based) on which `fired` grew.
std::vector<int> framesFired(Scheduler& scheduler, int frames, const int& fired) {
    std::vector<int> hits;
    for (int frame = 1; frame <= frames; ++frame) {
        const int before = fired;
        scheduler.update(kFrame);
        for (int i = before; i < fired; ++i)
            hits.push_back(frame);
    }
    return hits;
}

// An endless action that counts its steps.
class CountingAction : public Action {
public:
    static CountingAction* create() {
        return createWith<CountingAction>([](CountingAction*) { return true; });
    }
    void step(float) override { ++steps; }
    bool isDone() const override { return false; }
    int steps = 0;
};

}  // namespace

TEST(SchedulerTest, TimersFireOnTheFramesTheirTimingGives) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        int frames;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"every frame", 0, kRepeatForever, 0, 4, {1, 2, 3, 4}},
        {"every frame, three more times after a delay", 0, 3, 0.05f, 10, {3, 4, 5, 6}},
        {"every 0.1 s, twice more", 0.1f, 2, 0, 60, {6, 12, 18}},
        {"every second is exactly sixty frames", 1.0f, kRepeatForever, 0, 121, {60, 120}},
        {"half-second steps after a one-second delay",
         0.5f,
         kRepeatForever,
         1.0f,
         120,
         {60, 90, 120}},
        {"once after a quarter second", 0, 0, 0.25f, 60, {15}},
        {"once on the next frame", 0, 0, 0, 3, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler scheduler;
        int fired = 0;
        scheduler.schedule([&](float) { ++fired; }, &targetA, "t", c.interval, c.repeat, c.delay,
                           false);
        EXPECT_EQ(framesFired(scheduler, c.frames, fired), c.expected);
        // A timer that has used up its repeats is gone.
        if (c.repeat != kRepeatForever) {
            EXPECT_FALSE(scheduler.isScheduled("t", &targetA));
        }
    }
}

TEST(SchedulerTest, LongFrameCatchesUpWithEachCallGettingItsInterval) {
    Scheduler scheduler;
    std::vector<float> dts;
    scheduler.schedule([&](float dt) { dts.push_back(dt); }, &targetA, "t", 0.1f, kRepeatForever, 0,
                       false);
    scheduler.update(0.35f);
    ASSERT_EQ(dts.size(), 3u);
    for (float dt : dts)
        EXPECT_FLOAT_EQ(dt, 0.1f);
    scheduler.update(0.05f);  // 0.05 left over + 0.05 makes the fourth
    EXPECT_EQ(dts.size(), 4u);
}

TEST(SchedulerTest, UpdatesRunByPriorityThenSchedulingOrderBeforeTimers) {
    Scheduler scheduler;
    std::string order;
    int targets[5];
    scheduler.schedule([&](float) { order += 'T'; }, &targets[4], "timer", 0, kRepeatForever, 0,
                       false);
    const int priorities[] = {5, -1, 0, -1};
    for (int i = 0; i < 4; ++i)
        scheduler.scheduleUpdate(&targets[i], priorities[i], false,
                                 [&order, i](float) { order += char('0' + i); });
    scheduler.update(kFrame);
    EXPECT_EQ(order, "1320T");
}

TEST(SchedulerTest, CallbacksMayChangeTheSchedulerSafely) {
    Scheduler scheduler;
    int selfStopping = 0, victim = 0, added = 0, rescheduled = 0, removerFrames = 0;
    // Stops itself on its third call.
    scheduler.schedule(
        [&](float) {
            if (++selfStopping == 3)
                scheduler.unschedule("self", &targetA);
        },
        &targetA, "self", 0, kRepeatForever, 0, false);
    // On the second frame, removes a timer that would run later in the same frame and adds one.
    scheduler.schedule(
        [&](float) {
            if (++removerFrames != 2)
                return;
            scheduler.unschedule("victim", &targetB);
            scheduler.schedule([&](float) { ++added; }, &targetB, "added", 0, kRepeatForever, 0,
                               false);
        },
        &targetA, "remover", 0, kRepeatForever, 0, false);
    scheduler.schedule([&](float) { ++victim; }, &targetB, "victim", 0, kRepeatForever, 0, false);
    // Replaces its own timing from inside its callback: every frame becomes every 0.5 s.
    scheduler.schedule(
        [&](float) {
            if (++rescheduled == 1)
                scheduler.schedule([&](float) { ++rescheduled; }, &targetB, "again", 0.5f,
                                   kRepeatForever, 0, false);
        },
        &targetB, "again", 0, kRepeatForever, 0, false);

    for (int frame = 0; frame < 5; ++frame)
        scheduler.update(kFrame);
    EXPECT_EQ(selfStopping, 3);
    EXPECT_EQ(victim, 1);  // ran on frame 1 only
    EXPECT_EQ(added, 3);   // from frame 3 on
    EXPECT_EQ(rescheduled, 1);
    for (int frame = 0; frame < 30; ++frame)
        scheduler.update(kFrame);
    EXPECT_EQ(rescheduled, 2);
    EXPECT_FALSE(scheduler.isScheduled("self", &targetA));
    EXPECT_EQ(scheduler.timerCount(), 3u);  // remover, added, again
}

TEST(SchedulerTest, PausedTargetKeepsItsEntriesAndResumesWhereItStopped) {
    Scheduler scheduler;
    int updates = 0, timer = 0, other = 0;
    scheduler.scheduleUpdate(&targetA, 0, false, [&](float) { ++updates; });
    scheduler.schedule([&](float) { ++timer; }, &targetA, "t", 0.1f, kRepeatForever, 0, false);
    scheduler.schedule([&](float) { ++other; }, &targetB, "t", 0, kRepeatForever, 0, false);
    for (int i = 0; i < 3; ++i)
        scheduler.update(kFrame);
    scheduler.pauseTarget(&targetA);
    for (int i = 0; i < 30; ++i)
        scheduler.update(kFrame);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(timer, 0);
    EXPECT_EQ(other, 33);
    scheduler.resumeTarget(&targetA);
    // Three frames of the interval had passed before the pause; three more make 0.1 s.
    for (int i = 0; i < 3; ++i)
        scheduler.update(kFrame);
    EXPECT_EQ(updates, 6);
    EXPECT_EQ(timer, 1);
}

TEST(NodeSchedulingTest, PauseStopsCallbacksAndActionsAndStageControlsThem) {
    TestDirector harness;
    class Ticker : public Node {
    public:
        int ticks = 0;
        void update(float) override { ++ticks; }
    };
    auto* node = createWith<Ticker>([](Ticker* t) { return t->init(); });
    int timer = 0;
    node->scheduleUpdate();
    node->schedule([&](float) { ++timer; }, "tick");
    auto* action = CountingAction::create();
    node->runAction(action);

    // Off the stage nothing runs.
    harness.step(2);
    EXPECT_EQ(node->ticks, 0);
    EXPECT_EQ(timer, 0);
    EXPECT_EQ(action->steps, 0);

    Scene* scene = Scene::create();
    scene->addChild(node);
    harness.run(scene);
    harness.step(2);
    EXPECT_EQ(node->ticks, 2);
    EXPECT_EQ(timer, 2);
    EXPECT_EQ(action->steps, 2);

    node->pause();
    harness.step(2);
    EXPECT_EQ(node->ticks, 2);
    EXPECT_EQ(timer, 2);
    EXPECT_EQ(action->steps, 2);
    node->resume();
    harness.step(1);
    EXPECT_EQ(node->ticks, 3);
    EXPECT_EQ(action->steps, 3);

    // The director's pause stops everything but drawing.
    const int drawn = harness.nullRenderer().framesEnded();
    harness.director()->pause();
    harness.step(2);
    EXPECT_EQ(node->ticks, 3);
    EXPECT_EQ(action->steps, 3);
    EXPECT_EQ(harness.nullRenderer().framesEnded(), drawn + 2);
    harness.director()->resume();

    // Leaving the stage without cleanup pauses; cleanup ends everything.
    node->retain();
    node->removeFromParentAndCleanup(false);
    harness.step(1);
    EXPECT_EQ(node->ticks, 3);
    EXPECT_TRUE(node->isScheduled("tick"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->cleanup();
    EXPECT_FALSE(node->isScheduled("tick"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->release();
}

TEST(NodeSchedulingTest, ActionsLeftAtShutdownMayTouchTheirNodeWhileStopping) {
    // Stopping reaches back into its node, as a call-function action's code may.
    class Reaching : public CountingAction {
    public:
        void stop() override {
            if (Node* node = getTarget()) {
                node->stopAllActions();
                node->runAction(CountingAction::create());
                ++reachingStops;
            }
            CountingAction::stop();
        }
    };
    reachingStops = 0;
    {
        TestDirector harness;
        Node* offStage = Node::create();
        offStage->runAction(createWith<Reaching>([](Reaching*) { return true; }));
        harness.step();
    }
    EXPECT_EQ(reachingStops, 1);
}
