// The action manager: tags, counts, pausing, and safety when actions remove actions (their own,
// their node's, other nodes') or their node leaves the stage or is let go mid-run.
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/actions/ActionFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestDirector.h"

using namespace engine;
using actions_test::ActionFixture;

namespace {

// Counts its own destruction, to show when the manager lets a node go.
class LifeNode : public Node {
public:
    static LifeNode* create(int* deaths) {
        return createWith<LifeNode>([&](LifeNode* n) {
            // Set before init because the destructor writes through the pointer without a check,
            // even for a node whose init failed. The counter belongs to the test and must outlive
            // the node.
            n->deaths_ = deaths;
            return n->init();
        });
    }
    ~LifeNode() override { ++*deaths_; }

private:
    int* deaths_ = nullptr;
};

// Hands back the same action, so it can be tagged inside the call that runs it.
Action* tagged(Action* action, int tag) {
    action->setTag(tag);
    return action;
}

using ManagerBasics = ActionFixture;

// Two actions share tag 2, and lookup and removal both take the one added first: b is found and
// removed, after which the same lookup gives c. An unknown tag and the invalid tag both give null.
TEST_F(ManagerBasics, TagsFindAndStopTheFirstMatch) {
    Node* node = makeNode();
    Action* a = tagged(DelayTime::create(1), 1);
    Action* b = tagged(DelayTime::create(1), 2);
    Action* c = tagged(DelayTime::create(1), 2);
    run(a, node);
    run(b, node);
    run(c, node);
    EXPECT_EQ(manager->getActionByTag(2, node), b);
    EXPECT_EQ(manager->getActionByTag(3, node), nullptr);
    EXPECT_EQ(manager->getActionByTag(kActionTagInvalid, node), nullptr);
    manager->removeActionByTag(2, node);
    EXPECT_EQ(running(node), 2u);
    EXPECT_EQ(manager->getActionByTag(2, node), c);
    EXPECT_EQ(b->getTarget(), nullptr) << "a removed action is stopped";
    manager->removeAction(a);
    EXPECT_EQ(manager->getActionByTag(1, node), nullptr);
    manager->removeAllActionsFromTarget(node);
    EXPECT_EQ(running(node), 0u);
    EXPECT_EQ(manager->getNumberOfRunningActions(), 0u);
}

TEST_F(ManagerBasics, RemovingAllByTagLeavesTheOthers) {
    Node* node = makeNode();
    Node* other = makeNode();
    // The last two matches stand next to each other, so a removal loop that skips an entry after
    // erasing one would leave a 5 behind. The same tag on the other node must survive.
    for (int tag : {5, 6, 5, 5})
        run(tagged(DelayTime::create(1), tag), node);
    run(tagged(DelayTime::create(1), 5), other);
    manager->removeAllActionsByTag(5, node);
    EXPECT_EQ(running(node), 1u);
    EXPECT_EQ(running(other), 1u);
    EXPECT_EQ(manager->getNumberOfRunningActions(), 2u);
}

// Both nodes move 100 units a second. The held one does 10 frames, misses 20 while the free one
// finishes, and still needs exactly 20 after resuming: it is running after 19 and done after one
// more. Paused time is not caught up.
TEST_F(ManagerBasics, APausedTargetHoldsItsActionsWhileOthersGoOn) {
    Node* held = makeNode(0, 0);
    Node* free = makeNode(0, 0);
    run(MoveBy::create(0.5f, Vec2(50, 0)), held);
    run(MoveBy::create(0.5f, Vec2(50, 0)), free);
    frames(10);
    manager->pauseTarget(held);
    EXPECT_TRUE(manager->isTargetPaused(held));
    frames(20);
    EXPECT_NEAR(held->getPositionX(), 100 * 10 / 60.0f, 1e-3);
    EXPECT_FLOAT_EQ(free->getPositionX(), 50);
    manager->resumeTarget(held);
    frames(19);
    EXPECT_EQ(running(held), 1u);
    frames(1);
    EXPECT_FLOAT_EQ(held->getPositionX(), 50);
    EXPECT_EQ(running(held), 0u);
}

TEST_F(ManagerBasics, ActionsAddedToAPausedNewTargetWaitForResume) {
    Node* node = makeNode(0, 0);
    // The last argument adds the node as a paused target. Ten frames would be more than the move
    // needs, yet it takes its full six frames after the resume.
    manager->addAction(MoveBy::create(0.1f, Vec2(10, 0)), node, true);
    frames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    manager->resumeTarget(node);
    frames(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

TEST_F(ManagerBasics, BadRequestsAreLoggedAndRefused) {
    testing_support::LogCapture log;
    Node* node = makeNode();
    Action* action = DelayTime::create(1);
    manager->addAction(nullptr, node, false);
    manager->addAction(action, nullptr, false);
    run(action, node);
    // The refusal must leave the first run in place, so the count stays at 1.
    run(action, node);  // already running
    EXPECT_EQ(running(node), 1u);
    EXPECT_TRUE(log.contains("already runs"));
    EXPECT_TRUE(log.contains("null action"));
    EXPECT_TRUE(log.contains("null target"));
    // Removing null, or a tag from a node that has no actions, must simply do nothing.
    manager->removeAction(nullptr);
    manager->removeAllActionsFromTarget(nullptr);
    manager->removeActionByTag(3, makeNode());

    // The factories answer bad input with null, and addAction refuses null in turn, so a nested
    // call fails without a crash. One null member rejects the whole sequence and is not skipped. A
    // negative duration is refused, while zero is valid.
    EXPECT_EQ(Sequence::create({}), nullptr);
    EXPECT_EQ(Sequence::create({DelayTime::create(1), nullptr}), nullptr);
    EXPECT_EQ(Spawn::create({nullptr}), nullptr);
    EXPECT_EQ(Repeat::create(DelayTime::create(1), 0), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseOut::create(DelayTime::create(1), 0), nullptr);
    EXPECT_EQ(EaseSineOut::create(nullptr), nullptr);
    EXPECT_EQ(MoveTo::create(-1, Vec2()), nullptr);
    EXPECT_TRUE(log.contains("bad duration"));
}

// ---- removal from inside a running action ----

TEST_F(ManagerBasics, ACallbackThatStopsItsOwnNodeEndsEverythingAtOnce) {
    Node* node = makeNode(0, 0);
    bool after = false;
    run(MoveBy::create(1, Vec2(0, 100)), node);
    // The callback runs on frame 6, while the manager is stepping this very node, and empties its
    // list, with one move listed before the sequence and one after. The sequence must also notice
    // that it was stopped, or the instant callback behind it would run in the same frame.
    run(Sequence::create(
            {DelayTime::create(0.1f),
             CallFuncN::create([this](Node* n) { manager->removeAllActionsFromTarget(n); }),
             CallFunc::create([&] { after = true; }), MoveBy::create(1, Vec2(100, 0))}),
        node);
    run(MoveBy::create(1, Vec2(0, -100)), node);
    frames(6);
    EXPECT_FALSE(after) << "the rest of the sequence ran after its stop";
    EXPECT_EQ(running(node), 0u);
    // Only that y stays put from here on is required; whether the last move still got its sixth
    // step is left open.
    const float y = node->getPositionY();
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    EXPECT_FLOAT_EQ(node->getPositionY(), y);
}

TEST_F(ManagerBasics, ACallbackMayStopOtherNodesAndStartNewActions) {
    Node* a = makeNode(0, 0);
    Node* b = makeNode(0, 0);
    Node* c = makeNode(0, 0);
    // Added before b's move, so its turn comes first in the frame. In the other order b would
    // already have moved when it was stopped.
    run(CallFunc::create([&] {
            manager->removeAllActionsFromTarget(b);
            // One frame long, so a single step completes it. It goes to the node being stepped,
            // and the next one to a node the manager does not know yet; both must wait a frame.
            manager->addAction(MoveBy::create(1.0f / 60, Vec2(1, 0)), a, false);
            manager->addAction(MoveBy::create(1.0f / 60, Vec2(1, 0)), c, false);
        }),
        a);
    run(MoveBy::create(1, Vec2(100, 0)), b);
    frames(1);
    EXPECT_FLOAT_EQ(b->getPositionX(), 0) << "b was stopped before its turn";
    EXPECT_FLOAT_EQ(a->getPositionX(), 0) << "new actions wait for the next frame";
    EXPECT_FLOAT_EQ(c->getPositionX(), 0);
    frames(1);
    EXPECT_FLOAT_EQ(a->getPositionX(), 1);
    EXPECT_FLOAT_EQ(c->getPositionX(), 1);
    EXPECT_EQ(manager->getNumberOfRunningActions(), 0u);
}

TEST_F(ManagerBasics, ACallbackThatStopsAndRerunsItsOwnSequenceRestartsIt) {
    Node* node = makeNode(0, 0);
    int calls = 0;
    // Declared before it is assigned because the callback captures it by reference and reads it
    // only when it runs, by which time it points to the finished sequence.
    Sequence* seq = nullptr;
    seq = Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create([&] {
                                // Only the first call restarts, otherwise the sequence would never
                                // get past its callback. Removal has to come before adding, since
                                // a running action is refused. Frame 6 ends at (10, 0) with the
                                // old run dropped; the next 12 frames add 10 in x, make the second
                                // call and add 10 in y.
                                if (++calls == 1) {
                                    manager->removeAction(seq);
                                    manager->addAction(seq, node, false);
                                }
                            }),
                            MoveBy::create(0.1f, Vec2(0, 10))});
    run(seq, node);
    frames(6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0)) << "the restarted sequence did not go on";
    frames(12);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getPosition(), Vec2(20, 10));
}

TEST_F(ManagerBasics, AReleasedTargetLivesUntilItsActionsEnd) {
    int deaths = 0;
    LifeNode* node = LifeNode::create(&deaths);
    // This reference carries the node over the drain, which drops the pool's. The move is created
    // after the drain, so it is not affected by it.
    node->retain();
    engine::AutoreleasePool::instance().drain();
    run(MoveBy::create(0.1f, Vec2(10, 0)), node);
    node->release();  // the manager's reference is the last one now
    frames(5);
    EXPECT_EQ(deaths, 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100 * 5 / 60.0f);
    // The sixth frame ends the move and the manager drops the last reference during the update, so
    // the node must not be read after this.
    frames(1);
    EXPECT_EQ(deaths, 1);
}

// ---- on the stage ----

class StageActions : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        harness.run(scene);
    }
    ActionManager* manager() const { return harness.director()->getActionManager(); }

    // Owns the director whose manager these tests look at; stepping it drives the actions, so
    // nothing here updates the manager by hand.
    testing_support::TestDirector harness;
    // Not retained, so it must not be used once another scene has been run.
    Scene* scene = nullptr;
};

TEST_F(StageActions, RemoveSelfTakesTheNodeAwayAndStopsWhatFollows) {
    int deaths = 0;
    bool after = false;
    LifeNode* node = LifeNode::create(&deaths);
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    // The delay ends on the sixth step. Removing the node there also has to end the move started
    // above and drop the references to the node, so that it dies within that step.
    node->runAction(Sequence::create(
        {DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { after = true; })}));
    harness.step(5);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    harness.step(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(after);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
}

TEST_F(StageActions, ACallbackThatStopsItsNodeOnTheStage) {
    Node* node = Node::create();
    scene->addChild(node);
    bool after = false;
    node->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
    // The stop comes on the third step through the node itself. It must also end the endless
    // rotation, which was added earlier and belongs to the same node.
    node->runAction(Sequence::create({DelayTime::create(0.05f),
                                      CallFuncN::create([](Node* n) { n->stopAllActions(); }),
                                      CallFunc::create([&] { after = true; })}));
    harness.step(3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(after);
    const float rotation = node->getRotation();
    harness.step(10);
    EXPECT_FLOAT_EQ(node->getRotation(), rotation);
}

TEST_F(StageActions, ANodeThatLeavesWithCleanupLosesItsActions) {
    int deaths = 0;
    LifeNode* node = LifeNode::create(&deaths);
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    harness.step(6);
    // Cleanup empties the manager at once, before any further step.
    node->removeFromParent();
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
    harness.step(1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(StageActions, ANodeTakenOffWithoutCleanupPausesAndGoesOnWhenBack) {
    Node* node = Node::create();
    // Keeps the node valid while it has no parent; the release at the end balances it.
    node->retain();
    scene->addChild(node);
    node->runAction(MoveBy::create(0.5f, Vec2(50, 0)));
    harness.step(15);
    // Without cleanup the action stays counted but paused. The 30 steps off stage add nothing to
    // the 25 units covered, and the last 15 steps finish the move.
    node->removeFromParentAndCleanup(false);
    harness.step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    scene->addChild(node);
    harness.step(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    node->release();
}

TEST_F(StageActions, AnActionRunOffStageStartsWhenTheNodeEnters) {
    Node* node = Node::create();
    node->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    // The node has no parent and the test does not retain it, so through these steps it lives on
    // the manager's reference to its target.
    harness.step(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    scene->addChild(node);
    harness.step(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

TEST_F(StageActions, PausingTheNodeOrTheDirectorHoldsItsActions) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(0.5f, Vec2(50, 0)));
    harness.step(6);
    node->pause();
    harness.step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    // The node is resumed before the director is paused, so each kind of pause is tested alone.
    // Six frames gave 10 units, and the 24 at the end give the other 40.
    node->resume();
    harness.director()->pause();
    harness.step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    harness.director()->resume();
    harness.step(24);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
}

TEST_F(StageActions, AnActionStartedOnAPausedNodeWaitsForResume) {
    Node* node = Node::create();
    scene->addChild(node);
    node->pause();
    node->runAction(MoveBy::create(0.5f, Vec2(50, 0)));
    harness.step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    node->resume();
    // One step more than the move needs, so the test fixes where it ends but not on which frame.
    harness.step(31);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
}

TEST_F(StageActions, AReplacedSceneTakesItsNodesActionsAlong) {
    int deaths = 0;
    LifeNode* node = LifeNode::create(&deaths);
    scene->addChild(node);
    // This action never ends by itself, and a running action keeps its target alive. The node can
    // die only if replacing the scene also removes its actions.
    node->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2(1, 0))));
    harness.run(Scene::create());
    harness.step(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
}

}  // namespace
