// The pause window sliding in over the frozen run.
#include "minigames/icecubejump/PauseDialog.h"

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace icecubejump {

// Builds a window with a title and three buttons, then hands it to the base dialog to slide in
// over the parent. The three buttons share one callback, which tells them apart by pointer and
// dismisses the dialog with the matching index.
PauseDialog* PauseDialog::create(Layer* parent) {
    return createWith<PauseDialog>([&](PauseDialog* d) { return d->init(parent); });
}

bool PauseDialog::init(Layer* parent) {
    NinePatchSprite* window = NinePatchSprite::create("minigames/icecubejump/dialogs/window.png");
    BitmapLabel* title =
        BitmapLabel::create("Paused...", "fonts/korinna-30.fnt", 0, TextAlignment::Center);
    if (!window || !title)
        return false;
    // The children use the window's own coordinates: x 260 is the middle of its 520 width, and the
    // buttons step down by 90.
    window->setContentSize(Size(520, 440));
    title->setScale(1.3f);
    title->setPosition(260, 390);
    window->addChild(title);
    const char* image = "minigames/icecubejump/dialogs/button.png";
    resumeButton =
        createButton(image, "Resume", window, Vec2(260, 240), this, &PauseDialog::controlCallback);
    restartButton =
        createButton(image, "Restart", window, Vec2(260, 150), this, &PauseDialog::controlCallback);
    menuButton =
        createButton(image, "Menu", window, Vec2(260, 60), this, &PauseDialog::controlCallback);
    // A missing button fails the whole dialog before it is attached to the parent.
    if (!resumeButton || !restartButton || !menuButton)
        return false;
    return initWithParentAndBoxAndTransition(parent, window, TransitionSlide);
}

void PauseDialog::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == resumeButton)
        dismiss(0);
    else if (sender == restartButton)
        dismiss(1);
    else if (sender == menuButton)
        dismiss(2);
}

void PauseDialog::setTouchEnabled(bool enabled) {
    TWBaseDialog::setTouchEnabled(enabled);
    // The buttons are null until init has made them, so a call before that skips them.
    for (Button* b : {resumeButton, restartButton, menuButton})
        if (b)
            b->setEnabled(enabled);
}

}  // namespace icecubejump
