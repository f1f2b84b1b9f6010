// PNG through libpng's simplified API (the common layout of our own pictures through libdeflate
// in one pass), JPEG through libjpeg-turbo straight into RGBA, and PNG writing: the native builds'
// decoders of Image.
#include <libdeflate.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// After the standard headers: jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include "engine/base/Log.h"
#include "engine/services/Image.h"

namespace engine {
namespace {

struct JpegError {
    jpeg_error_mgr manager;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, error->message);
    longjmp(error->jump, 1);
}

// Missing picture data is damage, not a warning: libjpeg would fill the missing rows with grey
// and call the picture decoded.
void jpegEmitMessage(j_common_ptr info, int level) {
    if (level >= 0)
        return;
    const int code = info->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)
        jpegErrorExit(info);
    info->err->num_warnings++;
}

// A small file with thousands of scans would keep the loader busy for seconds.
void jpegProgress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (!info->is_decompressor || decompress->input_scan_number <= Image::kMaxJpegScans)
        return;
    auto* error = reinterpret_cast<JpegError*>(info->err);
    std::snprintf(error->message, sizeof error->message, "more than %d scans",
                  Image::kMaxJpegScans);
    longjmp(error->jump, 1);
}

// ---- PNG: our own pictures' layout in one pass ----

uint32_t readBigEndian(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

bool isChunk(const uint8_t* type, const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

// Ancillary chunks that leave 8-bit RGBA output as stored; any other one (gamma, a colour
// profile, transparency, significant bits) asks for libpng's conversions.
bool isNeutralChunk(const uint8_t* type) {
    for (const char* name : {"sRGB", "pHYs", "tEXt", "zTXt", "iTXt", "tIME", "bKGD"})
        if (isChunk(type, name))
            return true;
    return false;
}

#if defined(__SSE2__)
// Paeth for four bytes a pixel: one pixel at a time in 16-bit lanes (each pixel's prediction
// needs the pixel before it).
void unpaethRgba(const uint8_t* __restrict src, const uint8_t* __restrict prev,
                 uint8_t* __restrict dst, size_t n) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero, c = zero;
    for (size_t i = 0; i + 4 <= n; i += 4) {
        int32_t up, filtered;
        std::memcpy(&up, prev + i, 4);
        std::memcpy(&filtered, src + i, 4);
        const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(up), zero);
        const __m128i p = _mm_sub_epi16(b, c);
        const __m128i q = _mm_sub_epi16(a, c);
        const __m128i r = _mm_add_epi16(p, q);
        const __m128i pa = _mm_max_epi16(p, _mm_sub_epi16(zero, p));
        const __m128i pb = _mm_max_epi16(q, _mm_sub_epi16(zero, q));
        const __m128i pc = _mm_max_epi16(r, _mm_sub_epi16(zero, r));
        // a when pa <= pb and pa <= pc, else b when pb <= pc, else c.
        const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
        const __m128i useC = _mm_cmpgt_epi16(pb, pc);
        const __m128i bOrC = _mm_or_si128(_mm_and_si128(useC, c), _mm_andnot_si128(useC, b));
        const __m128i guess = _mm_or_si128(_mm_and_si128(notA, bOrC), _mm_andnot_si128(notA, a));
        const __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(filtered), zero);
        const __m128i d = _mm_and_si128(_mm_add_epi16(s, guess), _mm_set1_epi16(0xff));
        const int32_t out = _mm_cvtsi128_si32(_mm_packus_epi16(d, d));
        std::memcpy(dst + i, &out, 4);
        a = d;
        c = b;
    }
}
#endif

// Undoes one row's filter: `prev` is the row above, unfiltered (zeros above the first row).
bool unfilterRow(uint8_t filter, const uint8_t* __restrict src, const uint8_t* __restrict prev,
                 uint8_t* __restrict dst, size_t n, size_t bpp) {
    switch (filter) {
        case 0:
            std::memcpy(dst, src, n);
            return true;
        case 1:
            for (size_t i = 0; i < bpp; ++i)
                dst[i] = src[i];
            for (size_t i = bpp; i < n; ++i)
                dst[i] = uint8_t(src[i] + dst[i - bpp]);
            return true;
        case 2:
            for (size_t i = 0; i < n; ++i)
                dst[i] = uint8_t(src[i] + prev[i]);
            return true;
        case 3:
            for (size_t i = 0; i < bpp; ++i)
                dst[i] = uint8_t(src[i] + (prev[i] >> 1));
            for (size_t i = bpp; i < n; ++i)
                dst[i] = uint8_t(src[i] + ((unsigned(dst[i - bpp]) + prev[i]) >> 1));
            return true;
        case 4:
#if defined(__SSE2__)
            if (bpp == 4) {
                unpaethRgba(src, prev, dst, n);
                return true;
            }
#endif
            for (size_t i = 0; i < bpp; ++i)
                dst[i] = uint8_t(src[i] + prev[i]);
            for (size_t i = bpp; i < n; ++i) {
                const int a = dst[i - bpp], b = prev[i], c = prev[i - bpp];
                const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                dst[i] = uint8_t(src[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
            }
            return true;
        default:
            return false;
    }
}

struct PlainPng {
    std::vector<uint8_t> rgba;
    uint32_t width = 0, height = 0;
    bool alpha = false;
};

// 8-bit RGBA or RGB, not interlaced, with no chunk that would change the colours (what the
// content generator writes): the whole compressed stream inflated at once by libdeflate, several
// times faster than zlib's streaming inflate on the mostly transparent foregrounds, then the rows
// unfiltered. False for any other layout and for anything damaged, both left to libpng, which
// decides and words the error.
bool decodePlainPng(const uint8_t* data, size_t size, PlainPng& out) {
    const uint8_t* p = data + 8;
    const uint8_t* const end = data + size;
    uint32_t width = 0, height = 0;
    size_t bpp = 0;
    std::vector<std::pair<const uint8_t*, size_t>> parts;
    bool idatDone = false, ended = false;
    for (bool first = true; !ended; first = false) {
        if (end - p < 12)
            return false;
        const uint32_t length = readBigEndian(p);
        const uint8_t* type = p + 4;
        if (length > uint32_t(INT32_MAX) || size_t(end - p) - 12 < length)
            return false;
        if (libdeflate_crc32(0, type, size_t(length) + 4) != readBigEndian(type + 4 + length))
            return false;
        const uint8_t* body = type + 4;
        if (first != isChunk(type, "IHDR"))
            return false;
        if (first) {
            if (length != 13)
                return false;
            width = readBigEndian(body);
            height = readBigEndian(body + 4);
            const uint8_t depth = body[8], colour = body[9];
            if (depth != 8 || (colour != 6 && colour != 2) || body[10] != 0 || body[11] != 0 ||
                body[12] != 0 || !Image::isSizeAllowed(width, height))
                return false;
            bpp = colour == 6 ? 4 : 3;
        } else if (isChunk(type, "IDAT")) {
            if (idatDone)
                return false;
            parts.emplace_back(body, length);
        } else if (isChunk(type, "IEND")) {
            ended = true;
        } else if (!isNeutralChunk(type)) {
            return false;
        } else if (!parts.empty()) {
            idatDone = true;
        }
        p = body + length + 4;
    }
    if (parts.empty())
        return false;
    std::vector<uint8_t> joined;
    const uint8_t* stream = parts[0].first;
    size_t streamSize = parts[0].second;
    if (parts.size() > 1) {
        for (const auto& [part, length] : parts)
            joined.insert(joined.end(), part, part + length);
        stream = joined.data();
        streamSize = joined.size();
    }
    const size_t stride = size_t(width) * bpp;
    // Deflate packs at most about 1032 bytes into one: a stream too short for the rows claimed is
    // damaged, and nothing is allocated for it here.
    if (streamSize * 1032 < (stride + 1) * size_t(height))
        return false;
    // Every byte is written by the inflater: no zeroing first.
    std::unique_ptr<uint8_t[]> filtered(new uint8_t[(stride + 1) * height]);
    const size_t filteredSize = (stride + 1) * size_t(height);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater)
        return false;
    size_t used = 0, produced = 0;
    const libdeflate_result result = libdeflate_zlib_decompress_ex(
        inflater, stream, streamSize, filtered.get(), filteredSize, &used, &produced);
    libdeflate_free_decompressor(inflater);
    if (result != LIBDEFLATE_SUCCESS || used != streamSize || produced != filteredSize)
        return false;
    joined = std::vector<uint8_t>();

    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    std::vector<uint8_t> above(stride, 0), line(bpp == 4 ? 0 : stride);
    const uint8_t* prev = above.data();
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = filtered.get() + size_t(y) * (stride + 1);
        uint8_t* target = rgba.data() + size_t(y) * width * 4;
        if (bpp == 4) {
            if (!unfilterRow(row[0], row + 1, prev, target, stride, 4))
                return false;
            prev = target;
            continue;
        }
        if (!unfilterRow(row[0], row + 1, prev, line.data(), stride, 3))
            return false;
        for (uint32_t x = 0; x < width; ++x) {
            std::memcpy(target + size_t(x) * 4, line.data() + size_t(x) * 3, 3);
            target[size_t(x) * 4 + 3] = 255;
        }
        above.swap(line);
        prev = above.data();
    }
    out.rgba = std::move(rgba);
    out.width = width;
    out.height = height;
    out.alpha = bpp == 4;
    return true;
}
}  // namespace

bool Image::decodePng(const uint8_t* data, size_t size) {
    PlainPng plain;
    if (decodePlainPng(data, size, plain)) {
        width_ = int(plain.width);
        height_ = int(plain.height);
        pixels_ = std::move(plain.rgba);
        format_ = Format::Png;
        hasAlpha_ = plain.alpha;
        return true;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        std::string message = std::string("damaged PNG: ") + png.message;
        png_image_free(&png);
        return fail(message);
    }
    if (!isSizeAllowed(png.width, png.height)) {
        const std::string message = "PNG of " + std::to_string(png.width) + "x" +
                                    std::to_string(png.height) + " is larger than allowed";
        png_image_free(&png);
        return fail(message);
    }
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        std::string message = std::string("damaged PNG: ") + png.message;
        png_image_free(&png);
        return fail(message);
    }
    width_ = int(png.width);
    height_ = int(png.height);
    png_image_free(&png);
    pixels_ = std::move(pixels);
    format_ = Format::Png;
    hasAlpha_ = alpha;
    return true;
}

// No C++ object with a destructor may live in this frame: a libjpeg error longjmps back here.
bool Image::decodeJpeg(const uint8_t* data, size_t size) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    error.manager.emit_message = jpegEmitMessage;
    error.message[0] = 0;
    jpeg_create_decompress(&info);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = jpegProgress;
    info.progress = &progress;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        char message[JMSG_LENGTH_MAX + 32];
        std::snprintf(message, sizeof message, "damaged JPEG: %s", error.message);
        return fail(message);
    }
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!isSizeAllowed(long(info.image_width), long(info.image_height))) {
        char message[96];
        std::snprintf(message, sizeof message, "JPEG of %ux%u is larger than allowed",
                      unsigned(info.image_width), unsigned(info.image_height));
        jpeg_destroy_decompress(&info);
        return fail(message);
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    width_ = int(info.output_width);
    height_ = int(info.output_height);
    pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
    const size_t stride = size_t(width_) * 4;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels_.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    format_ = Format::Jpeg;
    hasAlpha_ = false;
    return true;
}

bool Image::saveToPng(const std::string& path) const {
    if (pixels_.empty()) {
        ENGINE_LOG_ERROR("Image: nothing to save to '%s'", path.c_str());
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(width_);
    png.height = png_uint_32(height_);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, pixels_.data(), 0, nullptr)) {
        ENGINE_LOG_ERROR("Image: writing '%s' failed: %s", path.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    png_image_free(&png);
    return true;
}

}  // namespace engine
