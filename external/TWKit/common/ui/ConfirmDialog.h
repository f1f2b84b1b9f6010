// A message with two buttons: the first ("Ok") closes it with 1, the second ("Cancel") and the
// Back key with 0.
#pragma once

#include <string>

#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"

class ConfirmDialog : public tw::TWBaseDialog {
public:
    static ConfirmDialog* create(engine::Layer* parent, std::string text);
    bool init(engine::Layer* parent, const std::string& text);

    void setButtonTexts(std::string first, std::string second);
    // Also switches both buttons, so a dialog covered by another does not react.
    void setTouchEnabled(bool enabled) override;
    void controlCallback(engine::Ref* sender, unsigned event);

    Button* getOkButton() const { return okButton; }

    // ---- inspection: tests ----
    Button* getCancelButton() const { return cancelButton; }

private:
    Button* okButton = nullptr;
    Button* cancelButton = nullptr;
};
