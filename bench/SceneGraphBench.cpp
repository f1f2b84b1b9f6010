// Cost of drawing a scene: one full visit of a 1,000-node tree on the null renderer (transforms,
// z-ordering and one quad per node), and a whole director frame over that tree.
#include <benchmark/benchmark.h>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class QuadNode : public Node {
public:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override {
        const Size& s = getContentSize();
        quad_.bl.position = nodeToWorld.apply(Vec2(0, 0));
        quad_.br.position = nodeToWorld.apply(Vec2(s.width, 0));
        quad_.tl.position = nodeToWorld.apply(Vec2(0, s.height));
        quad_.tr.position = nodeToWorld.apply(Vec2(s.width, s.height));
        QuadCommand command;
        command.node = this;
        command.quads = &quad_;
        command.quadCount = 1;
        command.opacity = getDisplayedOpacity();
        renderer.drawQuads(command);
    }

private:
    Quad quad_;
};

// Ten groups of ten rows of ten nodes: 1,000 drawn nodes in a tree three levels deep, with mixed
// z-orders so sorting is not trivial.
Scene* buildScene() {
    Scene* scene = Scene::create();
    for (int g = 0; g < 10; ++g) {
        Node* group = Node::create();
        group->setPosition(float(g * 50), 0);
        group->setCascadeOpacityEnabled(true);
        scene->addChild(group, (g * 7) % 5);
        for (int r = 0; r < 10; ++r) {
            Node* row = Node::create();
            row->setPosition(0, float(r * 90));
            row->setRotation(float(r));
            group->addChild(row, (r * 3) % 4 - 1);
            for (int i = 0; i < 10; ++i) {
                auto* n = createWith<QuadNode>([](QuadNode* q) { return q->init(); });
                n->setContentSize({20, 20});
                n->setAnchorPoint({0.5f, 0.5f});
                n->setPosition(float(i * 5), 10);
                n->setScale(1.0f + i * 0.01f);
                row->addChild(n, (i * 5) % 3);
            }
        }
    }
    return scene;
}

void BM_VisitThousandNodes(benchmark::State& state) {
    Director::reset();
    NullRenderer renderer;
    RefPtr<Scene> scene = buildScene();
    for (auto _ : state) {
        renderer.beginFrame({600, 1024}, {600, 1024});
        scene->visit(renderer, AffineTransform::identity());
        renderer.endFrame();
        benchmark::DoNotOptimize(renderer.quadCount());
    }
    state.counters["quads"] = double(renderer.quadCount());
    state.SetItemsProcessed(state.iterations() * 1000);
    scene = nullptr;
    Director::reset();
}
BENCHMARK(BM_VisitThousandNodes);

// A whole director frame over the same tree, every drawn node also ticking a per-frame update:
// scheduler, action manager, drawing and the autorelease drain together.
void BM_FrameThousandTickingNodes(benchmark::State& state) {
    Director::reset();
    Director* director = Director::getInstance();
    Scene* scene = buildScene();
    director->runWithScene(scene);
    for (Node* group : scene->getChildren())
        for (Node* row : group->getChildren())
            for (Node* node : row->getChildren())
                node->scheduleUpdate();
    for (auto _ : state)
        director->mainLoop(1.0f / 60);
    state.counters["updates"] = double(director->getScheduler()->updateCount());
    state.SetItemsProcessed(state.iterations() * 1000);
    Director::reset();
}
BENCHMARK(BM_FrameThousandTickingNodes);

}  // namespace
