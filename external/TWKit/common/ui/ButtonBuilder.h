// One-call builders of labelled buttons: title label over a nine-patch of the picture, sized as
// the picture, touch-up-inside sent to the handler, placed and added to its parent.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "external/TWKit/common/ui/Button.h"

// A picture that cannot be loaded is logged and gets the plain placeholder face (sized for the
// title), a font the built-in one, so the button is always there to press.
Button* createButton(const std::string& image, const std::string& text, const std::string& font,
                     engine::Node* parent, const engine::Vec2& position,
                     const engine::Color3B& color, float labelScale, engine::Ref* target,
                     engine::ControlButton::Handler handler);

// The same over a background made beforehand (a picture of a dialog's atlas); a null one gets
// the placeholder face.
Button* createButton(engine::NinePatchSprite* background, const std::string& text,
                     const std::string& font, engine::Node* parent, const engine::Vec2& position,
                     const engine::Color3B& color, float labelScale, engine::Ref* target,
                     engine::ControlButton::Handler handler);

// Font "fonts/korinna-46.fnt", white, scale 1; with an empty text, an image-only button.
Button* createButton(const std::string& image, const std::string& text, engine::Node* parent,
                     const engine::Vec2& position, engine::Ref* target,
                     engine::ControlButton::Handler handler);

// The same with a member function of the target as handler.
template <typename T>
Button* createButton(const std::string& image, const std::string& text, const std::string& font,
                     engine::Node* parent, const engine::Vec2& position,
                     const engine::Color3B& color, float labelScale, T* target,
                     void (T::*handler)(engine::Ref*, unsigned)) {
    return createButton(image, text, font, parent, position, color, labelScale, target,
                        [target, handler](engine::Ref* sender, unsigned event) {
                            (target->*handler)(sender, event);
                        });
}

template <typename T>
Button* createButton(engine::NinePatchSprite* background, const std::string& text,
                     const std::string& font, engine::Node* parent, const engine::Vec2& position,
                     const engine::Color3B& color, float labelScale, T* target,
                     void (T::*handler)(engine::Ref*, unsigned)) {
    return createButton(background, text, font, parent, position, color, labelScale, target,
                        [target, handler](engine::Ref* sender, unsigned event) {
                            (target->*handler)(sender, event);
                        });
}

template <typename T>
Button* createButton(const std::string& image, const std::string& text, engine::Node* parent,
                     const engine::Vec2& position, T* target,
                     void (T::*handler)(engine::Ref*, unsigned)) {
    return createButton(image, text, parent, position, target,
                        [target, handler](engine::Ref* sender, unsigned event) {
                            (target->*handler)(sender, event);
                        });
}
