// Sprites: one quad from a texture rectangle.
#include "engine/nodes/Sprite.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"
#include "engine/services/TextureCache.h"
#include "nodes/QuadUtil.h"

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

Sprite::~Sprite() {
    safeRelease(texture_);
    safeRelease(program_);
}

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
    assignRetained(texture_, texture);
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
    setContentSize(rect.size);
}

void Sprite::setShaderProgram(ShaderProgram* program) {
    assignRetained(program_, program);
}

void Sprite::setDisplayFrame(Texture2D* frame) {
    if (!frame)
        return;
    setTexture(frame);
    const Size s = frame->getContentSize();
    setTextureRect(Rect(0, 0, s.width, s.height));
}

Quad Sprite::makeQuad(const AffineTransform& toWorld) const {
    QuadUV uv = texture_ ? uvFor(textureRect_, texture_->getContentSize()) : QuadUV{};
    if (flippedX_)
        std::swap(uv.left, uv.right);
    if (flippedY_)
        std::swap(uv.top, uv.bottom);
    const Rect local(0, 0, textureRect_.size.width, textureRect_.size.height);
    return engine::makeQuad(toWorld, local, uv,
                            premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_)
        return;
    quad_ = makeQuad(nodeToWorld);
    QuadCommand command;
    command.node = this;
    command.texture = texture_;
    command.program = program_;
    command.blend = blend_;
    command.quads = &quad_;
    command.quadCount = 1;
    command.opacity = getDisplayedOpacity();
    renderer.drawQuads(command);
}

}  // namespace engine
