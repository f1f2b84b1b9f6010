// What the object picker needs to know of a level's scene: its name, the emoji families that
// belong there and the kinds of support it offers (from the scene table).
#pragma once

#include <string>
#include <vector>

#include "levels/SupportKind.h"

namespace contentgen {

struct LevelTheme {
    int level = 0;
    std::string title;
    // Emoji subgroups the hidden objects are drawn from first.
    std::vector<std::string> preferred;
    // The kinds of support the level's scene offers: an object that suits none is not picked.
    SupportMask offers = 0;
};

LevelTheme themeForLevel(int level);

}  // namespace contentgen
