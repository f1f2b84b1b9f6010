// The settings dialog of the title screen.
#include "game/menu/SettingsDialog.h"

#include <utility>

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefaults.h"
#include "engine/ui/Menu.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "external/TWKit/common/ui/MessagePlate.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/menu/CornerMenu.h"
#include "game/progress/GameInfo.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace {

// Builds the options dialog and applies what the player changes in it. init lays out three toggles
// and two buttons on a plate, with the toggles set from the stored settings. A tap on a toggle
// goes to menuCallback, which applies the new state and flushes it, so there is no separate save
// step. The buttons go to controlCallback; a reset first opens a confirmation, whose answer comes
// back through onDismiss.
constexpr size_t kOn = 0;
// These are indexes into the item list that createToggle passes to MenuItemToggle, so they must
// match its order: tick first, cross second.
constexpr size_t kOff = 1;

// Centres a button across the plate at height y. It returns null when the button cannot be
// created, so users of the stored pointer have to check it.
Button* plateButton(const char* title, Node* plate, float y, SettingsDialog* dialog,
                    void (SettingsDialog::*handler)(Ref*, unsigned)) {
    Button* button =
        createButton("dialogs/button-2.png", title, "fonts/korinna-30.fnt", plate,
                     Vec2(plate->getContentSize().width * 0.5f, y), color, 0.8f, dialog, handler);
    if (!button)
        return nullptr;
    button->setPressedTexture("dialogs/button-2-press.png");
    button->setTitleAnchorPoint(Vec2(0.5f, 0.2f));
    return button;
}

}  // namespace

SettingsDialog* SettingsDialog::create(Layer* layer) {
    return createWith<SettingsDialog>([&](SettingsDialog* d) { return d->init(layer); });
}

// Adds the finished row to toggleMenu, which must therefore exist before the first call. A null
// result means no row was added.
MenuItemToggle* SettingsDialog::createToggle(const Vec2& position, const char* caption, bool on) {
    MenuItemImage* onItem = MenuItemImage::create("dialogs/v.png", "", nullptr);
    MenuItemImage* offItem = MenuItemImage::create("dialogs/x.png", "", nullptr);
    if (!onItem || !offItem)
        return nullptr;
    // A tick and a cross whose pictures are missing share one plain face: say which is which.
    for (auto [item, word] : {std::pair{onItem, "On"}, std::pair{offItem, "Off"}}) {
        // Only a placeholder face gets a word; a loaded picture already shows the state.
        auto* face = dynamic_cast<NinePatchSprite*>(item->getNormalImage());
        if (!face || !face->isPlaceholder())
            continue;
        if (BitmapLabel* label = BitmapLabel::create(word, "fonts/korinna-30.fnt")) {
            const Size size = face->getContentSize();
            label->setPosition(size.width * 0.5f, size.height * 0.5f);
            face->addChild(label);
        }
    }
    // The whole row with its caption reacts to a tap.
    onItem->setContentSize(Size(400, 60));
    // Both states need the same size, or the tap area would change with each switch. The height of
    // 60 equals the spacing of the rows in init (420, 360, 300), so neighbouring rows meet without
    // overlapping.
    offItem->setContentSize(Size(400, 60));
    MenuItemToggle* toggle =
        MenuItemToggle::create([this](Ref* sender) { menuCallback(sender); }, {onItem, offItem});
    if (!toggle)
        return nullptr;
    toggle->setPosition(position);
    toggle->setSelectedIndex(on ? kOn : kOff);
    if (BitmapLabel* label = BitmapLabel::create(caption, "fonts/korinna-46.fnt")) {
        // Half of the row's height of 60, and far enough right to leave room for the tick or
        // cross.
        label->setPosition(70, 30);
        label->setAnchorPoint(Vec2(0, 0.6f));
        label->setColor(color);
        label->setScale(0.8f);
        toggle->addChild(label);
    }
    toggleMenu->addChild(toggle);
    return toggle;
}

// Fails only when the menu or the base dialog cannot be set up; a missing title, rule, toggle,
// button or toast is tolerated. On a plate 560 high the title stands at 490 and the rule at 447.
bool SettingsDialog::init(Layer* layer) {
    Sprite* plate = createPlate("dialogs/plate.png", Size(560, 560));
    const Size size = plate->getContentSize();
    if (BitmapLabel* title = BitmapLabel::create("Options", "fonts/korinna-46.fnt")) {
        title->setPosition(size.width * 0.5f, size.height - 70);
        title->setColor(color);
        plate->addChild(title);
    }
    // The rule under the title; the plate, which other dialogs share, carries none.
    if (Sprite* rule = Sprite::create("dialogs/flourish.png")) {
        rule->setPosition(size.width * 0.5f, size.height - 113);
        plate->addChild(rule);
    }

    toggleMenu = Menu::create();
    if (!toggleMenu)
        return false;
    // With the menu at the plate's origin, the row positions below are plate coordinates.
    toggleMenu->setPosition(0, 0);
    toggleMenu->setAnchorPoint(Vec2(0, 0));
    UserDefaults* settings = UserDefaults::getInstance();
    soundToggle =
        createToggle(Vec2(280, 420), "Sound Effects", settings->getBoolForKey("KEY_SOUND", true));
    musicToggle =
        createToggle(Vec2(280, 360), "Bg Music", settings->getBoolForKey("KEY_MUSIC", true));
    challengeToggle = createToggle(Vec2(280, 300), "Challenge Mode",
                                   settings->getBoolForKey("KEY_CHALLENGE", false));

    resetButton = plateButton("Reset Progress", plate, 195, this, &SettingsDialog::controlCallback);
    closeButton = plateButton("Close", plate, 105, this, &SettingsDialog::controlCallback);

    plate->addChild(toggleMenu);
    if (!initWithParentAndBox(layer, plate))
        return false;
    toast = Toast::create(Rect(), "common/toast.png");
    if (toast) {
        // The toast is a child of the dialog, not of the plate, so this position is in dialog
        // coordinates.
        toast->setPosition(300, ActiveCorner::kNoticeY);
        addChild(toast, 1);
    }
    return true;
}

// Tells the toggles apart by comparing pointers, so one handler serves all three rows.
void SettingsDialog::menuCallback(Ref* sender) {
    auto* toggle = static_cast<MenuItemToggle*>(sender);
    const bool on = toggle->getSelectedIndex() == kOn;
    toggle->runAction(
        Sequence::create({ScaleTo::create(0.1f, 0.98f), ScaleTo::create(0.1f, 1.0f)}));
    UserDefaults* settings = UserDefaults::getInstance();
    if (toggle == musicToggle) {
        settings->setBoolForKey("KEY_MUSIC", on);
        AudioEngine* audio = AudioEngine::getInstance();
        if (on) {
            audio->resumeBackgroundMusic();
            // Resuming only helps a track that was paused. If nothing plays afterwards, for
            // instance because no music was started yet, the track is started from the beginning,
            // looping.
            if (!audio->isBackgroundMusicPlaying())
                audio->playBackgroundMusic("sounds/bg.mp3", true);
        } else {
            audio->pauseBackgroundMusic();
        }
    } else if (toggle == soundToggle) {
        // Played before the new value is assigned, so this click still goes by the old
        // SoundPlayer::enabled: switching off gives a last click.
        SoundPlayer::playClick();
        settings->setBoolForKey("KEY_SOUND", on);
        SoundPlayer::enabled = on;
    } else if (toggle == challengeToggle) {
        SoundPlayer::playClick();
        GameInfo::setChallenge(on);
    }
    settings->flush();
}

void SettingsDialog::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == closeButton) {
        dismiss(0);
    } else if (sender == resetButton) {
        if (ConfirmDialog* confirm = ConfirmDialog::create(this, "Reset Game Progress?")) {
            // Routes the answer to onDismiss; without it the confirmation would close and nothing
            // would be reset.
            confirm->listener = this;
            confirm->show();
        }
    }
}

// The dialog argument can be ignored because this class registers itself as listener only with the
// reset confirmation.
void SettingsDialog::onDismiss(tw::TWBaseDialog*, int buttonIndex) {
    if (buttonIndex != 1)
        return;
    GameInfo::resetProgress();
    if (toast)
        toast->showReplacing("Game progress reset");
}

// Passes the state on to the menu and both buttons as well as the base dialog. The null checks
// cover controls that are not built yet or could not be created.
void SettingsDialog::setTouchEnabled(bool enabled) {
    TWBaseDialog::setTouchEnabled(enabled);
    if (toggleMenu)
        toggleMenu->setTouchEnabled(enabled);
    if (closeButton)
        closeButton->setEnabled(enabled);
    // The confirmation's "Ok" lies exactly over "Reset Progress"; left live, one tap would
    // answer and ask again.
    if (resetButton)
        resetButton->setEnabled(enabled);
}
