// libpng simplified reading and libjpeg header reading.
#include "tools/contentgen/common/ImageReader.h"

#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <csetjmp>

namespace contentgen {

// Decodes PNG files through libpng's simplified API and JPEG files through libjpeg, reporting
// failure as an empty image or false. Both JPEG functions install onJpegError(), which jumps back
// to their own setjmp block, where the decoder and the file are released. Without it, libjpeg's
// standard handler would end the process.
RgbaImage readPng(const std::filesystem::path& file) {
    RgbaImage out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        return out;
    }
    // Set before PNG_IMAGE_SIZE, which derives the buffer size from the format; libpng converts
    // other colour types to it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return out;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels = std::move(pixels);
    return out;
}

namespace {
// mgr has to stay the first member: libjpeg holds a pointer to it, and onJpegError() casts that
// pointer back to the whole struct.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
// libjpeg requires that this handler does not return to it.
void onJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
}  // namespace

// Reads only the header, without decoding pixels. On failure *width and *height are left
// untouched.
bool readJpegSize(const std::filesystem::path& file, int* width, int* height) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        return false;
    }
    jpeg_decompress_struct cinfo{};
    JpegError err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    // Set up before the first libjpeg call that can fail. setjmp gives 0 at first and 1 after a
    // jump.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(f);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    *width = static_cast<int>(cinfo.image_width);
    *height = static_cast<int>(cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    return true;
}

RgbaImage readJpeg(const std::filesystem::path& file) {
    RgbaImage out;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        return out;
    }
    jpeg_decompress_struct cinfo{};
    JpegError err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    // Buffers live outside the jump: a decoding error unwinds nothing.
    std::vector<uint8_t> pixels, line;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(f);
        return RgbaImage{};
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    // Goes between reading the header, which sets a default, and starting decompression, which
    // fixes the output format.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
    pixels.resize(static_cast<size_t>(w) * h * 4);
    line.resize(static_cast<size_t>(w) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Taken before the read, which advances output_scanline.
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW rows[1] = {line.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        for (int x = 0; x < w; ++x) {
            // Widens three bytes to four: in row 0, pixel 2 comes from line bytes 6 to 8 and fills
            // pixels 8 to 11.
            uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = line[static_cast<size_t>(x) * 3];
            p[1] = line[static_cast<size_t>(x) * 3 + 1];
            p[2] = line[static_cast<size_t>(x) * 3 + 2];
            p[3] = 255;
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    out.width = w;
    out.height = h;
    out.pixels = std::move(pixels);
    return out;
}

}  // namespace contentgen
