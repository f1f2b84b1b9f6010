// The rate dialog: every answer closes it with 1; "Rate Now" and "Never" stop it coming back.
#include "game/menu/RateDialog.h"

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "external/TWKit/common/host/TWServerHelper.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "external/TWKit/common/ui/MessagePlate.h"
#include "game/menu/MoreGames.h"
#include "game/progress/GameInfo.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace {

// Puts a request and three buttons on a plate, hands the finished plate to the dialog base and
// acts on the answer. plateButton() gives the buttons their common look and returns null if one
// cannot be built, which setTouchEnabled() allows for. The buttons share one callback that
// recognises the sender by pointer; the answers differ in whether the rated flag is stored and the
// store page opened.
Button* plateButton(const char* title, Node* plate, const Vec2& position, RateDialog* dialog,
                    void (RateDialog::*handler)(Ref*, unsigned)) {
    Button* button = createButton("dialogs/bt.png", title, "fonts/korinna-30.fnt", plate, position,
                                  color, 0.8f, dialog, handler);
    if (!button)
        return nullptr;
    button->setPressedTexture("dialogs/bt-press.png");
    button->setTitleAnchorPoint(Vec2(0.5f, 0.2f));
    return button;
}

}  // namespace

RateDialog* RateDialog::create(Layer* layer) {
    return createWith<RateDialog>([&](RateDialog* d) { return d->init(layer); });
}

bool RateDialog::init(Layer* layer) {
    Sprite* plate = createPlate("dialogs/plate.png", Size(560, 560));
    const Size size = plate->getContentSize();
    if (BitmapLabel* text = BitmapLabel::create(
            "Enjoying the game?\n \nPlease recommend the game to other players by leaving a game "
            "review in the App Store.",
            "fonts/korinna-30.fnt", 320, TextAlignment::Center)) {
        text->setColor(Color3B{38, 38, 38});
        // On a plate of 560 by 560 the text is centred at (280, 380), with "Rate Now" below it at
        // y 180 and the other two at x 200 and 360, y 110.
        text->setPosition(size.width * 0.5f, size.height * 0.5f + 100);
        plate->addChild(text);
    }
    const float middle = size.width * 0.5f;
    rateButton =
        plateButton("Rate Now", plate, Vec2(middle, 180), this, &RateDialog::controlCallback);
    neverButton =
        plateButton("Never", plate, Vec2(middle - 80, 110), this, &RateDialog::controlCallback);
    laterButton =
        plateButton("Later", plate, Vec2(middle + 80, 110), this, &RateDialog::controlCallback);
    // Comes last because the base takes the plate complete with its text and buttons.
    return initWithParentAndBox(layer, plate);
}

void RateDialog::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == rateButton) {
        // Stored before the store opens, so the answer holds even if the player does not come back
        // to the game.
        GameInfo::setRated(true);
        const ExtraGame self = getCurrentGame();
        std::string storeId = self.storeId;
        if (storeId.empty()) {
            const std::vector<ExtraGame> list = getExtraGamesList();
            // Keeps index 2 within the list; with a shorter one the id stays empty.
            if (list.size() > 2)
                storeId = list[2].storeId;
        }
        tw::TWServerHelper::openApplicationDetails(storeId, self.packageName());
        dismiss(1);
    } else if (sender == neverButton) {
        // The same flag as for "Rate Now": it means that the question is settled, not that a
        // rating was given.
        GameInfo::setRated(true);
        dismiss(1);
    } else if (sender == laterButton) {
        // The flag is left alone, so the question stays open.
        dismiss(1);
    }
}

// The base switches the dialog itself; the buttons are switched one by one, skipping those that
// could not be built.
void RateDialog::setTouchEnabled(bool enabled) {
    TWBaseDialog::setTouchEnabled(enabled);
    for (Button* button : {rateButton, laterButton, neverButton})
        if (button)
            button->setTouchEnabled(enabled);
}
