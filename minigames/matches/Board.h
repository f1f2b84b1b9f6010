// The equation of the matches puzzle: A op B = C laid out as seven-segment digits from one line
// of the levels file, the move count, and the arithmetic check after every placed match.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace matchespuzzle {

class Digit;
class GameScene;
class Match;

struct Level {
    int moveLimit = 0;
    char op = '+';
    int solution[3] = {0, 0, 0};
    int numbers[3] = {0, 0, 0};
};

class Board : public engine::Node {
public:
    static Board* create(GameScene* owner);
    bool init(GameScene* owner);

    // Line n of "minigames/matchespuzzle/levels"; false (logged, board left empty) when the file
    // or the line is missing or malformed.
    bool loadLevel(int n);
    bool loadLevelFromText(const std::string& text, int n);
    // One line's fields; false for a malformed line.
    static bool parseLevel(const std::string& line, Level& out);

    void clearDidits();
    void onMatchMove(Match* match);
    void placeMatch(Match* match);
    // A match taken out of its slot: the equation is not whole until it is put down again.
    void liftMatch(Match* match);
    // Judges the equation as it stands now, solved or not.
    void checkSolved();
    bool solved() const { return solvedFlag; }
    std::string getHint() const;
    void setTouchEnabled(bool enabled);

    // The number of tag `which` read from its digits, -1 while one of them is no digit.
    int numberValue(int which) const;
    int getMoves() const { return moves; }
    int getMoveLimit() const { return level.moveLimit; }

    // ---- inspection: tests ----
    const std::vector<Digit*>& getDigits() const { return digits; }

private:
    // The empty slot nearest to the match's middle, in world space.
    bool nearestSlot(const Match* match, int& digitIndex, int& segment) const;

    GameScene* scene = nullptr;  // not retained: it owns the board
    std::vector<Digit*> digits;
    Level level;
    int moves = 0;
    int chosenDigit = -1;
    int chosenSegment = -1;
    bool solvedFlag = false;
};

}  // namespace matchespuzzle
