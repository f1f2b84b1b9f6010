// The switches of one build configuration. This file is compiled once per configuration library,
// with IRONMEADOW_TEST_MODE and IRONMEADOW_VARIANT set by config/CMakeLists.txt; each executable
// links exactly one of them, and the game library itself is the same for all.
#include <iterator>

#include "config/BuildConfig.h"
#include "config/Variant.h"

#if !defined(IRONMEADOW_TEST_MODE) || !defined(IRONMEADOW_VARIANT)
#error \
    "config/CMakeLists.txt sets IRONMEADOW_TEST_MODE and IRONMEADOW_VARIANT for each configuration"
#endif

namespace {
constexpr bool kTestMode = IRONMEADOW_TEST_MODE;
constexpr const Variant& kVariant = IRONMEADOW_VARIANT;
}  // namespace

bool TEST_MODE = kTestMode;
bool IS_FTD = &kVariant == &kDifferencesVariant;
bool IS_PUZZLES = &kVariant == &kPuzzlesVariant;

bool UNLIMITED_HINTS = buildconfig::unlimitedHintsFor(kTestMode);
int ITEMS_TO_SEARCH = buildconfig::itemsToSearchFor(kTestMode);
int randSeed = buildconfig::randSeedFor(kTestMode);
std::vector<int> firstLevelsVec(std::begin(firstLevels), std::end(firstLevels));
const Variant VARIANT = kVariant;
