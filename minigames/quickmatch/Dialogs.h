// Quick match's two windows: the end of a game with the score and the best score (replay 1,
// home and Back 0), and the rules (0).
#pragma once

#include "engine/ui/ControlButton.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"

namespace quickmatch {

class GameOverDialog : public tw::TWBaseDialog {
public:
    static GameOverDialog* create(engine::Layer* parent, bool timeUp, int score, int best,
                                  bool newBest);
    bool init(engine::Layer* parent, bool timeUp, int score, int best, bool newBest);
    void controlCallback(engine::Ref* sender, unsigned event);

    Button* getHomeButton() const { return homeButton; }

    // ---- inspection: tests ----
    Button* getReplayButton() const { return replayButton; }

private:
    Button* replayButton = nullptr;
    Button* homeButton = nullptr;
};

class HelpDialog : public tw::TWBaseDialog {
public:
    static HelpDialog* create(engine::Layer* parent);
    bool init(engine::Layer* parent);

    engine::ControlButton* getCloseButton() const { return closeButton; }

private:
    engine::ControlButton* closeButton = nullptr;
};

}  // namespace quickmatch
