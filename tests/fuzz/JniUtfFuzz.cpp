// Feeds arbitrary bytes to the UTF-8 / UTF-16 conversions at the Java boundary, both as UTF-8 and
// as UTF-16 code units. Whatever comes in, what goes out is well formed: converting it again
// changes nothing, and no surrogate is left unpaired.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/jni/Utf.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool wellFormedUtf16(const std::u16string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return false;
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::u16string wide = engine::utf8ToUtf16(bytes);
    FUZZ_CHECK(wide.size() <= size);
    FUZZ_CHECK(wellFormedUtf16(wide));
    const std::string narrow = engine::utf16ToUtf8(wide);
    FUZZ_CHECK(engine::utf8ToUtf16(narrow) == wide);

    std::u16string units;
    for (size_t i = 0; i + 1 < size; i += 2)
        units += char16_t(data[i] | data[i + 1] << 8);
    const std::string fromUnits = engine::utf16ToUtf8(units);
    const std::u16string back = engine::utf8ToUtf16(fromUnits);
    FUZZ_CHECK(wellFormedUtf16(back));
    FUZZ_CHECK(back.size() <= units.size());
    FUZZ_CHECK(engine::utf16ToUtf8(back) == fromUnits);
    if (wellFormedUtf16(units))
        FUZZ_CHECK(back == units);
    return 0;
}
