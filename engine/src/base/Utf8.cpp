/*
 * Decodes UTF-8 into code points without ever failing: malformed input shows up as replacement
 * characters among the decoded ones.
 */
#include "engine/base/Utf8.h"

namespace engine {

std::vector<uint32_t> decodeUtf8(std::string_view utf8) {
    std::vector<uint32_t> out;
    // Each pass of the loop takes at least one byte and adds one entry, so the byte count is
    // enough room.
    out.reserve(utf8.size());
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // Length of the sequence and the range its second byte must fall in; the later bytes
        // are always 80..BF.
        size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        uint32_t cp = 0;
        // C0 and C1 could only begin overlong forms, so they end up in the last branch together
        // with stray continuation bytes.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
            if (lead == 0xE0)
                low = 0xA0;  // no overlong forms
            if (lead == 0xED)
                high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F;  // nothing above U+10FFFF
        } else {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        size_t taken = 1;
        bool complete = true;
        while (taken < length) {
            if (i + taken >= n) {
                complete = false;
                break;
            }
            const auto b = static_cast<unsigned char>(utf8[i + taken]);
            const unsigned char lo = taken == 1 ? low : 0x80;
            const unsigned char hi = taken == 1 ? high : 0xBF;
            if (b < lo || b > hi) {
                complete = false;
                break;
            }
            // Each later byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            cp = (cp << 6) | (b & 0x3F);
            ++taken;
        }
        out.push_back(complete ? cp : kReplacementCharacter);
        // The byte that broke a sequence is not consumed: E2 82 41 gives one replacement character
        // and then 0x41.
        i += taken;
    }
    return out;
}

}  // namespace engine
