// Texture bookkeeping on the CPU side; the GL renderer does the uploads.
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/base/Log.h"
#include "engine/services/Image.h"

namespace engine {
namespace {

// Keeps the CPU side of textures: size, format, premultiplied pixels, the GL name and a grid of
// empty cells. Image data is premultiplied, checked against the size and then scanned by
// findCoverage. Every texture registers itself in a shared set, which the context-loss reset and
// the memory totals walk. Names are freed through a deleter installed from outside, so no GL call
// is made here.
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

// Works in place on four bytes per pixel with alpha last. It must run once only per buffer, since
// a second pass would darken translucent pixels again.
void premultiplyAlpha(uint8_t* rgba, size_t pixelCount) {
#if defined(__SSE2__)
    // Four pixels at a time in 16-bit lanes, alpha times 255 so that it comes out unchanged;
    // runs of fully opaque pixels (most pictures) are only looked at.
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alphaOnes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi32(int32_t(0xff000000u));
    auto times = [&](__m128i pixels) {
        // Copies each pixel's alpha into all four of its lanes; the next step swaps the alpha
        // lane's own factor for 255.
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xff), 0xff);
        a = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), alphaOnes);
        // The largest value, 255 * 255 + 128 = 65153, still fits an unsigned 16-bit lane, and so
        // does the sum below; the shifts are therefore the logical ones.
        const __m128i v = _mm_add_epi16(_mm_mullo_epi16(pixels, a), half);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    for (; pixelCount >= 4; pixelCount -= 4, rgba += 16) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba));
        // The mask is 0xffff only if all four alphas are 255; one translucent pixel sends the
        // whole group through the multiplication.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(pixels, opaque), opaque)) == 0xffff)
            continue;
        const __m128i low = times(_mm_unpacklo_epi8(pixels, zero));
        const __m128i high = times(_mm_unpackhi_epi8(pixels, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(rgba), _mm_packus_epi16(low, high));
    }
#endif
    // Handles the up to three pixels left by the vector loop, or all of them without SSE2.
    for (size_t i = 0; i < pixelCount; ++i, rgba += 4) {
        const unsigned a = rgba[3];
        if (a == 255)
            continue;
        // c * a / 255 rounded to nearest, without a division.
        for (int c = 0; c < 3; ++c) {
            // For c = 200 and a = 128, v is 25728, v >> 8 is 100, and 25828 >> 8 gives 100; the
            // exact value is 100.39.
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
    // A name of 0 means nothing was uploaded or the context was lost, so there is nothing to free.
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
    // A copy is taken because the caller's image is const and keeps its straight alpha.
    std::vector<uint8_t> pixels(image.getData(), image.getData() + image.getDataLength());
    premultiplyAlpha(pixels.data(), pixels.size() / 4);
    return initWithPremultipliedData(std::move(pixels), image.getWidth(), image.getHeight());
}

bool Texture2D::initWithPremultipliedData(std::vector<uint8_t> pixels, int width, int height) {
    // The sizes are widened before multiplying, so large dimensions do not overflow int. A 2x3
    // texture needs exactly 24 bytes.
    if (!sizeValid(width, height) || pixels.size() != size_t(width) * size_t(height) * 4) {
        ENGINE_LOG_ERROR("Texture2D: %dx%d does not match %zu bytes of pixels", width, height,
                         pixels.size());
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = PixelFormat::RGBA8888;
    pixels_ = std::move(pixels);
    findCoverage();
    return true;
}

// Sets opaque_ and, for pictures with transparency that are at least 256 texels on both sides, a
// grid marking cells with nothing to draw. Zero columns and rows mean that there is no grid.
void Texture2D::findCoverage() {
    const uint8_t* px = pixels_.data();
    const size_t w = size_t(width_), h = size_t(height_);
    opaque_ = true;
    for (size_t i = 0, n = w * h; i < n && opaque_; ++i)
        opaque_ = px[i * 4 + 3] == 255;
    coverageColumns_ = coverageRows_ = 0;
    emptyCells_.clear();
    constexpr size_t kLarge = 256;
    if (opaque_ || w < kLarge || h < kLarge)
        return;
    const size_t cell = kCoverageCell;
    // Rounded up so that a partial last cell counts: with a cell of 32, a width of 300 gives 10
    // columns, the last 12 texels wide.
    const size_t cols = (w + cell - 1) / cell, rows = (h + cell - 1) / cell;
    // A row of the image marks the cells it touches, one texel past each cell's edges; a cell no
    // row marked is empty.
    std::vector<uint8_t> used(cols * rows, 0);
    std::vector<uint8_t> rowColumns(cols);
    for (size_t y = 0; y < h; ++y) {
        const uint8_t* line = px + y * w * 4;
        std::fill(rowColumns.begin(), rowColumns.end(), 0);
        for (size_t x = 0; x < w; ++x) {
            uint32_t word;
            std::memcpy(&word, line + x * 4, 4);
            // All four bytes must be zero. A texel with colour but zero alpha still counts as
            // used, since premultiplied blending would add its colour.
            if (word == 0)
                continue;
            rowColumns[x / cell] = 1;
            // With a cell of 32, x = 32 marks columns 1 and 0, and x = 63 marks columns 1 and 2. A
            // cell thus counts as empty only if the texels bordering it are empty too.
            if (x % cell == 0 && x > 0)
                rowColumns[x / cell - 1] = 1;
            if (x % cell == cell - 1 && x / cell + 1 < cols)
                rowColumns[x / cell + 1] = 1;
        }
        const size_t r = y / cell;
        for (size_t c = 0; c < cols; ++c) {
            if (!rowColumns[c])
                continue;
            used[r * cols + c] = 1;
            // rowColumns already includes the sideways spread, so spreading it up and down covers
            // the diagonal neighbours as well.
            if (y % cell == 0 && r > 0)
                used[(r - 1) * cols + c] = 1;
            if (y % cell == cell - 1 && r + 1 < rows)
                used[(r + 1) * cols + c] = 1;
        }
    }
    bool anyEmpty = false;
    emptyCells_.resize(cols * rows);
    for (size_t i = 0; i < used.size(); ++i) {
        emptyCells_[i] = used[i] ? 0 : 1;
        anyEmpty = anyEmpty || !used[i];
    }
    // A grid without empty cells tells nothing, so it is dropped and the counts stay 0.
    if (!anyEmpty) {
        emptyCells_.clear();
        return;
    }
    coverageColumns_ = int(cols);
    coverageRows_ = int(rows);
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
    // clear() alone keeps the capacity, so the memory would not be given back.
    pixels_.shrink_to_fit();
}

void Texture2D::replacePixelData(std::vector<uint8_t> pixels) {
    if (pixels.size() != size_t(width_) * size_t(height_) * 4) {
        ENGINE_LOG_ERROR("Texture2D: new pixels do not match %dx%d", width_, height_);
        return;
    }
    pixels_ = std::move(pixels);
    name_ = 0;
    // The opacity flag and the grid describe the old pixels and must be worked out again.
    findCoverage();
}

// The names died with the context, so the deleter is not called; zero also keeps the destructor
// from passing it a stale one.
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

Texture2D::Memory Texture2D::liveTextureMemory() {
    Memory memory;
    for (const Texture2D* texture : liveTextures()) {
        ++memory.count;
        const size_t texelBytes = texture->format_ == PixelFormat::RGBA4444 ? 2 : 4;
        // Only textures with a GL name count as GPU memory: 256x256 in RGBA4444 adds 131072 bytes,
        // in a four-byte format 262144. A texture that also keeps its pixels counts in both sums.
        if (texture->name_ != 0)
            memory.gpuBytes += size_t(texture->width_) * size_t(texture->height_) * texelBytes;
        memory.cpuBytes += texture->pixels_.size();
    }
    return memory;
}

}  // namespace engine
