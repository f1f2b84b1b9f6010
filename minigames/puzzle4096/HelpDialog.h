// How to play the 4096 puzzle: a scrolling page of texts and pictures in the big window, closed
// by its cross button or the Back key.
#pragma once

#include "engine/ui/ControlButton.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"

namespace puzzle4096 {

class HelpDialog : public tw::TWBaseDialog {
public:
    static HelpDialog* create(engine::Layer* parent);
    bool init(engine::Layer* parent);
    void controlCallback(engine::Ref* sender, unsigned event);

    engine::ControlButton* getCloseButton() const { return closeButton; }

private:
    engine::ControlButton* closeButton = nullptr;
};

}  // namespace puzzle4096
