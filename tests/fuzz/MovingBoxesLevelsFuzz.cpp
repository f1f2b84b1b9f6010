// Feeds arbitrary text to the Moving Boxes level reader as the levels file, asking for its first
// few levels. A level it accepts fits the 32 x 32 grids, every cell is at most one of wall, box
// and place, and the figure, if any, stands inside the level.
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "minigames/movingboxes/Board.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    const std::string xml(reinterpret_cast<const char*>(data), size);
    movingboxes::Board* board = movingboxes::Board::create(nullptr);
    FUZZ_CHECK(board != nullptr);
    board->retain();
    for (int n = 0; n < 3; ++n) {
        if (!board->loadLevelFromXml(xml, n)) {
            FUZZ_CHECK(board->getChildren().empty());
            continue;
        }
        const int w = board->getWidth(), h = board->getHeight();
        FUZZ_CHECK(w >= 1 && w <= movingboxes::Board::kMaxSize);
        FUZZ_CHECK(h >= 1 && h <= movingboxes::Board::kMaxSize);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                FUZZ_CHECK(board->isWall(x, y) + board->hasBox(x, y) + board->isPlace(x, y) <= 1);
        if (board->getMan()) {
            FUZZ_CHECK(board->getManX() >= 0 && board->getManX() < w);
            FUZZ_CHECK(board->getManY() >= 0 && board->getManY() < h);
        }
    }
    board->release();
    // As at the end of a frame: the board and its sprites go.
    engine::AutoreleasePool::instance().drain();
    return 0;
}
