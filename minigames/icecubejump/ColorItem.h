// A round colour chip: a shaded base with a tinted overlay. Setting its colour tints only the
// overlay, so the chip keeps its rim and highlight in every colour.
#pragma once

#include "engine/nodes/Sprite.h"

namespace icecubejump {

class ColorItem : public engine::Sprite {
public:
    static ColorItem* create();
    void setColor(const engine::Color3B& color) override;

    // ---- inspection: tests ----
    engine::Sprite* getOverlay() const { return overlay; }

private:
    // Not init(): the sprite's own set-up calls that back.
    bool initItem();

    engine::Sprite* overlay = nullptr;
};

}  // namespace icecubejump
