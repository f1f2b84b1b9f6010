// The levels of the matches puzzle: a false equation of seven-segment digits that becomes true,
// in exactly one way, by moving a given number of matches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace contentgen::minigames::matches {

struct MatchLevel {
    int moveLimit = 1;
    char op = '+';
    int solution[3] = {0, 0, 0};
    int start[3] = {0, 0, 0};
};

// The true equations the start reaches by moving at most `moves` matches (digits keep their
// places; a number's digit count is that of its start value).
std::vector<MatchLevel> solutionsWithin(const MatchLevel& level, int moves);
MatchLevel makeMatchLevel(int n, uint32_t seed);
// One line per level: limit, operator, solution A B C, start A B C.
std::string matchLevelsText(int count, uint32_t seed);

}  // namespace contentgen::minigames::matches
