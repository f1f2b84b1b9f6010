// What every build shares of a decoded picture: recognising the file, the size rule, raw pixels.
// The decoders themselves are the build's (ImageCodecs.cpp natively); each checks the picture's
// size from its header before any pixel memory is taken.
#include "engine/services/Image.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {
namespace {

bool looksLikePng(const uint8_t* data, size_t size) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return size >= 8 && std::memcmp(data, signature, 8) == 0;
}

bool looksLikeJpeg(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff;
}

// Whether every chunk of a PNG up to IEND lies within the data. The decoders take a chunk's
// stated length on trust and may take that much memory before they find the data short
// (libpng holds an oversized chunk a mere warning), so a few bytes claiming a text chunk of a
// gigabyte would cost a gigabyte.
bool pngChunksFitIn(const uint8_t* data, size_t size) {
    size_t at = 8;
    // Eight bytes are a chunk's length and type, all a decoder needs to go and allocate it.
    while (size - at >= 8) {
        const uint8_t* p = data + at;
        const uint32_t length =
            uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
        if (std::memcmp(p + 4, "IEND", 4) == 0)
            return true;
        if (size_t(length) + 12 > size - at)
            return false;
        at += size_t(length) + 12;
    }
    return true;  // cut off between chunks: the decoder says what is missing
}

}  // namespace

bool Image::isSizeAllowed(long width, long height) {
    return width > 0 && height > 0 && width <= kMaxDimension && height <= kMaxDimension;
}

Image* Image::create() {
    return createWith<Image>([](Image*) { return true; });
}

bool Image::fail(const std::string& message) {
    error_ = source_.empty() ? message : "'" + source_ + "': " + message;
    ENGINE_LOG_ERROR("Image: %s", error_.c_str());
    width_ = height_ = 0;
    format_ = Format::Unknown;
    hasAlpha_ = false;
    pixels_.clear();
    pixels_.shrink_to_fit();
    return false;
}

bool Image::initWithImageFile(const std::string& path) {
    source_ = path;
    auto contents = FileUtils::getInstance()->getContents(path, true);
    if (!contents)
        return fail("cannot be read");
    const bool ok =
        initWithImageData(reinterpret_cast<const uint8_t*>(contents->data()), contents->size());
    return ok;
}

bool Image::initWithImageData(const uint8_t* data, size_t size) {
    error_.clear();
    if (!data || size == 0)
        return fail("no image data");
    if (looksLikePng(data, size)) {
        if (!pngChunksFitIn(data, size))
            return fail("damaged PNG: a chunk runs past the end of the data");
        return decodePng(data, size);
    }
    if (looksLikeJpeg(data, size))
        return decodeJpeg(data, size);
    return fail("not a PNG or JPEG picture");
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
    if (!rgba || !isSizeAllowed(width, height))
        return fail("raw pixels of a refused size");
    return initWithRawData(std::vector<uint8_t>(rgba, rgba + size_t(width) * height * 4), width,
                           height);
}

bool Image::initWithRawData(std::vector<uint8_t> rgba, int width, int height) {
    error_.clear();
    if (!isSizeAllowed(width, height))
        return fail("raw pixels of a refused size");
    if (rgba.size() != size_t(width) * size_t(height) * 4)
        return fail("raw pixel count mismatch");
    pixels_ = std::move(rgba);
    width_ = width;
    height_ = height;
    format_ = Format::Raw;
    hasAlpha_ = true;
    return true;
}

std::vector<uint8_t> Image::takeData() {
    std::vector<uint8_t> out = std::move(pixels_);
    pixels_.clear();
    width_ = height_ = 0;
    return out;
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color4B(0, 0, 0, 0);
    const uint8_t* p = pixels_.data() + (size_t(y) * size_t(width_) + size_t(x)) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace engine
