// What the object picker needs to know of a level's scene: its name, the settings it is (which
// say what belongs there) and the kinds of support it offers, near and far (from the scene table).
#pragma once

#include <string>

#include "tools/contentgen/levels/AmbientEffects.h"
#include "tools/contentgen/levels/ObjectNames.h"
#include "tools/contentgen/levels/SupportKind.h"

namespace contentgen {

struct LevelTheme {
    int level = 0;
    std::string title;
    // The scene's settings: its objects are those that belong in one of them, or anywhere.
    SettingMask settings = 0;
    // The kinds of support the level's scene offers: an object that suits none is not picked.
    SupportMask offers = 0;
    // The kinds it also offers far off, where a huge object may be hidden small.
    SupportMask distant = 0;
    // The level's ambient animation: nothing that could be taken for it is hidden there.
    EffectKind effect = EffectKind::None;
};

LevelTheme themeForLevel(int level);

}  // namespace contentgen
