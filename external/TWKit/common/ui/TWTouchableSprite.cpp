// The touchable sprite: a targeted handler at priority 0 that swallows what it claims.
#include "external/TWKit/common/ui/TWTouchableSprite.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Texture2D.h"

using namespace engine;

// Claims a touch when it falls inside the texture's rectangle, with both taken relative to the
// anchor. Registration with the dispatcher lasts from onEnter to onExit, so the two must stay
// paired. Without a texture the rectangle has zero width and height.
Rect TWTouchableSprite::rect() const {
    Texture2D* texture = getTexture();
    const float w = texture ? static_cast<float>(texture->getPixelsWide()) : 0;
    const float h = texture ? static_cast<float>(texture->getPixelsHigh()) : 0;
    // A texture of 100 x 60 pixels gives (-50, -30, 100, 60).
    return Rect{-w / 2, -h / 2, w, h};
}

bool TWTouchableSprite::containsTouchLocation(Touch* touch) const {
    return rect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

void TWTouchableSprite::onEnter() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    Sprite::onEnter();
}

void TWTouchableSprite::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Sprite::onExit();
}

bool TWTouchableSprite::onTouchBegan(Touch* touch) {
    return containsTouchLocation(touch);
}
