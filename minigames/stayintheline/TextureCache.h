// The sixteen track pictures, kept both as textures for drawing and as decoded pixels so that
// the game can read the pixel under the steered point.
#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Image.h"

namespace stayintheline {

class TextureCache {
public:
    static constexpr int kCount = 16;

    static std::vector<engine::Image*> images;
    static std::vector<engine::Texture2D*> textures;
    static bool loaded;

    // Once per process; later calls return at once. False when a picture is missing.
    static bool loadTextures();
    // Shows picture `index` at scale 2 and tags the sprite with it.
    static void setTexture(engine::Sprite* sprite, int index);
    // The pixel of the sprite's picture under the scene point (x, y). A point that falls outside
    // the picture, or a sprite without a loaded picture, gives transparent black: off the track.
    static engine::Color4B getColor(const engine::Sprite* sprite, int x, int y);
};

}  // namespace stayintheline
