// A layer filled with one colour: one quad the size of its content, drawn with its displayed
// colour and opacity.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    // The size of the design resolution.
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    // Sized to the design resolution.
    bool initWithColor(const Color4B& color);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

}  // namespace engine
