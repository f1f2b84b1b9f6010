// Buttons of the collection: the image as a nine-patch at its own size, a white title that
// turns black while pressed or disabled, and the scene's onButtonClicked on release.
#include "braintraining/BaseScene.h"

#include "engine/base/Log.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"

using namespace engine;

// Gives screens their buttons and routes the clicks to one virtual handler. createButton prepares
// the pictures and the title, createImageButton joins them into a control, and listenForClicks
// ties its release to onButtonClicked, where a subclass tells the buttons apart by sender. The
// handlers here are empty, so a screen overrides just those it needs.
void BaseScene::onButtonClicked(Ref*, unsigned) {}

void BaseScene::onDismiss(tw::TWBaseDialog*, int) {}

// Reaches direct children alone, which covers what createButton adds; a button nested deeper, say
// on a tile, keeps its own state.
void BaseScene::setTouchEnabled(bool enabled) {
    BaseMiniGameScene::setTouchEnabled(enabled);
    for (Node* child : getChildren()) {
        if (auto* button = dynamic_cast<ControlButton*>(child))
            button->setEnabled(enabled);
    }
}

ControlButton* BaseScene::createButton(float x, float y, const std::string& normalImage,
                                       const std::string& pressedImage, const std::string& text,
                                       const std::string& font) {
    // Without its picture the button gets the plain placeholder face, sized for its title, and
    // without the pressed one it keeps its face when pressed: either way it is there to press.
    Sprite* measure = Sprite::create(normalImage);
    // The title wraps 50 units short of the picture's width, so a 240 wide picture gives it 190.
    // At 50 or less, or without a picture, 0 is passed instead of a zero or negative remainder.
    const float width = measure ? measure->getContentSize().width : 0;
    BitmapLabel* label =
        BitmapLabel::create(text, font, width > 50 ? width - 50 : 0, TextAlignment::Center);
    // A missing title is fatal where a missing picture is not, as the placeholder face takes its
    // size from this label.
    if (!label) {
        ENGINE_LOG_ERROR("braintraining: button \"%s\" cannot be made", text.c_str());
        return nullptr;
    }
    NinePatchSprite* normal = measure ? NinePatchSprite::create(normalImage) : nullptr;
    if (!normal) {
        ENGINE_LOG_WARN("braintraining: button image %s is missing; a plain face stands in",
                        normalImage.c_str());
        normal = NinePatchSprite::createPlaceholder(ControlButton::placeholderSizeFor(label));
    }
    ControlButton* button = createImageButton(normal, label);
    if (!button)
        return nullptr;
    if (NinePatchSprite* pressed = NinePatchSprite::create(pressedImage))
        button->setBackgroundSpriteForState(pressed, ControlState::Highlighted);
    // Disabled looks like pressed but gets a sprite object of its own, so the two states do not
    // share one node.
    if (NinePatchSprite* disabled = NinePatchSprite::create(pressedImage))
        button->setBackgroundSpriteForState(disabled, ControlState::Disabled);
    button->setTitleColorForState(Color3B(0, 0, 0), ControlState::Highlighted);
    button->setTitleColorForState(Color3B(0, 0, 0), ControlState::Disabled);
    button->setPosition(x, y);
    addChild(button);
    return button;
}

// Titles are kept per state, so changing Normal alone would bring the old text back while the
// button is pressed or disabled.
void BaseScene::setButtonText(ControlButton* button, const std::string& text) {
    if (!button)
        return;
    for (ControlState state :
         {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled})
        button->setTitleForState(text, state);
}

// Accepts null so that the result of a create call can be passed straight in; a failed layer then
// yields no scene rather than an empty one.
Scene* BaseScene::sceneWith(Layer* layer) {
    if (!layer)
        return nullptr;
    Scene* scene = Scene::create();
    if (!scene)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

ControlButton* BaseScene::createImageButton(NinePatchSprite* background, BitmapLabel* title) {
    if (!background)
        return nullptr;
    ControlButton* button =
        title ? ControlButton::create(title, background) : ControlButton::create(background);
    if (!button)
        return nullptr;
    button->setPreferredSize(background->getOriginalSize());
    button->setZoomOnTouchDown(false);
    listenForClicks(button);
    return button;
}

void BaseScene::listenForClicks(ControlButton* button) {
    // The lambda holds a plain pointer to this object, so the button must not go on sending events
    // after the object is gone.
    button->addTargetWithActionForControlEvents(
        this, [this](Ref* sender, unsigned event) { onButtonClicked(sender, event); },
        ControlEvent::TouchUpInside);
}
