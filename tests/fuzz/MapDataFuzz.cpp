// Feeds arbitrary text to the reader of the map's data files (bubble places and footprints):
// finite numbers only, each taken from its own token.
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/map/Map.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    const std::vector<float> numbers =
        Map::parseNumbers(std::string_view(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(numbers.size() <= (size + 1) / 2);
    for (float v : numbers)
        FUZZ_CHECK(std::isfinite(v));
    return 0;
}
