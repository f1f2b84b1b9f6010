// The stage factory and the mini-games' way home, installed before any scene is made.
#include "app/variants/VariantInstaller.h"

#include "game/map/MapScene.h"
#include "minigames/BaseMiniGameScene.h"

VariantInstaller::VariantInstaller(StageSceneFactory stages) {
    setStageSceneFactory(stages);
    BaseMiniGameScene::setHomeScene(&MapScene::sceneAfterMiniGame);
}
