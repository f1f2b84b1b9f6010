// Sprites: one quad from a texture rectangle.
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"
#include "engine/services/TextureCache.h"
#include "engine/src/nodes/QuadUtil.h"

namespace engine {

Sprite* Sprite::create() {
    return createWith<Sprite>([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& path) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(path); });
}

Sprite* Sprite::create(const std::string& path, const Rect& rect) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(path, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite() = default;

bool Sprite::init() {
    return Node::init();
}

bool Sprite::initWithFile(const std::string& path) {
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    if (!texture) {
        ENGINE_LOG_ERROR("Sprite: cannot load \"%s\"", path.c_str());
        return false;
    }
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& path, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    if (!texture) {
        ENGINE_LOG_ERROR("Sprite: cannot load \"%s\"", path.c_str());
        return false;
    }
    return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) {
        ENGINE_LOG_ERROR("Sprite: null texture");
        return false;
    }
    const Size s = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, s.width, s.height));
}

// Both loading paths and the whole-texture overload end here, so the null check and base
// initialisation come before any state is set.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) {
        ENGINE_LOG_ERROR("Sprite: null texture");
        return false;
    }
    if (!init())
        return false;
    // Going through the setters marks the cached UVs and quad as stale, so the first draw builds
    // them.
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    // UVs depend on the texture's size, so they and the painted half of quad_ are stale. Corner
    // positions depend only on textureRect_ and the transform, so quadPlaced_ is kept.
    uvDirty_ = true;
    quadPainted_ = false;
}

void Sprite::setTexture(const std::string& path) {
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    if (!texture) {
        ENGINE_LOG_ERROR("Sprite: cannot load \"%s\"", path.c_str());
        // When loading fails the sprite keeps the texture it had.
        return;
    }
    setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    // The rectangle decides both the UVs and the corner positions, so both halves of the cached
    // quad are dropped, and the content size follows it.
    uvDirty_ = true;
    quadPainted_ = false;
    quadPlaced_ = false;
    setContentSize(rect.size);
}

void Sprite::setShaderProgram(ShaderProgram* program) {
    // The program is not part of the cached quad; drawing reads it afresh, so nothing needs to be
    // marked stale.
    program_ = program;
}

void Sprite::setDisplayFrame(Texture2D* frame) {
    if (!frame)
        return;
    // The frame is shown whole: the old rectangle may belong to a texture of another size, so it
    // is replaced as well. A null frame changes nothing.
    setTexture(frame);
    const Size s = frame->getContentSize();
    setTextureRect(Rect(0, 0, s.width, s.height));
}

void Sprite::refreshUV() const {
    // drawSelf() reaches this only when the quad is repainted, so a change that sets uvDirty_ must
    // also clear quadPainted_ to show on screen.
    if (!uvDirty_)
        return;
    uv_ = texture_ ? uvFor(textureRect_, texture_->getContentSize()) : QuadUV{};
    // Flipping swaps texture edges and leaves the geometry alone. The edges were just computed
    // anew from textureRect_, so repeated refreshes do not flip back and forth.
    if (flippedX_)
        std::swap(uv_.left, uv_.right);
    if (flippedY_)
        std::swap(uv_.top, uv_.bottom);
    uvDirty_ = false;
}

namespace {

// The corners of (0, 0, w, h) through `t`: the terms at zero dropped, the rest summed in the
// order AffineTransform::apply sums them.
inline void placeCorners(const AffineTransform& t, float w, float h, Quad& q) {
    // Each product serves two corners, so it is computed once. With a = 2, w = 10, tx = 5 and no
    // turn, the right corners land at x = 25.
    const float aw = t.a * w, bw = t.b * w, ch = t.c * h, dh = t.d * h;
    q.bl.position = Vec2(t.tx, t.ty);
    q.br.position = Vec2(aw + t.tx, bw + t.ty);
    q.tl.position = Vec2(ch + t.tx, dh + t.ty);
    q.tr.position = Vec2(aw + ch + t.tx, bw + dh + t.ty);
}

// Writes colour and UVs only, as placeCorners writes positions only, so either half of a cached
// quad can be renewed without the other.
inline void paintCorners(const QuadUV& uv, const Color4B& color, Quad& q) {
    q.bl.color = q.br.color = q.tl.color = q.tr.color = color;
    q.bl.u = q.tl.u = uv.left;
    q.br.u = q.tr.u = uv.right;
    q.bl.v = q.br.v = uv.bottom;
    q.tl.v = q.tr.v = uv.top;
}

// Bit for bit: a transform that is exactly the one a quad was placed with places it alike.
inline bool sameBits(const AffineTransform& x, const AffineTransform& y) {
    // Zeros of opposite sign count as different here, which costs no more than placing the quad
    // again.
    return std::memcmp(&x, &y, sizeof(AffineTransform)) == 0;
}

}  // namespace

// Builds a separate quad for the caller. It may refresh the UV cache but leaves quad_ and its
// flags untouched.
Quad Sprite::makeQuad(const AffineTransform& toWorld) const {
    refreshUV();
    Quad q;
    placeCorners(toWorld, textureRect_.size.width, textureRect_.size.height, q);
    paintCorners(uv_, premultipliedColor(getDisplayedColor(), getDisplayedOpacity()), q);
    return q;
}

namespace {
// With the default program a quad at opacity 0 has every colour channel 0; under these
// destination factors it leaves the frame as it was.
bool leavesFrameAtZeroAlpha(const BlendFunc& blend) {
    // These are the GL values. With a source of zero the first two factors give 1, as does one
    // minus alpha, so the result is 0 + destination * 1.
    constexpr uint32_t kOne = 0x0001, kOneMinusSrcColor = 0x0301, kOneMinusSrcAlpha = 0x0303;
    return blend.dst == kOne || blend.dst == kOneMinusSrcAlpha || blend.dst == kOneMinusSrcColor;
}
}  // namespace

// Disabling blending requires the default program, because a custom one may output an alpha below
// 1 even from an opaque texture.
inline BlendFunc Sprite::blendFor(const Texture2D& texture, uint8_t opacity) const {
    // An opaque picture drawn fully opaque replaces what is below: the same without blending.
    if (opacity == 255 && !program_ && texture.isOpaque() &&
        (blend_ == BlendFunc::premultiplied() || blend_ == BlendFunc::straightAlpha()))
        return BlendFunc::disabled();
    return blend_;
}

namespace {
// On a tie, or when either argument is not a number, this and greater() return a.
inline float lesser(float a, float b) {
    return b < a ? b : a;
}
inline float greater(float a, float b) {
    return a < b ? b : a;
}
}  // namespace

// Keeps quad_ current through two independent caches. A sprite that only moves gets new corners,
// one that only fades gets new colours, and one that does neither gets by with two comparisons.
[[gnu::always_inline]] inline void Sprite::refreshQuad(const AffineTransform& toWorld,
                                                       const Color3B& color, uint8_t opacity) {
    const AffineTransform& t = toWorld;
    // Packs colour and opacity into one word so that a single comparison covers all four bytes.
    // Red (255, 0, 0) at opacity 128 becomes 0x800000FF.
    const uint32_t paint = uint32_t(color.r) | uint32_t(color.g) << 8 | uint32_t(color.b) << 16 |
                           uint32_t(opacity) << 24;
    if (!quadPainted_ || paint != quadPaintedWith_) {
        refreshUV();
        paintCorners(uv_, premultipliedColor(color, opacity), quad_);
        quadPaintedWith_ = paint;
        quadPainted_ = true;
    }
    // quadBounds_ derives from the positions alone, so it is still valid when the same transform
    // comes again.
    if (quadPlaced_ && sameBits(t, quadPlacedWith_))
        return;
    placeCorners(t, textureRect_.size.width, textureRect_.size.height, quad_);
    const float x0 = quad_.bl.position.x, x1 = quad_.br.position.x, x2 = quad_.tl.position.x,
                x3 = quad_.tr.position.x;
    const float y0 = quad_.bl.position.y, y1 = quad_.br.position.y, y2 = quad_.tl.position.y,
                y3 = quad_.tr.position.y;
    uint32_t b, c;
    // The bit patterns are copied out with memcpy, because reading a float through an integer
    // pointer would break the aliasing rules.
    std::memcpy(&b, &t.b, 4);
    std::memcpy(&c, &t.c, 4);
    // The shift drops the sign bit, so 0 and -0 both pass. The lesser and greater calls are still
    // needed below: a negative scale mirrors the quad and swaps its left and right corners.
    if (((b | c) << 1) == 0) {
        // Not turned (b and c are zero, of either sign): the left and right edges are upright,
        // the top and bottom level.
        quadBounds_ = {lesser(x0, x1), lesser(y0, y2), greater(x0, x1), greater(y0, y2)};
    } else {
        // Once turned or skewed, any corner can be the outermost, so all four take part in each
        // bound.
        quadBounds_ = {
            lesser(lesser(x0, x1), lesser(x2, x3)), lesser(lesser(y0, y1), lesser(y2, y3)),
            greater(greater(x0, x1), greater(x2, x3)), greater(greater(y0, y1), greater(y2, y3))};
    }
    quadPlacedWith_ = t;
    quadPlaced_ = true;
}

// The shared path of draw() and the shortcut in visit(). It expects the complete node-to-world
// transform and draws nothing without a texture.
[[gnu::always_inline]] inline void Sprite::drawSelf(Renderer& renderer,
                                                    const AffineTransform& nodeToWorld) {
    Texture2D* texture = texture_.get();
    if (!texture)
        return;
    const uint8_t opacity = getDisplayedOpacity();
    // Invisible sprites and textures with a coverage grid are moved out of line, which keeps the
    // common path short where it is inlined.
    if (opacity == 0 || texture->getCoverageColumns() > 0) {
        drawUnusual(renderer, nodeToWorld, opacity);
        return;
    }
    // The usual case: one quad, kept from the last frame as far as it is the same.
    const BlendFunc blend = blendFor(*texture, opacity);
    refreshQuad(nodeToWorld, getDisplayedColor(), opacity);
    // The quad joins the renderer's running batch if that accepts it; otherwise it goes out as a
    // command of its own.
    if (!renderer.joinBatch(texture->getName(), program_.get(), blend, quad_, quadBounds_))
        send(renderer, &quad_, 1, blend, opacity);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    drawSelf(renderer, nodeToWorld);
}

void Sprite::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // The shortcut below draws without asking further, so children, a grid or a hidden node must
    // be left to Node::visit.
    if (getChildrenCount() > 0 || getGrid() || !isVisible()) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // A leaf, as nearly every sprite is: its own quad, nothing to walk, no call to draw.
    drawSelf(renderer, getNodeToParentTransform().then(parentToWorld));
}

void Sprite::drawUnusual(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    // At opacity 0 drawing may be skipped only if it cannot change the frame. A custom program may
    // still output colour, and a destination factor such as zero would erase what is below.
    if (opacity == 0 && !program_ && leavesFrameAtZeroAlpha(blend_))
        return;
    const BlendFunc blend = blendFor(*texture_, opacity);
    // makeCoveredQuads() lays its cells over the whole, unflipped texture, so a partial rectangle
    // or a flip falls back to the single quad.
    if (texture_->getCoverageColumns() > 0 && !flippedX_ && !flippedY_ &&
        textureRect_ == Rect(Vec2(), texture_->getContentSize())) {
        makeCoveredQuads(nodeToWorld, premultipliedColor(getDisplayedColor(), opacity));
        send(renderer, tiles_.data(), tiles_.size(), blend, opacity);
        return;
    }
    refreshQuad(nodeToWorld, getDisplayedColor(), opacity);
    if (!renderer.joinBatch(texture_->getName(), program_.get(), blend, quad_, quadBounds_))
        send(renderer, &quad_, 1, blend, opacity);
}

// quads points into quad_ or tiles_, both members, so the memory outlives the call to drawQuads.
void Sprite::send(Renderer& renderer, const Quad* quads, size_t count, const BlendFunc& blend,
                  uint8_t opacity) {
    QuadCommand command;
    command.node = this;
    command.texture = texture_.get();
    command.program = program_.get();
    command.blend = blend;
    command.quads = quads;
    command.quadCount = count;
    command.opacity = opacity;
    renderer.drawQuads(command);
}

void Sprite::makeCoveredQuads(const AffineTransform& toWorld, const Color4B& color) {
    // Runs of cells along each row that hold something, each one quad; empty cells are left out.
    tiles_.clear();
    const int w = texture_->getPixelsWide(), h = texture_->getPixelsHigh();
    const int cell = Texture2D::kCoverageCell;
    const int cols = texture_->getCoverageColumns(), rows = texture_->getCoverageRows();
    for (int r = 0; r < rows; ++r) {
        // The last row may be cut off by the texture's edge. With cells of 32 and a height of 100,
        // row 3 runs from 96 to 100, not to 128.
        const int top = r * cell, bottom = std::min(h, top + cell);
        // The header has no increment: an empty cell moves c by one, and a run moves it past its
        // last filled cell.
        for (int c = 0; c < cols;) {
            if (texture_->isCellEmpty(c, r)) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < cols && !texture_->isCellEmpty(c, r))
                ++c;
            // c now stands one past the run. Cells 2 to 4 give first = 2 and c = 5, so the quad
            // spans 2 * cell to 5 * cell, or to w if that is nearer.
            const int left = first * cell, right = std::min(w, c * cell);
            // Cells count down from the top while local y goes up, so the row is mirrored. At
            // height 100, a first row of 32 pixels covers y from 68 to 100.
            const Rect local(float(left), float(h - bottom), float(right - left),
                             float(bottom - top));
            QuadUV uv;
            uv.left = float(left) / float(w);
            uv.right = float(right) / float(w);
            uv.top = float(top) / float(h);
            uv.bottom = float(bottom) / float(h);
            tiles_.push_back(engine::makeQuad(toWorld, local, uv, color));
        }
    }
}

}  // namespace engine
