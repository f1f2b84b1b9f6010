// A flat grey 64 x 64 progressive JPEG with as many scans as asked, for the decoders' scan limit:
// the native test suite and the browser build's decoder check both build it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace testfiles {

// One DC scan, then `acScans` scans of the AC bands, each a single end-of-band run over all 64
// blocks (one byte). Repeating the AC scan is what a hostile file does to make the decoder pass
// over the picture again and again.
inline std::string progressiveGreyJpeg(int acScans) {
    auto segment = [](uint8_t marker, const std::string& payload) {
        const size_t length = payload.size() + 2;
        return std::string{char(0xff), char(marker), char(length >> 8), char(length & 0xff)} +
               payload;
    };
    auto bytes = [](std::initializer_list<int> values) {
        std::string out;
        for (int v : values)
            out += char(v);
        return out;
    };
    std::string jpeg = bytes({0xff, 0xd8});
    jpeg += segment(0xdb, std::string(1, '\0') + std::string(64, '\1'));
    jpeg += segment(0xc2, bytes({8, 0, 64, 0, 64, 1, 1, 0x11, 0}));
    // One-bit codes: DC difference 0, and an end-of-band run of 2^6 + 6 extra bits.
    jpeg += segment(0xc4, bytes({0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00}));
    jpeg += segment(0xc4, bytes({0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x60}));
    jpeg += segment(0xda, bytes({1, 1, 0x00, 0, 0, 0x00})) + std::string(8, '\0');
    for (int i = 0; i < acScans; ++i)
        jpeg += segment(0xda, bytes({1, 1, 0x00, 1, 63, 0x00})) + bytes({0x01});
    return jpeg + bytes({0xff, 0xd9});
}

}  // namespace testfiles
