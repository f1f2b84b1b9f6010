// Building Quick match's game-over and help windows.
#include "minigames/quickmatch/Dialogs.h"

#include <cstdio>

#include "engine/actions/ActionGrid.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace quickmatch {

namespace {

// Also handed to createButton below, where both buttons get an empty title and their picture
// carries the whole face.
constexpr const char* kFont = "fonts/korinna-46.fnt";

// Gives back null when the label cannot be made, and the init methods below then fail as a whole.
// `anchor` picks the point of the text that lands on `at`: its centre unless the caller says
// otherwise.
BitmapLabel* addLabel(Node* parent, const std::string& text, Vec2 at, float scale,
                      Vec2 anchor = Vec2(0.5f, 0.5f)) {
    BitmapLabel* label = BitmapLabel::create(text, kFont);
    if (!label)
        return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setScale(scale);
    parent->addChild(label);
    return label;
}

// One beat lasts a second: half of it to reach `to`, half to return to 1. The node should
// therefore rest at scale 1, or the first beat starts with a jump in size.
void pulseForever(Node* node, float to) {
    node->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.5f, to), ScaleTo::create(0.5f, 1.0f)})));
}

}  // namespace

GameOverDialog* GameOverDialog::create(Layer* parent, bool timeUp, int score, int best,
                                       bool newBest) {
    // The lambda holds references to create's own parameters, so it must run before create returns
    // and must not be kept.
    return createWith<GameOverDialog>(
        [&](GameOverDialog* d) { return d->init(parent, timeUp, score, best, newBest); });
}

// Builds the whole window under `content` and hands it to the base in the last step. A missing
// picture or label returns false before that, so a half-built box does not reach `parent`.
bool GameOverDialog::init(Layer* parent, bool timeUp, int score, int best, bool newBest) {
    Node* content = Node::create();
    content->setContentSize(Size(800, 1280));
    content->setAnchorPoint(Vec2(0.5f, 0.5f));
    Sprite* title = Sprite::create("minigames/quickmatch/dialogs/gameover.png");
    Sprite* window = Sprite::create("minigames/quickmatch/dialogs/window.png");
    if (!title || !window)
        return false;
    title->setPosition(400, 1050);
    content->addChild(title);
    // A wrong answer leaves the title alone. The label is tried only when time ran out, so its
    // failure cannot spoil the other case.
    if (timeUp && !addLabel(content, "Time's up!", Vec2(400, 980), 0.7f))
        return false;
    window->setPosition(400, 760);
    content->addChild(window);
    // Sixteen bytes are enough for any 32-bit int: the longest, -2147483648, takes 11 characters
    // and the terminator.
    char scoreText[16], bestText[16];
    std::snprintf(scoreText, sizeof scoreText, "%d", score);
    std::snprintf(bestText, sizeof bestText, "%d", best);
    // Captions hang from their left edge at x 60 and numbers from their right edge at x 550, so a
    // longer score grows to the left and stays in its column.
    if (!addLabel(window, "Score", Vec2(60, 216), 1.0f, Vec2(0, 0)) ||
        !addLabel(window, "Best Score", Vec2(60, 78), 1.0f, Vec2(0, 0)) ||
        !addLabel(window, scoreText, Vec2(550, 220), 0.8f, Vec2(1, 0)) ||
        !addLabel(window, bestText, Vec2(550, 82), 0.8f, Vec2(1, 0)))
        return false;

    // Both buttons sit at height 440 and report to the same callback, which tells them apart by
    // pointer. A null result is passed on and checked once both have been tried.
    auto makeButton = [&](const char* image, const char* pressed, float x) {
        Button* b = createButton(image, "", kFont, content, Vec2(x, 440), Color3B(255, 255, 255),
                                 1.0f, this, &GameOverDialog::controlCallback);
        if (b)
            b->setPressedTexture(pressed);
        return b;
    };
    homeButton = makeButton("minigames/quickmatch/dialogs/button-home.png",
                            "minigames/quickmatch/dialogs/button-home-press.png", 250);
    replayButton = makeButton("minigames/quickmatch/dialogs/bt-replay.png",
                              "minigames/quickmatch/dialogs/bt-replay-press.png", 550);
    if (!homeButton || !replayButton)
        return false;
    pulseForever(replayButton, 1.02f);

    if (newBest) {
        BitmapLabel* label = addLabel(content, "New Best Score!", Vec2(400, 250), 0.7f);
        if (!label)
            return false;
        // Waves run through it, one a second, its rows swaying ten units either way.
        const Size tiles = label->getContentSize();
        // The grid gets as many cells as the label has units in width and height, which makes the
        // sway fine enough for small letters.
        label->runAction(RepeatForever::create(Waves::create(20, tiles, 20, 10, true, false)));
    }
    dimOpacity = 220;
    return initWithParentAndBox(parent, content);
}

// Replay answers 1 and any other sender 0. GameScene::onDismiss starts a new game on 1 and leaves
// the game otherwise.
void GameOverDialog::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    dismiss(sender == replayButton ? 1 : 0);
}

HelpDialog* HelpDialog::create(Layer* parent) {
    return createWith<HelpDialog>([&](HelpDialog* d) { return d->init(parent); });
}

bool HelpDialog::init(Layer* parent) {
    NinePatchSprite* plate = NinePatchSprite::create("minigames/quickmatch/dialogs/window-9.png");
    if (!plate)
        return false;
    // The plate is the box itself, so the positions below count from its lower left corner.
    const float w = 650, h = 500;
    plate->setPreferredSize(Size(w, h));
    // Lands at (285, 455), 40 left of the middle, which leaves more room before the close button
    // at (600, 450).
    if (!addLabel(plate, "How To Play?", Vec2(w / 2 - 40, h - 45), 1.0f))
        return false;
    // The wrap width of 450 applies before the 0.7 scale below, so a line covers at most about 315
    // of the plate's 650 units.
    BitmapLabel* text = BitmapLabel::create(
        "Memorize the candy. Compare the next candy to the previous candy and tap YES if they "
        "are identical and NO if they are different.\n \nMake a decision fast as you have no "
        "time to waste!  ",
        kFont, 450, TextAlignment::Center);
    if (!text)
        return false;
    text->setScale(0.7f);
    text->setPosition(w / 2, h / 2 - 30);
    plate->addChild(text);

    NinePatchSprite* closeImage = NinePatchSprite::create("minigames/quickmatch/dialogs/close.png");
    // The button is made from a title and a background, so an empty label fills the title's place.
    BitmapLabel* empty = BitmapLabel::create("", kFont);
    if (!closeImage || !empty)
        return false;
    closeButton = ControlButton::create(empty, closeImage);
    if (!closeButton)
        return false;
    closeButton->setAdjustBackgroundImage(false);
    closeButton->setPosition(w - 50, h - 50);
    // The index is always 0 here. GameScene::onDismiss does not look at it for this window and
    // just resumes the game.
    closeButton->addTargetWithActionForControlEvents(
        this,
        [this](Ref*, unsigned) {
            SoundPlayer::playClick();
            dismiss(0);
        },
        ControlEvent::TouchUpInside);
    plate->addChild(closeButton);
    return initWithParentAndBox(parent, plate);
}

}  // namespace quickmatch
