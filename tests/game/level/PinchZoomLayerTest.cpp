// The pinch-zoom layer as the level picture uses it (600 x 1024 content, zoom 1.0 to 1.8),
// driven through the real touch dispatcher on the manual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Scene.h"
#include "game/level/PinchZoomLayer.h"
#include "tests/support/TestDirector.h"

using engine::Vec2;

namespace {

// Drives one PinchZoomLayer with simulated fingers and compares its scale, position and finger
// count with values worked out by hand. Each test gets a new fixture, so the layer starts at scale
// 1.0 with its corner at the origin; zoomTo then sets the starting view and dragAndRelease or a
// pinch plays the gesture. Time moves only when the harness steps, so the number of frames between
// touch down and touch up decides whether a release flings. A glide needs further steps before its
// end position can be read.
class PinchZoomLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        layer = PinchZoomLayer::create();
        // With the anchor at the bottom-left, the position is that corner of the content and
        // scaling leaves it in place, which the expected values below rely on.
        layer->setAnchorPoint({0, 0});
        layer->setContentSize({600, 1024});
        layer->setMinScale(1.0f);
        layer->setMaxScale(1.8f);
        layer->setTouchEnabled(true);
        layer->setTouchPriority(100);
        scene->addChild(layer);
        harness.run(scene);
        harness.step(1);
    }

    // Scale goes first because the position is clamped for the current scale: at 1.0 a request for
    // (-100, -400) would end at (0, 0).
    void zoomTo(float scale, Vec2 position) {
        layer->setScale(scale);
        layer->setPosition(position);
    }

    // One finger from `from` by `delta`, in `frames` moves one frame apart, then lifted.
    void dragAndRelease(Vec2 from, Vec2 delta, int frames) {
        harness.touchDown(1, from);
        // Stepping before each move makes the drag last exactly `frames` frames; the finger lifts
        // in the frame of the last move.
        for (int i = 1; i <= frames; ++i) {
            harness.step(1);
            harness.touchMove(1, from + delta * (float(i) / float(frames)));
        }
        harness.touchUp(1, from + delta);
    }

    testing_support::TestDirector harness;
    engine::Scene* scene = nullptr;
    PinchZoomLayer* layer = nullptr;
};

// A failure is reported at these lines, not at the caller's, so the table-driven tests add a trace
// naming the case.
void expectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(PinchZoomLayerTest, PositionIsClampedToKeepTheWindowCovered) {
    struct Case {
        float scale;
        Vec2 requested;
        Vec2 expected;
    };
    // The lowest position is the window size minus the scaled content: at 1.8 that is 600 - 1080 =
    // -480 and 1024 - 1843.2 = -819.2. The highest is 0, and at 1.0 both limits meet there.
    const Case cases[] = {
        {1.0f, {-50, -50}, {0, 0}},
        {1.0f, {30, 70}, {0, 0}},
        {1.8f, {-1000, -1000}, {-480, -819.2f}},
        {1.8f, {200, 300}, {0, 0}},
        {1.8f, {-100, -400}, {-100, -400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.requested.x << "," << c.requested.y);
        zoomTo(c.scale, c.requested);
        expectNear(layer->getPosition(), c.expected);
    }
    // Content no larger than the window sticks to its bottom-left corner.
    layer->setContentSize({300, 2000});
    layer->setScale(1.0f);
    layer->setPosition({-10, -500});
    // The width of 300 leaves x no range, so it goes to 0, while y may go down to 1024 - 2000 =
    // -976 and keeps -500.
    expectNear(layer->getPosition(), {0, -500});
}

TEST_F(PinchZoomLayerTest, ScaleIsClampedForCallersAndActions) {
    PinchZoomLayer* fresh = PinchZoomLayer::create();
    EXPECT_FLOAT_EQ(fresh->getMinScale(), 0.7f);
    EXPECT_FLOAT_EQ(fresh->getMaxScale(), 3.0f);
    fresh->setScale(0.1f);
    EXPECT_FLOAT_EQ(fresh->getScale(), 0.7f);
    fresh->setMinScale(1.0f);
    // Raising the minimum pulls a scale that is now too small up at once, without another
    // setScale; lowering the maximum below does the reverse.
    EXPECT_FLOAT_EQ(fresh->getScale(), 1.0f);
    fresh->setScale(5.0f);
    EXPECT_FLOAT_EQ(fresh->getScale(), 3.0f);
    fresh->setMaxScale(1.8f);
    EXPECT_FLOAT_EQ(fresh->getScale(), 1.8f);

    layer->runAction(engine::ScaleTo::create(0.1f, 4.0f));
    // Ten frames outlast the 0.1 s action, whose target of 4.0 must be held at 1.8 on both axes.
    harness.step(10);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.8f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.8f);
}

TEST_F(PinchZoomLayerTest, OneFingerScrollsOnlyWhenZoomedIn) {
    dragAndRelease({300, 500}, {-80, 60}, 30);  // slow: no fling
    expectNear(layer->getPosition(), {0, 0});

    zoomTo(1.8f, {-200, -400});
    dragAndRelease({300, 500}, {-80, 60}, 30);
    harness.step(10);
    expectNear(layer->getPosition(), {-280, -340});
}

TEST_F(PinchZoomLayerTest, QuickDragFlingsByItsTimeShare) {
    struct Case {
        const char* name;
        int frames;         // drag duration in frames of 1/60 s
        float flingFactor;  // expected extra travel per unit dragged
    };
    // The factor is 2.5 times the share of 300 ms left at release. Nine frames are 150 ms, giving
    // 2.5 * 150 / 300 = 1.25, so a drag of 100 glides 125 further; from 300 ms on nothing is left.
    const Case cases[] = {
        {"150 ms", 9, 1.25f},
        {"60 ms", 6, 2.5f * (300 - 100) / 300},
        {"300 ms", 18, 0.0f},
        {"500 ms", 30, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zoomTo(1.8f, {-100, -400});
        dragAndRelease({300, 500}, {-100, 0}, c.frames);
        const Vec2 released = layer->getPosition();
        // The release itself adds no movement: the glide only shows once frames pass.
        expectNear(released, {-200, -400});
        const Vec2 target{-200 - 100 * c.flingFactor, -400};
        if (c.flingFactor > 0) {
            // A 0.1 s glide, not a jump.
            harness.step(3);
            EXPECT_LT(layer->getPositionX(), -200.0f);
            EXPECT_GT(layer->getPositionX(), target.x);
            // Seven frames in all, one more than the glide's 0.1 s, so it has ended by the check.
            harness.step(4);
        } else {
            harness.step(7);
        }
        expectNear(layer->getPosition(), target, 0.05f);
        EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(PinchZoomLayerTest, FlingTargetIsClamped) {
    zoomTo(1.8f, {-300, -400});
    dragAndRelease({300, 500}, {-100, 0}, 9);  // would glide to -525
    harness.step(7);
    // The glide ends at the clamp limit for 1.8, 600 - 1080, instead of showing an uncovered
    // strip.
    expectNear(layer->getPosition(), {-480, -400});
}

TEST_F(PinchZoomLayerTest, PinchZoomsAboutTheFingersAndStopsAtTheLimit) {
    // Doubling the finger distance from 1.0 ends at 1.8, not 2.0.
    harness.pinch({300, 512}, 100, 200, 10);
    EXPECT_FLOAT_EQ(layer->getScale(), 1.8f);
    EXPECT_EQ(layer->getTouchesCount(), 0);
    const Vec2 zoomed = layer->getPosition();
    // The picture point under the fingers stayed close to them.
    const Vec2 under = layer->convertToWorldSpace({300, 512});
    // Scaling about the origin alone would have carried this point to (540, 921.6), far outside
    // the tolerances.
    EXPECT_NEAR(under.x, 300, 30);
    EXPECT_NEAR(under.y, 512, 55);

    // Spreading further at the limit changes neither scale nor position.
    harness.pinch({300, 512}, 100, 300, 10);
    EXPECT_FLOAT_EQ(layer->getScale(), 1.8f);
    expectNear(layer->getPosition(), zoomed);
    // No fling after a gesture that had two fingers.
    harness.step(10);
    expectNear(layer->getPosition(), zoomed);
}

TEST_F(PinchZoomLayerTest, PinchAboutACornerKeepsThatCornerInPlace) {
    zoomTo(1.0f, {0, 0});
    harness.pinch({0, 0}, 0, 0, 1);  // fingers on one point: no ratio, nothing changes
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f);
    expectNear(layer->getPosition(), {0, 0});
    EXPECT_FALSE(std::isnan(layer->getPositionX()));

    harness.pinch({0, 0}, 40, 60, 4);  // 1.5x about the bottom-left corner
    EXPECT_NEAR(layer->getScale(), 1.5f, 1e-4);
    // The zoom centre is the layer's own origin, so growing by 60 / 40 needs no shift.
    expectNear(layer->getPosition(), {0, 0});
}

TEST_F(PinchZoomLayerTest, TwoFingersAtAnyTimeStopTheFling) {
    zoomTo(1.8f, {-100, -400});
    harness.touchDown(1, {300, 500});
    harness.step(1);
    harness.touchDown(2, {400, 600});
    harness.touchUp(2, {400, 600});
    // The first finger is down for five frames, about 83 ms, which would fling if it had been
    // alone throughout. Only the dragged 100 units may count, from -100 to -200.
    for (int i = 1; i <= 4; ++i) {
        harness.step(1);
        harness.touchMove(1, {300 - 25.0f * i, 500});
    }
    harness.touchUp(1, {200, 500});
    harness.step(10);
    expectNear(layer->getPosition(), {-200, -400});
}

TEST_F(PinchZoomLayerTest, AFingerThatWentDownUnseenDoesNotBreakLaterFlings) {
    layer->setUntachable(true);
    harness.touchDown(1, {300, 500});
    layer->setUntachable(false);
    harness.step(1);
    harness.touchUp(1, {300, 500});
    // The lift has no counted touch down before it, and must not take the count below zero.
    EXPECT_EQ(layer->getTouchesCount(), 0);

    zoomTo(1.8f, {-100, -400});
    dragAndRelease({300, 500}, {-100, 0}, 9);
    harness.step(7);
    // An ordinary fling again: -100, less 100 dragged, less 125 of glide.
    expectNear(layer->getPosition(), {-325, -400}, 0.05f);
}

TEST_F(PinchZoomLayerTest, UntachableIgnoresTouchesButCancelStillClearsTheCount) {
    zoomTo(1.8f, {-100, -400});
    harness.touchDown(1, {300, 500});
    harness.step(1);
    ASSERT_EQ(layer->getTouchesCount(), 1);
    layer->setUntachable(true);
    harness.touchMove(1, {200, 500});
    harness.touchUp(1, {200, 500});
    expectNear(layer->getPosition(), {-100, -400});
    // The ignored lift leaves its finger counted, which is the state the cancel below has to
    // clear.
    EXPECT_EQ(layer->getTouchesCount(), 1);
    harness.touchDown(3, {300, 500});
    // This finger's touch down was ignored too, yet its cancel resets the whole count, including
    // the one left by finger 1.
    harness.touchCancel(3, {300, 500});
    EXPECT_EQ(layer->getTouchesCount(), 0);

    layer->setUntachable(false);
    dragAndRelease({300, 500}, {-50, 0}, 30);
    // Half a second is too slow to fling, so the layer moves by the dragged 50 only.
    expectNear(layer->getPosition(), {-150, -400});
}

}  // namespace
