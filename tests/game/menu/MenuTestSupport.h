// Shared set-up of the menu and map tests: the generated assets, a fresh writable folder,
// fresh progress, a recording audio backend and a test director.
#pragma once

#include "engine/scene/Scene.h"
#include "game/menu/CornerMenu.h"
#include "game/progress/GameInfo.h"
#include "tests/game/GeneratedAssetsTest.h"

class MenuTest : public GeneratedAssetsTest {
protected:
    void SetUp() override {
        GeneratedAssetsTest::SetUp();
        GameInfo::resetProgress();
        ActiveCorner::menuShowed = true;
    }

    // The running scene's first layer, once any transition has finished.
    template <typename T>
    T* runningLayer() {
        for (int frame = 0; frame < 60; ++frame) {
            engine::Scene* scene = td->director()->getRunningScene();
            if (scene && !scene->getChildren().empty())
                if (T* layer = dynamic_cast<T*>(scene->getChildren().front()))
                    return layer;
            td->step();
        }
        return nullptr;
    }

    // Runs `scene` and lets its entering transition (none) finish.
    void show(engine::Scene* scene) {
        ASSERT_NE(scene, nullptr);
        td->run(scene);
        td->step();
    }
};
