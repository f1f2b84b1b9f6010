// Sequence, spawn and repeat timings across frame boundaries: a child that ends inside a frame
// passes the rest of that frame on, so ends fall on exact frames and nothing drifts.
#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "tests/engine/actions/ActionFixture.h"

using namespace engine;
using actions_test::ActionFixture;

namespace {

using CompositeTiming = ActionFixture;

// Frames last 1/60 s, so each 0.3 s move takes 18 of them. Frame 17 of each stretch has to fall
// short and frame 18 has to land exactly, which catches an end that comes a frame early or late.
TEST_F(CompositeTiming, TwoMovesInARowEndOnTheFramesOfTheirEnds) {
    Node* node = makeNode(0, 0);
    run(Sequence::create({MoveTo::create(0.3f, Vec2(30, 0)), MoveTo::create(0.3f, Vec2(60, 0))}),
        node);
    frames(17);
    EXPECT_LT(node->getPositionX(), 30);
    frames(1);  // 0.3 s
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    frames(17);
    EXPECT_LT(node->getPositionX(), 60);
    EXPECT_EQ(running(node), 1u);
    frames(1);  // 0.6 s
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(running(node), 0u);
}

// One row of the table below: a factory rather than a ready action, so every case runs an action
// of its own on a new node.
struct LeftoverCase {
    std::string name;
    std::function<Action*()> make;
    int frame;
    float x;  // position at the end of that frame
    bool done;
};

TEST_F(CompositeTiming, TimeLeftAtAnEndMovesTheNextActionOn) {
    // Speeds of 100 units/s throughout, so x = 100 * seconds of movement.
    auto seq = [] {
        // The first move ends at 0.31 s, between frame 18 (0.3 s) and frame 19 (0.3167 s). The
        // 0.0067 s left over belongs to the second move, so x is about 31.67 at frame 19, not 31.
        return Sequence::create(
            {MoveBy::create(0.31f, Vec2(31, 0)), MoveBy::create(0.3f, Vec2(30, 0))});
    };
    auto delayed = [] {
        // The delay runs out inside frame 7 (0.1167 s), which leaves 0.0117 s of movement, about
        // 1.17 units.
        return Sequence::create({DelayTime::create(0.105f), MoveBy::create(0.2f, Vec2(20, 0))});
    };
    auto repeat = [] { return Repeat::create(MoveBy::create(0.11f, Vec2(11, 0)), 4); };
    auto nested = [] {
        // The pause closes each round, so x reaches 15 at 0.29 s but the action is done only at
        // 0.36 s, inside frame 22.
        return Repeat::create(
            Sequence::create({MoveBy::create(0.05f, Vec2(5, 0)), DelayTime::create(0.07f)}), 3);
    };
    const std::vector<LeftoverCase> cases = {
        {"sequence, inside the first", seq, 18, 30, false},
        {"sequence, first ended mid-frame", seq, 19, 31 + 100 * (19 / 60.0f - 0.31f), false},
        {"sequence, before its end at 0.61 s", seq, 36, 60, false},
        {"sequence, ended", seq, 37, 61, true},
        {"delay then move", delayed, 7, 100 * (7 / 60.0f - 0.105f), false},
        {"delay then move, ended", delayed, 19, 20, true},
        {"repeat, second round", repeat, 7, 11 + 100 * (7 / 60.0f - 0.11f), false},
        {"repeat, last round", repeat, 26, 100 * 26 / 60.0f, false},
        {"repeat, ended at 0.44 s", repeat, 27, 44, true},
        // Rounds of 0.12 s: the third starts at 0.24 s, inside frame 15.
        {"repeat of a sequence, third round", nested, 15, 10 + 100 * (15 / 60.0f - 0.24f), false},
        {"repeat of a sequence, ended at 0.36 s", nested, 22, 15, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeNode(0, 0);
        run(c.make(), node);
        frames(c.frame);
        // At 100 units/s this tolerance is 0.01 ms of movement: room for float rounding, but far
        // less than a dropped leftover would cost.
        EXPECT_NEAR(node->getPositionX(), c.x, 1e-3);
        EXPECT_EQ(running(node) == 0, c.done);
    }
}

// Instant actions take no time of their own: the first call fires in frame 1, and the second call,
// the placing and the hiding all share frame 18, where the delay ends.
TEST_F(CompositeTiming, CallsInASequenceFireOnTheFrameTheirTimeComes) {
    Node* node = makeNode();
    std::vector<std::pair<std::string, int>> calls;
    int frame = 0;
    run(Sequence::create(
            {CallFunc::create([&] {
                 calls.push_back({"first", frame});
             }),
             DelayTime::create(0.3f), CallFuncN::create([&](Node* n) {
                 calls.push_back({n == node ? "second, with node" : "wrong node", frame});
             }),
             Place::create(Vec2(7, 8)), Hide::create(), DelayTime::create(0.1f), Show::create()}),
        node);
    // The callbacks captured this outer counter by reference, so the loop has to advance it before
    // each frame runs.
    for (frame = 1; frame <= 30; ++frame) {
        frames(1);
        // Checked inside the loop because Show comes at 0.4 s, frame 24, and undoes the hiding
        // before the loop ends.
        if (frame == 18) {
            EXPECT_EQ(node->getPosition(), Vec2(7, 8));
            EXPECT_FALSE(node->isVisible());
        }
    }
    const std::vector<std::pair<std::string, int>> expected = {{"first", 1},
                                                               {"second, with node", 18}};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(running(node), 0u);
}

// At 0.2 s the fade is 0.4 of the way, so opacity is 255 * 0.6 = 153. The spawn must outlive the
// finished move until frame 30, and the empty callback must do no harm.
TEST_F(CompositeTiming, SpawnRunsSideBySideAndLastsAsLongAsTheLongest) {
    Node* node = makeNode(0, 0);
    node->setOpacity(255);
    run(Spawn::create({MoveBy::create(0.2f, Vec2(20, 0)), FadeTo::create(0.5f, 0),
                       CallFunc::create(nullptr)}),
        node);
    frames(12);  // 0.2 s
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    EXPECT_EQ(node->getOpacity(), 153);
    frames(17);
    EXPECT_EQ(running(node), 1u);
    frames(1);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(running(node), 0u);
}

// The spawned move has to take its start when the spawn begins, at (10, 0), not when the sequence
// is built. The rotation is the longer child and ends the whole at 0.3 s, frame 18.
TEST_F(CompositeTiming, SpawnInsideASequenceStartsFromThePreviousEnd) {
    Node* node = makeNode(0, 0);
    run(Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)),
                          Spawn::createWithTwoActions(MoveBy::create(0.1f, Vec2(0, 10)),
                                                      RotateBy::create(0.2f, 90))}),
        node);
    frames(18);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
}

TEST_F(CompositeTiming, RepeatForeverCarriesItsLeftoverAcrossHundredsOfRounds) {
    Node* node = makeNode(0, 0);
    // Rounds of 0.22 s out and back, never a whole number of frames.
    RepeatForever* forever = RepeatForever::create(Sequence::create(
        {MoveBy::create(0.11f, Vec2(11, 0)), MoveBy::create(0.11f, Vec2(-11, 0))}));
    run(forever, node);
    frames(14);  // 0.2333 s: 0.0133 s into the second round
    EXPECT_NEAR(node->getPositionX(), 100 * (14 / 60.0f - 0.22f), 1e-3);
    // 45 rounds take 9.9 s, so 0.1 s into the next one the node is on its way out at x = 10.
    // Losing the leftover at each round would add up to a visible shift by then.
    frames(600 - 14);  // 10 s: 45 rounds and 0.1 s
    EXPECT_NEAR(node->getPositionX(), 10, 2e-2);
    EXPECT_EQ(running(node), 1u);
    EXPECT_FALSE(forever->isDone());
}

TEST_F(CompositeTiming, ALongFrameRunsEveryRoundItCovers) {
    Node* node = makeNode(0, 0);
    int calls = 0;
    run(RepeatForever::create(
            Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })})),
        node);
    // One update of 0.55 s has to complete five rounds of 0.1 s and keep the remaining 0.05 s,
    // which the next update fills up to the sixth call.
    manager->update(0.55f);
    EXPECT_EQ(calls, 5);
    manager->update(0.05f);
    EXPECT_EQ(calls, 6);
}

}  // namespace
