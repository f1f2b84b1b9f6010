// A texture to draw into: begin(), draw nodes (render(node) or any visit through the director's
// renderer), end(). Its points are its pixels, origin bottom-left. The node shows the result
// through a child sprite, flipped vertically because GL stores the rows bottom-up. RGBA8888 or
// RGBA4444. After a context loss the storage is made again, empty.
//
// Needs the GL renderer; with any other renderer begin/end do nothing (logged once).
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;
class Sprite;

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888);
    ~RenderTexture() override;
    bool initWithSize(int width, int height, Texture2D::PixelFormat format);

    void begin();
    void beginWithClear(const Color4F& color);
    // Between begin and end only.
    void clear(const Color4F& color);
    void end();
    // Draws `node` (and its children) into the texture as if it were a root.
    void render(Node* node);

    // The space drawn nodes are laid out in, stretched over the texture; its pixels by default.
    void setDrawingSpace(const Size& space) { space_ = space; }

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_.get(); }
    // The texture's pixels, rows from the top, straight alpha; null (logged) on failure.
    Image* newImage();
    bool saveToFile(const std::string& path);

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    bool ensureStorage();
    RefPtr<Texture2D> texture_;
    Sprite* sprite_ = nullptr;  // a child
    uint32_t framebuffer_ = 0;
    uint32_t builtFor_ = 0;  // the texture name the framebuffer was made for
    int width_ = 0, height_ = 0;
    Size space_;
    bool active_ = false;
};

}  // namespace engine
