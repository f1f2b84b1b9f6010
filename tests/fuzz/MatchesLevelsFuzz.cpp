// Feeds arbitrary text to the matches puzzle's level reader as the levels file. A line it
// accepts has numbers of one to three digits, and the board it lays out has one digit node per
// digit of A, B and C.
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "minigames/matches/Board.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

int digitCount(int n) {
    return n < 10 ? 1 : n > 99 ? 3 : 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    const std::string text(reinterpret_cast<const char*>(data), size);
    matchespuzzle::Level level;
    if (matchespuzzle::Board::parseLevel(text, level)) {
        for (int number : level.numbers)
            FUZZ_CHECK(number >= 0 && number <= 999);
    }
    matchespuzzle::Board* board = matchespuzzle::Board::create(nullptr);
    FUZZ_CHECK(board != nullptr);
    board->retain();
    for (int n = 0; n < 3; ++n) {
        if (!board->loadLevelFromText(text, n)) {
            FUZZ_CHECK(board->getDigits().empty());
            continue;
        }
        FUZZ_CHECK(board->getMoves() == 0);
        // Without the pictures no digit is made; with them, every digit of every number.
        if (!board->getDigits().empty()) {
            int digits = 0;
            for (int which = 0; which < 3; ++which) {
                const int value = board->numberValue(which);
                FUZZ_CHECK(value >= 0 && value <= 999);
                digits += digitCount(value);
            }
            FUZZ_CHECK(static_cast<size_t>(digits) == board->getDigits().size());
        }
        board->checkSolved();  // with the digits as drawn: must not trap, whatever the operator
    }
    board->release();
    // As at the end of a frame: the board and its sprites go.
    engine::AutoreleasePool::instance().drain();
    return 0;
}
