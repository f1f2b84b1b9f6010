// The puzzle variant: stage 1 opens the box puzzle, stages 2 to 4 the swap puzzles.
#include "app/variants/VariantInstaller.h"
#include "puzzles/PuzzleScene.h"

namespace {

const VariantInstaller installed(&PuzzleScene::scene);

}  // namespace
