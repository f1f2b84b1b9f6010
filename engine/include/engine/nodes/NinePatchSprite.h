// A stretchable picture: the cap insets cut the texture rectangle into nine parts; corners keep
// their size, edges stretch along one axis and the centre along both, to fill the preferred size
// (the content size). Zero insets mean the default centre area, the middle third on each axis.
// When the preferred size is smaller than the two caps together, the caps shrink to fit.
//
// A button or a menu item whose picture cannot be had shows the placeholder face instead: a plain
// plate made in memory, standing in for a picture of the size it is given.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class NinePatchSprite : public Node {
public:
    // Through the texture cache; null (logged) when the picture cannot be loaded.
    static NinePatchSprite* create(const std::string& path, const Rect& capInsets = Rect());
    static NinePatchSprite* createWithTexture(Texture2D* texture, const Rect& capInsets = Rect());
    // From a part of `texture` (pixels, origin top-left), as a picture packed into an atlas.
    static NinePatchSprite* createWithTexture(Texture2D* texture, const Rect& textureRect,
                                              const Rect& capInsets);
    // The placeholder face, as if its picture were `size`; never null.
    static NinePatchSprite* createPlaceholder(const Size& size);
    NinePatchSprite();
    ~NinePatchSprite() override;
    bool initWithFile(const std::string& path, const Rect& capInsets);
    bool initWithTexture(Texture2D* texture, const Rect& textureRect, const Rect& capInsets);

    // Insets as a rectangle inside the texture rectangle (origin top-left): the centre part.
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    // The size of the untouched picture (its texture rectangle; the placeholder's, the size it
    // stands in for).
    Size getOriginalSize() const;
    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getTextureRect() const { return textureRect_; }
    bool isPlaceholder() const;
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    // The placeholder's plate, made once and kept for the process.
    static Texture2D* placeholderTexture();
    Rect centre() const;
    RefPtr<Texture2D> texture_;
    Rect textureRect_;
    Size standInSize_;  // the placeholder's: the size of the missing picture
    Rect capInsets_;
    BlendFunc blend_;
    Quad quads_[9];
};

}  // namespace engine
