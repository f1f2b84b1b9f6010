// Ice Cube Jump's pause window: Resume (0, also the Back key), Restart (1) and Menu (2).
#pragma once

#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"

namespace icecubejump {

class PauseDialog : public tw::TWBaseDialog {
public:
    static PauseDialog* create(engine::Layer* parent);
    bool init(engine::Layer* parent);
    void controlCallback(engine::Ref* sender, unsigned event);
    void setTouchEnabled(bool enabled) override;

    Button* getRestartButton() const { return restartButton; }
    Button* getMenuButton() const { return menuButton; }

    // ---- inspection: tests ----
    Button* getResumeButton() const { return resumeButton; }

private:
    Button* resumeButton = nullptr;
    Button* restartButton = nullptr;
    Button* menuButton = nullptr;
};

}  // namespace icecubejump
