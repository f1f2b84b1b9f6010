// The thirty scenes, one per level: each with its name, its painter, the kinds of support it
// offers its hidden objects (and which of them it paints far off) and the settings it is, which
// say what belongs there (a farmyard holds farm animals, never a lion). Each scene is built
// around its level's ambient animation (AmbientEffects.h).
#pragma once

#include <string>
#include <vector>

#include "tools/contentgen/common/Rng.h"
#include "tools/contentgen/levels/ObjectNames.h"
#include "tools/contentgen/levels/PaintedScene.h"

namespace contentgen {

using ScenePaint = void (*)(PaintedScene& scene, Rng& rng);

struct SceneEntry {
    int level = 0;
    const char* name = "";
    ScenePaint paint = nullptr;
    // The kinds of support the painter offers (checked against what it paints).
    SupportMask offers = 0;
    // The settings the scene is: its objects are those that belong in one of them.
    SettingMask settings = 0;
    // The kinds of support it also paints far off (a far hillside, the sea toward the horizon),
    // where huge things may be hidden small.
    SupportMask distant = 0;
};

// Level 1 to 30; out-of-range levels get level 1's entry.
const SceneEntry& sceneForLevel(int level);

}  // namespace contentgen
