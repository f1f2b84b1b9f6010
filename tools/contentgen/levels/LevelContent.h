// The 30 hidden-object levels: painted scenes, item pictures, item tables and descriptions,
// checked against the content rules and the fairness rules as they are made.
#pragma once

#include <string>
#include <vector>

#include "common/Context.h"

namespace contentgen {

class EmojiFont;
class EmojiCatalogue;

struct LevelReport {
    int level = 0;
    double smallestSide = 0;            // shortest visible side of any item, pixels
    double leastVisible = 1;            // smallest uncovered fraction of a layer-0 item
    double largestOverlap = 0;          // largest overlap of two items, fraction of the smaller
    double closestSilhouette = 0;       // largest mask overlap of two items scaled to one box
    std::vector<std::string> findings;  // empty when every rule holds
};

// Makes the levels of ctx.levels() (all 30 when empty); returns one report per level made.
std::vector<LevelReport> generateLevels(Context& ctx, EmojiFont& font,
                                        const EmojiCatalogue& catalogue);

}  // namespace contentgen
