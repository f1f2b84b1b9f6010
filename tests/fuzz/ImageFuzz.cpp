// Feeds arbitrary bytes to the PNG and JPEG decoders. A picture is either refused with a reason
// and no pixels, or decoded within the size limit with exactly four bytes per pixel.
#include <zlib.h>

#include <cstdint>
#include <cstring>

#include "engine/services/Image.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    auto* image = new engine::Image();
    if (image->initWithImageData(data, size)) {
        const int w = image->getWidth();
        const int h = image->getHeight();
        FUZZ_CHECK(w > 0 && h > 0 && w <= engine::Image::kMaxDimension &&
                   h <= engine::Image::kMaxDimension);
        FUZZ_CHECK(image->getDataLength() == size_t(w) * size_t(h) * 4);
        FUZZ_CHECK(image->getFormat() == engine::Image::Format::Png ||
                   image->getFormat() == engine::Image::Format::Jpeg);
        // Touch the corners so that a short buffer shows up under the address sanitizer.
        image->getPixel(0, 0);
        image->getPixel(w - 1, h - 1);
    } else {
        FUZZ_CHECK(!image->getLastError().empty());
        FUZZ_CHECK(image->getDataLength() == 0 && image->getWidth() == 0);
    }
    image->release();
    return 0;
}

#ifdef IRONMEADOW_LIBFUZZER
// The decoders are not instrumented, so libFuzzer cannot learn that a PNG chunk with a wrong CRC
// is thrown away at once. Mending every chunk's CRC after each mutation lets the mutated header
// and palette values reach the decoder.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 8 || std::memcmp(data, signature, 8) != 0)
        return size;
    size_t at = 8;
    while (at + 12 <= size) {
        const size_t length = size_t(data[at]) << 24 | size_t(data[at + 1]) << 16 |
                              size_t(data[at + 2]) << 8 | size_t(data[at + 3]);
        if (length > size - at - 12)
            break;
        const uLong crc = crc32(0, data + at + 4, uInt(length + 4));
        uint8_t* out = data + at + 8 + length;
        out[0] = uint8_t(crc >> 24);
        out[1] = uint8_t(crc >> 16);
        out[2] = uint8_t(crc >> 8);
        out[3] = uint8_t(crc);
        at += length + 12;
    }
    return size;
}
#endif
