// The renderer a node with a grid draws through: it passes everything on to the real renderer,
// but first cuts each quad into tiles of the grid and moves every corner by the grid's
// displacement, taken in the node's own space.
#pragma once

#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/render/Renderer.h"

namespace engine {

class Grid;

class GridRenderer : public Renderer {
public:
    GridRenderer(Renderer& target, const Grid& grid, const AffineTransform& nodeToWorld,
                 const Size& contentSize);

    void beginFrame(const Size& framePixels, const Size& designSize) override;
    void clear(const Color4F& color) override;
    void drawQuads(const QuadCommand& command) override;
    void drawTriangles(const TriangleCommand& command) override;
    void pushClipRect(const Rect& designRect) override;
    void popClipRect() override;
    void endFrame() override;
    size_t drawCallCount() const override;
    size_t quadCount() const override;

private:
    Vec2 bend(const Vec2& world) const;
    int cutsAlong(float localLength, float tileLength, bool varies) const;

    Renderer& target_;
    const Grid& grid_;
    AffineTransform toWorld_;
    AffineTransform toLocal_;
    Size tile_;
    std::vector<Quad> quads_;
    std::vector<TriangleVertex> vertices_;
};

}  // namespace engine
