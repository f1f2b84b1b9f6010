// The game over window of the steering game, covering the whole scene.
#include "minigames/stayintheline/DialogGameOver.h"

#include <cstdio>

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace stayintheline {

DialogGameOver* DialogGameOver::create(Layer* parent, long score, long best) {
    return createWith<DialogGameOver>(
        [&](DialogGameOver* d) { return d->init(parent, score, best); });
}

// Creates all labels first and places them once none is null. The buttons come after that, because
// they need `content`.
bool DialogGameOver::init(Layer* parent, long score, long best) {
    dimOpacity = 200;
    // A sprite without a picture serves as a plain container the size of the 800 by 1280 layout.
    Sprite* frame = Sprite::create();
    if (!frame)
        return false;
    frame->setContentSize(Size(800, 1280));

    // One buffer serves both lines; a 64-bit score with its caption needs at most 28 of the 64
    // bytes.
    char text[64];
    BitmapLabel* title = BitmapLabel::create("Game Over", "fonts/korinna-46.fnt");
    std::snprintf(text, sizeof text, "Score: %ld", score);
    BitmapLabel* scoreText = BitmapLabel::create(text, "fonts/korinna-46.fnt");
    std::snprintf(text, sizeof text, "Best: %ld", best);
    BitmapLabel* bestText = BitmapLabel::create(text, "fonts/korinna-46.fnt");
    if (!title || !scoreText || !bestText)
        return false;
    title->setColor(Color3B(255, 0, 0));
    title->setScale(1.3f);
    title->setPosition(400, 900);
    scoreText->setScale(1.1f);
    scoreText->setPosition(400, 700);
    bestText->setScale(1.1f);
    bestText->setPosition(400, 600);
    frame->addChild(title);
    frame->addChild(scoreText);
    frame->addChild(bestText);

    // Must be set before the two calls below: createButton adds to `content` and returns null
    // without it.
    content = frame;
    restartButton = createButton(300, 400, "minigames/stayintheline/restart.png", "Again");
    homeButton = createButton(500, 400, "minigames/stayintheline/home.png", "Home");
    if (!restartButton || !homeButton)
        return false;
    return initWithParentAndBox(parent, frame);
}

// The button is usable even without its picture. With one, it takes the picture's size; without
// one, it starts from an empty label and shows `standInTitle` instead. Null comes back when there
// is no `content` or the button itself cannot be made.
ControlButton* DialogGameOver::createButton(float x, float y, const char* image,
                                            const char* standInTitle) {
    if (!content)
        return nullptr;
    NinePatchSprite* background = NinePatchSprite::create(image);
    ControlButton* button =
        background
            ? ControlButton::create(background)
            : ControlButton::create(BitmapLabel::create("", "fonts/korinna-46.fnt"), nullptr);
    if (!button)
        return nullptr;
    button->setZoomOnTouchDown(true);
    if (background)
        button->setPreferredSize(background->getContentSize());
    else
        button->setStandInTitle(standInTitle);
    // Both buttons report through the same callback, which compares the sender with the stored
    // pointers.
    button->addTargetWithActionForControlEvents(
        this, [this](Ref* sender, unsigned event) { controlCallback(sender, event); },
        ControlEvent::TouchUpInside);
    button->setPosition(x, y);
    content->addChild(button);
    return button;
}

// Again closes with 1, on which the scene starts a new run. Home goes through onBackKey, so the
// button and the Back key share one path.
void DialogGameOver::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == restartButton)
        dismiss(1);
    else if (sender == homeButton)
        onBackKey();
}

// Anything later added to TWBaseDialog::onExit that this window needs must be repeated here.
void DialogGameOver::onExit() {
    // Skips the base's asking the host for its shelf again.
    ColorLayer::onExit();
}

}  // namespace stayintheline
