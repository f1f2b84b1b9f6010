// Builds one level: picks its objects, has its scene painted, places the 50 hidden objects and
// the clutter on the scene's supports, writes the level's files and checks them.
#pragma once

#include <string>
#include <vector>

#include "tools/contentgen/common/Canvas.h"
#include "tools/contentgen/common/Context.h"
#include "tools/contentgen/common/EmojiFont.h"
#include "tools/contentgen/levels/ItemPicker.h"
#include "tools/contentgen/levels/LevelChecker.h"

namespace contentgen {

struct PlacedItem {
    int id = 0;
    int x = 0, y = 0, w = 0, h = 0;  // top-left in picture pixels, y from the top
    int layer = 0;
    std::string description;
};

struct BuiltLevel {
    int level = 0;
    std::string scene;  // the scene's name
    LevelReport report;
    LevelFacts facts;
    Canvas composite{600, 1024};  // what the player sees: background, items and foreground
    std::vector<PlacedItem> items;
    std::vector<std::string> decoyNames;
};

BuiltLevel buildLevel(Context& ctx, EmojiFont& font, ItemPicker& picker, int level);

}  // namespace contentgen
