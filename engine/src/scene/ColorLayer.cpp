// ColorLayer: one premultiplied coloured quad over its content rectangle.
#include "engine/scene/ColorLayer.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

// Builds a layer filled with one flat colour and draws it as a single quad. Both create overloads
// go through createWith to the matching initWithColor; the one without a size takes the director's
// window size and forwards to the other. There the colour is split, its rgb becoming the node's
// colour and its alpha the node's opacity, so a later setColor or setOpacity changes the fill.
// draw reads both back in their displayed form and sends the renderer four world-space corners.
ColorLayer* ColorLayer::create(const Color4B& color) {
    return createWith<ColorLayer>([&](ColorLayer* l) { return l->initWithColor(color); });
}

bool ColorLayer::initWithColor(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    return createWith<ColorLayer>(
        [&](ColorLayer* l) { return l->initWithColor(color, width, height); });
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init())
        return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const uint8_t opacity = getDisplayedOpacity();
    const Color3B c = getDisplayedColor();
    // Multiplied by opacity to suit the premultiplied blend below: a red of 200 at opacity 128
    // becomes 200 * 128 / 255 = 100.
    const Color4B vertexColor(static_cast<uint8_t>(c.r * opacity / 255),
                              static_cast<uint8_t>(c.g * opacity / 255),
                              static_cast<uint8_t>(c.b * opacity / 255), opacity);
    const Size& size = getContentSize();
    Quad quad;
    quad.bl.position = nodeToWorld.apply(Vec2(0, 0));
    quad.br.position = nodeToWorld.apply(Vec2(size.width, 0));
    quad.tl.position = nodeToWorld.apply(Vec2(0, size.height));
    quad.tr.position = nodeToWorld.apply(Vec2(size.width, size.height));
    for (QuadVertex* v : {&quad.bl, &quad.br, &quad.tl, &quad.tr})
        v->color = vertexColor;
    QuadCommand command;
    command.node = this;
    command.blend = BlendFunc::premultiplied();
    // Points at a local, so the command is good only until draw returns.
    command.quads = &quad;
    command.quadCount = 1;
    command.opacity = opacity;
    renderer.drawQuads(command);
}

}  // namespace engine
