// The thirty scenes, one per level: each with its name, its painter, the kinds of support it
// offers its hidden objects and the emoji families that belong there (a kitchen prefers food and
// kitchenware). Each scene is built around its level's ambient animation (AmbientEffects.h).
#pragma once

#include <string>
#include <vector>

#include "common/Rng.h"
#include "levels/PaintedScene.h"

namespace contentgen {

using ScenePaint = void (*)(PaintedScene& scene, Rng& rng);

struct SceneEntry {
    int level = 0;
    const char* name = "";
    ScenePaint paint = nullptr;
    // The kinds of support the painter offers (checked against what it paints).
    SupportMask offers = 0;
    // Emoji subgroups the hidden objects come from first.
    std::vector<std::string> families;
};

// Level 1 to 30; out-of-range levels get level 1's entry.
const SceneEntry& sceneForLevel(int level);

}  // namespace contentgen
