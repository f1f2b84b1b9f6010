// A renderer that draws nothing and records every command of the current frame in draw order
// (node, texture, quads, opacity), so tests can check what is shown and in which order.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    // `node` may be gone once the frame is over; `tag` is copied at draw time.
    struct QuadRecord {
        const Node* node = nullptr;
        int tag = -1;
        Texture2D* texture = nullptr;
        ShaderProgram* program = nullptr;
        BlendFunc blend;
        std::vector<Quad> quads;
        uint8_t opacity = 255;
        int clipDepth = 0;  // clip rectangles in force when it was drawn
    };
    struct TriangleRecord {
        const Node* node = nullptr;
        int tag = -1;
        std::vector<TriangleVertex> vertices;
        int clipDepth = 0;
    };

    void beginFrame(const Size& framePixels, const Size& designSize) override;
    void clear(const Color4F& color) override;
    void drawQuads(const QuadCommand& command) override;
    void drawTriangles(const TriangleCommand& command) override;
    void pushClipRect(const Rect& designRect) override;
    void popClipRect() override;
    void endFrame() override;

    size_t drawCallCount() const override { return lastDrawCalls_; }
    size_t quadCount() const override { return lastQuads_; }

    // What the current (or, after endFrame, the last) frame drew.
    const std::vector<QuadRecord>& quads() const { return quadRecords_; }
    const std::vector<TriangleRecord>& triangles() const { return triangleRecords_; }
    // The nodes of the quad records, in draw order.
    std::vector<const Node*> drawnNodes() const;
    // The tags of the nodes of the quad records, in draw order.
    std::vector<int> drawnTags() const;
    // The first quad record of `node`, or null.
    const QuadRecord* findQuad(const Node* node) const;
    const std::vector<Rect>& clipRects() const { return clipStack_; }
    const Color4F& clearColor() const { return clearColor_; }
    const Size& framePixels() const { return framePixels_; }
    const Size& designSize() const { return designSize_; }
    int framesBegun() const { return framesBegun_; }
    int framesEnded() const { return framesEnded_; }

private:
    std::vector<QuadRecord> quadRecords_;
    std::vector<TriangleRecord> triangleRecords_;
    std::vector<Rect> clipStack_;
    Color4F clearColor_;
    Size framePixels_;
    Size designSize_;
    size_t lastDrawCalls_ = 0;
    size_t lastQuads_ = 0;
    int framesBegun_ = 0;
    int framesEnded_ = 0;
};

}  // namespace engine
