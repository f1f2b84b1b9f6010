// PNG through libpng's simplified API, JPEG through libjpeg-turbo straight into RGBA. Both check
// the picture's size from its header before any pixel memory is taken.
#include "engine/services/Image.h"

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>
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

bool sizeAllowed(long width, long height) {
    return width > 0 && height > 0 && width <= Image::kMaxDimension &&
           height <= Image::kMaxDimension;
}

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

// Each scan of a progressive JPEG passes over the whole picture, and a scan can take a few bytes:
// a small file with thousands of scans would keep the loader busy for seconds. Encoders write
// about ten.
constexpr int kMaxJpegScans = 100;

void jpegProgress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (!info->is_decompressor || decompress->input_scan_number <= kMaxJpegScans)
        return;
    auto* error = reinterpret_cast<JpegError*>(info->err);
    std::snprintf(error->message, sizeof error->message, "more than %d scans", kMaxJpegScans);
    longjmp(error->jump, 1);
}

}  // namespace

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
    if (looksLikePng(data, size))
        return decodePng(data, size);
    if (looksLikeJpeg(data, size))
        return decodeJpeg(data, size);
    return fail("not a PNG or JPEG picture");
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
    if (!rgba || !sizeAllowed(width, height))
        return fail("raw pixels of a refused size");
    return initWithRawData(std::vector<uint8_t>(rgba, rgba + size_t(width) * height * 4), width,
                           height);
}

bool Image::initWithRawData(std::vector<uint8_t> rgba, int width, int height) {
    error_.clear();
    if (!sizeAllowed(width, height))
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

bool Image::decodePng(const uint8_t* data, size_t size) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        std::string message = std::string("damaged PNG: ") + png.message;
        png_image_free(&png);
        return fail(message);
    }
    if (!sizeAllowed(png.width, png.height)) {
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
    if (!sizeAllowed(long(info.image_width), long(info.image_height))) {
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
