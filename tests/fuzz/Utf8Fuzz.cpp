// Feeds arbitrary bytes to the UTF-8 decoder that turns label texts (descriptions, dialog texts)
// into glyph lookups. Every result must be a Unicode scalar value, no malformed sequence may turn
// into a plain ASCII character, and re-encoding the result must decode to the same code points.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::string encode(const std::vector<uint32_t>& codePoints) {
    std::string out;
    for (uint32_t c : codePoints) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<uint32_t> decoded = engine::decodeUtf8(text);
    FUZZ_CHECK(decoded.size() <= size);

    size_t asciiIn = 0;
    for (unsigned char byte : text)
        asciiIn += byte < 0x80;
    size_t asciiOut = 0;
    for (uint32_t c : decoded) {
        FUZZ_CHECK(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF));
        asciiOut += c < 0x80;
    }
    FUZZ_CHECK(asciiOut == asciiIn);
    FUZZ_CHECK(engine::decodeUtf8(encode(decoded)) == decoded);
    return 0;
}
