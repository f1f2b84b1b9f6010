// Feeds arbitrary text to the True or False facts reader. Every fact it keeps has an id other
// than 0 and a statement, no field reaches across a line or a TAB, and what the player is shown
// is text: no control character, and the statement comes back unchanged through UTF-8 decoding.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Utf8.h"
#include "minigames/trueorfalse/GameInfo.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<trueorfalse::Fact> facts = trueorfalse::GameInfo::parseFacts(text);
    size_t lines = 1;
    for (char c : text)
        lines += c == '\n';
    FUZZ_CHECK(facts.size() <= lines);
    for (const trueorfalse::Fact& fact : facts) {
        FUZZ_CHECK(fact.id != 0);
        FUZZ_CHECK(!fact.text.empty());
        FUZZ_CHECK(fact.text.find_first_of("\t\n") == std::string::npos);
        FUZZ_CHECK(fact.explanation.find('\n') == std::string::npos);
        for (const std::string* shown : {&fact.text, &fact.explanation}) {
            for (char c : *shown)
                FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 || c == '\t');
            for (uint32_t codePoint : engine::decodeUtf8(*shown))
                FUZZ_CHECK(codePoint != engine::kReplacementCharacter ||
                           shown->find("\xef\xbf\xbd") != std::string::npos);
        }
    }
    return 0;
}
