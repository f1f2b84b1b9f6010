// What every screen and play layer of the brain-training collection shares: image buttons with a
// bitmap-font title, and a touch switch that takes the buttons along.
#pragma once

#include <string>

#include "engine/ui/ControlButton.h"
#include "minigames/BaseMiniGameScene.h"

namespace engine {
class BitmapLabel;
class NinePatchSprite;
class Scene;
}  // namespace engine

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

    // `layer` alone on a new scene; null when the layer is.
    static engine::Scene* sceneWith(engine::Layer* layer);

protected:
    // A button drawn by its background picture at the picture's own size, with an optional
    // title; it does not zoom when pressed and reports its release to onButtonClicked.
    engine::ControlButton* createImageButton(engine::NinePatchSprite* background,
                                             engine::BitmapLabel* title = nullptr);
    // A release inside `button` goes to onButtonClicked.
    void listenForClicks(engine::ControlButton* button);
};
