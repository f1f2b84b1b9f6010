// The number of the next puzzle a mini-game plays, kept in the user defaults: stored numbers up
// to a limit are played in order, beyond it a random one of a range (every puzzle has been seen).
#pragma once

#include <string>

namespace minigames {

class SolvedCounter {
public:
    // Above `limit` the next puzzle is randomFrom + floor(r x randomSpan), r in [0, 1).
    SolvedCounter(std::string key, int limit, int randomFrom, int randomSpan);

    int nextPuzzle() const;
    // Counts a solved puzzle and returns the stored value. An absent value counts as 1, so the
    // first puzzle solved stores 2 and the first two numbers play puzzle 0 and then 2.
    int recordSolved() const;

    const std::string& key() const { return key_; }

private:
    std::string key_;
    int limit_;
    int randomFrom_;
    int randomSpan_;
};

}  // namespace minigames
