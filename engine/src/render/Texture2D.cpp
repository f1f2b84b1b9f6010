// Texture bookkeeping on the CPU side; the GL renderer does the uploads.
#include "engine/render/Texture2D.h"

#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/services/Image.h"

namespace engine {
namespace {

std::unordered_set<Texture2D*>& liveTextures() {
    static std::unordered_set<Texture2D*> textures;
    return textures;
}

std::function<void(uint32_t)>& nameDeleter() {
    static std::function<void(uint32_t)> deleter;
    return deleter;
}

bool sizeValid(int width, int height) {
    return width > 0 && height > 0;
}

}  // namespace

void premultiplyAlpha(uint8_t* rgba, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i, rgba += 4) {
        const unsigned a = rgba[3];
        if (a == 255)
            continue;
        // c * a / 255 rounded to nearest, without a division.
        for (int c = 0; c < 3; ++c) {
            const unsigned v = rgba[c] * a + 128;
            rgba[c] = uint8_t((v + (v >> 8)) >> 8);
        }
    }
}

Texture2D::Texture2D() {
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    if (name_ != 0 && nameDeleter())
        nameDeleter()(name_);
}

Texture2D* Texture2D::createWithImage(const Image* image) {
    if (!image)
        return nullptr;
    return createWith<Texture2D>([&](Texture2D* t) { return t->initWithImage(*image); });
}

Texture2D* Texture2D::createWithPremultipliedData(std::vector<uint8_t> pixels, int width,
                                                  int height) {
    return createWith<Texture2D>([&](Texture2D* t) {
        return t->initWithPremultipliedData(std::move(pixels), width, height);
    });
}

Texture2D* Texture2D::createEmpty(int width, int height, PixelFormat format) {
    return createWith<Texture2D>([&](Texture2D* t) { return t->initEmpty(width, height, format); });
}

bool Texture2D::initWithImage(const Image& image) {
    if (!sizeValid(image.getWidth(), image.getHeight())) {
        ENGINE_LOG_ERROR("Texture2D: the image is empty");
        return false;
    }
    std::vector<uint8_t> pixels(image.getData(), image.getData() + image.getDataLength());
    premultiplyAlpha(pixels.data(), pixels.size() / 4);
    return initWithPremultipliedData(std::move(pixels), image.getWidth(), image.getHeight());
}

bool Texture2D::initWithPremultipliedData(std::vector<uint8_t> pixels, int width, int height) {
    if (!sizeValid(width, height) || pixels.size() != size_t(width) * size_t(height) * 4) {
        ENGINE_LOG_ERROR("Texture2D: %dx%d does not match %zu bytes of pixels", width, height,
                         pixels.size());
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = PixelFormat::RGBA8888;
    pixels_ = std::move(pixels);
    return true;
}

bool Texture2D::initEmpty(int width, int height, PixelFormat format) {
    if (!sizeValid(width, height)) {
        ENGINE_LOG_ERROR("Texture2D: empty texture of %dx%d refused", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    return true;
}

void Texture2D::releasePixelData() {
    if (keepsPixelData_)
        return;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

void Texture2D::replacePixelData(std::vector<uint8_t> pixels) {
    if (pixels.size() != size_t(width_) * size_t(height_) * 4) {
        ENGINE_LOG_ERROR("Texture2D: new pixels do not match %dx%d", width_, height_);
        return;
    }
    pixels_ = std::move(pixels);
    name_ = 0;
}

void Texture2D::markAllTexturesLost() {
    for (Texture2D* texture : liveTextures())
        texture->name_ = 0;
}

void Texture2D::setNameDeleter(std::function<void(uint32_t)> deleter) {
    nameDeleter() = std::move(deleter);
}

size_t Texture2D::liveTextureCount() {
    return liveTextures().size();
}

}  // namespace engine
