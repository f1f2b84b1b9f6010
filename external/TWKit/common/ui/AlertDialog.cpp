// The one-button dialog on the small plate.
#include "external/TWKit/common/ui/AlertDialog.h"

#include "engine/nodes/Sprite.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "external/TWKit/common/ui/MessagePlate.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

AlertDialog* AlertDialog::create(Layer* parent, std::string text) {
    return createWith<AlertDialog>([&](AlertDialog* d) { return d->init(parent, text); });
}

bool AlertDialog::init(Layer* parent, const std::string& text) {
    Sprite* plate = createMessagePlate("dialogs/plate-mini.png", Size(460, 340), text);
    if (!plate)
        return false;
    const Size size = plate->getContentSize();

    okButton =
        createButton("dialogs/button-2.png", "Ok", "fonts/korinna-30.fnt", plate,
                     Vec2(size.width * 0.5f, 95), color, 1.0f, this, &AlertDialog::controlCallback);
    if (!okButton)
        return false;
    okButton->setPressedTexture("dialogs/button-2-press.png");
    okButton->setTitleAnchorPoint(Vec2(0.5f, 0.2f));

    dimOpacity = 210;
    return initWithParentAndBox(parent, plate);
}

void AlertDialog::setButtonText(std::string text) {
    if (okButton)
        okButton->setString(text.c_str());
}

void AlertDialog::setTouchEnabled(bool enabled) {
    TWBaseDialog::setTouchEnabled(enabled);
    if (okButton)
        okButton->setTouchEnabled(enabled);
}

void AlertDialog::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == okButton)
        dismiss(1);
}
