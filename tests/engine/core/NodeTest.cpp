// The scene graph: draw order, transforms between spaces, cascaded opacity and colour, tree
// changes while drawing, and bad input that must be logged rather than crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestDirector.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestDirector;

namespace {

// A node that draws one empty quad so the null renderer records when it was drawn.
class Marker : public Node {
public:
    static Marker* create(int tag) {
        // The tag is what the renderer's record is later read by, so each marker gets its own
        // before it is drawn.
        return createWith<Marker>([&](Marker* m) {
            m->setTag(tag);
            return m->init();
        });
    }
    void draw(Renderer& renderer, const AffineTransform&) override {
        QuadCommand command;
        // Ties the recorded command to this node, which is how the drawn order can be read back as
        // tags.
        command.node = this;
        command.opacity = getDisplayedOpacity();
        renderer.drawQuads(command);
    }
};

std::vector<int> drawnTags(const NullRenderer& renderer) {
    return renderer.drawnTags();
}

// Rotations go through floating-point trigonometry, so positions are compared within a thousandth
// of a point.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST(NodeOrderTest, ChildrenDrawByZOrderThenArrival) {
    struct Case {
        const char* name;
        std::vector<int> zOrders;  // tag i gets zOrders[i], added in tag order
        std::vector<int> expected;
    };
    // In the last row tags 0 and 2 share z -1 and draw before the parent, 100, in order of
    // arrival. Tag 3 at z 0 and tag 1 at z 5 follow it.
    const std::vector<Case> cases = {
        {"equal z keeps arrival", {0, 0, 0}, {0, 1, 2}},
        {"lower z first", {3, 1, 2}, {1, 2, 0}},
        {"negative below parent, ties by arrival", {-1, 5, -1, 0}, {0, 2, 100, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDirector harness;
        Scene* scene = Scene::create();
        // The number lies outside the range of the children's tags, so the parent can't be
        // mistaken for one of them.
        Marker* parent = Marker::create(100);
        scene->addChild(parent);
        for (size_t i = 0; i < c.zOrders.size(); ++i)
            parent->addChild(Marker::create(int(i)), c.zOrders[i]);
        harness.run(scene);
        harness.step();
        std::vector<int> expected = c.expected;
        // The parent draws itself between its negative and non-negative children.
        if (std::find(expected.begin(), expected.end(), 100) == expected.end())
            expected.insert(expected.begin(), 100);
        EXPECT_EQ(drawnTags(harness.nullRenderer()), expected);
    }
}

TEST(NodeOrderTest, NewZOrderPutsChildAfterItsEquals) {
    TestDirector harness;
    Scene* scene = Scene::create();
    for (int tag = 0; tag < 3; ++tag)
        scene->addChild(Marker::create(tag), tag == 0 ? 1 : 0);
    harness.run(scene);
    harness.step();
    // Tag 0 arrived first but has z 1, so it draws after the two at z 0.
    EXPECT_EQ(drawnTags(harness.nullRenderer()), (std::vector<int>{1, 2, 0}));
    // Moving tag 0 to z 0 puts it after 1 and 2, not back in its original first place.
    scene->getChildByTag(0)->setLocalZOrder(0);
    scene->getChildByTag(1)->setLocalZOrder(-1);
    harness.step();
    // Tag 1 leads with z -1. Tags 2 and 0 are now equal at z 0, and the change counts as a new
    // arrival for tag 0. Had it kept its first arrival, the order would be 1, 0, 2.
    EXPECT_EQ(drawnTags(harness.nullRenderer()), (std::vector<int>{1, 2, 0}));
    const auto& children = scene->getChildren();
    ASSERT_EQ(children.size(), 3u);
    // The child list itself is in drawing order after the frame, so code that walks it sees the
    // same order.
    EXPECT_EQ(children[0]->getTag(), 1);
}

TEST(NodeOrderTest, InvisibleNodeHidesItsSubtree) {
    TestDirector harness;
    Scene* scene = Scene::create();
    Marker* parent = Marker::create(1);
    parent->addChild(Marker::create(2));
    scene->addChild(parent);
    scene->addChild(Marker::create(3));
    // The parent alone is hidden. Its child keeps its own visible flag and yet isn't drawn, since
    // the walk doesn't go below a hidden node.
    parent->setVisible(false);
    harness.run(scene);
    harness.step();
    EXPECT_EQ(drawnTags(harness.nullRenderer()), (std::vector<int>{3}));
}

TEST(NodeTransformTest, PointsRoundTripBetweenNodeAndWorld) {
    TestDirector harness;  // releases the nodes when done
    struct Case {
        const char* name;
        Vec2 position;
        Vec2 anchor;
        bool ignoreAnchor;
        float scaleX, scaleY, rotation;
        Vec2 local;
        Vec2 world;  // where `local` lands with the parent at (100, 50) scaled by 2
    };
    // Node 40x20 under a parent at (100, 50) with scale 2.
    const std::vector<Case> cases = {
        {"plain", {10, 10}, {0, 0}, false, 1, 1, 0, {5, 5}, {130, 80}},
        {"centre anchor", {10, 10}, {0.5f, 0.5f}, false, 1, 1, 0, {20, 10}, {120, 70}},
        {"ignored anchor", {10, 10}, {0.5f, 0.5f}, true, 1, 1, 0, {0, 0}, {120, 70}},
        {"scaled around anchor", {10, 10}, {0.5f, 0.5f}, false, 2, 3, 0, {40, 20}, {200, 130}},
        // Clockwise: the right edge's midpoint swings below the anchor.
        {"rotated 90 clockwise", {10, 10}, {0.5f, 0.5f}, false, 1, 1, 90, {40, 10}, {120, 30}},
        {"rotated and flipped", {0, 0}, {0, 0}, false, -1, 1, 180, {10, 0}, {120, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        parent->setPosition(100, 50);
        parent->setScale(2);
        Node* node = Node::create();
        node->setContentSize({40, 20});
        node->setAnchorPoint(c.anchor);
        node->ignoreAnchorPointForPosition(c.ignoreAnchor);
        node->setPosition(c.position);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        parent->addChild(node);
        // A point is taken relative to the anchor, scaled, rotated and moved by the position, then
        // put through the parent. For the scaled row, (40, 20) less the anchor (20, 10) is (20,
        // 10), times (2, 3) is (40, 30), plus (10, 10) is (50, 40). Doubled and moved by (100,
        // 50), that is (200, 130).
        expectNear(node->convertToWorldSpace(c.local), c.world);
        expectNear(node->convertToNodeSpace(c.world), c.local);
        // The AR forms measure from the anchor instead of the lower left corner, so they differ
        // from the plain ones by the anchor in points, here (20, 10) for a centred anchor. This
        // holds in the ignored-anchor row too.
        expectNear(node->convertToNodeSpaceAR(c.world), c.local - node->getAnchorPointInPoints());
        expectNear(node->convertToWorldSpaceAR(c.local - node->getAnchorPointInPoints()), c.world);
    }
}

TEST(NodeTransformTest, EveryGeometrySetterRedoesTheKeptTransform) {
    TestDirector harness;  // releases the nodes when done
    struct Case {
        const char* name;
        std::function<void(Node*)> change;
    };
    // Each change moves a property away from the value make gives it, so a transform that was not
    // redone would show.
    const std::vector<Case> cases = {
        {"position", [](Node* n) { n->setPosition(30, -5); }},
        {"position x", [](Node* n) { n->setPositionX(70); }},
        {"anchor",
         [](Node* n) {
             n->setAnchorPoint({1, 0.25f});
         }},
        {"ignored anchor", [](Node* n) { n->ignoreAnchorPointForPosition(true); }},
        {"content size",
         [](Node* n) {
             n->setContentSize({8, 90});
         }},
        {"scale", [](Node* n) { n->setScale(3); }},
        {"scale x", [](Node* n) { n->setScaleX(-2); }},
        {"scale y", [](Node* n) { n->setScaleY(0.5f); }},
        {"rotation", [](Node* n) { n->setRotation(33); }},
    };
    // Both nodes of a comparison must start out identical, so that the moment of the change is the
    // one difference between them.
    auto make = [] {
        Node* n = Node::create();
        n->setContentSize({40, 20});
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(10, 10);
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* kept = make();
        (void)kept->getNodeToParentTransform();  // made and kept
        // The transform has already been computed once, so a setter that forgot to mark it stale
        // would leave the old one in use.
        c.change(kept);
        Node* fresh = make();
        // This node gets the same change before its transform is first asked for, so it can't hold
        // an old one and serves as the reference.
        c.change(fresh);
        // The three points don't lie on one line, so together they settle an affine transform: if
        // they agree, the whole transform does.
        for (const Vec2& p : {Vec2(0, 0), Vec2(40, 20), Vec2(7, 13)})
            expectNear(kept->convertToWorldSpace(p), fresh->convertToWorldSpace(p));
        EXPECT_EQ(kept->getBoundingBox(), fresh->getBoundingBox());
    }
}

TEST(NodeTransformTest, BoundingBoxIsInParentSpace) {
    TestDirector harness;  // releases the nodes when done
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    // The centred anchor sits at (100, 100), so the box starts at 100 - 20 = 80 and 100 - 10 = 90.
    EXPECT_EQ(node->getBoundingBox(), Rect(80, 90, 40, 20));
    node->setRotation(90);
    // A quarter turn swaps width and height around the same centre, giving 20 by 40 from (90, 80).
    const Rect turned = node->getBoundingBox();
    EXPECT_NEAR(turned.origin.x, 90, 1e-3);
    EXPECT_NEAR(turned.origin.y, 80, 1e-3);
    EXPECT_NEAR(turned.size.width, 20, 1e-3);
    EXPECT_NEAR(turned.size.height, 40, 1e-3);
}

TEST(NodeCascadeTest, OpacityAndColourMultiplyDownOnlyWhenCascading) {
    TestDirector harness;  // releases the nodes when done
    Node* root = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    root->setOpacity(128);
    middle->setOpacity(128);
    leaf->setOpacity(255);
    root->setColor({255, 0, 128});
    leaf->setColor({100, 100, 100});
    // Cascading of opacity is off until asked for, so the parent's 128 doesn't reach the leaf yet.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
    middle->setCascadeOpacityEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128);
    root->setCascadeOpacityEnabled(true);
    // Both levels now pass their opacity down: 128 * 128 / 255 is about 64.3, kept as 64.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
    EXPECT_EQ(middle->getDisplayedOpacity(), 64);
    // The chain stops at the first parent that does not cascade.
    middle->setCascadeColorEnabled(false);
    root->setCascadeColorEnabled(true);
    // The root passes its colour on, but the middle node doesn't, so the leaf shows its own.
    EXPECT_EQ(leaf->getDisplayedColor(), Color3B(100, 100, 100));
    middle->setCascadeColorEnabled(true);
    // Channel by channel, 100 * 255 / 255 = 100, 100 * 0 = 0 and 100 * 128 / 255 is about 50.2,
    // kept as 50. The middle node was given no colour and changes nothing.
    EXPECT_EQ(leaf->getDisplayedColor(), Color3B(100, 0, 50));
}

TEST(NodeTreeTest, ChildRemovedWhileDrawingLeavesAfterTheWalk) {
    // A child that takes a sibling away from inside its draw.
    class Remover : public Marker {
    public:
        Node* victim = nullptr;
        void draw(Renderer& renderer, const AffineTransform& t) override {
            // Draws itself before touching the tree, so its own tag is recorded ahead of the
            // sibling's.
            Marker::draw(renderer, t);
            if (victim)
                victim->removeFromParent();
            // The sibling may be freed once the frame is over, so the pointer must not be used
            // again in the second frame.
            victim = nullptr;
        }
    };
    TestDirector harness;
    Scene* scene = Scene::create();
    auto* remover = createWith<Remover>([](Remover* r) {
        r->setTag(1);
        return r->init();
    });
    Marker* victim = Marker::create(2);
    scene->addChild(remover);
    scene->addChild(victim);
    remover->victim = victim;
    harness.run(scene);
    harness.step();
    // The sibling is still drawn in this frame: the removal waits until the walk over the children
    // is done, so the list doesn't change under it.
    EXPECT_EQ(drawnTags(harness.nullRenderer()), (std::vector<int>{1, 2}));
    // By the end of the step the waiting removal has been carried out.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    harness.step();
    EXPECT_EQ(drawnTags(harness.nullRenderer()), (std::vector<int>{1}));
}

TEST(NodeTreeTest, BadTreeRequestsAreLoggedAndChangeNothing) {
    TestDirector harness;
    LogCapture log;
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* stranger = Node::create();
    // The arguments after the child are its z-order, 0, and its tag, 7, by which it is looked up
    // at the end.
    parent->addChild(child, 0, 7);

    parent->addChild(nullptr);
    EXPECT_TRUE(log.contains("null child"));
    parent->removeChild(stranger);
    EXPECT_TRUE(log.contains("not a child"));
    parent->removeChild(nullptr);
    Node* other = Node::create();
    // A child has to leave its parent before it can join another. The request is refused rather
    // than treated as a move, so the child stays where it was.
    other->addChild(child);
    EXPECT_TRUE(log.contains("already has a parent"));
    // The parent would become its own grandchild, and a walk down the tree would then have no end.
    // Adding a node to itself, below, is the shortest such loop.
    child->addChild(parent);
    EXPECT_TRUE(log.contains("cycle"));
    parent->addChild(parent);
    parent->removeChildByTag(99);
    EXPECT_TRUE(log.contains("tag 99"));
    EXPECT_EQ(parent->runAction(nullptr), nullptr);
    EXPECT_EQ(parent->convertTouchToNodeSpace(nullptr), Vec2());

    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(parent->getChildByTag(7), child);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    // These mistakes go to the log alone and don't reach the assertion handler.
    EXPECT_TRUE(log.assertions().empty());
}

TEST(ColorLayerTest, DrawsOnePremultipliedQuadOverItsContent) {
    TestDirector harness;
    Scene* scene = Scene::create();
    ColorLayer* layer = ColorLayer::create({200, 100, 50, 128}, 100, 40);
    layer->setPosition(10, 20);
    scene->addChild(layer);
    harness.run(scene);
    harness.step();
    const NullRenderer::QuadRecord* record = harness.nullRenderer().findQuad(layer);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->quads.size(), 1u);
    // A plain colour needs no texture, so the command carries none.
    EXPECT_EQ(record->texture, nullptr);
    EXPECT_EQ(record->opacity, 128);
    const Quad& q = record->quads[0];
    // The corners are recorded with the layer's position applied: (10, 20), and 100 by 40 further
    // on, (110, 60).
    expectNear(q.bl.position, {10, 20});
    expectNear(q.tr.position, {110, 60});
    // Each colour channel is multiplied by the alpha beforehand: 200 * 128 / 255 is about 100.4,
    // kept as 100, and likewise 50 and 25. The alpha itself stays 128.
    EXPECT_EQ(q.tl.color, Color4B(100, 50, 25, 128));
    EXPECT_EQ(q.br.color, q.tl.color);
    // A full-screen layer takes the design size.
    EXPECT_EQ(ColorLayer::create({0, 0, 0, 255})->getContentSize(), Size(600, 1024));
}

TEST(NodeTreeTest, RandomEditsFromInsideDrawsKeepTheTreeConsistent) {
    // Every node edits the tree while it is drawn: removes a sibling, adds a child, changes a
    // z-order. Whatever the mix, the tree must stay consistent and nothing may be freed early.
    uint32_t seed = 12345;
    // A fixed starting value makes each run edit the tree in the same way, so a failure can be
    // repeated. The low bits of such a generator repeat after short cycles, so the lowest eight
    // are dropped before the remainder is taken.
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    class Editor : public Node {
    public:
        std::function<uint32_t(uint32_t)>* random = nullptr;
        void draw(Renderer&, const AffineTransform&) override {
            Node* parent = getParent();
            switch ((*random)(4)) {
                case 0:
                    // A lone child is left in place, so this edit doesn't empty the parent. The
                    // node picked may be the one being drawn, which then asks for its own removal
                    // in the middle of its draw.
                    if (parent && parent->getChildrenCount() > 1) {
                        const auto& siblings = parent->getChildren();
                        parent->removeChild(siblings[(*random)(uint32_t(siblings.size()))]);
                    }
                    break;
                case 1:
                    // The limit keeps this branch from giving a node more than three children and
                    // so slows the growth of the tree. The z-order falls between -2 and 2, so new
                    // children land on both sides of the node's own draw.
                    if (getChildrenCount() < 3)
                        addChild(make(random), int((*random)(5)) - 2);
                    break;
                case 2:
                    // Reorders the very list that the parent is walking at this moment.
                    setLocalZOrder(int((*random)(5)) - 2);
                    break;
                default:
                    break;
            }
        }
        static Editor* make(std::function<uint32_t(uint32_t)>* random) {
            auto* e = createWith<Editor>([](Editor* n) { return n->init(); });
            // Set after creation but before the node joins a tree, so no draw can find the pointer
            // null.
            e->random = random;
            return e;
        }
    };
    // The wrapper copies the lambda, but the copy refers to the same seed, so the editors and the
    // loop below draw from one sequence. Both the seed and the wrapper are declared before the
    // harness, because nodes keep a pointer to the wrapper.
    std::function<uint32_t(uint32_t)> random = next;
    TestDirector harness;
    Scene* scene = Scene::create();
    for (int i = 0; i < 8; ++i)
        scene->addChild(Editor::make(&random), int(next(5)) - 2);
    harness.run(scene);
    // A std::function taken by reference can call itself, which a plain lambda could not do by
    // name. It returns nothing, as the ASSERT macros require, and a failed one leaves just the
    // current level.
    std::function<void(const Node*)> check = [&](const Node* node) {
        const auto& children = node->getChildren();
        for (size_t i = 0; i < children.size(); ++i) {
            ASSERT_EQ(children[i]->getParent(), node);
            // A node still in the list must also be on the stage. One that was stopped but not
            // taken out, or added but not entered, fails here.
            ASSERT_TRUE(children[i]->isRunning());
            if (i > 0) {
                const Node* a = children[i - 1];
                const Node* b = children[i];
                // Comparing neighbours is enough to prove the whole list sorted. Two children with
                // equal z must differ in arrival, or their order would be undefined.
                ASSERT_TRUE(a->getLocalZOrder() < b->getLocalZOrder() ||
                            (a->getLocalZOrder() == b->getLocalZOrder() &&
                             a->getOrderOfArrival() < b->getOrderOfArrival()));
            }
            check(children[i]);
        }
    };
    for (int frame = 0; frame < 200; ++frame) {
        // Removals can wear the scene down to very few children, so it is topped up between frames
        // to keep enough editors at work.
        if (scene->getChildrenCount() < 4)
            scene->addChild(Editor::make(&random));
        harness.step();
        // Checked between frames, when the edits put off during the walk must have been carried
        // out.
        check(scene);
    }
}
