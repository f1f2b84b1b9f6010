// The static create() and scene() every mini-game's play layer offers, written once: create()
// runs the layer's own init() (null if it fails), scene() puts a new layer alone into a scene.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

template <typename T>
T* createMiniGameLayer() {
    return engine::createWith<T>([](T* layer) { return layer->init(); });
}

template <typename T>
engine::Scene* createMiniGameScene() {
    T* layer = T::create();
    if (!layer)
        return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (!scene)
        return nullptr;
    scene->addChild(layer);
    return scene;
}
