// A control button that can stay selected, for answers picked from a row of choices.
#pragma once

#include <string>

#include "engine/ui/ControlButton.h"

class SelectableButton : public engine::ControlButton {
public:
    static SelectableButton* create(engine::Node* label, engine::NinePatchSprite* background);
    static SelectableButton* create(engine::NinePatchSprite* background);
    static SelectableButton* create(const std::string& title, const std::string& fontFile,
                                    float fontSize);
    void setSelected(bool selected) override;
};
