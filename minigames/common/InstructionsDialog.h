// The further mini-games' help: a title, one centred text and a "Close" button on the toast
// plate. Close and the Back key dismiss it with 0.
#pragma once

#include <string>

#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"

namespace minigames {

class InstructionsDialog : public tw::TWBaseDialog {
public:
    static constexpr float kWidth = 500;
    static constexpr float kHeight = 700;

    static InstructionsDialog* create(engine::Layer* parent, const std::string& text);
    bool init(engine::Layer* parent, const std::string& text);

    // Also switches the close button, so a covered dialog does not react.
    void setTouchEnabled(bool enabled) override;
    void controlCallback(engine::Ref* sender, unsigned event);

    Button* getCloseButton() const { return closeButton; }
    const std::string& getText() const { return text; }

private:
    Button* closeButton = nullptr;
    std::string text;
};

}  // namespace minigames
