// The find-the-differences variant: a stage opens the scene with the picture twice.
#include "app/variants/VariantInstaller.h"
#include "game/level/ftd/FtdGameScene.h"

namespace {

const VariantInstaller installed(&FtdGameScene::scene);

}  // namespace
