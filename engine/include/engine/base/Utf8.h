// UTF-8 decoding for every reader of text in the engine (labels, the Java boundary). Total:
// malformed input turns into U+FFFD instead of failing.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

constexpr uint32_t kReplacementCharacter = 0xFFFD;

// Each maximal ill-formed subsequence (overlong forms, surrogates, values above U+10FFFF,
// truncated or stray bytes) becomes one U+FFFD, as the Unicode standard recommends.
std::vector<uint32_t> decodeUtf8(std::string_view utf8);

}  // namespace engine
