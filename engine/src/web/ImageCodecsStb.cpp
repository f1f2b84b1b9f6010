// The browser build's decoders of Image: PNG and JPEG through the stb image decoder (Debian's
// libstb-dev headers, compiled here), PNG writing through its writer. The picture's size is read
// from its header and checked before any pixel memory is taken.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 4096
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/services/Image.h"

static_assert(STBI_MAX_DIMENSIONS == engine::Image::kMaxDimension);

namespace engine {
namespace {

// Decodes a PNG or JPEG into straight RGBA; `format` names it in messages.
bool decodeWithStb(const uint8_t* data, size_t size, const char* format, int& width, int& height,
                   bool& alpha, std::vector<uint8_t>& pixels, std::string& error) {
    if (size > size_t(INT32_MAX)) {
        error = std::string(format) + " file too large";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, int(size), &w, &h, &channels)) {
        error = std::string("damaged ") + format + ": " + stbi_failure_reason();
        return false;
    }
    if (!Image::isSizeAllowed(w, h)) {
        error = std::string(format) + " of " + std::to_string(w) + "x" + std::to_string(h) +
                " is larger than allowed";
        return false;
    }
    stbi_uc* decoded = stbi_load_from_memory(data, int(size), &w, &h, &channels, 4);
    if (!decoded) {
        error = std::string("damaged ") + format + ": " + stbi_failure_reason();
        return false;
    }
    pixels.assign(decoded, decoded + size_t(w) * size_t(h) * 4);
    stbi_image_free(decoded);
    width = w;
    height = h;
    alpha = channels == 2 || channels == 4;
    return true;
}

// Each scan of a progressive JPEG passes over the whole picture, and the decoder sets no bound of
// its own: the markers are walked first and a file with more scans than Image allows is refused
// before any pixel memory is taken. True when the stream holds more than `limit` scans.
bool hasMoreScansThan(const uint8_t* data, size_t size, int limit) {
    int scans = 0;
    size_t at = 2;  // past the start-of-image marker
    while (at + 1 < size) {
        if (data[at] != 0xFF) {
            ++at;  // not a marker: the decoder judges such damage itself
            continue;
        }
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte before a marker
            continue;
        }
        if (marker == 0xD9)
            break;  // end of image
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;  // markers without a length
            continue;
        }
        if (at + 3 >= size)
            break;
        at += 2 + ((size_t(data[at + 2]) << 8) | data[at + 3]);
        if (marker != 0xDA)
            continue;
        if (++scans > limit)
            return true;
        // The scan's coded data runs to the next marker that is neither a stuffed zero byte nor
        // a restart marker.
        while (at + 1 < size && !(data[at] == 0xFF && data[at + 1] != 0x00 &&
                                  (data[at + 1] < 0xD0 || data[at + 1] > 0xD7)))
            ++at;
    }
    return false;
}

}  // namespace

bool Image::decodePng(const uint8_t* data, size_t size) {
    std::string error;
    if (!decodeWithStb(data, size, "PNG", width_, height_, hasAlpha_, pixels_, error))
        return fail(error);
    format_ = Format::Png;
    return true;
}

bool Image::decodeJpeg(const uint8_t* data, size_t size) {
    std::string error;
    bool alpha = false;
    if (hasMoreScansThan(data, size, kMaxJpegScans))
        return fail("damaged JPEG: more than " + std::to_string(kMaxJpegScans) + " scans");
    if (!decodeWithStb(data, size, "JPEG", width_, height_, alpha, pixels_, error))
        return fail(error);
    format_ = Format::Jpeg;
    hasAlpha_ = false;
    return true;
}

bool Image::saveToPng(const std::string& path) const {
    if (pixels_.empty()) {
        ENGINE_LOG_ERROR("Image: nothing to save to '%s'", path.c_str());
        return false;
    }
    int length = 0;
    unsigned char* png =
        stbi_write_png_to_mem(pixels_.data(), width_ * 4, width_, height_, 4, &length);
    std::FILE* file = png ? std::fopen(path.c_str(), "wb") : nullptr;
    const bool ok = file && std::fwrite(png, 1, size_t(length), file) == size_t(length);
    const bool closed = file && std::fclose(file) == 0;
    STBIW_FREE(png);
    if (!ok || !closed) {
        ENGINE_LOG_ERROR("Image: writing '%s' failed", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
