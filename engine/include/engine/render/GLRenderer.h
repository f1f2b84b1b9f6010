// The OpenGL ES 2.0 renderer. Quads that follow one another in tree order and share texture,
// program, blend function and clip rectangle are collected into one vertex stream and go out in
// one draw call; anything that differs starts a new batch. Quads wholly outside the target (or its
// clip) are dropped before batching. Textures are uploaded from their
// premultiplied pixels the first time they are drawn. It also renders into textures (render
// targets), reads the frame back to an image, and rebuilds its GL objects after a context loss.
//
// Needs a current GL ES 2.0 context for init() and every call after it; the host owns the context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Image;

class GLRenderer : public Renderer {
public:
    // Quads per draw call at most (16-bit indices).
    static constexpr size_t kMaxQuadsPerBatch = 8192;

    GLRenderer();
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // Creates the buffers, the white texture and the default programs. False (logged) when the
    // context cannot give them. A renderer started after every earlier one was destroyed takes
    // the context for a new one and has textures and programs made again, as after a loss.
    bool init();
    bool isInitialized() const { return initialized_; }
    // The context was lost and a new one is current: every texture is uploaded again (those that
    // had let their pixels go are re-read by the texture cache), every program is rebuilt at its
    // next use, and the renderer's own objects are made anew.
    void handleContextLost();

    // The renderer the director draws with, when it is a GLRenderer.
    static GLRenderer* current();

    void beginFrame(const Size& framePixels, const Size& designSize) override;
    void clear(const Color4F& color) override;
    void drawQuads(const QuadCommand& command) override;
    void drawTriangles(const TriangleCommand& command) override;
    void pushClipRect(const Rect& designRect) override;
    void popClipRect() override;
    void endFrame() override;
    size_t drawCallCount() const override { return lastDrawCalls_; }
    size_t quadCount() const override { return lastQuads_; }
    // Figures of the frame in progress.
    size_t currentDrawCalls() const { return drawCalls_; }

    // Sends what is batched so far.
    void flush();

    // Draws into a framebuffer of `pixels` size until the matching pop; `design` is the space the
    // quads come in (the pixels themselves when empty), origin bottom-left. Nested targets work;
    // the clip stack is the target's own.
    void pushRenderTarget(uint32_t framebuffer, const Size& pixels, const Size& design = Size());
    void popRenderTarget();

    // Reads the current framebuffer (after endFrame, before the host swaps) into a straight-alpha
    // RGBA image, rows from the top. Null (logged) on failure.
    Image* readPixels();
    bool saveFrameToPng(const std::string& path);

    // The GL name of `texture`, uploading it first when needed; the white 1x1 texture for null.
    uint32_t bindableTexture(Texture2D* texture) {
        if (!texture)
            return whiteTexture_;
        return texture->getName() != 0 ? texture->getName() : uploadTexture(texture);
    }
    // Smooth (linear, the default) or aliased (nearest-texel) sampling of `texture` from now on;
    // uploads it first when needed. The choice stays with the texture and holds after a context
    // loss.
    void setTextureSmooth(Texture2D* texture, bool smooth);
    // Seconds given to the u_time uniform.
    void setTime(float seconds) { time_ = seconds; }

private:
    enum class Kind { Quads, Triangles };
    struct Target {
        uint32_t framebuffer = 0;
        Size pixels;
        Size design;
        std::vector<Rect> clips;  // design rectangles, already intersected
        Rect visible;             // what can be seen: the innermost clip, else the whole design
    };

    bool start(bool forgetEarlierObjects);
    void applyTarget();
    void applyScissor();
    // Quads and triangles that follow in the same state join the batch; anything else sends it.
    void prepareBatch(Kind kind, uint32_t texture, ShaderProgram* program, const BlendFunc& blend) {
        if (kind != kind_ || texture != texture_ || program != program_ || blend != blend_ ||
            vertexCount() == 0)
            startBatch(kind, texture, program, blend);
    }
    void startBatch(Kind kind, uint32_t texture, ShaderProgram* program, const BlendFunc& blend);
    void createObjects();
    uint32_t uploadTexture(Texture2D* texture);
    // Vertices in the batch so far (quads and joinBatch write at open_.next).
    size_t vertexCount() const { return size_t(open_.next - vertices_.data()); }
    // Where the next `count` vertices of the batch go.
    QuadVertex* roomFor(size_t count) {
        if (size_t(capacityEnd_ - open_.next) < count)
            growFor(count);
        QuadVertex* out = open_.next;
        open_.next += count;
        return out;
    }
    void growFor(size_t count);
    // The open batch as joinBatch sees it, after the state, the buffer or the target changed.
    void openBatch();
    void closeBatch();

    bool initialized_ = false;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    uint32_t whiteTexture_ = 0;
    float time_ = 0;

    std::vector<Target> targets_;  // [0] is the window's framebuffer
    // The batch being collected.
    Kind kind_ = Kind::Quads;
    uint32_t texture_ = 0;  // GL name
    ShaderProgram* program_ = nullptr;
    BlendFunc blend_;
    // The batch's vertices: the start of a buffer that only grows, up to open_.next.
    std::vector<QuadVertex> vertices_;
    QuadVertex* capacityEnd_ = nullptr;

    size_t drawCalls_ = 0;
    size_t quads_ = 0;
    size_t lastDrawCalls_ = 0;
    size_t lastQuads_ = 0;
};

}  // namespace engine
