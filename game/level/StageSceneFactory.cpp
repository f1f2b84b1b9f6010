// The installed stage scene factory, the hidden-object level scene by default.
#include "game/level/StageSceneFactory.h"

#include "game/level/GameScene.h"

namespace {

StageSceneFactory installedFactory = nullptr;

}  // namespace

void setStageSceneFactory(StageSceneFactory factory) {
    installedFactory = factory;
}

engine::Scene* createStageScene(int mapIndex, int levelNumber, int stage) {
    if (installedFactory)
        return installedFactory(mapIndex, levelNumber, stage);
    return GameScene::scene(mapIndex, levelNumber, stage);
}
