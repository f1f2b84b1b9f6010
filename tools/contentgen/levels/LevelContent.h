// The 30 hidden-object levels: painted scenes, item pictures, item tables and descriptions,
// checked against the content rules and the fairness rules as they are made.
#pragma once

#include <string>
#include <vector>

#include "tools/contentgen/common/Context.h"
#include "tools/contentgen/levels/LevelChecker.h"

namespace contentgen {

class EmojiFont;
class EmojiCatalogue;

// Makes the levels of ctx.levels() (all 30 when empty); returns one report per level made.
std::vector<LevelReport> generateLevels(Context& ctx, EmojiFont& font,
                                        const EmojiCatalogue& catalogue);

// The fairness table of a run, one line per level and one per finding; returns the findings.
int printFairnessSummary(const std::vector<LevelReport>& reports);
// Where the objects belong: per level the count of objects of each of its scene's settings, and
// over all levels how often each object comes back.
void printBelongingSummary(const std::vector<LevelReport>& reports);

}  // namespace contentgen
