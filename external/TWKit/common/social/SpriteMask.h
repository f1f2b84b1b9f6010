// A picture cut to the shape of a mask: drawn once into a texture of the mask's size, showing the
// image only where the mask is opaque. Needs the GL renderer to draw; elsewhere it stays blank.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"

namespace engine {
class RenderTexture;
}

namespace tw {

class SpriteMask : public engine::Sprite {
public:
    // `image` is placed over the mask's centre; both are drawn, neither is kept.
    static SpriteMask* create(engine::Sprite* mask, engine::Sprite* image);
    ~SpriteMask() override;
    bool initWithMask(engine::Sprite* mask, engine::Sprite* image);

private:
    engine::RefPtr<engine::RenderTexture> target_;
};

}  // namespace tw
