// Layout of the wide help window.
#include "minigames/common/WideInstructionsDialog.h"

#include "engine/nodes/NinePatchSprite.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace minigames {

namespace {

constexpr Color3B kWideTextColour(255, 215, 115);

}  // namespace

WideInstructionsDialog* WideInstructionsDialog::create(Layer* parent, const std::string& text) {
    return createWith<WideInstructionsDialog>(
        [&](WideInstructionsDialog* d) { return d->init(parent, text); });
}

bool WideInstructionsDialog::init(Layer* parent, const std::string& helpText) {
    // Has to be set first: the label below is built from the member.
    text = helpText;
    NinePatchSprite* plate = NinePatchSprite::create("common/toast.png");
    if (!plate)
        return false;
    plate->setPreferredSize(Size(kWidth, kHeight));

    BitmapLabel* title =
        BitmapLabel::create("Instructions", "fonts/korinna-46.fnt", 500, TextAlignment::Center);
    textLabel = BitmapLabel::create(text, "fonts/korinna-30.fnt", 600, TextAlignment::Center);
    if (!title || !textLabel)
        return false;
    title->setColor(kWideTextColour);
    title->setPosition(330, kHeight - 50);
    plate->addChild(title);
    textLabel->setColor(kWideTextColour);
    // The y is 500 / 2 - 40 = 210, a little under the plate's middle, which leaves room for the
    // title at 450.
    textLabel->setPosition(350, kHeight / 2 - 40);
    // A long text still fits the plate.
    if (textLabel->getContentSize().height > 600)
        textLabel->setScale(0.6f);
    plate->addChild(textLabel);

    NinePatchSprite* cross = NinePatchSprite::create("dialogs/close.png");
    BitmapLabel* empty = BitmapLabel::create("", "fonts/korinna-30.fnt");
    // Both parts must have loaded. A failure of either leaves closeButton null, so the single
    // check below covers the picture, the label and the button itself.
    closeButton = cross && empty ? Button::create(empty, cross) : nullptr;
    if (!closeButton)
        return false;
    // The label is empty, so the cross has to keep its own size instead of being fitted to the
    // text.
    closeButton->setAdjustBackgroundImage(false);
    closeButton->setPosition(kWidth - 60, kHeight - 60);
    closeButton->addTargetWithActionForControlEvents(
        this, [this](Ref* sender, unsigned event) { controlCallback(sender, event); },
        ControlEvent::TouchUpInside);
    plate->addChild(closeButton);
    // The plate goes to the base class last, complete with title, text and cross.
    return initWithParentAndBox(parent, plate);
}

// The cross follows the window's own touch state. The null check covers a call made before init
// has built the button.
void WideInstructionsDialog::setTouchEnabled(bool on) {
    TWBaseDialog::setTouchEnabled(on);
    if (closeButton)
        closeButton->setTouchEnabled(on);
}

void WideInstructionsDialog::controlCallback(Ref*, unsigned) {
    // The cross stays live while the window shrinks away; a second press is no second close.
    if (closed)
        return;
    // Set before dismiss, so a press that arrives while the window is closing already meets the
    // guard above.
    closed = true;
    SoundPlayer::playClick();
    dismiss(0);
}

}  // namespace minigames
