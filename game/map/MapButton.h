// A picture on the scrolling map that reacts to taps. It takes touches itself (priority 50, not
// swallowed, so the map under it still drags) and counts a touch as a tap only when the finger
// travelled less than 20 points between down and up. A tap on a locked button clicks and tells
// the player over the map what opens it.
#pragma once

#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"

class MapScene;

class MapButton : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 50;
    static constexpr float kTapTravel = 20;

    ~MapButton() override;

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled; }
    virtual bool isLocked() const { return false; }

    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch*) override {}

protected:
    // The button's own picture, or a plain face of `size` when it cannot be had, so the button
    // is still there to tap.
    bool initWithPictureOrFace(const std::string& path, const engine::Size& size);
    // Runs at the end of a touch that counts as a tap.
    virtual void tapped() = 0;
    // What a locked button says when tapped; empty: it takes no touch at all.
    virtual std::string lockedMessage() const { return {}; }
    // Runs at the end of a tap on a locked button: the click and the message over the map.
    virtual void tappedWhileLocked() {}
    // The short press of the map's small buttons.
    void runPress(float scale);

    MapScene* mapScene = nullptr;  // not retained: it owns the map that owns the button
    float moveDistance = 0;
    bool touchEnabled = false;
};
