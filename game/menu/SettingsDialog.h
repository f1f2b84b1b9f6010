// "Options": switches for sound effects, background music and challenge mode, stored at once,
// and a progress reset behind a confirmation.
#pragma once

#include "external/TWKit/common/ui/DialogListener.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"

namespace engine {
class Menu;
class MenuItemToggle;
}  // namespace engine
class Button;
class Toast;

class SettingsDialog : public tw::TWBaseDialog, public tw::DialogListener {
public:
    static SettingsDialog* create(engine::Layer* layer);
    bool init(engine::Layer* layer);

    // The confirmation's answer: 1 resets the progress and says so; the dialog stays open
    // either way.
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    void setTouchEnabled(bool enabled) override;

    engine::MenuItemToggle* getSoundToggle() const { return soundToggle; }
    engine::MenuItemToggle* getMusicToggle() const { return musicToggle; }
    Button* getCloseButton() const { return closeButton; }
    Button* getResetButton() const { return resetButton; }
    Toast* getToast() const { return toast; }

    // ---- inspection: tests ----
    engine::MenuItemToggle* getChallengeToggle() const { return challengeToggle; }

private:
    using engine::ColorLayer::init;
    engine::MenuItemToggle* createToggle(const engine::Vec2& position, const char* caption,
                                         bool on);
    void menuCallback(engine::Ref* sender);
    void controlCallback(engine::Ref* sender, unsigned event);

    engine::MenuItemToggle* soundToggle = nullptr;
    engine::MenuItemToggle* musicToggle = nullptr;
    engine::MenuItemToggle* challengeToggle = nullptr;
    engine::Menu* toggleMenu = nullptr;
    Button* closeButton = nullptr;
    Button* resetButton = nullptr;
    Toast* toast = nullptr;  // tells that the reset took: nothing else on the dialog changes
};
