// The sweep board: a 9 x 7 grid of coins, the flick rule (a coin rolls into the next coin on its
// line, which passes the push on; the last one rolls off), the level files and the saved states
// the undo button goes back to.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"
#include "external/TWKit/common/ui/Toast.h"

namespace sweep {

class Chip;
class GameScene;

struct ChipInfo {
    int x = 0;
    int y = 0;
    int colour = 0;
    bool operator==(const ChipInfo&) const = default;
};
using BoardState = std::vector<ChipInfo>;

// Which level file and which record of it a level number plays.
struct LevelRecord {
    int coins = 0;
    int record = 0;
};

class Board : public engine::Node {
public:
    static constexpr int kColumns = 9;
    static constexpr int kRows = 7;

    static Board* create(GameScene* scene);
    bool init(GameScene* owner);

    static LevelRecord levelRecord(int n);
    static std::string levelFile(int coins);

    // False (logged) when the level's record cannot be read; the board is left empty then.
    bool loadLevel(int number);
    void setState(const BoardState& state);
    void saveState();
    BoardState currentState() const;

    Chip* getChipByXY(int x, int y) const;
    void move(Chip* chip, int dx, int dy, bool userMove, float delay);
    bool haveMoves() const;
    void checkSolved();
    bool solved() const { return isSolved; }
    void runWinAnimation();
    void setTouchEnabled(bool enabled);

    // A coin that finished rolling off: it leaves the board and a solved board celebrates.
    void chipRolledOut(Chip* chip);

    int cell(int x, int y) const;
    int getLevel() const { return level; }
    engine::Sprite* getBoardImage() const { return boardImage; }
    Toast* getToast() const { return toast; }

private:
    void clearBoard();
    Chip* addChip(int colour, int x, int y);

    GameScene* scene = nullptr;  // not retained: the scene owns the board
    engine::Sprite* boardImage = nullptr;
    Toast* toast = nullptr;
    std::array<std::array<int, kRows>, kColumns> grid{};
    bool isSolved = false;
    int level = 0;
    bool touchEnabled = true;
};

}  // namespace sweep
