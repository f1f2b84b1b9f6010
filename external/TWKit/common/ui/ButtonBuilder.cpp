// The button builders.
#include "external/TWKit/common/ui/ButtonBuilder.h"

#include "engine/base/Log.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"

using namespace engine;

Button* createButton(const std::string& image, const std::string& text, const std::string& font,
                     Node* parent, const Vec2& position, const Color3B& color, float labelScale,
                     Ref* target, ControlButton::Handler handler) {
    NinePatchSprite* background = NinePatchSprite::create(image, Rect());
    if (!background)
        ENGINE_LOG_WARN("createButton: \"%s\" cannot be loaded; a plain face stands in",
                        image.c_str());
    return createButton(background, text, font, parent, position, color, labelScale, target,
                        std::move(handler));
}

Button* createButton(NinePatchSprite* background, const std::string& text, const std::string& font,
                     Node* parent, const Vec2& position, const Color3B& color, float labelScale,
                     Ref* target, ControlButton::Handler handler) {
    BitmapLabel* label = BitmapLabel::create(text, font);
    if (!label) {
        ENGINE_LOG_ERROR("createButton: no title \"%s\" in font \"%s\"", text.c_str(),
                         font.c_str());
        return nullptr;
    }
    label->setScale(labelScale);
    label->setColor(color);
    label->setAlignment(TextAlignment::Center);
    // A button without its picture must still be there to press.
    if (!background)
        background = NinePatchSprite::createPlaceholder(ControlButton::placeholderSizeFor(label));
    Button* button = Button::create(label, background);
    if (!button)
        return nullptr;
    button->setAdjustBackgroundImage(false);
    button->addTargetWithActionForControlEvents(target, std::move(handler),
                                                ControlEvent::TouchUpInside);
    button->setPosition(position);
    button->setTitleAnchorPoint(Vec2(0.5f, 0.5f));
    if (parent)
        parent->addChild(button);
    return button;
}

Button* createButton(const std::string& image, const std::string& text, Node* parent,
                     const Vec2& position, Ref* target, ControlButton::Handler handler) {
    return createButton(image, text, "fonts/korinna-46.fnt", parent, position,
                        Color3B{255, 255, 255}, 1.0f, target, std::move(handler));
}
