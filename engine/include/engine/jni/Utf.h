// Conversions between UTF-8 bytes and UTF-16 code units, the two encodings that meet at the Java
// boundary. Both are total: malformed input turns into U+FFFD instead of failing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Each maximal ill-formed subsequence (overlong forms, surrogates, values above U+10FFFF,
// truncated or stray bytes) becomes one U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace engine
