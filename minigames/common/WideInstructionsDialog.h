// The board mini-games' wide help window (Moving Boxes, Matches Puzzle): a title and the game's
// text on the toast plate, closed with 0 by its cross button or the Back key.
#pragma once

#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"

namespace minigames {

class WideInstructionsDialog : public tw::TWBaseDialog {
public:
    static constexpr float kWidth = 700;
    static constexpr float kHeight = 500;

    static WideInstructionsDialog* create(engine::Layer* parent, const std::string& text);
    bool init(engine::Layer* parent, const std::string& text);

    void setTouchEnabled(bool on) override;
    void controlCallback(engine::Ref* sender, unsigned event);

    Button* getCloseButton() const { return closeButton; }
    engine::BitmapLabel* getTextLabel() const { return textLabel; }
    const std::string& getText() const { return text; }

private:
    Button* closeButton = nullptr;
    engine::BitmapLabel* textLabel = nullptr;
    std::string text;
    bool closed = false;  // the cross was pressed; the window is on its way out
};

}  // namespace minigames
