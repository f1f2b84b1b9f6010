// Touches outside the rectangle are left to other handlers.
#include "external/TWKit/common/ui/RectTouchButton.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/nodes/NinePatchSprite.h"

using namespace engine;

RectTouchButton* RectTouchButton::create(Node* label, NinePatchSprite* background,
                                         const Rect& touchRect) {
    if (!background) {
        // The plain face that stands in for the missing picture covers the whole rectangle.
        const engine::Size side = ControlButton::placeholderSizeFor(label);
        background = NinePatchSprite::createPlaceholder(engine::Size(
            std::max(side.width, touchRect.getMaxX()), std::max(side.height, touchRect.getMaxY())));
    }
    return createWith<RectTouchButton>([&](RectTouchButton* b) {
        if (!b->init(label, background))
            return false;
        b->touchRect = touchRect;
        return true;
    });
}

bool RectTouchButton::onTouchBegan(Touch* touch) {
    if (!touchRect.containsPoint(convertToNodeSpace(touch->getLocation())))
        return false;
    return Button::onTouchBegan(touch);
}
