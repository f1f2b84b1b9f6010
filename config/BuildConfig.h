// The build switches that tell which game this binary is, and the constants derived from them.
// The game library is compiled once; every executable links exactly one of the small
// configuration libraries (config/*Config.cpp), which define these globals.
#pragma once

#include <vector>

// Build switches. Set once by the linked configuration; nothing writes them afterwards.
extern bool TEST_MODE;   // the level-test build: everything open, one object per round
extern bool IS_FTD;      // the find-the-differences variant
extern bool IS_PUZZLES;  // the puzzle variant

// Derived during static initialisation, so every reader sees the final values.
extern bool UNLIMITED_HINTS;
extern int ITEMS_TO_SEARCH;
extern int randSeed;  // 0: the map shows levels in plain order; otherwise the shuffle's seed
extern std::vector<int> firstLevelsVec;

// Level numbers of the first ten places of the map, in map order.
inline constexpr int firstLevels[10] = {11, 30, 23, 5, 10, 28, 8, 13, 17, 14};

namespace buildconfig {

// The rules that turn the switches into the derived constants; constexpr so each
// configuration file initialises its globals as constants, before any dynamic initialiser.
constexpr bool unlimitedHintsFor(bool testMode) {
    return testMode;
}
constexpr int itemsToSearchFor(bool testMode) {
    return testMode ? 1 : 15;
}
constexpr int randSeedFor(bool testMode) {
    return testMode ? 0 : 1;
}

}  // namespace buildconfig
