// The mini-games' two-button message on the blue window: the first button closes it with 1, the
// second and the Back key with 0. True or False uses it too.
#pragma once

#include <string>

#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"

namespace puzzle4096 {

class ConfirmDialog : public tw::TWBaseDialog {
public:
    static ConfirmDialog* create(engine::Layer* parent, const std::string& text);
    bool init(engine::Layer* parent, const std::string& message);

    void setButtonTexts(const std::string& first, const std::string& second);
    void controlCallback(engine::Ref* sender, unsigned event);

    const std::string& getText() const { return text; }

    // ---- inspection: tests ----
    Button* getFirstButton() const { return firstButton; }
    Button* getSecondButton() const { return secondButton; }

private:
    Button* firstButton = nullptr;
    Button* secondButton = nullptr;
    std::string text;
};

}  // namespace puzzle4096
