// A decoded picture in straight (not premultiplied) RGBA8888, rows from the top. Decodes PNG and
// JPEG from files or memory, refuses pictures too large to be ours before allocating them, and
// writes PNG (screenshots, tests). Safe to use on the texture loader's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Image : public Ref {
public:
    enum class Format { Unknown, Png, Jpeg, Raw };

    // Wider or higher pictures are refused.
    static constexpr int kMaxDimension = 4096;
    static bool isSizeAllowed(long width, long height);
    // A progressive JPEG with more scans is refused: each scan passes over the whole picture,
    // and a scan can take a few bytes. Encoders write about ten.
    static constexpr int kMaxJpegScans = 100;

    // An empty image to fill with one of the init functions. Worker threads use the constructor
    // directly: autorelease belongs to the main thread.
    static Image* create();
    Image() = default;

    // Reads through FileUtils (asset-relative or allowed absolute path).
    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const uint8_t* data, size_t size);
    // Straight RGBA8888, width * height * 4 bytes, rows from the top.
    bool initWithRawData(const uint8_t* rgba, int width, int height);
    bool initWithRawData(std::vector<uint8_t> rgba, int width, int height);

    bool saveToPng(const std::string& path) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Format getFormat() const { return format_; }
    // Whether the source carried an alpha channel (PNG with alpha or transparency).
    bool hasAlpha() const { return hasAlpha_; }
    const uint8_t* getData() const { return pixels_.data(); }
    uint8_t* getData() { return pixels_.data(); }
    size_t getDataLength() const { return pixels_.size(); }
    std::vector<uint8_t> takeData();
    // (0, 0) is the top-left pixel; outside the picture gives transparent black.
    Color4B getPixel(int x, int y) const;
    // Why the last init failed.
    const std::string& getLastError() const { return error_; }

private:
    bool fail(const std::string& message);
    bool decodePng(const uint8_t* data, size_t size);
    bool decodeJpeg(const uint8_t* data, size_t size);

    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::Unknown;
    bool hasAlpha_ = false;
    std::vector<uint8_t> pixels_;
    std::string error_;
    std::string source_;  // for messages
};

}  // namespace engine
