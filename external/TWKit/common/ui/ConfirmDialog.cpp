// The two-button dialog on the large plate.
#include "external/TWKit/common/ui/ConfirmDialog.h"

#include "engine/nodes/Sprite.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "external/TWKit/common/ui/MessagePlate.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace {

Button* makeButton(const char* title, Node* plate, float y, ConfirmDialog* dialog) {
    Button* button = createButton("dialogs/button-2.png", title, "fonts/korinna-30.fnt", plate,
                                  Vec2(plate->getContentSize().width * 0.5f, y), color, 1.0f,
                                  dialog, &ConfirmDialog::controlCallback);
    if (!button)
        return nullptr;
    button->setPressedTexture("dialogs/button-2-press.png");
    button->setTitleAnchorPoint(Vec2(0.5f, 0.2f));
    return button;
}

}  // namespace

ConfirmDialog* ConfirmDialog::create(Layer* parent, std::string text) {
    return createWith<ConfirmDialog>([&](ConfirmDialog* d) { return d->init(parent, text); });
}

bool ConfirmDialog::init(Layer* parent, const std::string& text) {
    Sprite* plate = createMessagePlate("dialogs/plate.png", Size(560, 560), text);
    if (!plate)
        return false;

    okButton = makeButton("Ok", plate, 195, this);
    cancelButton = makeButton("Cancel", plate, 105, this);
    if (!okButton || !cancelButton)
        return false;

    dimOpacity = 210;
    return initWithParentAndBox(parent, plate);
}

void ConfirmDialog::setButtonTexts(std::string first, std::string second) {
    if (okButton)
        okButton->setString(first.c_str());
    if (cancelButton)
        cancelButton->setString(second.c_str());
}

void ConfirmDialog::setTouchEnabled(bool enabled) {
    TWBaseDialog::setTouchEnabled(enabled);
    if (okButton)
        okButton->setTouchEnabled(enabled);
    if (cancelButton)
        cancelButton->setTouchEnabled(enabled);
}

void ConfirmDialog::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == okButton) {
        dismiss(1);
    } else if (sender == cancelButton) {
        dismiss(0);
    }
}
