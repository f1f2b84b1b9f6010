// Loading the track pictures and the per-pixel lookup the track test relies on.
#include "minigames/stayintheline/TextureCache.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/services/TextureCache.h"

namespace stayintheline {

// Loads the numbered track pictures and keeps them twice, as decoded pixels and as textures, under
// the same index in two shared lists. setTexture shows a picture and leaves its index in the
// sprite's tag; getColor reads that tag to find the pixels, so the tag must not serve another
// purpose. Until loadTextures has succeeded both lists are empty, setTexture does nothing and
// getColor gives transparent black.
std::vector<engine::Image*> TextureCache::images;
std::vector<engine::Texture2D*> TextureCache::textures;
bool TextureCache::loaded = false;

bool TextureCache::loadTextures() {
    if (loaded)
        return true;
    // Collected in local lists first, so a failure halfway leaves the shared lists untouched and a
    // later call can start again.
    std::vector<engine::Image*> newImages;
    std::vector<engine::Texture2D*> newTextures;
    auto dropAll = [&] {
        for (engine::Image* image : newImages)
            image->release();
        for (engine::Texture2D* texture : newTextures)
            texture->release();
    };
    for (int i = 0; i < kCount; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "minigames/stayintheline/trace/%d.png", i);
        auto* image = new engine::Image();
        if (!image->initWithImageFile(path)) {
            ENGINE_LOG_ERROR("stay in the line: cannot read %s: %s", path,
                             image->getLastError().c_str());
            // This image is not in newImages yet, so dropAll would miss it.
            image->release();
            dropAll();
            return false;
        }
        newImages.push_back(image);
        // Through the engine's cache so that the texture comes back after a context loss.
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image, path);
        if (!texture) {
            ENGINE_LOG_ERROR("stay in the line: cannot make a texture of %s", path);
            dropAll();
            return false;
        }
        texture->retain();
        newTextures.push_back(texture);
    }
    images = std::move(newImages);
    textures = std::move(newTextures);
    loaded = true;
    return true;
}

void TextureCache::setTexture(engine::Sprite* sprite, int index) {
    if (!sprite || index < 0 || index >= static_cast<int>(textures.size()))
        return;
    engine::Texture2D* texture = textures[static_cast<size_t>(index)];
    sprite->setTexture(texture);
    sprite->setTextureRect(engine::Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                        static_cast<float>(texture->getPixelsHigh())));
    sprite->setTag(index);
    sprite->setScale(2);
}

engine::Color4B TextureCache::getColor(const engine::Sprite* sprite, int x, int y) {
    const engine::Color4B outside(0, 0, 0, 0);
    if (!sprite)
        return outside;
    const int tag = sprite->getTag();
    if (tag < 0 || tag >= static_cast<int>(images.size()))
        return outside;
    const engine::Image* image = images[static_cast<size_t>(tag)];
    const int w = image->getWidth();
    const int h = image->getHeight();
    // At scale 2 two scene units make one pixel. With w = 400, x = 100 reads column 50, or column
    // 350 when the sprite is mirrored.
    const int c = sprite->isFlippedX() ? (2 * w - x) / 2 : x / 2;
    // Image rows count from the top while y grows upwards, hence h - d below. Level with the
    // sprite's position d would be 0 and r = h, one row past the last, so it is raised to 1.
    int d = static_cast<int>(static_cast<float>(y) - sprite->getPositionY()) / 2;
    if (d == 0)
        d = 1;
    const int r = h - d;
    // Both checks matter: a column past the edge would otherwise read the next row's pixel.
    if (c < 0 || c >= w || r < 0 || r >= h)
        return outside;
    const uint8_t* p =
        image->getData() +
        (static_cast<size_t>(r) * static_cast<size_t>(w) + static_cast<size_t>(c)) * 4;
    return engine::Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace stayintheline
