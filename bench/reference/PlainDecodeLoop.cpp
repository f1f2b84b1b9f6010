// The plain single-thread decode loop.
#include "bench/reference/PlainDecodeLoop.h"

#include <jpeglib.h>
#include <png.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace bench {

namespace {

// Reads picture files one at a time into memory and decodes each to RGBA, counting the successes.
// The first bytes choose between the PNG and JPEG decoders. Both write into one pixel buffer owned
// by the loop, so each picture replaces the one before it.
bool decodePng(const std::vector<unsigned char>& bytes, std::vector<unsigned char>& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return false;
    // Set after the header is read and before the size is computed, as the size depends on it:
    // 600x1024 needs 2457600 bytes.
    image.format = PNG_FORMAT_RGBA;
    out.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, matching the buffer's size.
    const bool ok = png_image_finish_read(&image, nullptr, out.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

bool decodeJpeg(std::vector<unsigned char>& bytes, std::vector<unsigned char>& out) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads from `bytes` in place, so the vector must stay unchanged until decoding ends.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Reading the header sets a default here, so the choice comes after it and before
    // decompression starts.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const size_t stride = size_t(info.output_width) * 4;
    out.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &out[stride * info.output_scanline];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

int decodeAll(const std::vector<std::string>& paths) {
    int decoded = 0;
    // Kept outside the loop so that its memory is reused from picture to picture.
    std::vector<unsigned char> pixels;
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        // A file that does not open gives no bytes and is skipped here; the check also covers the
        // two reads below.
        if (bytes.size() < 4)
            continue;
        const bool png = bytes[0] == 0x89 && bytes[1] == 'P';
        if (png ? decodePng(bytes, pixels) : decodeJpeg(bytes, pixels))
            ++decoded;
    }
    return decoded;
}

}  // namespace bench
