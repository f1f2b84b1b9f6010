// Checks one level's files as the game will load them: the format rules of the item table and
// the description file, the picture sizes, and the fairness rules (items large enough, layer-0
// items mostly uncovered by the foreground, items not stacked on each other, no two items with
// the same description or near-identical silhouettes), the scene rules (objects spread over
// the picture and never bunched into a heap, each on a support that suits it and its size, each
// belonging in the scene, none under the interface or the level's animation, no large flat
// area); the word rules judge names and decoys.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/levels/ClusterMeasure.h"
#include "tools/contentgen/levels/ObjectNames.h"
#include "tools/contentgen/levels/PaintedScene.h"
#include "tools/contentgen/levels/WordRules.h"

namespace contentgen {

struct LevelReport {
    int level = 0;
    std::string scene;  // the scene's name
    std::string effect;
    int items = 0;
    double smallestSide = 0;       // shortest visible side of any item, pixels
    double leastVisible = 1;       // smallest uncovered fraction of a layer-0 item
    double largestOverlap = 0;     // largest overlap of two items, fraction of the smaller
    double closestSilhouette = 0;  // largest mask overlap of two items scaled to one box
    int layer0 = 0, layer1 = 0;
    int partlyHidden = 0;  // layer-0 items with some of their pixels behind the foreground
    int decoys = 0;
    WordFigures words;               // the names and the panel-size pictures
    int cellMin = 0, cellMax = 0;    // object centres per cell of the 2 x 3 spread grid
    int largestCluster = 0;          // most object centres in one circle (ClusterMeasure.h)
    int onSupport = -1;              // objects resting on a support that suits them (-1: unknown)
    double worstInterface = 0;       // largest share of an object under the interface
    double flat = 0;                 // share of the picture that is flat and empty
    double similarity = 0;           // likeness to the most alike other level's scene
    int similarTo = 0;               // that level
    std::vector<std::string> names;  // the items' descriptions, in id order
    std::vector<std::string> findings;  // empty when every rule holds
};

struct FairnessLimits {
    int minVisibleSide = 36;
    double minUncovered = 0.70;
    double maxOverlap = 0.10;
    double maxSilhouette = 0.85;
    WordLimits words;
    double maxInterface = 0.10;
    int minPerCell = 2, maxPerCell = 15;
    int maxCluster = kMaxCluster;
    double maxFlat = 0.15;
    double maxUnpainted = 0.0005;
    double maxSimilarity = 0.75;
};

// What the generator knows about a level beyond its files.
struct LevelFacts {
    // The names of the objects painted into the background as clutter.
    std::vector<std::string> decoyNames;
    // The scene's supports and, for each item, the support it rests on (an index, -1 for none)
    // and the kinds of support that suit it. Empty: the support rule is not checked.
    std::vector<Support> supports;
    struct Resting {
        int id = 0;
        int support = -1;
        SupportMask suits = 0;
    };
    std::vector<Resting> resting;
    // The scene's settings: every item must belong in one of them (or anywhere), by its entry in
    // the object table. 0: not checked.
    SettingMask settings = 0;
    // The share of the background's pixels its painter left transparent (the picture file
    // cannot show it: they come out black or white in it).
    double unpainted = 0;
};

// Pixels with at least this alpha count as visible parts of an item or as covering foreground.
inline constexpr int kVisibleAlpha = 32;
inline constexpr int kSilhouetteBox = 32;

// A mask scaled (stretched) into a kSilhouetteBox square; used for the silhouette rule here and
// by the item picker, so both judge alike.
std::vector<uint8_t> silhouetteOf(const std::vector<uint8_t>& alpha, int w, int h);
// Intersection over union of two silhouettes.
double silhouetteSimilarity(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

// Reads the level's files under `root` and judges them.
LevelReport checkLevel(const std::filesystem::path& root, int level, const LevelFacts& facts = {},
                       const FairnessLimits& limits = {});

// Compares the scenes of the levels reported on (their backgrounds under `root`): fills in each
// report's most alike other level and adds a finding to the later level of a pair more alike
// than the stricter of the two levels' limits.
void checkDistinctScenes(
    const std::filesystem::path& root, std::vector<LevelReport>& reports,
    const std::function<FairnessLimits(int level)>& limitsFor = [](int) {
        return FairnessLimits{};
    });

// The format rules alone, over file contents (the game's own parsing rules); findings appended.
void checkTextsFormat(const std::string& texts, std::vector<std::string>* findings,
                      std::vector<std::string>* descriptions);

}  // namespace contentgen
