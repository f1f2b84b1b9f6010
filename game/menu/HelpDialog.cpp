// The help dialog of the title screen.
#include "game/menu/HelpDialog.h"

#include <algorithm>

#include "config/Variant.h"
#include "engine/base/Log.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

HelpDialog* HelpDialog::create(Layer* layer) {
    return createWith<HelpDialog>([&](HelpDialog* d) { return d->init(layer); });
}

bool HelpDialog::init(Layer* layer) {
    Node* plate = NinePatchSprite::create("common/toast.png");
    if (!plate) {
        // The board below covers the frame anyway; without it the text stands on the dimming.
        ENGINE_LOG_WARN("HelpDialog: no frame picture; the text stands on a blank plate");
        plate = Sprite::create();
    }
    plate->setContentSize(Size(500, 785));
    const Size size = plate->getContentSize();
    // The painted board covers the frame: a page of text reads on solid wood, with nothing of
    // the title screen showing through.
    if (Sprite* board = Sprite::create("dialogs/help.png")) {
        board->setPosition(size.width * 0.5f, size.height * 0.5f);
        plate->addChild(board);
    }

    if (BitmapLabel* title = BitmapLabel::create("Instructions", "fonts/korinna-46.fnt")) {
        title->setPosition(size.width * 0.5f, size.height - 40);
        title->setColor(color);
        plate->addChild(title);
    }
    if (BitmapLabel* text = BitmapLabel::create(VARIANT.helpText, "fonts/korinna-30.fnt", 460)) {
        text->setPosition(size.width * 0.5f, size.height * 0.5f + 20);
        text->setScale(kTextScale);
        text->setColor(color);
        plate->addChild(text);
        textLabel = text;
    }

    BitmapLabel* closeLabel =
        BitmapLabel::create("Close", "fonts/korinna-30.fnt", 0, TextAlignment::Center);
    // A close button whose picture is missing gets a plain face.
    NinePatchSprite* closeBackground = NinePatchSprite::create("dialogs/button-2.png");
    if (closeLabel) {
        closeLabel->setColor(color);
        closeButton = Button::create(closeLabel, closeBackground);
    }
    if (closeButton) {
        closeButton->setAdjustBackgroundImage(false);
        closeButton->addTargetWithActionForControlEvents(
            this, [this](Ref* sender, unsigned event) { controlCallback(sender, event); },
            ControlEvent::TouchUpInside);
        closeButton->setPosition(size.width * 0.5f, 55);
        closeButton->setPressedTexture("dialogs/button-2-press.png");
        closeButton->setTitleAnchorPoint(Vec2(0.5f, 0.2f));
        plate->addChild(closeButton);
    }
    fitText(size);

    if (!initWithParentAndBox(layer, plate))
        return false;
    plate->setPosition(300, 579);
    return true;
}

void HelpDialog::fitText(const Size& plateSize) {
    if (!textLabel)
        return;
    // The text is centred a little above the plate's middle; one too long for the room between
    // the title's band and the close button is set smaller, so that it crowds neither.
    const float centre = textLabel->getPositionY();
    const float top = plateSize.height - kTitleBandBottom - kTextMargin;
    const float closeTop =
        closeButton ? closeButton->getPositionY() + closeButton->getContentSize().height * 0.5f : 0;
    const float room = 2 * std::min(top - centre, centre - (closeTop + kTextMargin));
    const float height = textLabel->getContentSize().height;
    if (room > 0 && height * kTextScale > room)
        textLabel->setScale(room / height);
}

void HelpDialog::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == closeButton)
        dismiss(0);
}

void HelpDialog::setTouchEnabled(bool enabled) {
    TWBaseDialog::setTouchEnabled(enabled);
    if (closeButton)
        closeButton->setTouchEnabled(enabled);
}
