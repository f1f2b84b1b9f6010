// Touch input: the order delegates are asked in, claiming and swallowing, multi-touch delegates
// after the targeted ones, changes to the delegates during a dispatch, bad host events, layers
// that take touches while on the stage, and the Back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestDirector.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestDirector;

namespace {

using Journal = std::vector<std::string>;

// Writes "<name>:<phase><touch id>" for every call; claims when told to.
struct Targeted : TargetedTouchDelegate {
    Targeted(std::string n, Journal* j, bool c) : name(std::move(n)), journal(j), claims(c) {}
    bool onTouchBegan(Touch* t) override {
        note("b", t);
        if (onBegan)
            onBegan();
        return claims;
    }
    void onTouchMoved(Touch* t) override { note("m", t); }
    void onTouchEnded(Touch* t) override { note("e", t); }
    void onTouchCancelled(Touch* t) override { note("c", t); }
    void note(const char* phase, Touch* t) {
        journal->push_back(name + ":" + phase + std::to_string(t->getId()));
    }
    std::string name;
    Journal* journal;
    bool claims;
    std::function<void()> onBegan;
};

// Writes "<name>:<phase><ids...>" once per set.
struct Standard : StandardTouchDelegate {
    Standard(std::string n, Journal* j) : name(std::move(n)), journal(j) {}
    void onTouchesBegan(const std::vector<Touch*>& t) override { note("b", t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { note("m", t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { note("e", t); }
    void onTouchesCancelled(const std::vector<Touch*>& t) override { note("c", t); }
    void note(const char* phase, const std::vector<Touch*>& touches) {
        std::string entry = name + ":" + phase;
        for (Touch* t : touches)
            entry += std::to_string(t->getId());
        journal->push_back(entry);
    }
    std::string name;
    Journal* journal;
};

class TouchFixture : public ::testing::Test {
protected:
    TouchDispatcher& dispatcher() { return *harness.director()->getTouchDispatcher(); }
    void down(int id) { dispatcher().handleTouchesBegan({id}, {{10.0f * id, 10}}); }
    void move(int id) { dispatcher().handleTouchesMoved({id}, {{10.0f * id, 20}}); }
    void up(int id) { dispatcher().handleTouchesEnded({id}, {{10.0f * id, 20}}); }
    void tapOnce(int id = 1) {
        down(id);
        move(id);
        up(id);
    }
    TestDirector harness;
    Journal journal;
};

}  // namespace

TEST_F(TouchFixture, TargetedDelegatesAreAskedByPriorityThenRegistration) {
    Targeted a("a", &journal, false), b("b", &journal, false), c("c", &journal, false),
        d("d", &journal, false);
    dispatcher().addTargetedDelegate(&a, 10, true);
    dispatcher().addTargetedDelegate(&b, 0, true);
    dispatcher().addTargetedDelegate(&c, 10, true);
    dispatcher().addTargetedDelegate(&d, -5, true);
    down(1);
    EXPECT_EQ(journal, (Journal{"d:b1", "b:b1", "a:b1", "c:b1"}));
    // A new priority moves a delegate; registering twice changes nothing.
    journal.clear();
    dispatcher().setPriority(&c, -10);
    dispatcher().addTargetedDelegate(&a, -20, true);
    down(2);
    EXPECT_EQ(journal, (Journal{"c:b2", "d:b2", "b:b2", "a:b2"}));
}

TEST_F(TouchFixture, ClaimersGetTheirTouchAndSwallowersHideIt) {
    struct Case {
        const char* name;
        bool firstClaims, firstSwallows, secondClaims, secondSwallows;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {"swallowing claimer hides the touch from everyone after it",
         true,
         true,
         true,
         false,
         {"1:b1", "1:m1", "1:e1"}},
        {"non-swallowing claimer lets the next one claim too",
         true,
         false,
         true,
         true,
         {"1:b1", "2:b1", "1:m1", "2:m1", "1:e1", "2:e1"}},
        {"a delegate that does not claim only sees the begin",
         false,
         true,
         true,
         false,
         {"1:b1", "2:b1", "S:b1", "2:m1", "S:m1", "2:e1", "S:e1"}},
        {"unclaimed touches go to the multi-touch delegate",
         false,
         false,
         false,
         false,
         {"1:b1", "2:b1", "S:b1", "S:m1", "S:e1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Targeted first("1", &journal, c.firstClaims), second("2", &journal, c.secondClaims);
        Standard standard("S", &journal);
        dispatcher().addTargetedDelegate(&first, 0, c.firstSwallows);
        dispatcher().addTargetedDelegate(&second, 1, c.secondSwallows);
        dispatcher().addStandardDelegate(&standard, -100);  // standard ones always come after
        tapOnce();
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
        dispatcher().removeAllDelegates();
    }
}

TEST_F(TouchFixture, MultiTouchDelegatesGetTheTouchesLeftAsOneSet) {
    Targeted item("item", &journal, true);
    Standard pinch("pinch", &journal);
    Standard later("later", &journal);
    // The item claims only the first finger.
    int asked = 0;
    item.onBegan = [&] { item.claims = ++asked == 1; };
    dispatcher().addTargetedDelegate(&item, 0, true);
    dispatcher().addStandardDelegate(&pinch, 100);
    dispatcher().addStandardDelegate(&later, 200);
    dispatcher().handleTouchesBegan({1, 2, 3}, {{0, 0}, {5, 5}, {9, 9}});
    dispatcher().handleTouchesMoved({1, 2, 3}, {{1, 0}, {6, 5}, {10, 9}});
    dispatcher().handleTouchesEnded({2}, {{6, 5}});
    dispatcher().handleTouchesCancelled({1, 3}, {{1, 0}, {10, 9}});
    EXPECT_EQ(journal, (Journal{"item:b1", "item:b2", "item:b3", "pinch:b23", "later:b23",
                                "item:m1", "pinch:m23", "later:m23", "pinch:e2", "later:e2",
                                "item:c1", "pinch:c3", "later:c3"}));
}

TEST_F(TouchFixture, DelegatesChangedDuringADispatchTakeEffectSafely) {
    Targeted first("1", &journal, false), added("new", &journal, true),
        removed("gone", &journal, true);
    Targeted self("self", &journal, true);
    dispatcher().addTargetedDelegate(&first, 0, false);
    dispatcher().addTargetedDelegate(&self, 1, false);
    dispatcher().addTargetedDelegate(&removed, 2, false);
    // On the first touch: register a delegate ahead of everyone, drop a later one, and take
    // itself out while claiming.
    first.onBegan = [&] {
        dispatcher().addTargetedDelegate(&added, -1, false);
        dispatcher().removeDelegate(&removed);
        first.onBegan = nullptr;
    };
    self.onBegan = [&] { dispatcher().removeDelegate(&self); };
    tapOnce(1);
    EXPECT_EQ(journal, (Journal{"1:b1", "self:b1"}));
    journal.clear();
    tapOnce(2);
    EXPECT_EQ(journal, (Journal{"new:b2", "1:b2", "new:m2", "new:e2"}));
    // Added and removed within one dispatch: never there.
    Targeted flicker("flicker", &journal, true);
    first.onBegan = [&] {
        dispatcher().addTargetedDelegate(&flicker, 5, true);
        dispatcher().removeDelegate(&flicker);
    };
    down(3);
    EXPECT_FALSE(dispatcher().isRegistered(&flicker));
    EXPECT_EQ(dispatcher().targetedDelegateCount(), 2u);
}

TEST_F(TouchFixture, BadHostEventsAreLoggedAndHandled) {
    LogCapture log;
    Targeted claimer("a", &journal, true);
    dispatcher().addTargetedDelegate(&claimer, 0, true);
    up(7);
    move(7);
    EXPECT_TRUE(log.contains("unknown id 7"));
    EXPECT_TRUE(journal.empty());
    // A second begin for a finger already down cancels the first one.
    down(1);
    down(1);
    EXPECT_TRUE(log.contains("began twice"));
    EXPECT_EQ(journal, (Journal{"a:b1", "a:c1", "a:b1"}));
    EXPECT_EQ(dispatcher().activeTouchCount(), 1u);
    journal.clear();
    dispatcher().handleTouchesMoved({1, 2}, {{3, 3}});
    EXPECT_TRUE(log.contains("2 ids for 1 points", LogLevel::Error));
    EXPECT_EQ(journal, (Journal{"a:m1"}));
    dispatcher().addTargetedDelegate(nullptr, 0, true);
    dispatcher().addStandardDelegate(nullptr, 0);
    EXPECT_TRUE(log.contains("null"));
    EXPECT_TRUE(log.assertions().empty());
}

TEST_F(TouchFixture, SwitchingDispatchOffCancelsTouchesInProgress) {
    Targeted claimer("a", &journal, true);
    Standard multi("S", &journal);
    dispatcher().addTargetedDelegate(&claimer, 0, true);
    dispatcher().addStandardDelegate(&multi, 0);
    down(1);
    down(2);  // claimed and swallowed as well
    claimer.claims = false;
    down(3);
    dispatcher().setDispatchEvents(false);
    move(1);
    up(3);
    dispatcher().setDispatchEvents(true);
    up(1);
    EXPECT_EQ(journal, (Journal{"a:b1", "a:b2", "a:b3", "S:b3", "a:c1", "a:c2", "S:c3"}));
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);

    // Switched off by a handler in the middle of a two-finger event: the event is finished, then
    // both fingers are cancelled.
    journal.clear();
    claimer.claims = true;
    claimer.onBegan = [&] { dispatcher().setDispatchEvents(false); };
    dispatcher().handleTouchesBegan({5, 6}, {{1, 1}, {2, 2}});
    EXPECT_EQ(journal, (Journal{"a:b5", "a:b6", "a:c5", "a:c6"}));
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

TEST(TouchLocationTest, TouchCarriesScreenAndDesignLocations) {
    TestDirector harness({1200, 2048});
    struct Spy : TargetedTouchDelegate {
        std::vector<Touch*> seen;
        bool onTouchBegan(Touch* t) override {
            t->retain();
            seen.push_back(t);
            return true;
        }
    } spy;
    harness.director()->getTouchDispatcher()->addTargetedDelegate(&spy, 0, true);
    harness.touchDownScreen(4, {100, 48});
    harness.touchMoveScreen(4, {300, 448});
    harness.touchMoveScreen(4, {400, 648});
    ASSERT_EQ(spy.seen.size(), 1u);
    Touch* t = spy.seen[0];
    EXPECT_EQ(t->getId(), 4);
    EXPECT_EQ(t->getLocationInView(), Vec2(400, 648));
    EXPECT_EQ(t->getPreviousLocationInView(), Vec2(300, 448));
    EXPECT_EQ(t->getStartLocationInView(), Vec2(100, 48));
    EXPECT_EQ(t->getLocation(), Vec2(200, 700));
    EXPECT_EQ(t->getPreviousLocation(), Vec2(150, 800));
    EXPECT_EQ(t->getStartLocation(), Vec2(50, 1000));
    EXPECT_EQ(t->getDelta(), Vec2(50, -100));
    t->release();
}

namespace {

// A layer that claims touches inside its bounding box and counts what it gets.
class TapLayer : public Layer {
public:
    static TapLayer* create(const Rect& area) {
        return createWith<TapLayer>([&](TapLayer* l) {
            if (!l->init())
                return false;
            l->area = area;
            return true;
        });
    }
    bool onTouchBegan(Touch* t) override {
        ++began;
        return area.containsPoint(t->getLocation());
    }
    void onTouchEnded(Touch*) override { ++ended; }
    void onTouchesBegan(const std::vector<Touch*>& t) override { multiBegan += int(t.size()); }
    void onBackKey() override { ++backs; }
    Rect area;
    int began = 0, ended = 0, multiBegan = 0, backs = 0;
};

}  // namespace

TEST(LayerTouchTest, LayerTakesTouchesOnlyWhileOnTheStageAndEnabled) {
    TestDirector harness;
    Scene* scene = Scene::create();
    TapLayer* front = TapLayer::create({0, 0, 300, 300});
    TapLayer* back = TapLayer::create({0, 0, 600, 1024});
    front->setTouchEnabled(true);
    front->setTouchPriority(0);
    back->setTouchEnabled(true);
    back->setTouchPriority(10);
    scene->addChild(back);
    EXPECT_EQ(harness.director()->getTouchDispatcher()->targetedDelegateCount(), 0u);
    harness.run(scene);
    EXPECT_EQ(harness.director()->getTouchDispatcher()->targetedDelegateCount(), 1u);
    scene->addChild(front);

    harness.tap({100, 100});  // inside the front layer: swallowed there
    harness.tap({500, 900});  // outside it: falls through to the back layer
    EXPECT_EQ(front->ended, 1);
    EXPECT_EQ(back->began, 1);
    EXPECT_EQ(back->ended, 1);

    // A priority change while registered re-orders the two.
    back->setTouchPriority(-1);
    harness.tap({100, 100});
    EXPECT_EQ(back->ended, 2);
    EXPECT_EQ(front->ended, 1);

    // Off the stage or switched off: no touches.
    front->removeFromParent();
    back->setTouchEnabled(false);
    harness.tap({100, 100});
    EXPECT_EQ(back->began, 2);
    EXPECT_EQ(harness.director()->getTouchDispatcher()->targetedDelegateCount(), 0u);

    // Multi-touch mode gets the touches as sets.
    back->setTouchMode(TouchMode::AllAtOnce);
    back->setTouchEnabled(true);
    harness.pinch({300, 500}, 100, 200);
    EXPECT_EQ(back->multiBegan, 2);
    EXPECT_EQ(back->began, 2);

    // ...and leaves the dispatcher like a one-by-one layer when it goes off the stage.
    back->retain();
    back->removeFromParent();
    harness.pinch({300, 500}, 100, 200);
    EXPECT_EQ(back->multiBegan, 2);
    EXPECT_FALSE(harness.director()->getTouchDispatcher()->isRegistered(back));
    back->release();
}

TEST(BackKeyTest, NewestEnabledLayerOnTheStageGetsTheKey) {
    TestDirector harness;
    Scene* scene = Scene::create();
    TapLayer* map = TapLayer::create({});
    TapLayer* dialog = TapLayer::create({});
    TapLayer* offStage = TapLayer::create({});
    // Kept by the test: the dialog goes off the stage and back, the map outlives its scene.
    map->retain();
    dialog->retain();
    offStage->retain();
    map->setBackKeyEnabled(true);
    scene->addChild(map);
    harness.run(scene);
    EXPECT_TRUE(harness.back());
    EXPECT_EQ(map->backs, 1);

    dialog->setBackKeyEnabled(true);
    offStage->setBackKeyEnabled(true);  // newest, but never on the stage
    scene->addChild(dialog);
    EXPECT_TRUE(harness.back());
    EXPECT_EQ(dialog->backs, 1);
    EXPECT_EQ(map->backs, 1);

    dialog->removeFromParent();
    harness.back();
    EXPECT_EQ(map->backs, 2);

    // Enabling again makes a layer the newest.
    scene->addChild(dialog);
    map->setBackKeyEnabled(false);
    map->setBackKeyEnabled(true);
    harness.back();
    EXPECT_EQ(map->backs, 3);
    EXPECT_EQ(dialog->backs, 1);

    // Nobody takes it during a transition, nor with no layer enabled.
    harness.director()->replaceScene(TransitionFadeBL::create(0.5f, Scene::create()));
    harness.step();
    EXPECT_FALSE(harness.back());
    harness.stepSeconds(0.5);
    EXPECT_FALSE(harness.back());
    EXPECT_EQ(map->backs, 3);
    EXPECT_EQ(offStage->backs, 0);
    for (TapLayer* l : {map, dialog, offStage})
        l->release();
}

TEST(BackKeyTest, HandlerMayTakeItsLayerOffTheStage) {
    TestDirector harness;
    class Closing : public Layer {
    public:
        void onBackKey() override { removeFromParent(); }
    };
    Scene* scene = Scene::create();
    auto* layer = createWith<Closing>([](Closing* l) { return l->init(); });
    layer->setBackKeyEnabled(true);
    scene->addChild(layer);
    harness.run(scene);
    EXPECT_TRUE(harness.back());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(harness.back());
}

TEST(HarnessInputTest, GesturesArriveInDesignPointsOnAScaledFrame) {
    TestDirector harness({1200, 1024});  // x stretched twice, y as designed
    struct Fingers : StandardTouchDelegate {
        std::vector<float> spans;  // distance between fingers 1 and 2 at each move
        Vec2 dragEnd;
        int frames = 0;
        void onTouchesMoved(const std::vector<Touch*>& touches) override {
            if (touches.size() == 2)
                spans.push_back(touches[0]->getLocation().distance(touches[1]->getLocation()));
        }
        void onTouchesEnded(const std::vector<Touch*>& touches) override {
            dragEnd = touches[0]->getLocation();
        }
    } fingers;
    harness.director()->getTouchDispatcher()->addStandardDelegate(&fingers, 0);
    const uint64_t before = harness.director()->getTotalFrames();
    harness.pinch({300, 500}, 100, 200, 4);
    EXPECT_EQ(harness.director()->getTotalFrames(), before + 4);
    ASSERT_EQ(fingers.spans.size(), 4u);
    EXPECT_NEAR(fingers.spans.front(), 125, 1e-3);
    EXPECT_NEAR(fingers.spans.back(), 200, 1e-3);
    harness.drag({10, 20}, {110, 220}, 3);
    EXPECT_NEAR(fingers.dragEnd.x, 110, 1e-3);
    EXPECT_NEAR(fingers.dragEnd.y, 220, 1e-3);
    harness.dragScreen({0, 0}, {600, 512});
    EXPECT_NEAR(fingers.dragEnd.x, 300, 1e-3);
    EXPECT_NEAR(fingers.dragEnd.y, 512, 1e-3);
}

TEST(LayerTouchTest, SubclassMayRegisterItsOwnWayAndIsStillRemovedOnExit) {
    TestDirector harness;
    // Like a modal dialog: asked before everyone, claims everything.
    class Modal : public Layer {
    public:
        void registerWithTouchDispatcher() override {
            Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, INT_MIN + 1,
                                                                               true);
        }
        bool onTouchBegan(Touch*) override { return ++claimed > 0; }
        int claimed = 0;
    };
    Journal journal;
    Targeted early("early", &journal, true);
    harness.director()->getTouchDispatcher()->addTargetedDelegate(&early, -1000, true);
    Scene* scene = Scene::create();
    auto* modal = createWith<Modal>([](Modal* m) { return m->init(); });
    modal->setTouchEnabled(true);
    scene->addChild(modal);
    harness.run(scene);
    harness.tap({10, 10});
    EXPECT_EQ(modal->claimed, 1);
    EXPECT_TRUE(journal.empty());
    modal->removeFromParent();
    harness.tap({10, 10});
    EXPECT_EQ(journal, (Journal{"early:b0", "early:e0"}));
}

TEST(LayerTouchTest, NodeDelegateDestroyedWhileRegisteredIsDropped) {
    TestDirector harness;
    LogCapture log;
    class Forgetful : public Node, public TargetedTouchDelegate {
    public:
        bool onTouchBegan(Touch*) override { return true; }
    };
    auto* node = createWith<Forgetful>([](Forgetful* f) { return f->init(); });
    harness.director()->getTouchDispatcher()->addTargetedDelegate(node, 0, true);
    harness.step();  // the pool lets it go; nothing unregistered it
    EXPECT_TRUE(log.contains("registered for touches"));
    EXPECT_EQ(harness.director()->getTouchDispatcher()->targetedDelegateCount(), 0u);
    harness.tap({10, 10});
}

TEST_F(TouchFixture, RandomDispatchesWithDelegateChangesDeliverOnlyClaimedTouches) {
    // Delegates that, while being called, register and drop others, change priorities and
    // switch claiming; a claimer must hear exactly the touches it claimed, and each only once.
    uint32_t seed = 777;
    auto random = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    struct Chaos : TargetedTouchDelegate {
        TouchDispatcher* dispatcher = nullptr;
        std::vector<std::unique_ptr<Chaos>>* all = nullptr;
        std::function<uint32_t(uint32_t)> random;
        std::vector<int> claimed;
        bool registered = false;
        int problems = 0;
        int delivered = 0;
        void meddle() {
            Chaos& other = *(*all)[random(uint32_t(all->size()))];
            TouchDispatcher& d = *dispatcher;
            switch (random(5)) {
                case 0:
                    if (!other.registered) {
                        d.addTargetedDelegate(&other, int(random(7)) - 3, random(2) == 0);
                        other.registered = true;
                    }
                    break;
                case 1:
                    if (other.registered) {
                        d.removeDelegate(&other);
                        other.registered = false;
                        other.claimed.clear();  // a dropped delegate hears nothing more
                    }
                    break;
                case 2:
                    d.setPriority(&other, int(random(7)) - 3);
                    break;
                default:
                    break;
            }
        }
        bool onTouchBegan(Touch* t) override {
            meddle();
            if (!registered || random(2) == 0)
                return false;
            claimed.push_back(t->getId());
            return true;
        }
        void heard(Touch* t, bool last) {
            auto it = std::find(claimed.begin(), claimed.end(), t->getId());
            if (it == claimed.end()) {
                ++problems;
                return;
            }
            ++delivered;
            if (last)
                claimed.erase(it);
        }
        void onTouchMoved(Touch* t) override {
            heard(t, false);
            meddle();
        }
        void onTouchEnded(Touch* t) override { heard(t, true); }
        void onTouchCancelled(Touch* t) override { heard(t, true); }
    };
    std::vector<std::unique_ptr<Chaos>> all;
    for (int i = 0; i < 6; ++i) {
        all.push_back(std::make_unique<Chaos>());
        all.back()->dispatcher = &dispatcher();
        all.back()->all = &all;
        all.back()->random = random;
    }
    for (int i = 0; i < 3; ++i) {
        dispatcher().addTargetedDelegate(all[i].get(), i, i == 0);
        all[i]->registered = true;
    }
    bool down[4] = {};
    for (int event = 0; event < 2000; ++event) {
        const int id = int(random(4));
        const Vec2 p{float(random(600)), float(random(1024))};
        if (!down[id]) {
            dispatcher().handleTouchesBegan({id}, {p});
            down[id] = true;
        } else {
            switch (random(4)) {
                case 0:
                    dispatcher().handleTouchesEnded({id}, {p});
                    down[id] = false;
                    break;
                case 1:
                    dispatcher().handleTouchesCancelled({id}, {p});
                    down[id] = false;
                    break;
                default:
                    dispatcher().handleTouchesMoved({id}, {p});
                    break;
            }
        }
    }
    dispatcher().cancelAllTouches();
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
    int delivered = 0;
    for (const auto& c : all) {
        EXPECT_EQ(c->problems, 0);
        EXPECT_TRUE(c->claimed.empty());
        delivered += c->delivered;
    }
    EXPECT_GT(delivered, 100);  // the mix really exercised claims
    dispatcher().removeAllDelegates();
}
