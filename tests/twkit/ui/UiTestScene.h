// A scene for the kit's widget tests: a touch-enabled layer underneath that records the touches
// and Back presses reaching it, on the director of the test harness.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace twkit_test {

class RecordingLayer : public engine::Layer {
public:
    static RecordingLayer* create() {
        return engine::createWith<RecordingLayer>([](RecordingLayer* l) { return l->init(); });
    }
    bool init() override {
        if (!Layer::init())
            return false;
        setTouchEnabled(true);
        setBackKeyEnabled(true);
        return true;
    }
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    void onBackKey() override { ++backs; }

    int touches = 0;
    int backs = 0;
};

// A running scene with a RecordingLayer; `layer` is owned by the scene.
struct UiStage {
    engine::Scene* scene = engine::Scene::create();
    RecordingLayer* layer = RecordingLayer::create();
    UiStage() { scene->addChild(layer); }
};

}  // namespace twkit_test
