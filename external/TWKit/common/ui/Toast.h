// A small self-hiding message panel near the top of the screen. A message fades in after its
// delay, stays two seconds and fades out; a message asked for while one is on its way is dropped,
// not queued. A notice that answers a tap takes the place of the message showing instead.
#pragma once

#include <cstdint>
#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"

class Toast : public engine::NinePatchSprite {
public:
    static Toast* create(const engine::Rect& capInsets, const std::string& imageFile);
    bool init(const engine::Rect& capInsets, const std::string& imageFile);

    void show(const char* text, float delay);
    // Shows `text` at once in place of any message on its way, for its full two seconds: each
    // tap that asks is answered, and never with the text meant for an earlier one.
    void showReplacing(const char* text);

    engine::BitmapLabel* getLabel() const { return label; }

private:
    // Sets the text, fits the panel around it and starts the course from `opacity`.
    void present(const char* text, float delay, uint8_t opacity);

    engine::BitmapLabel* label = nullptr;  // a child
};
