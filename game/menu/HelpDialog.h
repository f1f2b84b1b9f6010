// "Instructions": one long text on a tall plate that sits a little above the screen centre; the
// text is the variant's own (config/Variant.h).
#pragma once

#include "external/TWKit/common/ui/TWBaseDialog.h"

namespace engine {
class BitmapLabel;
}
class Button;

class HelpDialog : public tw::TWBaseDialog {
public:
    // The text's scale, unless it is too long for the plate.
    static constexpr float kTextScale = 0.65f;
    // The painted title band ends this far below the plate's top; the text keeps the margin
    // from it and from the close button.
    static constexpr float kTitleBandBottom = 69;
    static constexpr float kTextMargin = 20;

    static HelpDialog* create(engine::Layer* layer);
    bool init(engine::Layer* layer);
    void setTouchEnabled(bool enabled) override;

    Button* getCloseButton() const { return closeButton; }
    engine::BitmapLabel* getTextLabel() const { return textLabel; }

private:
    using engine::ColorLayer::init;
    void controlCallback(engine::Ref* sender, unsigned event);
    void fitText(const engine::Size& plateSize);

    Button* closeButton = nullptr;
    engine::BitmapLabel* textLabel = nullptr;  // a child of the plate
};
