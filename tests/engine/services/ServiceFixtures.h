// Shared helpers of the services tests: a fresh temporary folder as asset root and writable
// folder, and real PNG/JPEG files made on the spot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace testfiles {

// Makes a fresh folder, points FileUtils' asset root and writable path at it, and removes it
// (restoring nothing else) when destroyed.
class TempRoot {
public:
    TempRoot();
    ~TempRoot();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// A w x h straight-RGBA picture filled with `color`, with a marker pixel pattern so that
// orientation mistakes show: pixel (x, y) gets red += x, green += y (wrapping).
std::vector<uint8_t> patternPixels(int width, int height, engine::Color4B color);

bool writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
// PNG and JPEG encoders independent of the engine's own writer.
// `pngFormat` is a libpng simplified-API format (PNG_FORMAT_RGBA, _GRAY, _GA, _RGB, ...) that
// `rgba` is laid out in; `jpegComponents` is 4 (RGBA in) or 1 (grey in, grey file).
std::string encodePng(const std::vector<uint8_t>& rgba, int width, int height,
                      unsigned pngFormat = 3 /* PNG_FORMAT_RGBA */);
std::string encodeJpeg(const std::vector<uint8_t>& rgba, int width, int height, int quality = 95,
                       int jpegComponents = 4);
// Rewrites a PNG's IHDR size (and its CRC) or a baseline JPEG's SOF0 size in place.
void setPngSize(std::string& png, uint32_t width, uint32_t height);
void setJpegSize(std::string& jpeg, uint16_t width, uint16_t height);

}  // namespace testfiles
