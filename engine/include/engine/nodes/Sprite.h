// A textured rectangle: the whole texture or a part of it (the texture rectangle, in pixels with
// the origin at the texture's top-left), flipped on either axis, tinted by its displayed colour
// and opacity, with its own blend function and shader program. A sprite without a texture draws
// nothing. Frame animations play on it through FrameDisplay.
//
// Nothing that cannot be seen is sent: not a sprite at opacity 0 (with the default program and a
// blend that keeps the frame), not the empty parts of a large picture; an opaque picture drawn
// fully opaque goes without blending.
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/FrameDisplay.h"
#include "engine/render/QuadUV.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;
class ShaderProgram;

class Sprite : public Node, public FrameDisplay {
public:
    static Sprite* create();
    // Through the texture cache; null (logged) when the picture cannot be loaded.
    static Sprite* create(const std::string& path);
    static Sprite* create(const std::string& path, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    Sprite();
    ~Sprite() override;
    bool init() override;
    bool initWithFile(const std::string& path);
    bool initWithFile(const std::string& path, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect);

    // Replaces the texture and keeps the texture rectangle (callers that want the whole new
    // texture set the rectangle too). Null leaves the sprite blank.
    virtual void setTexture(Texture2D* texture);
    void setTexture(const std::string& path);
    Texture2D* getTexture() const { return texture_.get(); }
    // Also sets the content size to the rectangle's size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }

    void setFlippedX(bool flipped) {
        flippedX_ = flipped;
        uvDirty_ = true;
        quadPainted_ = false;
    }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) {
        flippedY_ = flipped;
        uvDirty_ = true;
        quadPainted_ = false;
    }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // Null means the renderer's default program. Retained.
    void setShaderProgram(ShaderProgram* program);
    ShaderProgram* getShaderProgram() const { return program_.get(); }

    // Shows the whole of `frame` (the texture rectangle follows the frame's size).
    void setDisplayFrame(Texture2D* frame) override;
    bool isFrameDisplayed(const Texture2D* frame) const { return texture_ == frame; }

    // Final, so that a sprite with no children draws itself without a call through the vtable.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) final;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    // The quad the sprite draws, in the space `toWorld` maps to.
    Quad makeQuad(const AffineTransform& toWorld) const;

private:
    void refreshUV() const;
    BlendFunc blendFor(const Texture2D& texture, uint8_t opacity) const;
    // Brings quad_ up to date for this frame: its colour and texture coordinates when they
    // changed, its corners when the transform did.
    void refreshQuad(const AffineTransform& toWorld, const Color3B& color, uint8_t opacity);
    void drawSelf(Renderer& renderer, const AffineTransform& nodeToWorld);
    // Opacity 0 or a large picture with empty parts.
    void drawUnusual(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity);
    void send(Renderer& renderer, const Quad* quads, size_t count, const BlendFunc& blend,
              uint8_t opacity);
    void makeCoveredQuads(const AffineTransform& toWorld, const Color4B& color);

    RefPtr<Texture2D> texture_;
    RefPtr<ShaderProgram> program_;
    Rect textureRect_;
    BlendFunc blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    // Kept between frames: the texture coordinates, made again when the texture, its rectangle or
    // a flip changes.
    mutable QuadUV uv_;
    mutable bool uvDirty_ = true;
    // The quad of the last frame, in world space, with its corners' bounds, the transform they
    // were placed with and the colour and opacity it was painted with.
    Quad quad_;
    QuadBounds quadBounds_;
    AffineTransform quadPlacedWith_;
    bool quadPlaced_ = false;
    bool quadPainted_ = false;
    uint32_t quadPaintedWith_ = 0;  // colour and opacity, a byte each
    std::vector<Quad> tiles_;  // a large picture with empty parts: the parts that hold something
};

}  // namespace engine
