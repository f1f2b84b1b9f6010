// The grid effect: a node with waves running draws its quads cut into rows (or columns) whose
// corners are moved in the node's own space, children included, and flat again once stopped.
#include <cmath>
#include <vector>

#include "engine/actions/ActionGrid.h"
#include "engine/render/NullRenderer.h"
#include "tests/engine/actions/ActionFixture.h"

using namespace engine;
using actions_test::ActionFixture;

namespace {

// A plain quad over the whole content size.
class Plate : public Node {
public:
    static Plate* create(const Size& size) {
        return createWith<Plate>([&](Plate* p) {
            p->setContentSize(size);
            return p->init();
        });
    }
    void draw(Renderer& renderer, const AffineTransform& toWorld) override {
        const Size& s = getContentSize();
        const Color4B white(255, 255, 255, 255);
        quad = {{toWorld.apply(Vec2(0, 0)), white},
                {toWorld.apply(Vec2(s.width, 0)), white},
                {toWorld.apply(Vec2(0, s.height)), white},
                {toWorld.apply(Vec2(s.width, s.height)), white}};
        QuadCommand command;
        command.node = this;
        command.quads = &quad;
        command.quadCount = 1;
        renderer.drawQuads(command);
    }
    Quad quad;
};

class GridTest : public ActionFixture {
protected:
    // Every corner `node` drew, in world space.
    std::vector<Vec2> drawn(Node* root, const Node* node) {
        NullRenderer renderer;
        renderer.beginFrame(Size(800, 1280), Size(800, 1280));
        root->visit(renderer, AffineTransform::identity());
        std::vector<Vec2> out;
        for (const auto& record : renderer.quads())
            if (record.node == node)
                for (const Quad& q : record.quads)
                    for (const QuadVertex& v : {q.bl, q.br, q.tl, q.tr})
                        out.push_back(v.position);
        return out;
    }
};

}  // namespace

TEST_F(GridTest, WavesMoveRowsSidewaysOrColumnsUpAndDownInTheNodesOwnSpace) {
    struct Case {
        const char* name;
        bool horizontal;
        Size grid;
        size_t quads;  // one per tile row (horizontal) or column (vertical)
    };
    const Case cases[] = {{"horizontal", true, Size(100, 40), 40},
                          {"vertical", false, Size(50, 40), 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plate* plate = Plate::create(Size(100, 40));
        plate->setPosition(200, 300);
        plate->setScale(2);
        // One wave over 4 s of amplitude 10; a quarter of the way in.
        run(Waves::create(4, c.grid, 1, 10, c.horizontal, !c.horizontal), plate);
        frames(60);
        const std::vector<Vec2> corners = drawn(plate, plate);
        ASSERT_EQ(corners.size(), 4 * c.quads);
        for (const Vec2& world : corners) {
            // Back to the plate's space, where the wave is sin(pi / 2 + the other axis / 100).
            const Vec2 local = (world - Vec2(200, 300)) * 0.5f;
            if (c.horizontal) {
                const float y = local.y;
                const float x = local.x - 10 * std::cos(y * 0.01f);
                EXPECT_TRUE(std::fabs(x) < 1e-3f || std::fabs(x - 100) < 1e-3f) << x << "," << y;
            } else {
                const float x = local.x;
                const float y = local.y - 10 * std::cos(x * 0.01f);
                EXPECT_TRUE(std::fabs(y) < 1e-3f || std::fabs(y - 40) < 1e-3f) << x << "," << y;
            }
        }
        manager->removeAllActionsFromTarget(plate);
    }
}

TEST_F(GridTest, ChildrenWaveWithTheNodeAndAStoppedWaveDrawsFlat) {
    Node* holder = makeNode(0, 0);
    holder->setContentSize(Size(100, 100));
    Plate* child = Plate::create(Size(20, 20));
    child->setPosition(0, 50);
    holder->addChild(child);
    run(Waves::create(4, Size(100, 100), 1, 10, true, false), holder);
    frames(60);
    for (const Vec2& corner : drawn(holder, child)) {
        const float flatX = corner.x - 10 * std::cos(corner.y * 0.01f);
        EXPECT_TRUE(std::fabs(flatX) < 1e-3f || std::fabs(flatX - 20) < 1e-3f) << corner.x;
    }
    manager->removeAllActionsFromTarget(holder);
    EXPECT_EQ(holder->getGrid(), nullptr);
    const std::vector<Vec2> flat = drawn(holder, child);
    ASSERT_EQ(flat.size(), 4u);
    EXPECT_EQ(flat[0], Vec2(0, 50));
    EXPECT_EQ(flat[3], Vec2(20, 70));
}
