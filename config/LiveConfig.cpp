// The shipped hidden-object game: every switch off.
// Linked instead of the other configuration libraries; the game library itself is the same.
#include <iterator>

#include "config/BuildConfig.h"
#include "config/Variant.h"

namespace {
constexpr bool kTestMode = false;
}

bool TEST_MODE = kTestMode;
bool IS_FTD = false;
bool IS_PUZZLES = false;

bool UNLIMITED_HINTS = buildconfig::unlimitedHintsFor(kTestMode);
int ITEMS_TO_SEARCH = buildconfig::itemsToSearchFor(kTestMode);
int randSeed = buildconfig::randSeedFor(kTestMode);
std::vector<int> firstLevelsVec(std::begin(firstLevels), std::end(firstLevels));
const Variant VARIANT = kHiddenObjectVariant;
