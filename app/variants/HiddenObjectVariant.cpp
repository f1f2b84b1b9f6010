// The hidden-object game (the shipped build and the level-test build): a stage opens the level
// scene with its search panel.
#include "app/variants/VariantInstaller.h"
#include "game/level/GameScene.h"

namespace {

const VariantInstaller installed(&GameScene::scene);

}  // namespace
