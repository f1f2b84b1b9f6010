// Feeds arbitrary text to the tangram's figure reader as the figures file and asks for the first
// figures, the last and those past both ends. A figure it accepts holds the seven pieces in type
// order, each at a finite place within what the file's numbers allow, turned by whole steps of 15
// degrees; a figure number outside the file gives nothing.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "minigames/tangram/Board.h"
#include "minigames/tangram/TangramItem.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    fuzz::writeFile(fuzz::scratchAssets() + tangram::Board::kFiguresFile, data, size);
    const int count = tangram::Board::figureCount();
    FUZZ_CHECK(count >= 0);
    for (int n : {0, 1, 2, count - 1, count, -1}) {
        const std::vector<tangram::TangramItem> figure = tangram::Board::parseLevel(n);
        if (figure.empty())
            continue;
        FUZZ_CHECK(n >= 0 && n < count);
        FUZZ_CHECK(figure.size() == 7);
        for (size_t type = 0; type < figure.size(); ++type) {
            const tangram::TangramItem& piece = figure[type];
            FUZZ_CHECK(piece.type == static_cast<int>(type));
            FUZZ_CHECK(std::isfinite(piece.x) && std::isfinite(piece.y));
            FUZZ_CHECK(std::fabs(piece.x) <= 1.5e5f + 1 && std::fabs(piece.y - 1000) <= 1.5e5f + 1);
            FUZZ_CHECK(piece.angle % 15 == 0 && std::abs(piece.angle) <= 15000);
        }
    }
    return 0;
}
