// Scene: a root node the size of the design resolution.
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() {
    return createWith<Scene>([](Scene* s) { return s->init(); });
}

bool Scene::init() {
    setAnchorPoint({0.5f, 0.5f});
    ignoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
