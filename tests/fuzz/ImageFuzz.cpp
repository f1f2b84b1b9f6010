// Feeds arbitrary bytes to the PNG and JPEG decoders. A picture is either refused with a reason
// and no pixels, or decoded within the size limit with exactly four bytes per pixel.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/services/Image.h"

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
