// Touches outside the rectangle are left to other handlers.
#include "external/TWKit/common/ui/RectTouchButton.h"

#include "engine/input/Touch.h"

using namespace engine;

RectTouchButton* RectTouchButton::create(Node* label, NinePatchSprite* background,
                                         const Rect& touchRect) {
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
