// The batched quad renderer over OpenGL ES 2.0: batching, texture upload, render targets, scissor
// clipping, read-back and context-loss recovery.
#include "engine/render/GLRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Image.h"
#include "engine/services/TextureCache.h"
#include "engine/src/render/TiledFadeDrawer.h"

namespace engine {

// Quad and triangle vertices share one vertex layout, so both go through the same buffer.
static_assert(sizeof(QuadVertex) == 20 && sizeof(TriangleVertex) == 20);
static_assert(sizeof(Quad) == 4 * sizeof(QuadVertex));  // copied whole into the vertex stream
// flush() describes both vertex kinds to GL with the offsets of QuadVertex, so TriangleVertex has
// to match them: position at 0, colour at 8, u at 12.
static_assert(offsetof(QuadVertex, color) == 8 && offsetof(QuadVertex, u) == 12);
static_assert(offsetof(TriangleVertex, color) == 8 && offsetof(TriangleVertex, u) == 12);

namespace {

// Renderers alive and initialised, and whether any ever was: a renderer that starts after all
// earlier ones have gone may be in a new context, where their GPU objects mean nothing.
int gLiveRenderers = 0;
bool gEverStarted = false;

// Shared by start(), for a renderer that may be in a new context, and by handleContextLost().
void forgetGpuObjects() {
    Texture2D::markAllTexturesLost();
    TextureCache::getInstance()->reloadAllTextures();
    ShaderProgram::markAllProgramsLost();
}

}  // namespace

// The bottom entry stands for the frame itself. targets_ must keep at least this one, since most
// methods read targets_.back() without checking.
GLRenderer::GLRenderer() {
    targets_.push_back({});
}

GLRenderer::~GLRenderer() {
    if (!initialized_)
        return;
    --gLiveRenderers;
    releaseTiledFadeDrawer();
    // Replaces the deleter that start() installed, so texture names are no longer passed to it
    // once this renderer is gone.
    Texture2D::setNameDeleter({});
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteTextures(1, &whiteTexture_);
}

// Null when there is no Director, or when its renderer is of another type.
GLRenderer* GLRenderer::current() {
    Director* director = Director::peekInstance();
    return director ? dynamic_cast<GLRenderer*>(director->getRenderer()) : nullptr;
}

// Calling it again on a running renderer does nothing. Earlier GPU objects are forgotten when some
// renderer has run before and none is alive now; the first renderer of the process, or one started
// beside another, leaves them alone.
bool GLRenderer::init() {
    if (initialized_)
        return true;
    return start(gLiveRenderers == 0 && gEverStarted);
}

// Needs a current GL context, which the version string proves. Old objects are forgotten before
// the default program is built, as marking programs lost afterwards would also hit the new one.
// initialized_ is set last, so after a failure the draw calls return without doing anything.
bool GLRenderer::start(bool forgetEarlierObjects) {
    const GLubyte* version = glGetString(GL_VERSION);
    if (!version) {
        ENGINE_LOG_ERROR("GLRenderer: no current GL context");
        return false;
    }
    if (forgetEarlierObjects)
        forgetGpuObjects();
    createObjects();
    ShaderProgram* program = ShaderCache::getInstance()->getProgram(ShaderCache::kTextureColor);
    if (!program || !program->build()) {
        ENGINE_LOG_ERROR("GLRenderer: the default program does not build");
        return false;
    }
    Texture2D::setNameDeleter([](uint32_t name) {
        GLuint n = name;
        glDeleteTextures(1, &n);
    });
    installTiledFadeDrawer();
    initialized_ = true;
    ++gLiveRenderers;
    gEverStarted = true;
    ENGINE_LOG_INFO("GLRenderer: %s, %s", version, glGetString(GL_RENDERER));
    return true;
}

void GLRenderer::createObjects() {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The indices never change, so they are written once for the largest batch. Quad 1 gets 4, 5,
    // 6 and 6, 5, 7. They are 16 bits wide, so kMaxQuadsPerBatch may be at most 16384: the last
    // corner is then 16383 * 4 + 3 = 65535.
    std::vector<GLushort> indices(kMaxQuadsPerBatch * 6);
    for (size_t q = 0; q < kMaxQuadsPerBatch; ++q) {
        // Corners come as bl, br, tl, tr.
        const auto base = static_cast<GLushort>(q * 4);
        GLushort* i = &indices[q * 6];
        i[0] = base;
        i[1] = base + 1;
        i[2] = base + 2;
        i[3] = base + 2;
        i[4] = base + 1;
        i[5] = base + 3;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);

    // drawTriangles() batches with this single white pixel, so a program that multiplies by the
    // texture leaves the vertex colour as it is.
    const GLubyte white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

void GLRenderer::handleContextLost() {
    // The old handles belong to a context that is gone: forget them, never delete them.
    open_.next = vertices_.data();
    // Comes after the reset of open_.next, because closing copies that pointer into open_.end. The
    // queued vertices are dropped, as they name textures of the old context.
    closeBatch();
    vertexBuffer_ = indexBuffer_ = whiteTexture_ = 0;
    if (initialized_)
        --gLiveRenderers;
    initialized_ = false;
    targets_.resize(1);
    forgetGpuObjects();
    // Passes false because the GPU objects were forgotten just above.
    start(false);
}

// Leftover vertices are drawn first, while the old target is still described by targets_, and
// before the counters go back to zero, so they do not count towards the new frame.
void GLRenderer::beginFrame(const Size& framePixels, const Size& designSize) {
    flush();
    targets_.resize(1);
    targets_[0] = Target{0, framePixels, designSize, {}, Rect(Vec2(), designSize)};
    drawCalls_ = 0;
    quads_ = 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    applyTarget();
    openBatch();
}

void GLRenderer::clear(const Color4F& color) {
    flush();
    // glClear obeys the scissor test, so it is switched off to clear the whole target and the
    // current clip is put back afterwards.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    applyScissor();
}

void GLRenderer::applyTarget() {
    const Target& t = targets_.back();
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, GLsizei(t.pixels.width), GLsizei(t.pixels.height));
    applyScissor();
}

// Clip rectangles are kept in design units and turned into pixels here.
void GLRenderer::applyScissor() {
    const Target& t = targets_.back();
    if (t.clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = t.clips.back();
    const float sx = t.design.width > 0 ? t.pixels.width / t.design.width : 1;
    const float sy = t.design.height > 0 ? t.pixels.height / t.design.height : 1;
    // The edges are rounded, not the width, so neighbouring clips meet exactly. At a scale of 2,
    // clips 0 to 10.3 and 10.3 to 20 both put the shared edge at pixel 21.
    const auto x0 = GLint(std::lround(r.getMinX() * sx));
    const auto y0 = GLint(std::lround(r.getMinY() * sy));
    const auto x1 = GLint(std::lround(r.getMaxX() * sx));
    const auto y1 = GLint(std::lround(r.getMaxY() * sy));
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative width or height, hence the lower limit of zero.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// A clip can only narrow the one around it: 50 to 150 inside 0 to 100 becomes 50 to 100. The flush
// comes first because queued quads belong under the old scissor.
void GLRenderer::pushClipRect(const Rect& designRect) {
    flush();
    Target& t = targets_.back();
    Rect r = designRect;
    if (!t.clips.empty()) {
        r = t.clips.back().intersection(designRect);
        // A rectangle that misses the outer clip is still pushed, with no area, so that nothing
        // shows and the matching popClipRect() stays in step.
        if (!t.clips.back().intersectsRect(designRect))
            r = Rect(r.origin, Size(0, 0));
    }
    r.size.width = std::max(0.0f, r.size.width);
    r.size.height = std::max(0.0f, r.size.height);
    t.clips.push_back(r);
    t.visible = r;
    applyScissor();
    openBatch();
}

void GLRenderer::popClipRect() {
    flush();
    Target& t = targets_.back();
    if (t.clips.empty()) {
        ENGINE_LOG_WARN("GLRenderer: popClipRect without a clip");
        return;
    }
    t.clips.pop_back();
    // Goes back to the enclosing clip, or to the whole design area when none is left.
    t.visible = t.clips.empty() ? Rect(Vec2(), t.design) : t.clips.back();
    applyScissor();
    openBatch();
}

// Without a usable design size, one unit is one pixel. The new target starts unclipped; the clips
// of the outer one stay in its own entry and apply again after the pop. The framebuffer is bound
// here but not owned.
void GLRenderer::pushRenderTarget(uint32_t framebuffer, const Size& pixels, const Size& design) {
    flush();
    const bool noDesign = design.width <= 0 || design.height <= 0;
    const Size space = noDesign ? pixels : design;
    targets_.push_back(Target{framebuffer, pixels, space, {}, Rect(Vec2(), space)});
    applyTarget();
    openBatch();
}

// The flush has to come before the pop, since it draws into the bound framebuffer with the design
// size of targets_.back(). The bottom entry is never removed.
void GLRenderer::popRenderTarget() {
    flush();
    if (targets_.size() <= 1) {
        ENGINE_LOG_WARN("GLRenderer: popRenderTarget without a target");
        return;
    }
    targets_.pop_back();
    applyTarget();
    openBatch();
}

void GLRenderer::endFrame() {
    flush();
    // Targets left pushed are unwound here, each pop binding the one below, so the frame's own
    // framebuffer is bound at the end.
    while (targets_.size() > 1)
        popRenderTarget();
    targets_[0].clips.clear();
    targets_[0].visible = Rect(Vec2(), targets_[0].design);
    openBatch();
    glDisable(GL_SCISSOR_TEST);
    lastDrawCalls_ = drawCalls_;
    lastQuads_ = quads_;
}

// Returns 0 when the texture holds no pixels. Binding here does not disturb the pending batch,
// because flush() binds that batch's texture again before it draws.
uint32_t GLRenderer::uploadTexture(Texture2D* texture) {
    const uint8_t* pixels = texture->pixelData();
    if (!pixels)
        return 0;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint filter = texture->isSmooth() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // ES 2.0 samples textures whose sides are not powers of two only with clamped edges and no
    // mipmaps; otherwise they read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->getPixelsWide(), texture->getPixelsHigh(), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    texture->setName(name);
    // Only pixels that can be decoded again from their file may go; the others are the only copy
    // a context loss would leave.
    if (!texture->keepsPixelData() && !texture->getSourcePath().empty())
        texture->releasePixelData();
    return name;
}

void GLRenderer::setTextureSmooth(Texture2D* texture, bool smooth) {
    // The flag is stored first, so that any later uploadTexture() picks the same filter through
    // isSmooth(). A texture already on the GPU is changed below.
    if (texture)
        texture->setSmooth(smooth);
    const uint32_t name = texture ? bindableTexture(texture) : 0;
    if (name == 0)
        return;
    // Quads already batched were meant to be drawn the old way.
    flush();
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void GLRenderer::startBatch(Kind kind, uint32_t texture, ShaderProgram* program,
                            const BlendFunc& blend) {
    // Must happen before the fields change, because flush() draws with the old kind_, texture_,
    // program_ and blend_.
    if (vertexCount() > 0)
        flush();
    kind_ = kind;
    texture_ = texture;
    program_ = program;
    blend_ = blend;
    openBatch();
}

// Copies the state of the current quad batch into open_, along with the end of its room and the
// visible rectangle. These are copies and raw pointers, so it has to run again whenever the batch
// state, the clip, the target or the vertex storage changes. Triangles, a zero texture or a
// stopped renderer close the batch instead.
void GLRenderer::openBatch() {
    if (kind_ != Kind::Quads || texture_ == 0 || !initialized_) {
        closeBatch();
        return;
    }
    open_.texture = texture_;
    open_.program = program_;
    open_.blend = blend_;
    // A quad batch starts at the buffer's start and goes in fours, so `end` is met exactly.
    const size_t room = std::min(vertices_.size(), kMaxQuadsPerBatch * 4) & ~size_t(3);
    // A buffer of 1027 vertices, if below the batch limit, gives room for 1024, which is 256 whole
    // quads.
    open_.end = vertices_.data() + room;
    const Rect& view = targets_.back().visible;
    open_.view = {view.getMinX(), view.getMinY(), view.getMaxX(), view.getMaxY()};
}

// A zero texture marks the batch closed, and an end equal to next leaves no room. Vertices already
// queued stay for the next flush().
void GLRenderer::closeBatch() {
    open_.texture = 0;
    open_.end = open_.next;
}

void GLRenderer::drawQuads(const QuadCommand& command) {
    if (!initialized_ || command.quadCount == 0 || !command.quads)
        return;
    // A texture with neither a GPU copy nor pixels (lost and not reloaded) is not drawn.
    const uint32_t texture = bindableTexture(command.texture);
    if (texture == 0)
        return;
    // Quads wholly outside what the target shows are left out, so they neither cost a draw nor
    // break a batch.
    const Rect& view = targets_.back().visible;
    const float x0 = view.getMinX(), y0 = view.getMinY(), x1 = view.getMaxX(), y1 = view.getMaxY();
    bool prepared = false;
    for (size_t i = 0; i < command.quadCount; ++i) {
        const Quad& q = command.quads[i];
        // Outside when every corner lies beyond one and the same edge.
        const float xs[4] = {q.bl.position.x, q.br.position.x, q.tl.position.x, q.tr.position.x};
        const float ys[4] = {q.bl.position.y, q.br.position.y, q.tl.position.y, q.tr.position.y};
        // With x visible from 0 to 100, corners at -20 and -5 give left = 4 and the quad is
        // skipped. Corners at -5 and 105 give 2 and 2, so it is kept, as it may cross the view.
        // Touching an edge from outside counts as outside.
        int left = 0, right = 0, below = 0, above = 0;
        for (int k = 0; k < 4; ++k) {
            left += xs[k] <= x0;
            right += xs[k] >= x1;
            below += ys[k] <= y0;
            above += ys[k] >= y1;
        }
        if (left == 4 || right == 4 || below == 4 || above == 4)
            continue;
        if (!prepared) {
            prepareBatch(Kind::Quads, texture, command.program, command.blend);
            prepared = true;
        }
        // The index buffer covers no more quads than this. flush() leaves the batch state alone,
        // so the remaining quads go on without another prepareBatch().
        if (vertexCount() == kMaxQuadsPerBatch * 4)
            flush();
        std::memcpy(static_cast<void*>(roomFor(4)), &q, sizeof(Quad));
    }
}

// At least doubles the storage, so repeated growth stays cheap: a full buffer of 4096 that needs 4
// more becomes 8192, and an empty one becomes 1028. resize() may move the vertices, so the used
// count is taken first and the pointers into the storage are rebuilt from it.
void GLRenderer::growFor(size_t count) {
    const size_t used = vertexCount();
    vertices_.resize(std::max(vertices_.size() * 2, used + count + 1024));
    open_.next = vertices_.data() + used;
    capacityEnd_ = vertices_.data() + vertices_.size();
    if (open_.texture != 0)
        openBatch();
}

void GLRenderer::drawTriangles(const TriangleCommand& command) {
    if (!initialized_ || command.vertexCount < 3 || !command.vertices)
        return;
    prepareBatch(Kind::Triangles, whiteTexture_, command.program, command.blend);
    // A trailing incomplete triangle is dropped: 8 vertices become 6.
    const size_t count = command.vertexCount / 3 * 3;
    // Asked for after prepareBatch(), since a flush there would move the write position back to
    // the start. Triangles need no batch limit, as they are drawn without indices.
    QuadVertex* out = roomFor(count);
    for (size_t i = 0; i < count; ++i) {
        const TriangleVertex& t = command.vertices[i];
        out[i] = QuadVertex{t.position, t.color, t.u, t.v};
    }
}

// Sends the queued vertices to GL as one draw call. The write position is reset before the early
// returns, so a batch that cannot be drawn is dropped and not tried again. The vertices themselves
// stay in place until new ones overwrite them, which is why they can still be uploaded below.
void GLRenderer::flush() {
    const size_t vertexCount = this->vertexCount();
    open_.next = vertices_.data();
    if (vertexCount == 0 || !initialized_)
        return;
    const size_t items = kind_ == Kind::Quads ? vertexCount / 4 : vertexCount / 3;
    if (kind_ == Kind::Quads)
        quads_ += items;
    ShaderCache* cache = ShaderCache::getInstance();
    ShaderProgram* program = program_;
    // A missing program, or one that cannot be used, falls back to the default for this kind of
    // batch.
    if (!program || !program->use()) {
        program = cache->getProgram(kind_ == Kind::Quads ? ShaderCache::kTextureColor
                                                         : ShaderCache::kColor);
        if (!program || !program->use())
            return;
    }
    const Target& t = targets_.back();
    const float w = t.design.width > 0 ? t.design.width : 1;
    const float h = t.design.height > 0 ? t.design.height : 1;
    // Stored by columns, so the last four values hold the translation. It maps the design area to
    // -1 to 1 with the origin at the bottom left: for a width of 480, x = 0 gives -1, 240 gives 0
    // and 480 gives 1.
    const float mvp[16] = {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    program->setStandardUniforms(mvp, time_);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (blend_ == BlendFunc::disabled()) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(blend_.src, blend_.dst);
    }
    // Bound before the attribute pointers are set, because each pointer refers to the buffer bound
    // at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount * sizeof(QuadVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    const auto stride = GLsizei(sizeof(QuadVertex));
    glEnableVertexAttribArray(ShaderProgram::kAttribPosition);
    glEnableVertexAttribArray(ShaderProgram::kAttribColor);
    glEnableVertexAttribArray(ShaderProgram::kAttribTexCoord);
    glVertexAttribPointer(ShaderProgram::kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(ShaderProgram::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
    glVertexAttribPointer(ShaderProgram::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
    if (kind_ == Kind::Quads) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glDrawElements(GL_TRIANGLES, GLsizei(items * 6), GL_UNSIGNED_SHORT, nullptr);
    } else {
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(items * 3));
    }
    ++drawCalls_;
}

// Reads the target on top of the stack, after drawing what is still queued for it. Returns null
// when that target has no size or the image cannot be made.
Image* GLRenderer::readPixels() {
    flush();
    const Target& t = targets_.back();
    const int w = int(t.pixels.width);
    const int h = int(t.pixels.height);
    if (w <= 0 || h <= 0) {
        ENGINE_LOG_ERROR("GLRenderer: nothing to read back (no frame yet)");
        return nullptr;
    }
    std::vector<uint8_t> raw(size_t(w) * size_t(h) * 4);
    // Rows are packed without padding, as the sizes computed here assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL rows start at the bottom and hold premultiplied colour; images are top-down, straight.
    std::vector<uint8_t> rows(raw.size());
    const size_t stride = size_t(w) * 4;
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = &raw[size_t(h - 1 - y) * stride];
        uint8_t* dst = &rows[size_t(y) * stride];
        for (size_t x = 0; x < stride; x += 4) {
            const unsigned a = src[x + 3];
            for (int c = 0; c < 3; ++c) {
                // Dividing by alpha undoes the premultiplying: 64 at alpha 128 becomes 127. Colour
                // above its alpha would pass 255 and is capped, and alpha 0 is copied as it is to
                // avoid dividing by zero.
                const unsigned v = src[x + c];
                dst[x + c] =
                    (a == 255 || a == 0) ? uint8_t(v) : uint8_t(std::min(255u, v * 255 / a));
            }
            dst[x + 3] = uint8_t(a);
        }
    }
    Image* image = Image::create();
    if (!image || !image->initWithRawData(std::move(rows), w, h)) {
        ENGINE_LOG_ERROR("GLRenderer: read-back of %dx%d failed", w, h);
        return nullptr;
    }
    return image;
}

// Saves whichever target is current, so a pushed render target is written in place of the frame. A
// failure has been logged by the time false is returned.
bool GLRenderer::saveFrameToPng(const std::string& path) {
    Image* image = readPixels();
    if (!image)
        return false;
    if (!image->saveToPng(path)) {
        ENGINE_LOG_ERROR("GLRenderer: cannot write \"%s\"", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
