// Layout of the further mini-games' help dialog.
#include "minigames/common/InstructionsDialog.h"

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace minigames {

namespace {
// Lays out the help window and closes it. The plate is filled first with title, text and button,
// and the finished plate then goes to the base dialog together with the parent. A press on "Close"
// comes back through controlCallback, which dismisses the dialog.
constexpr Color3B kTextColour(255, 215, 115);
}  // namespace

InstructionsDialog* InstructionsDialog::create(Layer* parent, const std::string& text) {
    return createWith<InstructionsDialog>(
        [&](InstructionsDialog* d) { return d->init(parent, text); });
}

bool InstructionsDialog::init(Layer* parent, const std::string& helpText) {
    text = helpText;
    NinePatchSprite* plate = NinePatchSprite::create("common/toast.png");
    if (!plate)
        return false;
    plate->setPreferredSize(Size(kWidth, kHeight));

    BitmapLabel* title = BitmapLabel::create("Instructions", "fonts/korinna-46.fnt");
    BitmapLabel* body =
        BitmapLabel::create(text, "fonts/korinna-30.fnt", 440, TextAlignment::Center);
    if (!title || !body)
        return false;
    title->setColor(kTextColour);
    title->setPosition(kWidth / 2, kHeight - 40);
    plate->addChild(title);
    body->setColor(kTextColour);
    // At y 370 the text sits 20 above the plate's middle, leaving more room for the button below.
    body->setPosition(kWidth / 2, kHeight / 2 + 20);
    plate->addChild(body);

    closeButton = createButton("dialogs/button-2.png", "Close", "fonts/korinna-30.fnt", plate,
                               Vec2(kWidth / 2, 55), kTextColour, 1.0f, this,
                               &InstructionsDialog::controlCallback);
    if (!closeButton)
        return false;
    closeButton->setPressedTexture("dialogs/button-2-press.png");
    closeButton->setTitleAnchorPoint(Vec2(0.5f, 0.2f));
    // Left until last, so a missing part fails init before the parent is involved.
    return initWithParentAndBox(parent, plate);
}

void InstructionsDialog::setTouchEnabled(bool enabled) {
    TWBaseDialog::setTouchEnabled(enabled);
    // The button is null until init has made it, so an earlier call affects just the base dialog.
    if (closeButton)
        closeButton->setTouchEnabled(enabled);
}

void InstructionsDialog::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == closeButton)
        dismiss(0);
}

}  // namespace minigames
