// Nine quads from one texture rectangle.
#include "engine/nodes/NinePatchSprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/services/TextureCache.h"
#include "engine/src/nodes/QuadUtil.h"

namespace engine {

NinePatchSprite* NinePatchSprite::create(const std::string& path, const Rect& capInsets) {
    return createWith<NinePatchSprite>(
        [&](NinePatchSprite* n) { return n->initWithFile(path, capInsets); });
}

NinePatchSprite* NinePatchSprite::createWithTexture(Texture2D* texture, const Rect& capInsets) {
    return createWith<NinePatchSprite>([&](NinePatchSprite* n) {
        // Tested here because the texture's size is read before initWithTexture can make its own
        // null check.
        if (!texture)
            return false;
        const Size s = texture->getContentSize();
        return n->initWithTexture(texture, Rect(0, 0, s.width, s.height), capInsets);
    });
}

NinePatchSprite* NinePatchSprite::createWithTexture(Texture2D* texture, const Rect& textureRect,
                                                    const Rect& capInsets) {
    return createWith<NinePatchSprite>(
        [&](NinePatchSprite* n) { return n->initWithTexture(texture, textureRect, capInsets); });
}

NinePatchSprite* NinePatchSprite::createPlaceholder(const Size& size) {
    NinePatchSprite* face = createWithTexture(placeholderTexture());
    if (face) {
        // The wanted size is kept apart from textureRect_, which describes the plate, so that
        // getOriginalSize() can report the size of the picture being replaced.
        face->standInSize_ = size;
        face->setContentSize(size);
    }
    return face;
}

NinePatchSprite::NinePatchSprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

NinePatchSprite::~NinePatchSprite() = default;

bool NinePatchSprite::initWithFile(const std::string& path, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    if (!texture) {
        ENGINE_LOG_ERROR("NinePatchSprite: cannot load \"%s\"", path.c_str());
        return false;
    }
    const Size s = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, s.width, s.height), capInsets);
}

bool NinePatchSprite::initWithTexture(Texture2D* texture, const Rect& textureRect,
                                      const Rect& capInsets) {
    if (!texture || !Node::init())
        return false;
    texture_ = texture;
    textureRect_ = textureRect;
    // The insets are only stored. centre() interprets them at each draw, so they may be changed at
    // any time without rebuilding anything.
    setCapInsets(capInsets);
    setContentSize(textureRect.size);
    return true;
}

Size NinePatchSprite::getOriginalSize() const {
    return isPlaceholder() ? standInSize_ : textureRect_.size;
}

bool NinePatchSprite::isPlaceholder() const {
    // Placeholders are recognised by sharing the one plate texture. The test of texture_ comes
    // first so that a node without a texture does not match a plate that could not be made.
    return texture_ && texture_ == placeholderTexture();
}

void NinePatchSprite::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
}

// Gives the stretchable middle in pixels, relative to the corner of textureRect_ and with y
// running down from the top.
Rect NinePatchSprite::centre() const {
    const Size& s = textureRect_.size;
    // Insets without an area select the middle third: a 24 by 24 picture gives a centre of 8 by 8
    // at (8, 8).
    if (capInsets_.size.width <= 0 || capInsets_.size.height <= 0)
        return Rect(s.width / 3, s.height / 3, s.width / 3, s.height / 3);
    Rect c = capInsets_;
    // The origin is clamped before the size, so the space left over is not negative and std::clamp
    // gets a valid range. In a picture 30 wide, x 20 with width 15 is cut to width 10.
    c.origin.x = std::clamp(c.origin.x, 0.0f, s.width);
    c.origin.y = std::clamp(c.origin.y, 0.0f, s.height);
    c.size.width = std::clamp(c.size.width, 0.0f, s.width - c.origin.x);
    c.size.height = std::clamp(c.size.height, 0.0f, s.height - c.origin.y);
    return c;
}

void NinePatchSprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_)
        return;
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    const Rect c = centre();
    const Size& src = textureRect_.size;
    // Source columns and rows (pixels, y from the top) and the caps they keep in the output.
    const float sx[4] = {0, c.getMinX(), c.getMaxX(), src.width};
    const float sy[4] = {0, c.getMinY(), c.getMaxY(), src.height};
    // The caps start at their source size in pixels, so one source pixel covers one local unit
    // unless the node is too small for them.
    float left = sx[1], right = src.width - sx[2];
    float top = sy[1], bottom = src.height - sy[2];
    // Caps that do not fit are shrunk in proportion until they just meet. Two caps of 8 in a width
    // of 10 get k = 0.625 and become 5 each, leaving the middle column empty.
    if (left + right > size.width && left + right > 0) {
        const float k = size.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > size.height && top + bottom > 0) {
        const float k = size.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    // Output columns left to right and rows bottom to top.
    const float dx[4] = {0, left, size.width - right, size.width};
    const float dy[4] = {0, bottom, size.height - top, size.height};
    const Color4B color = premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
    const Size texSize = texture_->getContentSize();
    size_t n = 0;
    for (int row = 0; row < 3; ++row) {  // output row 0 is the bottom
        // Output rows count upwards and source rows downwards, so the row index is mirrored to
        // keep the picture upright.
        const int srow = 2 - row;        // source row 0 is the top
        for (int col = 0; col < 3; ++col) {
            const Rect local(dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
            // Columns or rows without extent are left out, so n may end below nine and quads_
            // stays packed from the front.
            if (local.size.width <= 0 || local.size.height <= 0)
                continue;
            // The source cell uses the unscaled cuts in sx and sy, so a shrunken cap still shows
            // its whole picture, only smaller.
            const Rect texel(textureRect_.origin.x + sx[col], textureRect_.origin.y + sy[srow],
                             sx[col + 1] - sx[col], sy[srow + 1] - sy[srow]);
            quads_[n++] = engine::makeQuad(nodeToWorld, local, uvFor(texel, texSize), color);
        }
    }
    QuadCommand command;
    command.node = this;
    command.texture = texture_.get();
    command.blend = blend_;
    command.quads = quads_;
    command.quadCount = n;
    command.opacity = getDisplayedOpacity();
    renderer.drawQuads(command);
}

}  // namespace engine
