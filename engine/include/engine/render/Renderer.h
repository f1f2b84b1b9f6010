// The seam between the scene graph and whatever draws it. Nodes turn themselves into quads (and,
// for DrawNode, triangles) in world space and hand them to the renderer in tree order. The GL
// renderer batches them; the null renderer records them for tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/base/Types.h"

namespace engine {

class Node;
class Texture2D;
class ShaderProgram;

// GL blend factors (the values of GL_ONE, GL_SRC_ALPHA, ... so no GL header is needed here).
struct BlendFunc {
    uint32_t src = 0x0001;  // GL_ONE: textures carry premultiplied alpha
    uint32_t dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA

    static constexpr BlendFunc premultiplied() { return {0x0001, 0x0303}; }
    static constexpr BlendFunc straightAlpha() { return {0x0302, 0x0303}; }  // SRC_ALPHA
    static constexpr BlendFunc additive() { return {0x0302, 0x0001}; }
    static constexpr BlendFunc disabled() { return {0x0001, 0x0000}; }
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

// One corner of a quad in world (design) space. Colours are premultiplied by opacity.
struct QuadVertex {
    Vec2 position;
    Color4B color;
    float u = 0, v = 0;  // texture coordinates, v = 0 at the top row of the image
};

struct Quad {
    QuadVertex bl, br, tl, tr;
};

// The smallest and largest coordinates of a quad's corners.
struct QuadBounds {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

struct QuadCommand {
    const Node* node = nullptr;        // who asked, for tests and debugging
    Texture2D* texture = nullptr;      // null: a plain coloured quad
    ShaderProgram* program = nullptr;  // null: the default program for textured/coloured quads
    BlendFunc blend;
    const Quad* quads = nullptr;
    size_t quadCount = 0;
    uint8_t opacity = 255;  // the node's displayed opacity, informational
};

struct TriangleVertex {
    Vec2 position;
    Color4B color;
    float u = 0, v = 0;  // signed distance parameters for anti-aliased segments
};

struct TriangleCommand {
    const Node* node = nullptr;
    ShaderProgram* program = nullptr;
    BlendFunc blend;
    const TriangleVertex* vertices = nullptr;  // three per triangle
    size_t vertexCount = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Frame size in pixels and the design size the scene is laid out in.
    virtual void beginFrame(const Size& framePixels, const Size& designSize) = 0;
    virtual void clear(const Color4F& color) = 0;
    virtual void drawQuads(const QuadCommand& command) = 0;
    virtual void drawTriangles(const TriangleCommand& command) = 0;
    // Clipping to a rectangle in design points (nested clips intersect).
    virtual void pushClipRect(const Rect& designRect) = 0;
    virtual void popClipRect() = 0;
    virtual void endFrame() = 0;

    // Figures of the last finished frame.
    virtual size_t drawCallCount() const = 0;
    virtual size_t quadCount() const = 0;

    // Puts one quad straight into the batch the renderer has open, when it is drawn with the
    // batch's texture (GL name), program and blend and there is room, or leaves it out when it
    // lies wholly outside what the target shows: what drawQuads would do, without the call. False
    // when the quad must go through drawQuads instead (another state, no room, or a renderer that
    // keeps no open batch).
    bool joinBatch(uint32_t textureName, const ShaderProgram* program, const BlendFunc& blend,
                   const Quad& quad, const QuadBounds& bounds) {
        OpenBatch& b = open_;
        if (textureName != b.texture || textureName == 0 || program != b.program ||
            blend != b.blend || b.next == b.end)
            return false;
        if (bounds.maxX <= b.view.minX || bounds.minX >= b.view.maxX ||
            bounds.maxY <= b.view.minY || bounds.minY >= b.view.maxY)
            return true;
        // In five 16-byte moves (one copy of the 80 bytes becomes a slow string move).
        static_assert(sizeof(Quad) == 80);
        auto* to = reinterpret_cast<unsigned char*>(b.next);
        const auto* from = reinterpret_cast<const unsigned char*>(&quad);
        std::memcpy(to, from, 16);
        std::memcpy(to + 16, from + 16, 16);
        std::memcpy(to + 32, from + 32, 16);
        std::memcpy(to + 48, from + 48, 16);
        std::memcpy(to + 64, from + 64, 16);
        b.next += 4;
        return true;
    }

protected:
    // The quad batch being collected, kept by a renderer that batches (texture 0: none open).
    // Vertices go at `next`; a quad joins only while `next` is short of `end`.
    struct OpenBatch {
        uint32_t texture = 0;
        const ShaderProgram* program = nullptr;
        BlendFunc blend;
        QuadVertex* next = nullptr;
        QuadVertex* end = nullptr;
        QuadBounds view;  // what the target shows; quads wholly beyond one edge are not drawn
    };
    OpenBatch open_;
};

}  // namespace engine
