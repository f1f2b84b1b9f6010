// The mask is drawn replacing whatever is there (its alpha becomes the texture's), sampled
// without smoothing so its edge stays as hard as it was drawn; the image is then drawn scaled
// by that alpha and replacing the colour, so nothing of it shows where the mask is clear.
#include "external/TWKit/common/social/SpriteMask.h"

#include "engine/base/Log.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Texture2D.h"

namespace tw {

namespace {

constexpr uint32_t kZero = 0x0000;
constexpr uint32_t kOne = 0x0001;
constexpr uint32_t kDstAlpha = 0x0304;

}  // namespace

SpriteMask* SpriteMask::create(engine::Sprite* mask, engine::Sprite* image) {
    return engine::createWith<SpriteMask>(
        [&](SpriteMask* s) { return s->initWithMask(mask, image); });
}

// Here, where the render texture is a complete type.
SpriteMask::~SpriteMask() = default;

bool SpriteMask::initWithMask(engine::Sprite* mask, engine::Sprite* image) {
    if (!mask || !image) {
        ENGINE_LOG_ERROR("SpriteMask: needs a mask and an image");
        return false;
    }
    const engine::Size size = mask->getContentSize();
    if (size.width < 1 || size.height < 1) {
        ENGINE_LOG_ERROR("SpriteMask: the mask is empty");
        return false;
    }
    mask->setPosition(size.width / 2, size.height / 2);
    image->setPosition(mask->getPosition());

    engine::RenderTexture* target =
        engine::RenderTexture::create(int(size.width), int(size.height));
    if (!target)
        return false;
    target_ = target;
    if (engine::GLRenderer* renderer = engine::GLRenderer::current())
        renderer->setTextureSmooth(mask->getTexture(), false);
    else if (mask->getTexture())
        mask->getTexture()->setSmooth(false);
    mask->setBlendFunc({kOne, kZero});
    image->setBlendFunc({kDstAlpha, kZero});
    target_->beginWithClear(engine::Color4F(0, 0, 0, 0));
    target_->render(mask);
    target_->render(image);
    target_->end();

    if (!initWithTexture(target_->getTexture()))
        return false;
    setFlippedY(true);
    return true;
}

}  // namespace tw
