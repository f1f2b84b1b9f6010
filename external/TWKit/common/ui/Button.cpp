// The shrinking press and the all-states setters of the game's button.
#include "external/TWKit/common/ui/Button.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

using namespace engine;

Button* Button::create(Node* label, NinePatchSprite* background) {
    return createWith<Button>([&](Button* b) { return b->init(label, background); });
}

bool Button::init(Node* label, NinePatchSprite* background) {
    if (!initWithLabelAndBackgroundSprite(label, background))
        return false;
    baseScale = 1.0f;
    return true;
}

void Button::setScale(float scale) {
    ControlButton::setScale(scale);
    baseScale = scale;
}

void Button::setHighlighted(bool highlighted) {
    ControlButton::setHighlighted(highlighted);
    // The control's own press animation grows the button; ours replaces it.
    stopActionByTag(kZoomActionTag);
    needsLayout();
    if (!getZoomOnTouchDown())
        return;
    const bool shrink = highlighted && isEnabled() && !isSelected();
    Action* zoom = ScaleTo::create(0.05f, shrink ? baseScale * 0.95f : baseScale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void Button::setString(const char* text) {
    const std::string title = text ? text : "";
    for (ControlState state :
         {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled}) {
        setTitleForState(title, state);
    }
}

void Button::setLabelColor(const Color3B& color) {
    for (ControlState state :
         {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled}) {
        setTitleColorForState(color, state);
    }
}

void Button::setTextureForState(const char* file, ControlState state) {
    NinePatchSprite* background = file ? NinePatchSprite::create(file, Rect()) : nullptr;
    if (!background) {
        ENGINE_LOG_WARN("Button: no background picture \"%s\"", file ? file : "(null)");
        return;
    }
    setBackgroundSpriteForState(background, state);
}

void Button::setNormalTexture(const char* file) {
    setTextureForState(file, ControlState::Normal);
}
void Button::setPressedTexture(const char* file) {
    setTextureForState(file, ControlState::Highlighted);
}
void Button::setDisabledTexture(const char* file) {
    setTextureForState(file, ControlState::Disabled);
}
