// The corner menu of the title screen: a tab in the top-right corner that unfolds a pane with
// settings, help, feedback and more games. Whether the pane is out is remembered for the whole
// run; the first title screen unfolds it by itself.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Layer;
class Sprite;
}  // namespace engine
class Button;
class Toast;

class ActiveCorner : public engine::Node {
public:
    static constexpr float kWidth = 213;
    static constexpr float kHeight = 228;
    // Where the corner's notices stand: over the meadow, clear of the pane and the play button.
    static constexpr float kNoticeY = 140;

    static ActiveCorner* create(engine::Layer* layer);
    bool init(engine::Layer* layer);

    // Makes 0.75 the button's resting scale.
    static void resetButton(Button* button);

    void onEnterTransitionDidFinish() override;

    // The tab and the pane's buttons, switched with the title screen under a dialog.
    void setButtonsTouchEnabled(bool enabled);

    // Whether the pane is unfolded; kept across title screens.
    static bool menuShowed;

    Button* getCornerButton() const { return cornerButton; }
    Button* getSettingsButton() const { return settingsButton; }
    Button* getHelpButton() const { return helpButton; }
    // The notice of a button that needs the phone's host; shown on the covered screen.
    Toast* getToast() const { return toast; }

    // ---- inspection: tests ----
    Button* getFeedbackButton() const { return feedbackButton; }
    Button* getMoreGamesButton() const { return moreGamesButton; }
    engine::Sprite* getPane() const { return pane; }

private:
    using engine::Node::init;
    void menuCallback(engine::Ref* sender, unsigned event);
    void toggle();
    // Calls the phone's host, or says that the button needs the phone.
    void openOnThePhone(void (*open)(), const char* withoutPhone);

    engine::Layer* parentLayer = nullptr;  // not retained: it owns the corner
    engine::Sprite* pane = nullptr;
    engine::Sprite* arrow = nullptr;
    Button* cornerButton = nullptr;
    Button* settingsButton = nullptr;
    Button* helpButton = nullptr;
    Button* feedbackButton = nullptr;
    Button* moreGamesButton = nullptr;
    Toast* toast = nullptr;  // a child of parentLayer
};
