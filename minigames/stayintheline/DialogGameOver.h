// The steering game's end-of-run window: the score, the best score, and buttons to play again
// (index 1) or go home (index 0, also the Back key).
#pragma once

#include "engine/ui/ControlButton.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"

namespace stayintheline {

class DialogGameOver : public tw::TWBaseDialog {
public:
    static DialogGameOver* create(engine::Layer* parent, long score, long best);
    bool init(engine::Layer* parent, long score, long best);

    // Without its picture, a plain face saying `standInTitle`.
    engine::ControlButton* createButton(float x, float y, const char* image,
                                        const char* standInTitle);
    void controlCallback(engine::Ref* sender, unsigned event);
    // Leaves the host's shelf as it is: the game over screen is followed by more play.
    void onExit() override;

    engine::ControlButton* getRestartButton() const { return restartButton; }
    engine::ControlButton* getHomeButton() const { return homeButton; }

private:
    engine::Node* content = nullptr;  // the box while it is being built
    engine::ControlButton* restartButton = nullptr;
    engine::ControlButton* homeButton = nullptr;
};

}  // namespace stayintheline
