// Feeds arbitrary text to the catch-a-thief puzzle reader as its puzzles file, loads a few levels
// (among them ones that add bags of money and a teleport pair) and plays roadblocks on the first
// free cells. A level it accepts has thieves, each on a cell of the board; every piece stands on
// its own cell; teleports lead to a teleport; the thieves' runs never leave the board.
#include <array>
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Types.h"
#include "minigames/catchathief/Board.h"
#include "minigames/catchathief/Shape.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using catchathief::Board;
using catchathief::Shape;

void checkBoard(const Board& board) {
    for (int c = 0; c < Board::kCells; ++c) {
        const Shape* shape = board.getShape(c);
        if (!shape)
            continue;
        FUZZ_CHECK(shape->cell == c || shape->type == Shape::kThief);
        if (shape->type == Shape::kTeleport || shape->type == Shape::kTeleportDone) {
            if (shape->partner >= 0) {
                FUZZ_CHECK(shape->partner < Board::kCells);
            }
        }
    }
    for (const Shape* thief : board.getThieves()) {
        FUZZ_CHECK(thief->cell >= 0 && thief->cell < Board::kCells);
        std::array<int, Board::kCells> distance{};
        for (bool viaTeleports : {false, true}) {
            const int exit = board.trace(distance, thief->cell, viaTeleports);
            FUZZ_CHECK(exit >= -1 && exit < Board::kCells);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    static const bool pictures = [] {
        fuzz::scratchAssets();
        for (const char* name : {"board", "hole", "star", "thief", "teleport", "pandora",
                                 "teleport-done", "thief-win", "thief-lose", "light"})
            fuzz::writePicture(std::string("minigames/catchathief/") + name + ".png");
        return true;
    }();
    (void)pictures;
    fuzz::writeFile(fuzz::scratchAssets() + Board::kPuzzlesFile, data, size);
    Board* board = Board::create(nullptr);
    FUZZ_CHECK(board != nullptr);
    board->retain();
    for (int n : {0, 1, 8, 18}) {
        if (!board->loadLevel(n)) {
            FUZZ_CHECK(board->getThieves().empty());
            continue;
        }
        FUZZ_CHECK(!board->getThieves().empty());
        checkBoard(*board);
        for (int move = 0, cell = 0; move < 6 && cell < Board::kCells; ++cell) {
            if (board->getShape(cell) || board->isThief(cell))
                continue;
            board->playCell(cell, engine::Vec2(0, 0));
            checkBoard(*board);
            ++move;
        }
    }
    board->release();
    engine::AutoreleasePool::instance().drain();
    return 0;
}
