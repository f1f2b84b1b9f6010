// Test picture encoders and the temporary folder fixture.
#include "tests/engine/services/ServiceFixtures.h"

#include <jpeglib.h>
#include <png.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/services/FileUtils.h"

namespace testfiles {

// Provides the picture files that the services tests load. TempRoot makes one temporary folder
// both the writable path and the asset root, so a file written there can be found by its relative
// name. Pixels go from patternPixels through encodePng or encodeJpeg, which work in memory, and
// writeFile puts the result on disk. setPngSize and setJpegSize change only the size a header
// states and leave the compressed data alone, so a small file can claim to be huge.
TempRoot::TempRoot() {
    auto* files = engine::FileUtils::getInstance();
    path_ = files->useTemporaryWritablePath();
    files->setAssetRoot(path_);
}

TempRoot::~TempRoot() {
    // With an error code, remove_all reports a failure instead of throwing; an exception leaving a
    // destructor would end the test program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<uint8_t> patternPixels(int width, int height, engine::Color4B color) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            // The sums wrap at a byte: a red of 250 becomes 4 at x = 10.
            p[0] = uint8_t(color.r + x);
            p[1] = uint8_t(color.g + y);
            p[2] = color.b;
            p[3] = color.a;
        }
    }
    return rgba;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    // The parent folder must exist already, otherwise the open fails and the result is false.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string encodePng(const std::vector<uint8_t>& rgba, int width, int height, unsigned pngFormat) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = pngFormat;
    png_alloc_size_t size = 0;
    // With no buffer, this call only works out the size needed; the second call fills the string.
    // A row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        return "";
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) {
        return "";
    }
    out.resize(size);
    return out;
}

std::string encodeJpeg(const std::vector<uint8_t>& rgba, int width, int height, int quality,
                       int jpegComponents) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows, so it is read only after
    // jpeg_finish_compress and freed here by hand.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = jpegComponents;
    // Has to be set before jpeg_set_defaults, which picks the file's colour space from it.
    info.in_color_space = jpegComponents == 1 ? JCS_GRAYSCALE : JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(
            &rgba[size_t(info.next_scanline) * size_t(width) * size_t(jpegComponents)]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string out(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return out;
}

namespace {

uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s[at + size_t(i)] = char((v >> (24 - 8 * i)) & 0xff);
}

}  // namespace

void setPngSize(std::string& png, uint32_t width, uint32_t height) {
    // 8-byte signature, then the IHDR chunk: length (4), "IHDR" (4), width, height, ...
    putBigEndian32(png, 16, width);
    putBigEndian32(png, 20, height);
    // A PNG checksum covers the chunk's type and data but not its length: 4 + 13 = 17 bytes from
    // offset 12, which ends at 29, where the checksum is stored. The new size must already be in
    // place.
    const auto* chunk = reinterpret_cast<const uint8_t*>(png.data()) + 12;
    putBigEndian32(png, 29, crc32(chunk, 17));
}

void setJpegSize(std::string& jpeg, uint16_t width, uint16_t height) {
    // Starts after the two-byte start marker; the bound keeps i + 8 inside the string. Without a
    // match the string stays unchanged.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (uint8_t(jpeg[i]) == 0xff &&
            (uint8_t(jpeg[i + 1]) == 0xc0 || uint8_t(jpeg[i + 1]) == 0xc2)) {
            // marker, length (2), precision (1), height (2), width (2)
            jpeg[i + 5] = char(height >> 8);
            jpeg[i + 6] = char(height & 0xff);
            jpeg[i + 7] = char(width >> 8);
            jpeg[i + 8] = char(width & 0xff);
            return;
        }
    }
}

}  // namespace testfiles
