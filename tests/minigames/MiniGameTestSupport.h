// Shared set-up of the mini-game tests: the generated assets, a fresh writable folder and user
// defaults, a recording audio backend, a fixed random sequence and a test director.
#pragma once

#include <cstdlib>

#include "engine/scene/Scene.h"
#include "tests/game/GeneratedAssetsTest.h"

class MiniGameTest : public GeneratedAssetsTest {
protected:
    void SetUp() override {
        GeneratedAssetsTest::SetUp();
        srand48(12345);
    }

    void TearDown() override {
        engine::TextureCache::getInstance()->waitForPendingLoads();
        td->step(2);
        GeneratedAssetsTest::TearDown();
    }

    int calls(engine::RecordingAudioBackend::Kind kind) const {
        return static_cast<int>(audio.callsOf(kind).size());
    }

    // Runs the scene and returns its only layer as T.
    template <typename T>
    T* show(engine::Scene* scene) {
        EXPECT_NE(scene, nullptr);
        if (!scene)
            return nullptr;
        td->run(scene);
        td->step();
        return scene->getChildren().empty() ? nullptr
                                            : dynamic_cast<T*>(scene->getChildren().front());
    }

    template <typename T>
    T* runningLayer() const {
        engine::Scene* scene = td->director()->getRunningScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }
};
