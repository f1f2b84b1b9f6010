// The game's push button: the engine's control button, except that a press shrinks it to 95 % of
// its resting scale (instead of growing it), and titles, colours and backgrounds can be set for
// every state at once.
#pragma once

#include "engine/nodes/NinePatchSprite.h"
#include "engine/ui/ControlButton.h"

class Button : public engine::ControlButton {
public:
    // `label` is a label node (a BitmapLabel); null when either part is missing.
    static Button* create(engine::Node* label, engine::NinePatchSprite* background);
    bool init(engine::Node* label, engine::NinePatchSprite* background);

    // Also the resting scale a press returns to.
    void setScale(float scale) override;
    void setHighlighted(bool highlighted) override;

    // The same title, colour or background for the normal, pressed and disabled states.
    void setString(const char* text);
    void setLabelColor(const engine::Color3B& color);
    // A nine-patch of the picture with zero cap insets; a picture that cannot be loaded leaves
    // the state as it was.
    void setNormalTexture(const char* file);
    void setPressedTexture(const char* file);
    void setDisabledTexture(const char* file);

    // ---- inspection: tests ----
    float getBaseScale() const { return baseScale; }

protected:
    float baseScale = 1.0f;

private:
    void setTextureForState(const char* file, engine::ControlState state);
};
