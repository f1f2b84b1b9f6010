// "Instructions": one long text on a tall plate that sits a little above the screen centre; the
// text is the variant's own (config/Variant.h).
#pragma once

#include "external/TWKit/common/ui/TWBaseDialog.h"

class Button;

class HelpDialog : public tw::TWBaseDialog {
public:
    static HelpDialog* create(engine::Layer* layer);
    bool init(engine::Layer* layer);
    void setTouchEnabled(bool enabled) override;

    Button* getCloseButton() const { return closeButton; }

private:
    using engine::ColorLayer::init;
    void controlCallback(engine::Ref* sender, unsigned event);

    Button* closeButton = nullptr;
};
