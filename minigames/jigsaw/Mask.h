// A picture cut to a shape: the picture's colours kept only where the shape is opaque, flattened
// into one texture.
#pragma once

#include "engine/nodes/Sprite.h"

namespace jigsaw {

class Mask : public engine::Sprite {
public:
    static Mask* create(engine::Sprite* shape, engine::Sprite* picture);
    bool initWithMaskSprite(engine::Sprite* shape, engine::Sprite* picture);
};

}  // namespace jigsaw
