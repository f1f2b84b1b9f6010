// libpng (simplified API) and libjpeg-turbo encoders over Cairo image data.
#include "tools/contentgen/common/ImageWriter.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
// clang-format off
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include "tools/contentgen/common/Context.h"

namespace contentgen {

namespace {

// Encodes Cairo image surfaces as PNG or JPEG in memory and writes the bytes to disk. The encoders
// accept only the two 32-bit formats checked here and return an empty vector on failure, which
// writeBytes() turns into false. savePng() and saveJpeg() obtain the path from the context and
// report the outcome back to it, whether or not the write worked.
bool isArgb(cairo_surface_t* surface) {
    return surface && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
           (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32 ||
            cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24);
}

bool writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    // Checked before the file is opened, so a failed encoding does not truncate an existing file.
    if (bytes.empty()) {
        return false;
    }
    // The error code is not examined: if the folder is missing, the stream fails to open and the
    // result is false.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

std::vector<uint8_t> encodePng(cairo_surface_t* surface) {
    if (!isArgb(surface)) {
        return {};
    }
    // Completes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The top byte of an RGB24 pixel is undefined, so alpha is forced to 255 for that format.
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Pixels are read as whole 32-bit words, so the shifts below work in either byte order.
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* out = rgba.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            uint32_t a = opaque ? 255u : (p >> 24) & 0xFFu;
            uint32_t r = (p >> 16) & 0xFFu, g = (p >> 8) & 0xFFu, b = p & 0xFFu;
            // Opaque pixels need no change, and zero alpha must not reach the division.
            if (a != 0 && a != 255) {
                // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) /
                // 128 = 128.
                r = (r * 255u + a / 2u) / a;
                g = (g * 255u + a / 2u) / a;
                b = (b * 255u + a / 2u) / a;
                // A channel larger than its alpha would overflow a byte: 130 at alpha 128 gives
                // 259, cut to 255.
                r = r > 255u ? 255u : r;
                g = g > 255u ? 255u : g;
                b = b > 255u ? 255u : b;
            } else if (a == 0) {
                r = g = b = 0;
            }
            out[x * 4 + 0] = static_cast<uint8_t>(r);
            out[x * 4 + 1] = static_cast<uint8_t>(g);
            out[x * 4 + 2] = static_cast<uint8_t>(b);
            out[x * 4 + 3] = static_cast<uint8_t>(a);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call only computes the size; the second call does the writing.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        return {};
    }
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    // size now holds the number of bytes actually written.
    bytes.resize(size);
    return bytes;
}

// The fourth byte is ignored and the colours stay premultiplied, so translucent parts come out as
// if laid over black.
std::vector<uint8_t> encodeJpeg(cairo_surface_t* surface, int quality) {
    if (!isArgb(surface)) {
        return {};
    }
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);

    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // Starting from a null buffer, libjpeg allocates the memory itself and enlarges it as needed.
    jpeg_mem_dest(&cinfo, &buffer, &length);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 4;
    // Cairo's ARGB32 in little-endian memory order is B, G, R, A.
    cinfo.in_color_space = JCS_EXT_BGRX;
    // Needs in_color_space to be set already, and must come before the quality, which it would
    // reset.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are found by stride, which may exceed w * 4; jpeg_write_scanlines advances
        // next_scanline.
        JSAMPROW row = data + static_cast<size_t>(cinfo.next_scanline) * stride;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // buffer and length are final only after this call, so the copy follows it.
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> bytes(buffer, buffer + length);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not free the output buffer; it belongs to the caller.
    std::free(buffer);
    return bytes;
}

bool writePngFile(cairo_surface_t* surface, const std::filesystem::path& file) {
    return writeBytes(file, encodePng(surface));
}

bool writeJpegFile(cairo_surface_t* surface, const std::filesystem::path& file, int quality) {
    return writeBytes(file, encodeJpeg(surface, quality));
}

// The context is given the relative name, while the file goes to the path that prepare() returns.
bool savePng(Context& ctx, const std::string& relative, cairo_surface_t* surface) {
    bool ok = writePngFile(surface, ctx.prepare(relative));
    ctx.recordWrite(relative, ok);
    return ok;
}

bool saveJpeg(Context& ctx, const std::string& relative, cairo_surface_t* surface, int quality) {
    bool ok = writeJpegFile(surface, ctx.prepare(relative), quality);
    ctx.recordWrite(relative, ok);
    return ok;
}

}  // namespace contentgen
