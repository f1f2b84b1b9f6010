// The level-test build for content authors: everything open, one object per round, unlimited
// hints, the map in plain order. Linked instead of the other configuration libraries; the game
// library itself is the same.
#include <iterator>

#include "config/BuildConfig.h"
#include "config/Variant.h"

namespace {
constexpr bool kTestMode = true;
}

bool TEST_MODE = kTestMode;
bool IS_FTD = false;
bool IS_PUZZLES = false;

bool UNLIMITED_HINTS = buildconfig::unlimitedHintsFor(kTestMode);
int ITEMS_TO_SEARCH = buildconfig::itemsToSearchFor(kTestMode);
int randSeed = buildconfig::randSeedFor(kTestMode);
std::vector<int> firstLevelsVec(std::begin(firstLevels), std::end(firstLevels));
const Variant VARIANT = kHiddenObjectVariant;
