// Which scene a stage of a place opens: the hidden-object level scene, unless the variant's
// configuration installs its own factory as the program starts (the find-the-differences scene,
// the puzzles), so that the stage picker and the game need not know the variants.
#pragma once

namespace engine {
class Scene;
}

// A new scene for stage `stage` (0..3) of the level `levelNumber` at map place `mapIndex`, or null
// when it cannot be built.
using StageSceneFactory = engine::Scene* (*)(int mapIndex, int levelNumber, int stage);

// Null restores the hidden-object level scene.
void setStageSceneFactory(StageSceneFactory factory);
engine::Scene* createStageScene(int mapIndex, int levelNumber, int stage);
