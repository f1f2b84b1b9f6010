// What every screen and play layer of the brain-training collection shares: image buttons with a
// bitmap-font title, and a touch switch that takes the buttons along.
#pragma once

#include <string>

#include "engine/ui/ControlButton.h"
#include "minigames/BaseMiniGameScene.h"

class BaseScene : public BaseMiniGameScene {
public:
    virtual void onButtonClicked(engine::Ref* sender, unsigned event);
    void setTouchEnabled(bool enabled) override;
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;

    // Null (logged) when an image or the font is missing.
    engine::ControlButton* createButton(float x, float y, const std::string& normalImage,
                                        const std::string& pressedImage, const std::string& text,
                                        const std::string& font);
    static void setButtonText(engine::ControlButton* button, const std::string& text);
};
