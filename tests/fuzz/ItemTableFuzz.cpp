// Feeds arbitrary bytes to the item table reader. A record it accepts must be one that play and
// the content checker can use: a finite scale, and the same record when written out and read back.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    const std::vector<ItemRecord> records =
        parseItemTable(std::string_view(reinterpret_cast<const char*>(data), size));
    // Five tokens and their separators take at least ten bytes (the last separator may be absent).
    FUZZ_CHECK(records.size() * 10 <= size + 1);

    std::string written;
    for (const ItemRecord& r : records) {
        FUZZ_CHECK(std::isfinite(r.scale));
        char line[128];
        std::snprintf(line, sizeof line, "%d %d %d %.9g %d\n", r.id, r.x, r.y, double(r.scale),
                      r.layer);
        written += line;
    }
    const std::vector<ItemRecord> again = parseItemTable(written);
    FUZZ_CHECK(again.size() == records.size());
    for (size_t i = 0; i < again.size(); ++i) {
        FUZZ_CHECK(again[i].id == records[i].id && again[i].x == records[i].x &&
                   again[i].y == records[i].y && again[i].layer == records[i].layer);
        FUZZ_CHECK(again[i].scale == records[i].scale);
    }
    return 0;
}
