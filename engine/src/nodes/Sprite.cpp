// Sprites: one quad from a texture rectangle.
#include "engine/nodes/Sprite.h"

#include <algorithm>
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

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) {
        ENGINE_LOG_ERROR("Sprite: null texture");
        return false;
    }
    if (!init())
        return false;
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    uvDirty_ = true;
}

void Sprite::setTexture(const std::string& path) {
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    if (!texture) {
        ENGINE_LOG_ERROR("Sprite: cannot load \"%s\"", path.c_str());
        return;
    }
    setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    uvDirty_ = true;
    setContentSize(rect.size);
}

void Sprite::setShaderProgram(ShaderProgram* program) {
    program_ = program;
}

void Sprite::setDisplayFrame(Texture2D* frame) {
    if (!frame)
        return;
    setTexture(frame);
    const Size s = frame->getContentSize();
    setTextureRect(Rect(0, 0, s.width, s.height));
}

const Color4B& Sprite::colorFor(const Color3B& color, uint8_t opacity) const {
    if (!(color == quadColorFrom_) || opacity != quadOpacityFrom_) {
        quadColor_ = premultipliedColor(color, opacity);
        quadColorFrom_ = color;
        quadOpacityFrom_ = opacity;
    }
    return quadColor_;
}

Quad Sprite::makeQuad(const AffineTransform& toWorld) const {
    Quad q;
    fillQuad(toWorld, q);
    return q;
}

void Sprite::fillQuad(const AffineTransform& toWorld, Quad& q) const {
    if (uvDirty_) {
        uv_ = texture_ ? uvFor(textureRect_, texture_->getContentSize()) : QuadUV{};
        if (flippedX_)
            std::swap(uv_.left, uv_.right);
        if (flippedY_)
            std::swap(uv_.top, uv_.bottom);
        uvDirty_ = false;
    }
    const Color4B color = colorFor(getDisplayedColor(), getDisplayedOpacity());
    // The corners of (0, 0, w, h) through toWorld: the terms at zero dropped, the rest summed in
    // the order AffineTransform::apply sums them.
    const float w = textureRect_.size.width, h = textureRect_.size.height;
    const AffineTransform& t = toWorld;
    const float aw = t.a * w, bw = t.b * w, ch = t.c * h, dh = t.d * h;
    q.bl = {Vec2(t.tx, t.ty), color, uv_.left, uv_.bottom};
    q.br = {Vec2(aw + t.tx, bw + t.ty), color, uv_.right, uv_.bottom};
    q.tl = {Vec2(ch + t.tx, dh + t.ty), color, uv_.left, uv_.top};
    q.tr = {Vec2(aw + ch + t.tx, bw + dh + t.ty), color, uv_.right, uv_.top};
}

namespace {
// With the default program a quad at opacity 0 has every colour channel 0; under these
// destination factors it leaves the frame as it was.
bool leavesFrameAtZeroAlpha(const BlendFunc& blend) {
    constexpr uint32_t kOne = 0x0001, kOneMinusSrcColor = 0x0301, kOneMinusSrcAlpha = 0x0303;
    return blend.dst == kOne || blend.dst == kOneMinusSrcAlpha || blend.dst == kOneMinusSrcColor;
}
}  // namespace

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_)
        return;
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0 && !program_ && leavesFrameAtZeroAlpha(blend_))
        return;
    QuadCommand command;
    command.node = this;
    command.texture = texture_.get();
    command.program = program_.get();
    command.blend = blend_;
    command.opacity = opacity;
    // An opaque picture drawn fully opaque replaces what is below: the same without blending.
    if (opacity == 255 && !program_ && texture_->isOpaque() &&
        (blend_ == BlendFunc::premultiplied() || blend_ == BlendFunc::straightAlpha()))
        command.blend = BlendFunc::disabled();
    const Size whole = texture_->getContentSize();
    if (texture_->getCoverageColumns() > 0 && !flippedX_ && !flippedY_ &&
        textureRect_ == Rect(0, 0, whole.width, whole.height)) {
        makeCoveredQuads(nodeToWorld, colorFor(getDisplayedColor(), opacity));
        command.quads = tiles_.data();
        command.quadCount = tiles_.size();
    } else {
        fillQuad(nodeToWorld, quad_);
        command.quads = &quad_;
        command.quadCount = 1;
    }
    renderer.drawQuads(command);
}

void Sprite::makeCoveredQuads(const AffineTransform& toWorld, const Color4B& color) {
    // Runs of cells along each row that hold something, each one quad; empty cells are left out.
    tiles_.clear();
    const int w = texture_->getPixelsWide(), h = texture_->getPixelsHigh();
    const int cell = Texture2D::kCoverageCell;
    const int cols = texture_->getCoverageColumns(), rows = texture_->getCoverageRows();
    for (int r = 0; r < rows; ++r) {
        const int top = r * cell, bottom = std::min(h, top + cell);
        for (int c = 0; c < cols;) {
            if (texture_->isCellEmpty(c, r)) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < cols && !texture_->isCellEmpty(c, r))
                ++c;
            const int left = first * cell, right = std::min(w, c * cell);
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
