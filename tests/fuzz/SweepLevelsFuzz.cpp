// Feeds arbitrary bytes to the sweep's level reader as one of its level files (the first byte
// picks which: 3 to 10 coins) and loads the first levels that file holds, then flicks every coin
// each way. A level it accepts lays exactly the file's number of coins, one to a cell of the 9 x 7
// board; one it refuses leaves the board empty; flicks never add a coin or leave the board.
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "minigames/sweep/Board.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// The lowest level number read from the file of `coins` coins.
int firstLevelOf(int coins) {
    for (int n = 0; n < 1000; ++n)
        if (sweep::Board::levelRecord(n).coins == coins)
            return n;
    return -1;
}

void checkBoard(const sweep::Board& board, size_t most) {
    const sweep::BoardState state = board.currentState();
    FUZZ_CHECK(state.size() <= most);
    for (const sweep::ChipInfo& chip : state) {
        FUZZ_CHECK(chip.x >= 0 && chip.x < sweep::Board::kColumns);
        FUZZ_CHECK(chip.y >= 0 && chip.y < sweep::Board::kRows);
        FUZZ_CHECK(chip.colour >= 0 && chip.colour < 7);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    static const bool pictures = [] {
        fuzz::scratchAssets();
        fuzz::writePicture("minigames/sweep/board.png");
        fuzz::writePicture("common/toast.png");
        for (int colour = 0; colour < 7; ++colour)
            fuzz::writePicture("minigames/sweep/chips/" + std::to_string(colour) + ".png");
        return true;
    }();
    (void)pictures;
    if (size == 0)
        return 0;
    const int coins = 3 + data[0] % 8;
    fuzz::writeFile(fuzz::scratchAssets() + sweep::Board::levelFile(coins), data + 1, size - 1);
    sweep::Board* board = sweep::Board::create(nullptr);
    FUZZ_CHECK(board != nullptr);
    board->retain();
    const int first = firstLevelOf(coins);
    FUZZ_CHECK(first >= 0);
    for (int n = first; n < first + 3; ++n) {
        if (!board->loadLevel(n)) {
            FUZZ_CHECK(board->currentState().empty());
            continue;
        }
        FUZZ_CHECK(board->currentState().size() == static_cast<size_t>(coins));
        checkBoard(*board, static_cast<size_t>(coins));
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const sweep::ChipInfo& chip : board->currentState())
            for (const auto& step : steps) {
                board->move(board->getChipByXY(chip.x, chip.y), step[0], step[1], true, 0);
                checkBoard(*board, static_cast<size_t>(coins));
            }
        board->haveMoves();
    }
    board->release();
    engine::AutoreleasePool::instance().drain();
    return 0;
}
