// The colour chip and its randomly mirrored overlay.
#include "minigames/icecubejump/ColorItem.h"

#include <cstdlib>

namespace icecubejump {

ColorItem* ColorItem::create() {
    return engine::createWith<ColorItem>([](ColorItem* item) { return item->initItem(); });
}

bool ColorItem::initItem() {
    if (!initWithFile("minigames/icecubejump/play/color.png"))
        return false;
    overlay = engine::Sprite::create("minigames/icecubejump/play/color-fix.png");
    if (!overlay)
        return false;
    // Both pictures share the lower left corner, so the overlay lies in register with the base.
    overlay->setAnchorPoint(engine::Vec2(0, 0));
    overlay->setPosition(0, 0);
    // The quotient lies in [0, 1), so each mirroring happens half the time.
    overlay->setFlippedX(static_cast<double>(lrand48()) / 2147483648.0 < 0.5);
    overlay->setFlippedY(static_cast<double>(lrand48()) / 2147483648.0 < 0.5);
    addChild(overlay);
    return true;
}

// A colour set before initItem has made the overlay is dropped, not kept for later.
void ColorItem::setColor(const engine::Color3B& color) {
    if (overlay)
        overlay->setColor(color);
}

}  // namespace icecubejump
