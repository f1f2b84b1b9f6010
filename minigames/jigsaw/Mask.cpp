// Draws the shape, then the picture weighted by the alpha already in the target.
#include "minigames/jigsaw/Mask.h"

#include "engine/nodes/RenderTexture.h"

using namespace engine;

namespace jigsaw {

namespace {

constexpr uint32_t kGlZero = 0x0000;
constexpr uint32_t kGlDstAlpha = 0x0304;

}  // namespace

Mask* Mask::create(Sprite* shape, Sprite* picture) {
    return createWith<Mask>([&](Mask* m) { return m->initWithMaskSprite(shape, picture); });
}

bool Mask::initWithMaskSprite(Sprite* shape, Sprite* picture) {
    if (!shape || !picture)
        return false;
    const Size size = shape->getContentSize();
    // The centred position makes the shape fill the target exactly, given its default centre
    // anchor. The picture is drawn wherever the caller has already placed it.
    shape->setPosition(size.width / 2, size.height / 2);
    RenderTexture* target = RenderTexture::create(static_cast<int>(size.width + 0.5f),
                                                  static_cast<int>(size.height + 0.5f));
    if (!target)
        return false;
    // Source times destination alpha, destination times zero: the picture replaces the shape's
    // colours and keeps only its alpha. Where the shape left alpha 0 the result is empty, where it
    // left 1 the picture comes through unchanged. So the shape has to be rendered first.
    picture->setBlendFunc(BlendFunc{kGlDstAlpha, kGlZero});
    target->beginWithClear(Color4F(0, 0, 0, 0));
    target->render(shape);
    target->render(picture);
    target->end();
    if (!initWithTexture(target->getTexture()))
        return false;
    setFlippedY(true);
    return true;
}

}  // namespace jigsaw
