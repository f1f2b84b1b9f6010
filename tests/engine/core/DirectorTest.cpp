// The director: exact-fit conversion between screen and design space, scene changes with and
// without transitions (the order of the stage callbacks, timing, input while they run), the
// tiled fades' tile opacities, the frame loop and end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/Director.h"
#include "engine/input/BackKeyDispatcher.h"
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

// A scene that writes its stage callbacks, prefixed with its name, into a shared journal.
class JournalScene : public Scene {
public:
    // The journal is borrowed, not owned. Scenes still write to it while the harness shuts down,
    // so it has to be declared before the harness.
    static JournalScene* create(const std::string& name, std::vector<std::string>* journal) {
        return createWith<JournalScene>([&](JournalScene* s) {
            s->name_ = name;
            s->journal_ = journal;
            return s->init();
        });
    }
    void onEnter() override {
        Scene::onEnter();
        note("onEnter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("onEnterTransitionDidFinish");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        note("onExitTransitionDidStart");
    }
    void onExit() override {
        Scene::onExit();
        note("onExit");
    }
    void cleanup() override {
        Scene::cleanup();
        note("cleanup");
    }

private:
    void note(const char* what) { journal_->push_back(name_ + "." + what); }
    std::string name_;
    std::vector<std::string>* journal_ = nullptr;
};

}  // namespace

TEST(DirectorViewTest, ExactFitMapsScreenPixelsOntoDesignPoints) {
    struct Case {
        const char* name;
        Size frame;
        Vec2 screen;
        Vec2 design;
    };
    // Each axis has its own scale and y is flipped. For the phone frame the scales are 720 / 600 =
    // 1.2 and 1280 / 1024 = 1.25, so (360, 640) gives x = 360 / 1.2 = 300 and y = 1024 - 640 /
    // 1.25 = 512.
    const std::vector<Case> cases = {
        {"same size, y flipped", {600, 1024}, {0, 0}, {0, 1024}},
        {"same size, bottom-right", {600, 1024}, {600, 1024}, {600, 0}},
        {"double size", {1200, 2048}, {300, 1024}, {150, 512}},
        {"wider frame stretches x only", {1200, 1024}, {600, 24}, {300, 1000}},
        {"phone frame", {720, 1280}, {360, 640}, {300, 512}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDirector harness(c.frame);
        Director* d = harness.director();
        EXPECT_FLOAT_EQ(d->getScaleX(), c.frame.width / 600);
        EXPECT_FLOAT_EQ(d->getScaleY(), c.frame.height / 1024);
        const Vec2 design = d->convertToGL(c.screen);
        EXPECT_NEAR(design.x, c.design.x, 1e-3);
        EXPECT_NEAR(design.y, c.design.y, 1e-3);
        // Going back must undo both the flip and the scales, so the round trip catches an error
        // made in one direction alone.
        const Vec2 back = d->convertToUI(design);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
        EXPECT_EQ(d->getWinSize(), Size(600, 1024));
    }
}

TEST(DirectorViewTest, RefusesSizesThatCannotBeDividedBy) {
    TestDirector harness({720, 1280});
    LogCapture log;
    Director* d = harness.director();
    // One bad value is enough to refuse the pair: the valid height of 1024 is not taken on its
    // own, and neither is the frame height of 10 below.
    d->setDesignResolutionSize(0, 1024);
    d->setFrameSize(-5, 10);
    d->setAnimationInterval(0);
    EXPECT_EQ(d->getDesignResolutionSize(), Size(600, 1024));
    EXPECT_EQ(d->getFrameSize(), Size(720, 1280));
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_TRUE(log.contains("refused", LogLevel::Error));
    // A later switch to another design resolution is taken (mini-games use 800 x 1280).
    d->setDesignResolutionSize(800, 1280);
    // The frame is still 720 wide, since the bad size above was refused, so the scale is 720 / 800
    // = 0.9.
    EXPECT_FLOAT_EQ(d->getScaleX(), 0.9f);
}

TEST(DirectorSceneTest, ReplaceWithoutTransitionHappensOnTheNextFrame) {
    std::vector<std::string> journal;  // outlives the harness, which ends the scenes
    TestDirector harness;
    auto* a = JournalScene::create("A", &journal);
    auto* b = JournalScene::create("B", &journal);
    harness.run(a);
    EXPECT_EQ(harness.director()->getRunningScene(), a);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.onEnter", "A.onEnterTransitionDidFinish"}));
    journal.clear();

    // The call just records the request. The running scene stays and hears nothing until the next
    // frame begins, so code that asks for a change can finish its work in the old scene.
    harness.director()->replaceScene(b);
    EXPECT_EQ(harness.director()->getRunningScene(), a);
    EXPECT_TRUE(journal.empty());
    harness.step();
    EXPECT_EQ(harness.director()->getRunningScene(), b);
    // Without a transition the two scenes don't overlap: the old one is taken down completely,
    // cleanup included, before the new one enters.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.onExitTransitionDidStart", "A.onExit", "A.cleanup",
                                        "B.onEnter", "B.onEnterTransitionDidFinish"}));
}

TEST(DirectorSceneTest, TransitionCallsStageCallbacksInOrderAndEndsOnTime) {
    for (bool towardTopRight : {false, true}) {
        SCOPED_TRACE(towardTopRight ? "FadeTR" : "FadeBL");
        std::vector<std::string> journal;
        TestDirector harness;
        auto* a = JournalScene::create("A", &journal);
        auto* b = JournalScene::create("B", &journal);
        a->retain();  // looked at after the director lets it go
        harness.run(a);
        journal.clear();

        // The casts give both arms of the conditional one common type, as the two transitions are
        // different classes.
        Scene* transition = towardTopRight ? static_cast<Scene*>(TransitionFadeTR::create(0.5f, b))
                                           : static_cast<Scene*>(TransitionFadeBL::create(0.5f, b));
        harness.director()->replaceScene(transition);
        // This step carries out the request. The new scene enters and the old one is told it is
        // leaving, but the second half of each pair of callbacks waits for the end of the fade.
        harness.step();
        EXPECT_EQ(journal, (std::vector<std::string>{"B.onEnter", "A.onExitTransitionDidStart"}));
        EXPECT_EQ(harness.director()->getRunningScene(), transition);
        EXPECT_TRUE(a->isRunning());
        EXPECT_TRUE(b->isRunning());
        // Both scenes are drawn meanwhile; input is off.
        EXPECT_FALSE(harness.director()->getTouchDispatcher()->isDispatchEvents());
        EXPECT_FALSE(harness.director()->getBackKeyDispatcher()->isDispatchEvents());

        // 0.5 s is 30 frames: the first of them was the step above.
        harness.step(28);
        // After 1 + 28 = 29 frames of 1/60 s, about 0.483 s has passed, so the transition must
        // still be on the stage.
        EXPECT_EQ(harness.director()->getRunningScene(), transition);
        EXPECT_EQ(journal.size(), 2u);
        harness.step();
        EXPECT_EQ(harness.director()->getRunningScene(), b);
        // The old scene is gone, cleanup included, before the new one hears that the transition
        // finished. A scene can therefore start its real work in that last callback without the
        // old one still running.
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"B.onEnter", "A.onExitTransitionDidStart", "A.onExit",
                                            "A.cleanup", "B.onEnterTransitionDidFinish"}));
        EXPECT_FALSE(a->isRunning());
        // The pool dropped the creation reference, so the 1 left is the retain made above.
        EXPECT_EQ(a->getReferenceCount(), 1u);  // the director kept nothing of it
        a->release();
        EXPECT_TRUE(harness.director()->getTouchDispatcher()->isDispatchEvents());
        EXPECT_TRUE(harness.director()->getBackKeyDispatcher()->isDispatchEvents());
    }
}

TEST(DirectorSceneTest, NodeAddedWhileTheSceneEntersHearsTheEndOnce) {
    std::vector<std::string> journal;
    TestDirector harness;
    harness.run(Scene::create());
    auto* b = JournalScene::create("B", &journal);
    harness.director()->replaceScene(TransitionFadeBL::create(0.5f, b));
    harness.step(10);
    // The scene is already running, so the new child enters at once. Its second callback must wait
    // with the scene's own; sending it here as well would make the child hear it twice.
    b->addChild(JournalScene::create("during", &journal));
    // With the 10 steps before, this makes the 30 frames that complete the half-second fade.
    harness.step(20);
    // (A journal scene notes after its base call, so children come first.)
    b->addChild(JournalScene::create("after", &journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"B.onEnter", "during.onEnter",
                                                 "during.onEnterTransitionDidFinish",
                                                 "B.onEnterTransitionDidFinish", "after.onEnter",
                                                 "after.onEnterTransitionDidFinish"}));
}

TEST(DirectorSceneTest, SceneChangeDuringATransitionCompletesItFirst) {
    std::vector<std::string> journal;  // outlives the harness, which ends the scenes
    TestDirector harness;
    auto* a = JournalScene::create("A", &journal);
    auto* b = JournalScene::create("B", &journal);
    harness.run(a);
    harness.director()->replaceScene(TransitionFadeBL::create(0.5f, b));
    harness.step(5);
    // Drops the entries from the start of the fade, so the list below begins with what the new
    // request causes.
    journal.clear();
    auto* c = JournalScene::create("C", &journal);
    harness.director()->replaceScene(c);
    harness.step();
    EXPECT_EQ(harness.director()->getRunningScene(), c);
    // The cut-short fade is brought to its proper end before anything else: the first scene leaves
    // and the second hears that it has arrived. The second then goes through a full exit before
    // the third enters, so no scene misses a callback or gets one out of turn.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.onExit", "A.cleanup", "B.onEnterTransitionDidFinish",
                                        "B.onExitTransitionDidStart", "B.onExit", "B.cleanup",
                                        "C.onEnter", "C.onEnterTransitionDidFinish"}));
    // Input went off when the fade began, so finishing it early has to switch input back on as
    // well.
    EXPECT_TRUE(harness.director()->getTouchDispatcher()->isDispatchEvents());
}

// What a scene starts while it is made (a pulsing button, a touch handler) stops when the scene
// is given up before it is shown: nothing of it lives on or answers touches.
TEST(DirectorSceneTest, ASceneGivenUpBeforeItIsShownStopsWhatItStarted) {
    // The destructor withdraws the touch registration, so the dispatcher is not left with a
    // pointer to a dead node. It asks for the director in a way that may give null, since a node
    // can be destroyed after the director has gone.
    struct Pulsing : Node, TargetedTouchDelegate {
        ~Pulsing() override {
            if (Director* d = Director::peekInstance())
                d->getTouchDispatcher()->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        }
        // The comma counts the touch and then claims it. The position isn't looked at, so a tap
        // anywhere would count if the node were still registered.
        bool onTouchBegan(Touch*) override { return ++*touches, true; }
        int* touches = nullptr;
    };
    struct Case {
        const char* name;
        bool byEnd;         // else by a later request
        bool inTransition;  // the given-up request was a transition into the scene
    };
    // The four rows cover both ways of giving up the request, each with the scene asked for
    // directly and wrapped in a transition, where the scene has to be reached through its wrapper.
    for (const Case& c :
         {Case{"a later request", false, false}, Case{"a later request, transition", false, true},
          Case{"the end", true, false}, Case{"the end, transition", true, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;
        int touches = 0;
        TestDirector harness;
        harness.run(Scene::create());
        auto* b = JournalScene::create("B", &journal);
        auto* pulsing = new Pulsing();
        // This node is built by hand, so it needs its own init and autorelease. After the
        // autorelease, the tree's hold is what keeps it past the next drain.
        ASSERT_TRUE(pulsing->init());
        pulsing->autorelease();
        pulsing->touches = &touches;
        // This action has no end of its own, so something has to stop it when the scene is given
        // up.
        pulsing->runAction(RepeatForever::create(ScaleTo::create(0.5f, 1.2f)));
        harness.director()->getTouchDispatcher()->addTargetedDelegate(pulsing, 0, true);
        b->addChild(pulsing);
        harness.director()->replaceScene(
            c.inTransition ? static_cast<Scene*>(TransitionFadeBL::create(0.5f, b)) : b);
        // No frame has run since the request, so the scene is still waiting when end or the newer
        // request overtakes it. The first branch also shows that a director can be given a scene
        // again after end.
        if (c.byEnd) {
            harness.director()->end();
            harness.director()->runWithScene(Scene::create());
        } else {
            harness.director()->replaceScene(Scene::create());
        }
        // Gives the replacement scene time to take the stage and the pool time to let go of what
        // the request held.
        harness.step(2);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.cleanup"), 1);
        // One cleanup and nothing else: a scene that did not enter must get no exit callbacks, yet
        // what it started still has to be stopped.
        EXPECT_EQ(journal.size(), 1u) << "B was never on the stage";
        harness.tap({300, 500});
        EXPECT_EQ(touches, 0);
    }
}

TEST(DirectorSceneTest, BadSceneRequestsAreRefused) {
    std::vector<std::string> journal;
    TestDirector harness;
    LogCapture log;
    auto* a = JournalScene::create("A", &journal);
    // Null is turned down both as a replacement and as a first scene, and the director is left
    // with no running scene.
    harness.director()->replaceScene(nullptr);
    harness.director()->runWithScene(nullptr);
    EXPECT_EQ(harness.director()->getRunningScene(), nullptr);
    harness.run(a);
    journal.clear();
    // Replacing a scene with itself would take down the very scene that should stay, so it is
    // refused, whether asked for directly or through the transition below.
    harness.director()->replaceScene(a);
    EXPECT_EQ(TransitionFadeBL::create(0.5f, nullptr), nullptr);
    harness.director()->replaceScene(TransitionFadeTR::create(0.5f, a));
    // Longer than the 30 frames of the fade, so a request wrongly accepted would have left its
    // marks in the journal by now.
    harness.step(40);
    EXPECT_EQ(harness.director()->getRunningScene(), a);
    EXPECT_TRUE(journal.empty());
    EXPECT_GE(log.lines().size(), 4u);
}

TEST(TiledFadeTest, TilesFadeInAWaveTowardTheNamedCorner) {
    TestDirector harness;
    harness.run(Scene::create());
    // These transitions are not put on the stage. Their opacity is asked for directly with a
    // progress from 0 to 1, which keeps frame timing out of the test.
    auto* bl = TransitionFadeBL::create(1.0f, Scene::create());
    auto* tr = TransitionFadeTR::create(1.0f, Scene::create());
    ASSERT_EQ(bl->getColumns(), 12);
    ASSERT_EQ(bl->getRows(), 20);  // 600 x 1024 in tiles of 50 x ~51
    const int lastC = bl->getColumns() - 1, lastR = bl->getRows() - 1;
    // Twenty rows share the 1024 points exactly, 51.2 each, so no strip is left uncovered at the
    // edge.
    EXPECT_EQ(bl->getTileRect(0, 0), Rect(0, 0, 50, 1024.0f / 20));
    // The casts bring both pointers to their common base, since the elements of a braced list must
    // share one type.
    for (auto* t : {static_cast<TiledFadeTransition*>(bl), static_cast<TiledFadeTransition*>(tr)}) {
        for (int c : {0, lastC})
            for (int r : {0, lastR}) {
                // Whatever the direction, all four corners start fully opaque and end at 0.
                // Otherwise the old scene would jump at the start or leave traces at the end.
                EXPECT_EQ(t->getTileOpacityAt(c, r, 0.0f), 255);
                EXPECT_EQ(t->getTileOpacityAt(c, r, 1.0f), 0);
            }
        // Opacity never comes back as time goes on.
        for (int step = 1; step <= 20; ++step) {
            const float p0 = (step - 1) / 20.0f, p1 = step / 20.0f;
            EXPECT_LE(t->getTileOpacityAt(5, 9, p1), t->getTileOpacityAt(5, 9, p0));
        }
    }
    // Halfway, the corner the wave started from is gone and the far corner still shows fully.
    EXPECT_EQ(bl->getTileOpacityAt(lastC, lastR, 0.5f), 0);
    EXPECT_EQ(bl->getTileOpacityAt(0, 0, 0.5f), 255);
    EXPECT_EQ(tr->getTileOpacityAt(0, 0, 0.5f), 0);
    EXPECT_EQ(tr->getTileOpacityAt(lastC, lastR, 0.5f), 255);
    // Along the wave's diagonal, tiles nearer the start are never more opaque.
    for (int i = 1; i < 12; ++i)
        EXPECT_GE(tr->getTileOpacityAt(i, i, 0.4f), tr->getTileOpacityAt(i - 1, i - 1, 0.4f));
    LogCapture log;
    // Columns run from 0 to 11, so 12 is one past the last. The answer is a fully transparent tile
    // and a log line.
    EXPECT_EQ(bl->getTileOpacityAt(12, 0, 0.5f), 0);
    EXPECT_TRUE(log.contains("no tile"));
}

TEST(DirectorLoopTest, FrameRunsQueuedWorkThenCallbacksThenDrawsThenReleases) {
    TestDirector harness;
    std::string order;
    // Drawing records into the null renderer; a marker node notes when it is drawn.
    class DrawNote : public Node {
    public:
        std::string* order = nullptr;
        void draw(Renderer&, const AffineTransform&) override { *order += 'D'; }
    };
    Scene* scene = Scene::create();
    // The node is made first and given its string afterwards. That is in time, because nothing
    // draws it before the first step.
    auto* note = createWith<DrawNote>([](DrawNote* n) { return n->init(); });
    note->order = &order;
    scene->addChild(note);
    note->schedule([&](float) { order += 'S'; }, "s");
    harness.run(scene);
    // Posted last but expected first: the frame's own order decides, not the order in which the
    // work was set up.
    MainThreadQueue::instance().post([&] { order += 'Q'; });
    // This node is in no tree. It has two references, the pool's and the one taken below, so the
    // count shows whether the frame drained the pool.
    Node* temporary = Node::create();
    temporary->retain();
    harness.step();
    // Queued work runs before scheduled callbacks, and both before drawing, so their changes are
    // visible in the same frame.
    EXPECT_EQ(order, "QSD");
    EXPECT_EQ(temporary->getReferenceCount(), 1u);  // the frame's pool dropped its reference
    temporary->release();
    // Putting the scene on the stage counts no frame; the single step does.
    EXPECT_EQ(harness.director()->getTotalFrames(), 1u);
}

TEST(DirectorLoopTest, FrameStartedInsideAFrameIsReportedThroughTheAssertionHandler) {
    TestDirector harness;
    LogCapture log;
    Scene* scene = Scene::create();
    int calls = 0;
    scene->schedule(
        [&](float) {
            ++calls;
            // A nested frame would run this same callback again and recurse without end. It is
            // refused before any callback runs, which is why the count stays at 1.
            harness.director()->mainLoop(1.0f / 60);
        },
        "reenter");
    harness.run(scene);
    harness.step();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(log.assertions().size(), 1u);
    // The text stops short of the line number, so the check holds when the director's source moves
    // about.
    EXPECT_NE(
        log.assertions()[0].find("mainLoop called from inside a frame function:mainLoop line:"),
        std::string::npos);
}

TEST(DirectorLoopTest, EndTakesTheSceneOffTheStageAndStopsTheLoop) {
    std::vector<std::string> journal;  // outlives the harness, which ends the scenes
    TestDirector harness;
    auto* a = JournalScene::create("A", &journal);
    harness.run(a);
    a->retain();
    journal.clear();
    harness.director()->end();
    // Unlike a scene change, end acts at once: no step was needed for the complete exit.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.onExitTransitionDidStart", "A.onExit", "A.cleanup"}));
    EXPECT_TRUE(harness.director()->hasEnded());
    EXPECT_EQ(harness.director()->getRunningScene(), nullptr);
    // Taken after end, so equality below means that the further steps drew no frame at all.
    const int frames = harness.nullRenderer().framesEnded();
    harness.step(3);
    EXPECT_EQ(harness.nullRenderer().framesEnded(), frames);
    a->release();
}

TEST(DirectorLoopTest, ResetDuringATransitionLeavesNothingRunning) {
    std::vector<std::string> journal;
    // Declared outside the harness's scope and retained inside it, so that both scenes can still
    // be examined once the harness is gone.
    JournalScene* a = nullptr;
    JournalScene* b = nullptr;
    {
        TestDirector harness;
        a = JournalScene::create("A", &journal);
        b = JournalScene::create("B", &journal);
        a->retain();
        b->retain();
        harness.run(a);
        harness.director()->replaceScene(TransitionFadeTR::create(0.5f, b));
        // Three of the fade's 30 frames have run, so both scenes are on the stage when the harness
        // is destroyed at the closing brace.
        harness.step(3);
    }
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    // Each scene must leave exactly once. During a fade the old scene is on its way out and the
    // new one is held by the transition, so a shutdown that handled them separately could miss one
    // or take it down twice.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.onExit"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.onExit"), 1);
    a->release();
    b->release();
}
