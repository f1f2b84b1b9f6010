// A small self-hiding message panel near the top of the screen. A message fades in after its
// delay, stays two seconds and fades out; a message asked for while one is on its way is dropped,
// not queued.
#pragma once

#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"

class Toast : public engine::NinePatchSprite {
public:
    static Toast* create(const engine::Rect& capInsets, const std::string& imageFile);
    bool init(const engine::Rect& capInsets, const std::string& imageFile);

    void show(const char* text, float delay);

    engine::BitmapLabel* getLabel() const { return label; }

private:
    engine::BitmapLabel* label = nullptr;  // a child
};
