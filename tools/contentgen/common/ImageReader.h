// Reads back what the generator wrote, so checks run on the files the game will load rather
// than on the painter's intentions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace contentgen {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // straight-alpha RGBA, rows top to bottom
    bool valid() const { return width > 0 && height > 0; }
    uint8_t alpha(int x, int y) const {
        return pixels[(static_cast<size_t>(y) * width + x) * 4 + 3];
    }
};

// Invalid image when the file is missing or not a PNG.
RgbaImage readPng(const std::filesystem::path& file);
// Width and height of a JPEG file; false when it cannot be read.
bool readJpegSize(const std::filesystem::path& file, int* width, int* height);
// A JPEG file decoded to RGBA (alpha 255); invalid image when it cannot be read.
RgbaImage readJpeg(const std::filesystem::path& file);

}  // namespace contentgen
