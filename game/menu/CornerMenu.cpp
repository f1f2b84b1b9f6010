// Folding the corner pane in and out, and what its four buttons open.
#include "game/menu/CornerMenu.h"

#include <climits>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Layer.h"
#include "external/TWKit/common/host/TWServerHelper.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/menu/HelpDialog.h"
#include "game/menu/SettingsDialog.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;
using tw::TWServerHelper;

// Hangs a tab and a sliding pane in the screen's corner and routes their presses. init() leaves
// the pane folded with its buttons at scale 0; once the screen's transition is over, the pane
// unfolds by itself if this static flag says it was out. Presses arrive in one callback that tells
// the buttons apart by pointer and folds the pane, shows a dialog or calls the phone's host. The
// fold uses relative moves, so it must start from the layout of init() and must not overlap
// another; the arrow's running turn serves as the lock.
bool ActiveCorner::menuShowed = true;

namespace {

constexpr float kRestingScale = 0.75f;

struct PaneButton {
    const char* image;
    const char* pressed;
    const char* standInTitle;  // on its plain face when the picture is missing
    Vec2 position;
    float unfoldDelay;
};

// The rows are matched by index with the button arrays in init() and toggle(), so the order must
// stay the same in all three. The delays grow by 0.05 s to bring the buttons up one after another;
// the last is done at 0.35 + 0.15 = 0.5 s, together with the arrow's turn.
constexpr PaneButton kPaneButtons[4] = {
    {"menu/corner/settings.png", "menu/corner/settings-press.png", "Options", {39, 189}, 0.2f},
    {"menu/corner/help.png", "menu/corner/help-press.png", "Help", {65, 122}, 0.25f},
    {"menu/corner/feedback.png", "menu/corner/feedback-press.png", "Mail", {113, 72}, 0.3f},
    {"menu/corner/moregames.png", "menu/corner/moregames-press.png", "More", {175, 43}, 0.35f},
};

// The cast goes sideways from the layer to its listener side and gives null for a layer that is no
// DialogListener. MenuScene is one: its onDismiss() switches its touches back on, so the listener
// is set before the dialog shows.
void showDialog(tw::TWBaseDialog* dialog, Layer* covered) {
    if (!dialog)
        return;
    dialog->listener = dynamic_cast<tw::DialogListener*>(covered);
    dialog->show();
}

}  // namespace

ActiveCorner* ActiveCorner::create(Layer* layer) {
    return createWith<ActiveCorner>([&](ActiveCorner* c) { return c->init(layer); });
}

void ActiveCorner::resetButton(Button* button) {
    if (button)
        button->setScale(kRestingScale);
}

bool ActiveCorner::init(Layer* layer) {
    if (!Node::init())
        return false;
    parentLayer = layer;
    // With the anchor at the top right and made to count, the node covers x 387 to 600 and y 796
    // to 1024.
    setPosition(600, 1024);
    setContentSize(Size(kWidth, kHeight));
    setAnchorPoint(Vec2(1, 1));
    ignoreAnchorPointForPosition(false);

    // Without their pictures the pane and the arrow still carry the buttons and time the fold.
    pane = Sprite::create("menu/corner/pane.png");
    if (!pane) {
        pane = Sprite::create();
        pane->setContentSize(Size(kWidth, kHeight));
    }
    pane->setAnchorPoint(Vec2(1, 1));
    // Folded, the pane's top-right corner is at (426, 456) and its lower left at (213, 228), just
    // beyond the node's own corner and so off the screen. Unfolding moves it by (-213, -228) into
    // place.
    pane->setPosition(2 * kWidth, 2 * kHeight);
    addChild(pane);

    cornerButton = createButton("menu/corner/corner.png", "", this, Vec2(kWidth, kHeight), this,
                                &ActiveCorner::menuCallback);
    // toggle() uses the tab without a null check and relies on this exit.
    if (!cornerButton)
        return false;
    cornerButton->setStandInTitle("Menu");
    cornerButton->setAnchorPoint(Vec2(1, 1));
    // Starts 5 units further out than its unfolded place; toggle() moves it by the same 5 in and
    // out.
    cornerButton->setPosition(kWidth + 5, kHeight + 5);
    arrow = Sprite::create("menu/corner/arrow.png");
    if (!arrow)
        arrow = Sprite::create();
    arrow->setPosition(65, 68);
    cornerButton->addChild(arrow);

    // On the screen itself, below the dialogs it opens, and low on it: where toasts usually
    // stand it would cover the unfolded pane's own buttons.
    toast = Toast::create(Rect(), "common/toast.png");
    if (toast && parentLayer) {
        toast->setPosition(300, kNoticeY);
        parentLayer->addChild(toast, INT_MAX - 1);
    }

    Button** targets[4] = {&settingsButton, &helpButton, &feedbackButton, &moreGamesButton};
    for (size_t i = 0; i < 4; ++i) {
        const PaneButton& spec = kPaneButtons[i];
        Button* button =
            createButton(spec.image, "", pane, spec.position, this, &ActiveCorner::menuCallback);
        *targets[i] = button;
        // The member stays null, and the loops over the buttons skip it.
        if (!button)
            continue;
        button->setStandInTitle(spec.standInTitle);
        button->setPressedTexture(spec.pressed);
        // Matches the folded pane; toggle() grows the button to its resting scale.
        button->setScale(0);
    }
    return true;
}

void ActiveCorner::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (menuShowed) {
        // toggle() unfolds when the flag is false and then flips it, so clearing it first gives an
        // unfolded pane with the flag true again.
        menuShowed = false;
        toggle();
    }
}

void ActiveCorner::setButtonsTouchEnabled(bool enabled) {
    for (Button* button :
         {cornerButton, settingsButton, helpButton, feedbackButton, moreGamesButton})
        if (button)
            button->setTouchEnabled(enabled);
}

// The tab returns before the click because toggle() plays its own swoosh.
void ActiveCorner::menuCallback(Ref* sender, unsigned) {
    if (sender == cornerButton) {
        toggle();
        return;
    }
    SoundPlayer::playClick();
    if (sender == settingsButton)
        showDialog(SettingsDialog::create(parentLayer), parentLayer);
    else if (sender == helpButton)
        showDialog(HelpDialog::create(parentLayer), parentLayer);
    else if (sender == feedbackButton)
        openOnThePhone(TWServerHelper::openFeedBackDialog,
                       "Feedback needs the phone version of the game");
    else if (sender == moreGamesButton)
        openOnThePhone(TWServerHelper::openMoreGames,
                       "More games need the phone version of the game");
}

void ActiveCorner::openOnThePhone(void (*open)(), const char* withoutPhone) {
    // Without the phone's host (on the desktop) the call would do nothing at all.
    if (TWServerHelper::isInitialized())
        open();
    else if (toast)
        toast->showReplacing(withoutPhone);
}

void ActiveCorner::toggle() {
    SoundPlayer::playSwoosh();
    // The arrow's 0.5 s turn outlasts the 0.2 s moves of tab and pane. A second MoveBy started
    // during the first would leave them displaced for good.
    if (!arrow || arrow->getNumberOfRunningActions() > 0)
        return;  // a fold is under way
    // The direction of the moves: +1 folds outwards to the top right, -1 unfolds.
    const float d = menuShowed ? 1.0f : -1.0f;
    arrow->runAction(EaseBackOut::create(RotateTo::create(0.5f, menuShowed ? 0.0f : 180.0f)));
    cornerButton->runAction(EaseBackOut::create(MoveBy::create(0.2f, Vec2(5 * d, 5 * d))));
    pane->runAction(EaseBounceOut::create(MoveBy::create(0.2f, Vec2(kWidth * d, kHeight * d))));
    Button* buttons[4] = {settingsButton, helpButton, feedbackButton, moreGamesButton};
    for (size_t i = 0; i < 4; ++i) {
        Button* button = buttons[i];
        if (!button)
            continue;
        button->stopAllActions();
        if (menuShowed) {
            button->runAction(ScaleTo::create(0.15f, 0));
        } else {
            button->runAction(
                Sequence::create({DelayTime::create(kPaneButtons[i].unfoldDelay),
                                  ScaleTo::create(0.15f, kRestingScale),
                                  CallFunc::create([button] { resetButton(button); })}));
        }
    }
    // Flipped at once, not when the animation ends, so a screen left in the middle of a fold still
    // hands the new state to the next one.
    menuShowed = !menuShowed;
}
