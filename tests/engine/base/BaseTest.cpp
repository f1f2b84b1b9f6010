// Reference counting, the autorelease pool, the assertion log and the value types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Ref.h"

using namespace engine;

namespace {

// Puts the foundation types through their paces: reference counts, the autorelease pool, the
// assertion handler, transforms, rectangles, a hand-driven clock and the main thread queue. The
// reference tests use a type that counts its live instances, so a leak or an early delete shows up
// as a wrong number. The pool, handler, installed clock and queue are shared by the process, so
// the tests empty the pool and the queue and put the handler and clock back.
struct Tracked : Ref {
    static int alive;
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
    bool init(bool ok) { return ok; }
    static Tracked* create(bool ok) {
        return createWith<Tracked>([&](Tracked* t) { return t->init(ok); });
    }
};
int Tracked::alive = 0;

}  // namespace

TEST(RefTest, AutoreleasedObjectLivesUntilDrainUnlessRetained) {
    // Empties out whatever earlier code left in the pool, so the drain below concerns just these
    // two objects.
    AutoreleasePool::instance().drain();
    Tracked* kept = Tracked::create(true);
    Tracked* dropped = Tracked::create(true);
    ASSERT_NE(kept, nullptr);
    kept->retain();
    EXPECT_EQ(Tracked::alive, 2);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    (void)dropped;
    // The pool's reference is already gone, so this drops the count from 1 to 0 and deletes at
    // once.
    kept->release();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(RefTest, FailedInitGivesNullAndLeavesNothing) {
    EXPECT_EQ(Tracked::create(false), nullptr);
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

TEST(AssertTest, HandlerReceivesTheFormattedMessageAndCanBeReplaced) {
    std::vector<std::string> seen;
    AssertHandler previous = setAssertHandler([&](const std::string& m) { seen.push_back(m); });
    ENGINE_ASSERT(1 + 1 == 3, "sum is off");
    ENGINE_ASSERT(true, "never reported");
    // The handler captures the local vector by reference, so it must go before the vector does.
    setAssertHandler(previous);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].rfind("sum is off function:", 0), 0u) << seen[0];
    EXPECT_NE(seen[0].find("function:TestBody line:"), std::string::npos) << seen[0];
}

TEST(AffineTransformTest, ComposeAndInvertRoundTrip) {
    AffineTransform t = AffineTransform::scaling(2, 3)
                            .then(AffineTransform::rotation(degreesToRadians(30)))
                            .then(AffineTransform::translation(10, -4));
    Vec2 p{7, 11};
    Vec2 back = t.inverted().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    // Scaling comes first: (1, 1) becomes (2, 3), then (3, 4). The other order would give (4, 6).
    Vec2 q = AffineTransform::scaling(2, 3).then(AffineTransform::translation(1, 1)).apply({1, 1});
    EXPECT_EQ(q, Vec2(3, 4));
}

TEST(RectTest, IntersectionAndContainment) {
    Rect a{0, 0, 10, 10}, b{5, 5, 10, 10}, c{20, 20, 1, 1};
    EXPECT_EQ(a.intersection(b), Rect(5, 5, 5, 5));
    EXPECT_EQ(a.intersection(c), Rect());
    EXPECT_TRUE(a.containsPoint({10, 10}));
    EXPECT_FALSE(a.containsPoint({10.01f, 5}));
    EXPECT_EQ(a.unionWith(c), Rect(0, 0, 21, 21));
}

TEST(ClockTest, ManualClockAdvancesInWholeMicroseconds) {
    ManualClock clock;
    TimeStamp start = clock.now();
    for (int i = 0; i < 60; ++i)
        clock.advance(1.0 / 60);
    // A step is 16666.67 microseconds. Dropping the fraction 60 times would lose 40, beyond the
    // tolerance of 10, so it has to be carried over.
    EXPECT_NEAR(clock.now().secondsSince(start), 1.0, 1e-5);
    Clock::install(&clock);
    EXPECT_EQ(Clock::current().now().seconds, clock.now().seconds);
    Clock::install(nullptr);
}

TEST(MainThreadQueueTest, TasksPostedWhileDrainingWaitForTheNextDrain) {
    auto& queue = MainThreadQueue::instance();
    std::vector<int> order;
    queue.post([&] {
        order.push_back(1);
        queue.post([&] { order.push_back(3); });
    });
    queue.post([&] { order.push_back(2); });
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
