// Every node action at its start, middle and end, on a node with a non-trivial starting state;
// and the easings' shapes at known fractions.
#include <functional>
#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionJump.h"
#include "tests/engine/actions/ActionFixture.h"

using namespace engine;
using actions_test::ActionFixture;

namespace {

// These tests step one action at a time in whole 1/60 s frames and compare the node's properties
// with values worked out by hand. In the value table each row builds its own action and runs it on
// a fresh node from makeStartNode, so no row sees another's changes, and one reader turns the
// property under test into a float. Later tests cover zero durations, blinking, the setters that
// scaling uses, rerunning an action, and easings read back from the position of a wrapped move.
struct ValueCase {
    std::string name;
    std::function<Action*()> make;  // 1 s long
    std::function<float(const Node*)> read;
    // Read before the first frame, after 30 frames and after 60.
    float start, middle, end;
};

float posX(const Node* n) {
    return n->getPositionX();
}
float posY(const Node* n) {
    return n->getPositionY();
}
float scaleX(const Node* n) {
    return n->getScaleX();
}
float scaleY(const Node* n) {
    return n->getScaleY();
}
float rotation(const Node* n) {
    return n->getRotation();
}
// Opacity is a whole number, so a middle value that falls on a half is rounded up: FadeIn from 200
// to 255 passes 227.5 and the table expects 228. The colour channels do the same, with blue going
// from 0 to 255 through 128.
float opacity(const Node* n) {
    return n->getOpacity();
}
float red(const Node* n) {
    return n->getColor().r;
}
float green(const Node* n) {
    return n->getColor().g;
}
float blue(const Node* n) {
    return n->getColor().b;
}

class NodeActionValues : public ActionFixture {
protected:
    // Position (10, 20), scale (2, 1), rotation 30, opacity 200, colour (100, 50, 0).
    Node* makeStartNode() {
        // The two scales differ, and so do the three colour channels, so an action that writes the
        // wrong axis or channel gives a wrong number instead of passing by chance.
        Node* node = makeNode(10, 20);
        node->setScaleX(2);
        node->setScaleY(1);
        node->setRotation(30);
        node->setOpacity(200);
        node->setColor(Color3B(100, 50, 0));
        return node;
    }
};

TEST_F(NodeActionValues, StartMiddleAndEndOfEveryNodeAction) {
    // The To actions end on the value they were given and the By actions add to or multiply the
    // starting one. Angles are not wrapped: RotateBy 720 goes from 30 through 390 to 750. RotateTo
    // 400 lies 10 degrees from 30 the short way, hence 35 in the middle, yet it ends on 400. For
    // JumpBy y the middle is 20 + 40 / 2 + 50 = 90.
    const std::vector<ValueCase> cases = {
        {"MoveTo x", [] { return MoveTo::create(1, Vec2(100, -20)); }, posX, 10, 55, 100},
        {"MoveTo y", [] { return MoveTo::create(1, Vec2(100, -20)); }, posY, 20, 0, -20},
        {"MoveBy x", [] { return MoveBy::create(1, Vec2(-30, 40)); }, posX, 10, -5, -20},
        {"MoveBy y", [] { return MoveBy::create(1, Vec2(-30, 40)); }, posY, 20, 40, 60},
        {"ScaleTo uniform x", [] { return ScaleTo::create(1, 4); }, scaleX, 2, 3, 4},
        {"ScaleTo uniform y", [] { return ScaleTo::create(1, 4); }, scaleY, 1, 2.5f, 4},
        {"ScaleTo axes x", [] { return ScaleTo::create(1, 3, 0.5f); }, scaleX, 2, 2.5f, 3},
        {"ScaleTo axes y", [] { return ScaleTo::create(1, 3, 0.5f); }, scaleY, 1, 0.75f, 0.5f},
        {"ScaleBy uniform x", [] { return ScaleBy::create(1, 2); }, scaleX, 2, 3, 4},
        {"ScaleBy uniform y", [] { return ScaleBy::create(1, 2); }, scaleY, 1, 1.5f, 2},
        {"ScaleBy axes x", [] { return ScaleBy::create(1, 0.5f, 3); }, scaleX, 2, 1.5f, 1},
        {"ScaleBy axes y", [] { return ScaleBy::create(1, 0.5f, 3); }, scaleY, 1, 2, 3},
        {"RotateTo clockwise", [] { return RotateTo::create(1, 90); }, rotation, 30, 60, 90},
        // 30 -> 350 is 40 degrees the short (anticlockwise) way and ends on 350 itself.
        {"RotateTo short way", [] { return RotateTo::create(1, 350); }, rotation, 30, 10, 350},
        {"RotateTo from beyond 360", [] { return RotateTo::create(1, 400); }, rotation, 30, 35,
         400},
        {"RotateBy", [] { return RotateBy::create(1, 720); }, rotation, 30, 390, 750},
        {"RotateBy anticlockwise", [] { return RotateBy::create(1, -90); }, rotation, 30, -15, -60},
        {"FadeTo", [] { return FadeTo::create(1, 100); }, opacity, 200, 150, 100},
        {"FadeIn", [] { return FadeIn::create(1); }, opacity, 200, 228, 255},
        {"FadeOut", [] { return FadeOut::create(1); }, opacity, 200, 100, 0},
        {"TintTo red", [] { return TintTo::create(1, 200, 250, 255); }, red, 100, 150, 200},
        {"TintTo green", [] { return TintTo::create(1, 200, 250, 255); }, green, 50, 150, 250},
        {"TintTo blue", [] { return TintTo::create(1, Color3B(200, 250, 255)); }, blue, 0, 128,
         255},
        {"DelayTime", [] { return DelayTime::create(1); }, posX, 10, 10, 10},
        // One arc peaks at half time; with two, the node touches down between them.
        {"JumpBy x", [] { return JumpBy::create(1, Vec2(-30, 40), 50, 1); }, posX, 10, -5, -20},
        {"JumpBy y, one arc", [] { return JumpBy::create(1, Vec2(-30, 40), 50, 1); }, posY, 20, 90,
         60},
        {"JumpTo y, two arcs", [] { return JumpTo::create(1, Vec2(100, -20), 30, 2); }, posY, 20, 0,
         -20},
        {"JumpTo x", [] { return JumpTo::create(1, Vec2(100, -20), 30, 2); }, posX, 10, 55, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeStartNode();
        run(c.make(), node);
        // Adding an action must not move the node; that is left to the first update.
        EXPECT_FLOAT_EQ(c.read(node), c.start);
        frames(30);
        // The tolerance takes up the rounding of thirty added float steps. The end value below is
        // held to float precision, because the last step has to land on it.
        EXPECT_NEAR(c.read(node), c.middle, 1e-3);
        // This makes 59 frames, just short of the full second. Rounding in the summed steps may
        // neither finish the action here nor leave it running after frame 60.
        frames(29);
        EXPECT_EQ(running(node), 1u) << "ended a frame early";
        frames(1);
        EXPECT_FLOAT_EQ(c.read(node), c.end);
        EXPECT_EQ(running(node), 0u);
    }
}

// With no duration there is no fraction to divide out, so the first update has to apply the end
// value and finish. Both actions run on one node at once and touch different properties.
TEST_F(NodeActionValues, ZeroDurationActionsLandOnTheFirstStep) {
    Node* node = makeStartNode();
    run(MoveTo::create(0, Vec2(5, 6)), node);
    run(FadeTo::create(0, 7), node);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    EXPECT_EQ(node->getOpacity(), 7);
    EXPECT_EQ(running(node), 0u);
}

// Two blinks in 0.4 s give each 12 frames, hidden for the first half and shown from the sixth
// frame on. The first hidden run has 5 marks and the second 6, because the moment before the first
// update is not recorded. Frame 24 ends the action and restores the starting visibility, the only
// mark in which the two rows differ.
TEST_F(NodeActionValues, BlinkHidesThenShowsEachTimeAndEndsAsItBegan) {
    const struct {
        bool visibleAtStart;
        const char* frames;  // visibility after each frame: '-' hidden, 'o' shown
    } cases[] = {
        {true,
         "-----oooooo------oooooo"
         "o"},
        {false,
         "-----oooooo------oooooo"
         "-"},
    };
    for (const auto& c : cases) {
        Node* node = makeNode();
        node->setVisible(c.visibleAtStart);
        run(Blink::create(0.4f, 2), node);
        std::string seen;
        for (int i = 0; i < 24; ++i) {
            frames(1);
            seen += node->isVisible() ? 'o' : '-';
        }
        EXPECT_EQ(seen, c.frames);
        EXPECT_EQ(running(node), 0u);
    }
    Node* stopped = makeNode();
    // Each of the three blinks takes 20 frames and hides the node for the first 10, so after two
    // frames it is still hidden.
    Blink* blink = Blink::create(1, 3);
    run(blink, stopped);
    frames(2);
    ASSERT_FALSE(stopped->isVisible());
    manager->removeAction(blink);
    EXPECT_TRUE(stopped->isVisible()) << "stopping mid-blink gives the visibility back";
}

// A node that counts its uniform scale calls, the way a button remembering its resting scale
// would override it.
class UniformScaleSpy : public Node {
public:
    static UniformScaleSpy* create() {
        return createWith<UniformScaleSpy>([](UniformScaleSpy* n) { return n->init(); });
    }
    // Passes the call on after counting it, so the node still scales like any other.
    void setScale(float s) override {
        ++uniformCalls;
        Node::setScale(s);
    }
    int uniformCalls = 0;
};

// ScaleBy multiplies the scale it finds when its turn comes: 1 grows to 1.5 in six frames, then to
// 1.5 * 2 = 3 in six more. An action that called setScale would overwrite the resting scale of a
// node that remembers it there.
TEST_F(NodeActionValues, ScaleActionsGoThroughTheAxisSettersOnly) {
    UniformScaleSpy* node = UniformScaleSpy::create();
    run(Sequence::create({ScaleTo::create(0.1f, 1.5f), ScaleBy::create(0.1f, 2)}), node);
    frames(12);
    EXPECT_EQ(node->uniformCalls, 0);
    EXPECT_FLOAT_EQ(node->getScaleX(), 3);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3);
}

TEST_F(NodeActionValues, RunningTheSameActionAgainStartsFromWhereTheNodeIs) {
    Node* node = makeNode(0, 0);
    MoveBy* move = MoveBy::create(0.1f, Vec2(10, 0));
    run(move, node);
    frames(6);
    // Accepted because the first run ended on frame 6; an action that is still running is refused.
    // The second run must take its start from the node, at 10, and not reuse the old start of 0.
    run(move, node);
    frames(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
}

// ---- easings ----

struct EaseCase {
    std::string name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    // (fraction, value) pairs; fractions are whole numbers of 1/60 s frames of a 1 s action.
    std::vector<std::pair<int, float>> points;
};

TEST_F(ActionFixture, EasingsFollowTheirClosedFormsThroughAMove) {
    // Back in dips below 0 and back out rises above 1, so eased fractions must reach the move
    // unclamped. Ease out is the fraction to the power 1 / rate: 0.25 gives 0.5 at rate 2 and 0.63
    // at rate 3. Exponential out is 1 - 2^(-10t), which would stop at about 0.999, so its end has
    // to be set to 1.
    const std::vector<EaseCase> cases = {
        {"exponential out",
         [](ActionInterval* a) { return EaseExponentialOut::create(a); },
         {{0, 0}, {15, 0.8232233f}, {30, 0.96875f}, {45, 0.9944757f}, {60, 1}}},
        {"back in",
         [](ActionInterval* a) { return EaseBackIn::create(a); },
         {{0, 0}, {15, -0.0641366f}, {30, -0.0876975f}, {45, 0.1825903f}, {60, 1}}},
        {"back out",
         [](ActionInterval* a) { return EaseBackOut::create(a); },
         {{0, 0}, {15, 0.8174097f}, {30, 1.0876975f}, {45, 1.0641366f}, {60, 1}}},
        {"bounce out",
         [](ActionInterval* a) { return EaseBounceOut::create(a); },
         {{0, 0}, {15, 0.4726563f}, {30, 0.765625f}, {54, 0.988125f}, {60, 1}}},
        {"sine out",
         [](ActionInterval* a) { return EaseSineOut::create(a); },
         {{0, 0}, {15, 0.3826834f}, {30, 0.7071068f}, {45, 0.9238795f}, {60, 1}}},
        {"ease out rate 2",
         [](ActionInterval* a) { return EaseOut::create(a, 2); },
         {{0, 0}, {15, 0.5f}, {30, 0.7071068f}, {60, 1}}},
        {"ease out rate 3",
         [](ActionInterval* a) { return EaseOut::create(a, 3); },
         {{0, 0}, {15, 0.6299605f}, {60, 1}}},
        {"ease out rate 1 is linear",
         [](ActionInterval* a) { return EaseOut::create(a, 1); },
         {{15, 0.25f}, {45, 0.75f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeNode(0, 0);
        // Starting at 0 and moving 1000 units makes the position divided by 1000 the eased
        // fraction itself.
        run(c.wrap(MoveTo::create(1, Vec2(1000, 0))), node);
        int at = 0;
        for (const auto& [frame, value] : c.points) {
            // Advances only by the difference from the last point, so the points of a row must be
            // in rising order. A point at 0 runs no frame and reads the untouched node.
            frames(frame - at);
            at = frame;
            EXPECT_NEAR(node->getPositionX() / 1000, value, 1e-5) << "at frame " << frame;
        }
        // Goes one frame past the full second, whichever point came last.
        frames(61 - at);
        EXPECT_EQ(running(node), 0u);
        EXPECT_EQ(node->getPositionX(), 1000) << "an eased move ends exactly";
    }
}

}  // namespace
