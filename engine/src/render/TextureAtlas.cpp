// Packing pictures into one texture: shelves of pictures sorted by height.
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Image.h"

namespace engine {

namespace {
// Packs several pictures into one premultiplied texture and remembers where each landed. init
// gathers the pixels, sorts the pictures by height, places them left to right on shelves and then
// copies them with their borders. Frames keep the caller's order, and a zero-width frame marks a
// picture that is not in the atlas, which getFrame reports as false. The repeated edge pixels keep
// filtering at a picture's rim from blending in its neighbour.
constexpr int kBorder = 2;  // edge pixels repeated around each picture
}

TextureAtlas* TextureAtlas::create(const std::vector<Texture2D*>& pictures, int maxSide) {
    return createWith<TextureAtlas>([&](TextureAtlas* a) { return a->init(pictures, maxSide); });
}

TextureAtlas::~TextureAtlas() = default;

bool TextureAtlas::init(const std::vector<Texture2D*>& pictures, int maxSide) {
    frames_.assign(pictures.size(), Rect());
    // Pixels of pictures already uploaded (their CPU copy let go) are decoded again from their
    // files.
    std::vector<std::vector<uint8_t>> decoded(pictures.size());
    // These pointers borrow from the pictures or from decoded, so both must stay unchanged until
    // the copy loop is done.
    std::vector<const uint8_t*> source(pictures.size(), nullptr);
    std::vector<size_t> order;
    long area = 0;
    int widest = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Texture2D* p = pictures[i];
        // A null or oversized picture is skipped without failing the atlas; the border counts
        // towards the limit on both sides.
        if (!p || p->getPixelsWide() + 2 * kBorder > maxSide ||
            p->getPixelsHigh() + 2 * kBorder > maxSide)
            continue;
        source[i] = p->pixelData();
        if (!source[i] && !p->getSourcePath().empty()) {
            Image* image = Image::create();
            // The decoded size must match the texture's, because the copy loop below reads rows by
            // the texture's dimensions.
            if (image && image->initWithImageFile(p->getSourcePath()) &&
                image->getWidth() == p->getPixelsWide() &&
                image->getHeight() == p->getPixelsHigh()) {
                decoded[i] = image->takeData();
                premultiplyAlpha(decoded[i].data(), decoded[i].size() / 4);
                source[i] = decoded[i].data();
            }
        }
        if (!source[i])
            continue;
        order.push_back(i);
        const int w = p->getPixelsWide() + 2 * kBorder, h = p->getPixelsHigh() + 2 * kBorder;
        area += long(w) * h;
        widest = std::max(widest, w);
    }
    if (order.empty())
        return false;
    // Sorts indices, not pictures, so frames_ still matches the caller's list. Tallest first means
    // that the first picture on a shelf sets its height; equal heights keep their input order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return pictures[a]->getPixelsHigh() > pictures[b]->getPixelsHigh();
    });
    // About square: the width is the side of the total area, at least the widest picture.
    int width = std::max(widest, int(std::ceil(std::sqrt(double(area)) * 1.1)));
    // This cannot cut the widest picture, as oversized ones were skipped above. Four 60x60
    // pictures take 64x64 each: the area is 16384, the width 141, and two fit on each shelf.
    width = std::min(width, maxSide);
    std::vector<Vec2> places(pictures.size());
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const int w = pictures[i]->getPixelsWide() + 2 * kBorder;
        const int h = pictures[i]->getPixelsHigh() + 2 * kBorder;
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + h > maxSide) {
            ENGINE_LOG_WARN("TextureAtlas: picture %zu does not fit; drawn from its own texture",
                            i);
            // The frame stays zero and x and shelf do not move, so a shorter picture later in the
            // order may still take the place.
            continue;
        }
        places[i] = Vec2(float(x), float(y));
        // The frame covers the picture without its border: in the example above, the second one
        // starts at (66, 2).
        frames_[i] = Rect(float(x + kBorder), float(y + kBorder), float(w - 2 * kBorder),
                          float(h - 2 * kBorder));
        x += w;
        shelf = std::max(shelf, h);
    }
    // y is the top of the last shelf, whose own height has not been added yet.
    const int height = y + shelf;
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4, 0);
    for (size_t i : order) {
        if (frames_[i].size.width <= 0)
            continue;
        const Texture2D* p = pictures[i];
        const int pw = p->getPixelsWide(), ph = p->getPixelsHigh();
        const uint8_t* src = source[i];
        const int x0 = int(places[i].x), y0 = int(places[i].y);
        for (int row = 0; row < ph + 2 * kBorder; ++row) {
            // Clamping repeats the first and last rows: a picture 10 rows high is written as rows
            // 0, 0, 0, 1 to 8, 9, 9, 9.
            const int sy = std::clamp(row - kBorder, 0, ph - 1);
            uint8_t* dst = &pixels[(size_t(y0 + row) * size_t(width) + size_t(x0)) * 4];
            const uint8_t* line = src + size_t(sy) * size_t(pw) * 4;
            for (int b = 0; b < kBorder; ++b) {
                // Fills the left and right borders from the row's end pixels; on the clamped rows
                // this also fills the corners.
                std::memcpy(dst + size_t(b) * 4, line, 4);
                std::memcpy(dst + size_t(kBorder + pw + b) * 4, line + size_t(pw - 1) * 4, 4);
            }
            std::memcpy(dst + size_t(kBorder) * 4, line, size_t(pw) * 4);
        }
    }
    texture_ = Texture2D::createWithPremultipliedData(std::move(pixels), width, height);
    return texture_ != nullptr;
}

// Leaves frame untouched when it returns false, both for an index out of range and for a picture
// that was not packed.
bool TextureAtlas::getFrame(size_t index, Rect& frame) const {
    if (index >= frames_.size() || frames_[index].size.width <= 0)
        return false;
    frame = frames_[index];
    return true;
}

}  // namespace engine
