// What each level looks like: its kind of scene (chosen so the level's ambient animation fits
// it: snow falls on the winter yard, the spider hangs in the attic, birds cross open sky), its
// palette and light, and the emoji families its hidden objects come from first.
#pragma once

#include <string>
#include <vector>

#include "common/Canvas.h"
#include "levels/SupportKind.h"

namespace contentgen {

enum class SceneKind {
    SnowyYard,
    NightPond,
    DayPond,
    Attic,
    Cellar,
    RainyStreet,
    Garden,
    CandleStudy,
    OpenSky,
    Meadow,
    TreasureRoom,
    SunlitWoods,
    StormyNight,
};

struct LevelTheme {
    int level = 0;
    SceneKind kind = SceneKind::Meadow;
    std::string title;
    // How many levels before this one share its kind of scene (0 for the first).
    int variant = 0;
    // Light falling on objects: item and decoy colours are multiplied by it.
    Colour light{1, 1, 1, 1};
    // Emoji subgroups the hidden objects are drawn from first.
    std::vector<std::string> preferred;
    // The kinds of support the level's scene offers: an object that suits none is not picked
    // (0: every kind).
    SupportMask offers = 0;
    // Where the level's animated creature or light sits (picture pixels, y from the top):
    // no hidden object goes there, so the animation never hides one.
    struct Box {
        double x0, y0, x1, y1;
    };
    std::vector<Box> keepClear;
    // Where the animated frog of the pond levels sits, y from the top; (0, 0) when none.
    double frogX = 0, frogY = 0;
};

LevelTheme themeForLevel(int level);
const char* sceneKindName(SceneKind kind);

}  // namespace contentgen
