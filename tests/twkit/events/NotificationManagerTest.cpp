// The queueing notification manager through the director's frames: posts from any thread, one
// delivery per frame in posting and observer order, removal cancelling what is queued, and a
// frame that finds the lock taken delivering nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "external/TWKit/common/events/NotificationManager.h"
#include "tests/support/TestDirector.h"

using tw::NotificationManager;

namespace {

// An observer's target that writes down what it heard.
class Listener : public engine::Ref {
public:
    // The log pointer is borrowed: the fixture owns the vector, and it must outlive the last
    // delivery to this listener.
    explicit Listener(std::string name, std::vector<std::string>* log)
        : name(std::move(name)), log(log) {}
    // Writes its own name, then "+" and the object's name when one was posted, so B hearing object
    // C logs "B+C" and B hearing no object logs "B". The cast is unchecked, so these tests may
    // only post Listeners.
    void heard(engine::Ref* object) {
        log->push_back(name + (object ? "+" + static_cast<Listener*>(object)->name : ""));
    }
    std::string name;
    std::vector<std::string>* log;
};

// The manager is shared by the whole process while the harness, listeners and log are new for each
// test, so whatever a test registers has to be taken out again in TearDown.
class NotificationManagerTest : public testing::Test {
protected:
    void SetUp() override { manager->attachToScheduler(); }
    void TearDown() override {
        for (Listener* l : listeners) {
            // The registrations and queued deliveries go before the release, so the manager has
            // nothing left to call on this listener once the fixture gives up its reference. A
            // listener the test has already removed is fine here: the call then finds nothing and
            // returns 0.
            manager->removeAllObservers(l);
            l->release();
        }
    }
    // Listeners in address order, the order the manager delivers in.
    std::vector<Listener*> makeListeners(int count) {
        // The names stay empty at first because the address order is known only after every
        // listener has been allocated.
        for (int i = 0; i < count; ++i)
            listeners.push_back(new Listener("", &log));
        // std::less gives a total order even for pointers to unrelated objects, which the plain <
        // operator does not promise.
        std::sort(listeners.begin(), listeners.end(), std::less<Listener*>());
        // Letters follow the sorted positions, so index 0 is A and index 2 is C, and the expected
        // logs can be read as delivery order.
        for (size_t i = 0; i < listeners.size(); ++i)
            listeners[i]->name = std::string(1, 'A' + i);
        // The caller gets a copy of the pointers only. The fixture keeps the references and
        // releases them in TearDown.
        return listeners;
    }

    // Declared first, so the director exists before the manager is fetched and before SetUp
    // attaches it to the scheduler.
    testing_support::TestDirector harness;
    NotificationManager* manager = NotificationManager::instance();
    std::vector<Listener*> listeners;
    std::vector<std::string> log;
};

TEST_F(NotificationManagerTest, PostsFromAnotherThreadArriveOnePerFrameInPostingAndObserverOrder) {
    auto ls = makeListeners(2);
    // Registered in reverse address order: delivery still follows the addresses.
    manager->addObserver(ls[1], &Listener::heard, "EVENT_PING");
    manager->addObserver(ls[0], &Listener::heard, "EVENT_PING");
    manager->addObserver(ls[0], &Listener::heard, "EVENT_OTHER");

    std::thread poster([this, &ls] {
        manager->postNotification("EVENT_PING", ls[1]);
        manager->postNotification("EVENT_PING");
        manager->postNotification("EVENT_NOBODY");
    });
    // Joining first means all three posts are finished, and makes the later reads of the log free
    // of races.
    poster.join();
    EXPECT_TRUE(log.empty());
    // Two EVENT_PING posts times two observers make 4 deliveries. EVENT_NOBODY has no observer and
    // adds none, and EVENT_OTHER is never posted.
    EXPECT_EQ(manager->queuedCount(), 4u);

    std::vector<size_t> perFrame;
    // One frame more than there are deliveries, to show that a frame with an empty queue adds
    // nothing: the size stays at 4.
    for (int frame = 0; frame < 5; ++frame) {
        harness.step();
        perFrame.push_back(log.size());
    }
    EXPECT_EQ(perFrame, (std::vector<size_t>{1, 2, 3, 4, 4}));
    // The first post carries ls[1], which is B, and reaches both observers before the second post,
    // which has no object, reaches either.
    EXPECT_EQ(log, (std::vector<std::string>{"A+B", "B+B", "A", "B"}));
}

TEST_F(NotificationManagerTest, RegistrationRulesAndTheRegisteredObject) {
    auto ls = makeListeners(3);
    // ls[2] is the object registered with the observer. It is handed over when a post brings no
    // object of its own.
    manager->addObserver(ls[0], &Listener::heard, "EVENT_X", ls[2]);
    // A second registration of the same target and name is ignored.
    manager->addObserver(
        ls[0], [this](engine::Ref*) { log.push_back("second selector"); }, "EVENT_X");
    EXPECT_TRUE(manager->observerExisted(ls[0], "EVENT_X"));
    EXPECT_FALSE(manager->observerExisted(ls[1], "EVENT_X"));

    // The baseline is taken before posting, so the later differences count only the references
    // held by the queue.
    const unsigned before = ls[1]->getReferenceCount();
    manager->postNotification("EVENT_X");
    manager->postNotification("EVENT_X", ls[1]);
    // Only the second post carries ls[1], and it has one observer, so exactly one reference is
    // added. It is given back once the delivery is done.
    EXPECT_EQ(ls[1]->getReferenceCount(), before + 1) << "held while queued";
    harness.step(3);
    EXPECT_EQ(ls[1]->getReferenceCount(), before);
    // The post without an object falls back to the registered C, while the second post's own
    // object B takes precedence over it. "second selector" is absent because that registration was
    // ignored.
    EXPECT_EQ(log, (std::vector<std::string>{"A+C", "A+B"}));
}

TEST_F(NotificationManagerTest, RemovingATargetCancelsItsQueuedDeliveries) {
    auto ls = makeListeners(3);
    manager->addObserver(ls[0], &Listener::heard, "EVENT_X");
    manager->addObserver(ls[0], &Listener::heard, "EVENT_Y");
    manager->addObserver(ls[1], &Listener::heard, "EVENT_X");
    const unsigned before = ls[2]->getReferenceCount();
    // This queues two deliveries, for A and B, and the next post queues one more for A, so three
    // references to ls[2] are held until the removal.
    manager->postNotification("EVENT_X", ls[2]);
    manager->postNotification("EVENT_Y", ls[2]);

    // The result counts registrations, EVENT_X and EVENT_Y, not the queued deliveries cancelled
    // along with them. A repeated removal returns 0.
    EXPECT_EQ(manager->removeAllObservers(ls[0]), 2);
    EXPECT_EQ(manager->removeAllObservers(ls[0]), 0);
    EXPECT_EQ(ls[2]->getReferenceCount(), before + 1) << "only B's delivery is left";
    harness.step(3);
    EXPECT_EQ(log, std::vector<std::string>{"B+C"});
    EXPECT_EQ(ls[2]->getReferenceCount(), before);
}

TEST_F(NotificationManagerTest, ObserversMayPostAndRemoveThemselvesWhileCalled) {
    auto ls = makeListeners(1);
    Listener* a = ls[0];
    manager->addObserver(
        a,
        [this, a](engine::Ref*) {
            log.push_back("called");
            // Posting comes before the removal so that EVENT_LATER still has an observer and is
            // really queued. In the reverse order there would be nothing for the removal to
            // cancel.
            manager->postNotification("EVENT_LATER");
            manager->removeAllObservers(a);
        },
        "EVENT_X");
    manager->addObserver(a, &Listener::heard, "EVENT_LATER");
    manager->postNotification("EVENT_X");
    manager->postNotification("EVENT_X");
    // At most three deliveries could ever be queued here, so four frames would show any that
    // survived the removal.
    harness.step(4);
    // The second EVENT_X and the queued EVENT_LATER went with the removal.
    EXPECT_EQ(log, std::vector<std::string>{"called"});
    EXPECT_EQ(manager->queuedCount(), 0u);
}

TEST_F(NotificationManagerTest, AFrameThatFindsTheLockTakenDeliversNothing) {
    auto ls = makeListeners(1);
    manager->addObserver(ls[0], &Listener::heard, "EVENT_X");
    manager->postNotification("EVENT_X");

    std::mutex m;
    std::condition_variable cv;
    bool locked = false, release = false;
    // The lock has to be held by another thread: the mutex is recursive, so the thread running the
    // frames could simply take it again.
    std::thread holder([&] {
        std::lock_guard<std::recursive_mutex> hold(NotificationManager::mutex());
        std::unique_lock<std::mutex> lock(m);
        // Set only after the manager's mutex is held, so once the test sees the flag the frames
        // are certain to meet a taken lock.
        locked = true;
        cv.notify_all();
        // Waiting gives up m but keeps the manager's mutex. The predicate covers spurious wake-ups
        // and a release that was set before the wait began.
        cv.wait(lock, [&] { return release; });
    });
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return locked; });
    }
    // The holder lets go only after these frames, so a frame that waited for the lock instead of
    // giving up would hang the test here.
    harness.step(3);
    EXPECT_TRUE(log.empty());
    {
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
    // After the join the manager's mutex is free for certain, so the single frame that follows can
    // deliver what stayed queued.
    holder.join();
    harness.step();
    EXPECT_EQ(log, std::vector<std::string>{"A"});
}

// The first creation may happen on any thread, several at once; the manager then joins the
// scheduler on the rendering thread at the next frame. Checked in a fresh process, where the
// manager does not exist yet.
int createFromWorkersThenRunAFrame() {
    testing_support::TestDirector harness;
    // Sized up front so that each worker writes its own element and the vector never reallocates
    // under them.
    std::vector<NotificationManager*> seen(8, nullptr);
    std::vector<std::thread> workers;
    for (size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value because the loop changes it while the workers run.
        workers.emplace_back([&seen, i] { seen[i] = NotificationManager::instance(); });
    }
    for (auto& w : workers)
        w.join();
    NotificationManager* manager = NotificationManager::instance();
    int failures = 0;
    for (auto* m : seen)
        failures += m != manager;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Still unscheduled even though eight workers have asked for the instance. Only the frame
    // below makes it join.
    failures += scheduler->isUpdateScheduled(manager);  // not from a worker
    harness.step();
    failures += !scheduler->isUpdateScheduled(manager);
    return failures;
}

TEST(NotificationManagerCreationTest, FirstUseOnAnyThreadSchedulesOnTheRenderingThread) {
    // In this style the child process runs the test binary afresh, so an instance created by
    // earlier tests is not carried into it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // _Exit ends the child with the failure count at once, without running static destructors or
    // exit handlers.
    EXPECT_EXIT(std::_Exit(createFromWorkersThenRunAFrame()), testing::ExitedWithCode(0), "");
}

}  // namespace
