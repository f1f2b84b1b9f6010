// Feeds arbitrary bytes to the description file reader: one trimmed, single-line description per
// non-empty line, and "???" for every id the list does not cover.
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool isSpace(char c) {
    // The cast matters because isspace is undefined for a negative char, which bytes from 0x80 up
    // become where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> texts = parseTexts(text);

    size_t lines = 0;
    // Counts line feeds, since break skips the increment: "a\nb" gives 1, so at most 2
    // descriptions may come back.
    for (size_t start = 0; start <= text.size(); ++lines) {
        const size_t lineFeed = text.find('\n', start);
        if (lineFeed == std::string_view::npos)
            break;
        start = lineFeed + 1;
    }
    FUZZ_CHECK(texts.size() <= lines + 1);
    for (const std::string& description : texts) {
        FUZZ_CHECK(description.find('\n') == std::string::npos);
        // The empty test comes first because front() and back() are undefined on an empty string.
        FUZZ_CHECK(description.empty() ||
                   (!isSpace(description.front()) && !isSpace(description.back())));
    }
    FUZZ_CHECK(itemText(texts, 0) == "???");
    FUZZ_CHECK(itemText(texts, -1) == "???");
    // Ids count from 1, so with two descriptions id 2 is the last and id 3 is already outside.
    FUZZ_CHECK(itemText(texts, int(texts.size()) + 1) == "???");
    if (!texts.empty())
        FUZZ_CHECK(itemText(texts, int(texts.size())) == texts.back());
    return 0;
}
