// A standalone action manager stepped by hand in frames of 1/60 s, for timing tests that need no
// director or stage.
#pragma once

#include <gtest/gtest.h>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"

namespace actions_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class ActionFixture : public ::testing::Test {
protected:
    void TearDown() override {
        manager->release();
        engine::AutoreleasePool::instance().drain();
    }

    engine::Node* makeNode(float x = 0, float y = 0) {
        engine::Node* node = engine::Node::create();
        node->setPosition(x, y);
        return node;
    }
    void run(engine::Action* action, engine::Node* node) {
        manager->addAction(action, node, false);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            manager->update(kFrame);
    }
    size_t running(const engine::Node* node) const {
        return manager->getNumberOfRunningActionsInTarget(node);
    }

    engine::ActionManager* manager = new engine::ActionManager();
};

}  // namespace actions_test
