// Vector drawing in a node's own space: segments with a radius and round ends, dots, filled
// triangles and convex polygons. Shapes accumulate until clear(); they are drawn as triangles in
// the node's displayed opacity.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();

    // A line `radius` thick on each side, with half-disc ends: every point within `radius` of
    // the segment is covered.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    // Convex polygons only; a border of `borderWidth` is drawn as segments along the edges.
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void clear();
    size_t getTriangleCount() const { return local_.size() / 3; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    struct Vertex {
        Vec2 p;
        Color4F c;
    };
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    void addFan(const Vec2& centre, float radius, float fromAngle, float sweep,
                const Color4F& color);

    std::vector<Vertex> local_;
    std::vector<TriangleVertex> world_;
    BlendFunc blend_;
};

}  // namespace engine
