// The dark overlay of the flashlight stage: a light spot with four dark panels around it. A drag
// anywhere moves the light by the drag's own movement (it never jumps to the finger); taps still
// reach the items and the picture, which are asked first.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class Flashlight : public engine::Node, public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 500;
    static constexpr uint8_t kDarkness = 220;
    // The light stays out of the bottom panel.
    static constexpr float kMinY = 90.0f;
    static constexpr float kGlideSeconds = 0.4f;

    static Flashlight* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    // A hint in the dark: the light glides over the hinted object (kept above the panel).
    void glideTo(const engine::Vec2& point);

    // Off while a dialog covers the scene: a drag over its plate must not move the light.
    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }

private:
    engine::Sprite* light = nullptr;
    bool registered = false;
    bool enabled = true;
};
