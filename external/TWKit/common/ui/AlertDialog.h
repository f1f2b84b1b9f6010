// A message with one button ("Ok" unless relabelled). The button closes it with 1, the Back key
// with 0.
#pragma once

#include <string>

#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"

class AlertDialog : public tw::TWBaseDialog {
public:
    static AlertDialog* create(engine::Layer* parent, std::string text);
    bool init(engine::Layer* parent, const std::string& text);

    void setButtonText(std::string text);
    // Also switches the button, so a dialog covered by another does not react.
    void setTouchEnabled(bool enabled) override;
    void controlCallback(engine::Ref* sender, unsigned event);

    Button* getOkButton() const { return okButton; }

private:
    Button* okButton = nullptr;
};
