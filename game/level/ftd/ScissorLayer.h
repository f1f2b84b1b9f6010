// A layer that draws its children only inside one half of the screen: the rectangle from its
// own point (0, 0) to (600, 512), taken to the screen. Each copy of the picture in the
// find-the-differences game sits in one.
#pragma once

#include "engine/scene/Layer.h"

class ScissorLayer : public engine::Layer {
public:
    static constexpr float kWidth = 600.0f;
    static constexpr float kHeight = 512.0f;

    static ScissorLayer* create();

    // The clipping rectangle in screen design points.
    engine::Rect getScreenRect() const;

    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) override;
};
