// Cost of one frame of the action manager with 1,000 running actions, each on its own node: a
// plain move, and a repeated sequence that goes through the composites every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr int kActions = 1000;
constexpr float kFrame = 1.0f / 60.0f;

template <typename MakeAction>
void runFrames(benchmark::State& state, MakeAction make) {
    ActionManager* manager = new ActionManager();
    for (int i = 0; i < kActions; ++i)
        manager->addAction(make(), Node::create(), false);
    AutoreleasePool::instance().drain();
    for (auto _ : state) {
        manager->update(kFrame);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kActions);
    state.counters["actions"] = double(manager->getNumberOfRunningActions());
    manager->release();
    AutoreleasePool::instance().drain();
}

void BM_MoveBy(benchmark::State& state) {
    runFrames(state, [] { return MoveBy::create(1e6f, Vec2(1, 1)); });
}

void BM_RepeatForeverEasedSequence(benchmark::State& state) {
    runFrames(state, [] {
        return RepeatForever::create(Sequence::create(
            {EaseSineOut::create(MoveBy::create(0.25f, Vec2(10, 0))),
             Spawn::create({ScaleTo::create(0.2f, 1.5f), FadeTo::create(0.2f, 128)}),
             MoveBy::create(0.25f, Vec2(-10, 0))}));
    });
}

}  // namespace

BENCHMARK(BM_MoveBy);
BENCHMARK(BM_RepeatForeverEasedSequence);
