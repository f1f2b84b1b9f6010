// A sprite that claims the touches that start on its own picture. Subclasses add what a touch
// does; the sprite takes part in touch dispatch only while it is on the stage.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"

class TWTouchableSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    // The picture's rectangle around the anchor: (-w/2, -h/2, w, h) for a texture of w x h.
    engine::Rect rect() const;
    bool containsTouchLocation(engine::Touch* touch) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
};
