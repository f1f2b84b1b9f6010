// The True or False facts table, read once per process from the game's facts file, and the best
// scores kept per difficulty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trueorfalse {

struct Fact {
    int id = 0;
    std::string text;
    std::string explanation;
    bool answer = false;
};

// A small fixed-sequence generator, so the table's order is the same in every run.
int sp_random(int n);

class GameInfo {
public:
    static constexpr const char* kFactsFile = "minigames/trueorfalse/game/facts.csv";
    static constexpr int kInitialSeed = 187;

    static std::vector<Fact> facts;
    static bool initialized;
    static int32_t seed;

    static void init();
    static void loadQuestions();
    // Facts of a TAB-separated text (id, statement, answer, explanation), in file order.
    static std::vector<Fact> parseFacts(std::string_view text);

    static int getBestScoreQuick(int difficulty);
    static void setBestScoreQuick(int difficulty, int score);
};

}  // namespace trueorfalse
