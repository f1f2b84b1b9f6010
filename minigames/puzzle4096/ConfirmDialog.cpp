// The mini-games' confirmation window.
#include "minigames/puzzle4096/ConfirmDialog.h"

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace puzzle4096 {

ConfirmDialog* ConfirmDialog::create(Layer* parent, const std::string& text) {
    return createWith<ConfirmDialog>([&](ConfirmDialog* d) { return d->init(parent, text); });
}

bool ConfirmDialog::init(Layer* parent, const std::string& message) {
    text = message;
    Sprite* window = Sprite::create("minigames/puzzle4096/dialogs/window.png");
    if (!window)
        return false;
    const Size size = window->getContentSize();
    BitmapLabel* label =
        BitmapLabel::create(message, "fonts/korinna-46.fnt", 500, TextAlignment::Center);
    if (!label)
        return false;
    label->setColor(color);
    label->setPosition(size.width / 2, size.height / 2 + 60);
    window->addChild(label);
    auto make = [&](const char* title, float x) {
        Button* b =
            createButton("minigames/puzzle4096/dialogs/bt.png", title, "fonts/korinna-30.fnt",
                         window, Vec2(x, 65), color, 1.0f, this, &ConfirmDialog::controlCallback);
        if (b)
            b->setTitleAnchorPoint(Vec2(0.5f, 0.3f));
        return b;
    };
    firstButton = make("Ok", size.width / 2 + 140);
    secondButton = make("Cancel", size.width / 2 - 140);
    if (!firstButton || !secondButton)
        return false;
    return initWithParentAndBox(parent, window);
}

void ConfirmDialog::setButtonTexts(const std::string& first, const std::string& second) {
    firstButton->setString(first.c_str());
    secondButton->setString(second.c_str());
}

void ConfirmDialog::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    dismiss(sender == firstButton ? 1 : 0);
}

}  // namespace puzzle4096
