// Checks one level's files as the game will load them: the format rules of the item table and
// the description file, the picture sizes, and the fairness rules (items large enough, layer-0
// items mostly uncovered by the foreground, items not stacked on each other, no two items with
// the same description or near-identical silhouettes); the word rules judge names and decoys.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levels/WordRules.h"

namespace contentgen {

struct LevelReport {
    int level = 0;
    int items = 0;
    double smallestSide = 0;       // shortest visible side of any item, pixels
    double leastVisible = 1;       // smallest uncovered fraction of a layer-0 item
    double largestOverlap = 0;     // largest overlap of two items, fraction of the smaller
    double closestSilhouette = 0;  // largest mask overlap of two items scaled to one box
    int layer0 = 0, layer1 = 0;
    int partlyHidden = 0;  // layer-0 items with some of their pixels behind the foreground
    int decoys = 0;
    WordFigures words;                  // the names and the panel-size pictures
    std::vector<std::string> findings;  // empty when every rule holds
};

struct FairnessLimits {
    int minVisibleSide = 36;
    double minUncovered = 0.70;
    double maxOverlap = 0.10;
    double maxSilhouette = 0.85;
    WordLimits words;
};

// Pixels with at least this alpha count as visible parts of an item or as covering foreground.
inline constexpr int kVisibleAlpha = 32;
inline constexpr int kSilhouetteBox = 32;

// A mask scaled (stretched) into a kSilhouetteBox square; used for the silhouette rule here and
// by the item picker, so both judge alike.
std::vector<uint8_t> silhouetteOf(const std::vector<uint8_t>& alpha, int w, int h);
// Intersection over union of two silhouettes.
double silhouetteSimilarity(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

// Reads the level's files under `root` and judges them. `decoyNames` are the names of the
// objects painted into the background as clutter (known only to the generator).
LevelReport checkLevel(const std::filesystem::path& root, int level,
                       const std::vector<std::string>& decoyNames = {},
                       const FairnessLimits& limits = {});

// The format rules alone, over file contents (the game's own parsing rules); findings appended.
void checkTextsFormat(const std::string& texts, std::vector<std::string>* findings,
                      std::vector<std::string>* descriptions);

}  // namespace contentgen
