// Small helpers every drawable node uses to turn a local rectangle into a world-space quad.
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/render/QuadUV.h"
#include "engine/render/Renderer.h"

namespace engine {

// The colour a vertex carries for premultiplied blending: rgb scaled by the opacity.
inline Color4B premultipliedColor(const Color3B& c, uint8_t opacity) {
    return Color4B(uint8_t(c.r * opacity / 255), uint8_t(c.g * opacity / 255),
                   uint8_t(c.b * opacity / 255), opacity);
}

inline Quad makeQuad(const AffineTransform& toWorld, const Rect& local, const QuadUV& uv,
                     const Color4B& color) {
    Quad q;
    q.bl = {toWorld.apply(Vec2(local.getMinX(), local.getMinY())), color, uv.left, uv.bottom};
    q.br = {toWorld.apply(Vec2(local.getMaxX(), local.getMinY())), color, uv.right, uv.bottom};
    q.tl = {toWorld.apply(Vec2(local.getMinX(), local.getMaxY())), color, uv.left, uv.top};
    q.tr = {toWorld.apply(Vec2(local.getMaxX(), local.getMaxY())), color, uv.right, uv.top};
    return q;
}

// The part `pixels` (origin top-left) of a texture of `texSize`.
inline QuadUV uvFor(const Rect& pixels, const Size& texSize) {
    QuadUV uv;
    if (texSize.width <= 0 || texSize.height <= 0)
        return uv;
    uv.left = pixels.getMinX() / texSize.width;
    uv.right = pixels.getMaxX() / texSize.width;
    uv.top = pixels.getMinY() / texSize.height;
    uv.bottom = pixels.getMaxY() / texSize.height;
    return uv;
}

}  // namespace engine
