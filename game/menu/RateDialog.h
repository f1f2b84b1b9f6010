// Asks the player to review the game in the store. Part of the dialog set; no screen of the live
// game opens it.
#pragma once

#include "external/TWKit/common/ui/TWBaseDialog.h"

class Button;

class RateDialog : public tw::TWBaseDialog {
public:
    static RateDialog* create(engine::Layer* layer);
    bool init(engine::Layer* layer);
    void setTouchEnabled(bool enabled) override;

    // ---- inspection: tests ----
    Button* getRateButton() const { return rateButton; }
    Button* getLaterButton() const { return laterButton; }
    Button* getNeverButton() const { return neverButton; }

private:
    using engine::ColorLayer::init;
    void controlCallback(engine::Ref* sender, unsigned event);

    Button* rateButton = nullptr;
    Button* laterButton = nullptr;
    Button* neverButton = nullptr;
};
