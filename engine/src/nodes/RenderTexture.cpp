// Render targets: a texture plus a framebuffer object, made lazily and again after context loss.
#include "engine/nodes/RenderTexture.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/GLRenderer.h"
#include "engine/services/Image.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format) {
    return createWith<RenderTexture>(
        [&](RenderTexture* r) { return r->initWithSize(width, height, format); });
}

RenderTexture::~RenderTexture() {
    // The framebuffer is only ours while the context that made it lives.
    if (framebuffer_ != 0 && texture_ && texture_->getName() == builtFor_ && GLRenderer::current())
        glDeleteFramebuffers(1, &framebuffer_);
}

bool RenderTexture::initWithSize(int width, int height, Texture2D::PixelFormat format) {
    // Both sides must lie in 1 to 8192, checked before anything is allocated.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        ENGINE_LOG_ERROR("RenderTexture: bad size %dx%d", width, height);
        return false;
    }
    if (!Node::init())
        return false;
    // The framebuffer and its texture storage are left to ensureStorage(), which begin() and
    // visit() call once a GL renderer is there.
    Texture2D* texture = Texture2D::createEmpty(width, height, format);
    if (!texture)
        return false;
    texture_ = texture;
    width_ = width;
    height_ = height;
    sprite_ = Sprite::createWithTexture(texture_.get());
    if (!sprite_)
        return false;
    // GL puts the framebuffer's bottom row at v = 0, while sprites take v = 0 as the top of a
    // picture. The flip makes the two agree.
    sprite_->setFlippedY(true);
    // With its anchor at the corner the sprite covers (0, 0) to (width, height) of this node, the
    // same area as the content size set below.
    sprite_->setAnchorPoint(Vec2(0, 0));
    addChild(sprite_);
    setContentSize(Size(float(width), float(height)));
    return true;
}

// Makes the texture storage and framebuffer unless the present pair is still valid. It issues GL
// calls, so a context must be current, and it returns false when the framebuffer cannot be
// completed.
bool RenderTexture::ensureStorage() {
    // builtFor_ is the texture name the framebuffer was attached to. If the texture now has
    // another name or 0, the framebuffer no longer belongs to it and both are made again.
    if (texture_->getName() != 0 && texture_->getName() == builtFor_ && framebuffer_ != 0)
        return true;
    // First use, or the context was lost: the old names mean nothing any more.
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only RGBA4444 uses the packed 16-bit type; other formats get 8 bits per channel here.
    const bool is4444 = texture_->getPixelFormat() == Texture2D::PixelFormat::RGBA4444;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA,
                 is4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE, nullptr);
    GLint previous = 0;
    // This can run in the middle of a frame, from visit(), so the framebuffer bound by the caller
    // is remembered and bound again on success and failure alike.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        // Storage made from a null pointer has undefined contents, so it is cleared to transparent
        // before anything samples it.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    // On failure both new objects are deleted and the members stay as they were, so a later call
    // tries again.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        ENGINE_LOG_ERROR("RenderTexture: framebuffer incomplete (0x%x)", status);
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &name);
        return false;
    }
    // These three change together, because the test at the top compares them to decide whether the
    // storage is current.
    texture_->setName(name);
    framebuffer_ = fbo;
    builtFor_ = name;
    return true;
}

// Reports no result: callers look at active_ to learn whether drawing now goes to the texture.
void RenderTexture::begin() {
    GLRenderer* renderer = GLRenderer::current();
    if (!renderer) {
        static bool warned = false;
        if (!warned)
            ENGINE_LOG_WARN("RenderTexture: needs the GL renderer");
        warned = true;
        return;
    }
    // A second begin() without end() does nothing, so one target is pushed for the one that end()
    // pops.
    if (active_ || !ensureStorage())
        return;
    renderer->pushRenderTarget(framebuffer_, Size(float(width_), float(height_)), space_);
    active_ = true;
}

void RenderTexture::beginWithClear(const Color4F& color) {
    // If begin() could not start, active_ is false and clear() does nothing, so the caller's own
    // target is not wiped by mistake.
    begin();
    clear(color);
}

void RenderTexture::clear(const Color4F& color) {
    if (!active_)
        return;
    GLRenderer::current()->clear(color);
}

void RenderTexture::end() {
    if (!active_)
        return;
    // Reset even when the renderer is gone, so that a later begin() is not refused.
    active_ = false;
    if (GLRenderer* renderer = GLRenderer::current())
        renderer->popRenderTarget();
}

void RenderTexture::render(Node* node) {
    if (!active_ || !node)
        return;
    // The identity stands in for a parent: the node is placed by its own transform alone, measured
    // from the target's origin.
    node->visit(*GLRenderer::current(), AffineTransform::identity());
}

Image* RenderTexture::newImage() {
    GLRenderer* renderer = GLRenderer::current();
    if (!renderer)
        return nullptr;
    // Pixels are read from the bound target, so one is opened when needed and closed afterwards.
    // Between the caller's own begin() and end() the target is left open.
    const bool wasActive = active_;
    if (!wasActive)
        begin();
    if (!active_)
        return nullptr;
    Image* image = renderer->readPixels();
    if (!wasActive)
        end();
    return image;
}

bool RenderTexture::saveToFile(const std::string& path) {
    Image* image = newImage();
    return image && image->saveToPng(path);
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Storage that a context loss took away is made again (empty) before the sprite draws it.
    if (dynamic_cast<GLRenderer*>(&renderer) && !active_)
        ensureStorage();
    Node::visit(renderer, parentToWorld);
}

}  // namespace engine
