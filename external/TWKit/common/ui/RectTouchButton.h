// A button that may only be pressed inside a rectangle of its own (in its node space, origin at
// its lower-left corner): corner buttons whose picture is larger than the area meant to react.
#pragma once

#include "external/TWKit/common/ui/Button.h"

class RectTouchButton : public Button {
public:
    // A null background (its picture could not be had) gives a placeholder face that covers
    // `touchRect`.
    static RectTouchButton* create(engine::Node* label, engine::NinePatchSprite* background,
                                   const engine::Rect& touchRect);

    bool onTouchBegan(engine::Touch* touch) override;

private:
    engine::Rect touchRect;
};
