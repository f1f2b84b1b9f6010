// Checks the browser build's picture decoders (the stb image decoder) against the limits the
// native ones keep: a progressive JPEG decodes up to the scan limit and is refused past it, as
// the native decoder refuses it. Run under node by CI.
#include <cstdio>
#include <string>

#include "engine/services/Image.h"
#include "tests/engine/services/ProgressiveJpeg.h"

namespace {

int passed = 0, failed = 0;

void check(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

bool decode(engine::Image& image, const std::string& bytes) {
    return image.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main() {
    using engine::Image;
    for (int acScans : {1, Image::kMaxJpegScans - 1}) {
        Image image;
        const std::string what = std::to_string(acScans + 1) + " scans";
        check(decode(image, testfiles::progressiveGreyJpeg(acScans)),
              what + " decode: " + image.getLastError());
        check(
            image.getWidth() == 64 && image.getPixel(63, 63) == engine::Color4B(128, 128, 128, 255),
            what + " give the grey picture");
    }
    for (int acScans : {Image::kMaxJpegScans, 1000}) {
        Image image;
        const std::string what = std::to_string(acScans + 1) + " scans";
        check(!decode(image, testfiles::progressiveGreyJpeg(acScans)), what + " are refused");
        check(image.getLastError() == "damaged JPEG: more than 100 scans",
              what + ": '" + image.getLastError() + "'");
        check(image.getDataLength() == 0, what + " leave no pixels");
    }

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
