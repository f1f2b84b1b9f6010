// The scoped reference: every way a hold is made, copied, moved and dropped leaves the object's
// count where a hand-paired retain and release would.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

using namespace engine;

namespace {

// Checks that a scoped reference adds one count while it holds an object and gives it back when it
// is copied from, moved, reassigned or reset. Objects made through create start with one reference
// that the autorelease pool gives up on its next drain, while adopted ones start with a reference
// the holder takes over. The fixture drains the pool before and after each test, then requires the
// live count to be zero.
struct Counted : Ref {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    static Counted* create() {
        return createWith<Counted>([](Counted*) { return true; });
    }
};
int Counted::alive = 0;

struct Derived : Counted {};

class RefPtrTest : public ::testing::Test {
protected:
    void SetUp() override { AutoreleasePool::instance().drain(); }
    void TearDown() override {
        // The pool may still own creation references, so it is drained before the live count means
        // anything.
        AutoreleasePool::instance().drain();
        EXPECT_EQ(Counted::alive, 0) << "a hold was not dropped";
    }
};

TEST_F(RefPtrTest, EachHoldCountsOnceWhileItLasts) {
    struct Case {
        const char* name;
        std::function<void(Counted*, std::vector<RefPtr<Counted>>&)> hold;
        unsigned count;  // the object's references while the holds last
    };
    // The expected counts include the pool's reference: two stored copies give 1 + 2 = 3.
    const Case cases[] = {
        {"one hold", [](Counted* c, auto& holds) { holds.emplace_back(c); }, 2},
        {"a copy",
         [](Counted* c, auto& holds) {
             // This local hold ends with the lambda, so the two copies in the vector are what
             // remains to be counted.
             RefPtr<Counted> first(c);
             holds.push_back(first);
             holds.push_back(first);
         },
         3},
        {"a move takes the hold over",
         [](Counted* c, auto& holds) {
             RefPtr<Counted> first(c);
             holds.push_back(std::move(first));
             EXPECT_FALSE(first);
         },
         2},
        {"assigned to itself",
         [](Counted* c, auto& holds) {
             holds.emplace_back(c);
             holds[0] = holds[0];
             holds[0] = holds[0].get();
         },
         2},
        {"pointed elsewhere",
         [](Counted* c, auto& holds) {
             holds.emplace_back(c);
             holds[0] = nullptr;
             holds[0] = c;
             holds.emplace_back(c);
             holds[1].reset();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Counted* object = Counted::create();
        {
            std::vector<RefPtr<Counted>> holds;
            // Room is made up front so that growing the vector moves no holds, leaving just the
            // operations of the case at work.
            holds.reserve(4);
            c.hold(object, holds);
            EXPECT_EQ(object->getReferenceCount(), c.count);
        }
        EXPECT_EQ(object->getReferenceCount(), 1u);
    }
}

TEST_F(RefPtrTest, AHoldOutlivesTheFrameAndDropsTheObjectWhenItGoes) {
    RefPtr<Counted> kept(Counted::create());
    // Adopting adds no reference, so the new object's count stays at 1 and the pool has no part in
    // it.
    RefPtr<Counted> derived = RefPtr<Derived>::adopt(new Derived);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Counted::alive, 2);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_TRUE(kept == kept.get());
    kept = derived;
    EXPECT_EQ(Counted::alive, 1) << "the first object's last reference went with the hold";
    EXPECT_EQ(kept, derived);
    kept.reset();
    derived = nullptr;
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_TRUE(kept == nullptr);
}

TEST_F(RefPtrTest, ASlotPointedAtWhatOnlyItsOldObjectHoldsKeepsIt) {
    struct Link : Counted {
        RefPtr<Link> next;
    };
    RefPtr<Link> head = RefPtr<Link>::adopt(new Link);
    head->next = RefPtr<Link>::adopt(new Link);  // the first link's hold is the second's only one
    ASSERT_EQ(Counted::alive, 2);
    // The right-hand side lives inside the object being released, so the second link must be
    // retained before the first is let go.
    head = head->next;  // the first link goes, and with it its hold on the second
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(head->getReferenceCount(), 1u);
    EXPECT_FALSE(head->next);
}

}  // namespace
