// PNG through libpng's simplified API, JPEG through libjpeg-turbo straight into RGBA, and PNG
// writing: the native builds' decoders of Image.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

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

}  // namespace

bool Image::decodePng(const uint8_t* data, size_t size) {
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
