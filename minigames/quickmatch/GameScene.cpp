// Layout, answers, the time bar and the end of a Quick match game.
#include "minigames/quickmatch/GameScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionJump.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Texture2D.h"
#include "engine/services/TextureCache.h"
#include "engine/services/UserDefaults.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGameScene.h"
#include "minigames/quickmatch/Dialogs.h"

using namespace engine;

namespace quickmatch {

namespace {

// The candy's resting place: init puts it here and the last step of the swap in nextCandy brings
// it back.
const Vec2 kCandyHome(400, 820);
// Shared by YES, NO and, until init lifts it to the top row, the home button.
constexpr float kButtonsY = 290;

// lrand48 yields 0 to 2^31 - 1, so dividing by 2^31 gives a value from 0 up to but not including
// 1.
double random01() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}

Sprite* addSprite(Node* parent, const char* file, Vec2 at, Vec2 anchor = Vec2(0.5f, 0.5f)) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite)
        return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

std::string number(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

}  // namespace

Scene* GameScene::scene() {
    return createMiniGameScene<GameScene>();
}

GameScene* GameScene::create() {
    return createMiniGameLayer<GameScene>();
}

// Falls in a straight line and then stays flat: 2.5 seconds at 0 points, 2.0 at 10, 1.0 at 30 and
// at everything above.
float GameScene::answerTime(int score) {
    return std::max(1.0f, 2.5f - 0.05f * static_cast<float>(score));
}

bool GameScene::init() {
    if (!BaseMiniGameScene::init(true))
        return false;
    if (!addSprite(this, "minigames/quickmatch/game/rays.png", Vec2(400, 640)) ||
        !addSprite(this, "minigames/quickmatch/game/bottom.png", Vec2(0, 0), Vec2(0, 0)))
        return false;

    // The x values given for YES and NO, -300 and 1100, lie outside the 800 wide layout, so both
    // stay out of sight until nextCandy slides them in.
    auto button = [&](const char* image, const char* text, const char* pressed, float x) {
        Button* b =
            createButton(image, text, this, Vec2(x, kButtonsY), this, &GameScene::controlCallback);
        if (b)
            b->setPressedTexture(pressed);
        return b;
    };
    yesButton = button("minigames/quickmatch/game/button-yes.png", "YES",
                       "minigames/quickmatch/game/button-yes-press.png", -300);
    noButton = button("minigames/quickmatch/game/button-no.png", "NO",
                      "minigames/quickmatch/game/button-no-press.png", 1100);
    if (!yesButton || !noButton)
        return false;

    // Created without a picture, since replaceCandy supplies one. It joins the scene before the
    // top panel and so passes beneath it on its way out and back.
    candy = Sprite::create();
    if (!candy)
        return false;
    candy->setPosition(kCandyHome);
    addChild(candy);

    if (!addSprite(this, "minigames/quickmatch/game/top.png", Vec2(0, 1280), Vec2(0, 1)) ||
        !addSprite(this, "minigames/quickmatch/game/score.png", Vec2(678, 1211)))
        return false;
    scoreLabel = BitmapLabel::create("", "fonts/ubuntu-nums-100.fnt");
    BitmapLabel* hint = BitmapLabel::create("How To Play?", "fonts/korinna-30.fnt");
    if (!scoreLabel || !hint)
        return false;
    scoreLabel->setPosition(675, 1225);
    scoreLabel->setScale(0.9f);
    addChild(scoreLabel);
    hint->setScale(0.8f);
    hint->setOpacity(200);
    hint->setAnchorPoint(Vec2(1, 0));
    hint->setPosition(790, 15);
    addChild(hint);

    homeButton = button("minigames/quickmatch/game/button-home.png", "",
                        "minigames/quickmatch/game/button-home-press.png", 65);
    if (!homeButton)
        return false;
    homeButton->setPositionY(1215);

    Sprite* barBack = addSprite(this, "minigames/quickmatch/game/progress-bg.png", Vec2(360, 1215));
    if (!barBack)
        return false;
    // Anchored at its lower left corner, so when updateTweenAction narrows the picture the left
    // edge stays put and the bar shrinks from the right.
    progressBar =
        addSprite(barBack, "minigames/quickmatch/game/progress-center.png", Vec2(0, 0), Vec2(0, 0));
    if (!progressBar)
        return false;

    messageLabel = BitmapLabel::create("", "fonts/korinna-46.fnt", 700, TextAlignment::Center);
    startLabel = BitmapLabel::create("Tap to start!", "fonts/korinna-46.fnt");
    if (!messageLabel || !startLabel)
        return false;
    messageLabel->setPosition(400, 490);
    addChild(messageLabel);
    startLabel->setPosition(400, 420);
    addChild(startLabel);

    // The scene watches every touch without taking it, so the buttons still get theirs.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(1);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    waitingForStart = false;
    // With -1 as the candy before it, the first replaceCandy cannot repeat and has to draw one.
    // restart comes last because it uses the labels, the buttons, the candy and the bar made
    // above.
    currentCandy = -1;
    restart();
    return true;
}

// Serves both the first game and a replay. currentCandy is not reset, so a replay may open with
// the candy the last game ended on. That does no harm, as nextCandy replaces the pair before an
// answer is judged.
void GameScene::restart() {
    messageLabel->setString("Memorize this candy.");
    // The last start shrank this label to nothing. Stopping its actions and restoring the scale
    // lets the pulse begin from full size.
    startLabel->stopAllActions();
    startLabel->setScale(1.0f);
    startLabel->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.5f, 1.05f), ScaleTo::create(0.5f, 1.0f)})));
    score = 0;
    waitingForStart = true;
    scoreLabel->setString(number(0));
    yesButton->setPositionX(-300);
    noButton->setPositionX(1100);
    replaceCandy();
    // Fills the bar through the same method the countdown uses, so the full length is defined in
    // one place.
    updateTweenAction(1.0f, "progress");
}

// Shifts the current candy to previous, then keeps it with a chance of 0.33 or draws one of the
// twelve evenly. The draw can hit the same candy too, so a match comes up in about 0.33 + 0.67 /
// 12, or 39 percent of swaps.
void GameScene::replaceCandy() {
    previousCandy = currentCandy;
    const double u = random01();
    if (!(u < 0.33 && previousCandy >= 0))
        currentCandy = std::min(kCandies - 1, static_cast<int>(random01() * kCandies));
    char file[64];
    std::snprintf(file, sizeof file, "minigames/quickmatch/game/candies/%d.png", currentCandy);
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture)
        return;
    candy->setTexture(texture);
    // Undo the stretch of the exact fit so the candy keeps its proportions.
    const Director* director = Director::getInstance();
    if (director->getScaleX() > 0)
        candy->setScaleX(director->getScaleY() / director->getScaleX());
    // The sprite has to take the new picture's full size, since the rectangle of the last one may
    // differ.
    candy->setTextureRect(Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                               static_cast<float>(texture->getPixelsHigh())));
}

// `value` is the share of time left: 0.5 shows 206 of the 412 units. The key is ignored because
// this scene runs a single tween.
void GameScene::updateTweenAction(float value, const char*) {
    progressBar->setTextureRect(Rect(0, 0, value * kBarLength, 76));
}

// The old countdown must go first, or its timesUp would still fire and end the game during the
// next candy. stopAllActions reaches just the scene's own actions, so the candy and the buttons
// keep moving on theirs.
void GameScene::startProgress() {
    stopAllActions();
    runAction(Sequence::create({ActionTween::create(answerTime(score), "progress", 1.0f, 0.0f),
                                CallFunc::create([this] { timesUp(); })}));
}

void GameScene::nextCandy(bool scored) {
    messageLabel->setString("Does the current candy match the previous one?");
    // The picture changes at y 1600, above the 1280 high layout, so the player does not see it
    // switch.
    candy->runAction(Sequence::create({MoveTo::create(0.2f, Vec2(400, 1600)),
                                       CallFunc::create([this] { replaceCandy(); }),
                                       MoveTo::create(0.2f, kCandyHome)}));
    // This brings the buttons in at the first round. In later rounds they are normally there
    // already and the move changes nothing.
    yesButton->runAction(MoveTo::create(0.3f, Vec2(220, kButtonsY)));
    noButton->runAction(MoveTo::create(0.3f, Vec2(580, kButtonsY)));
    startProgress();
    if (scored) {
        ++score;
        scoreLabel->setString(number(score));
    }
}

void GameScene::timesUp() {
    gameOver(true);
}

// Reached from the countdown and from a wrong answer. The candy is normally at rest by then:
// answers are refused while it moves, and the shortest bar of 1 second outlasts the swap.
void GameScene::gameOver(bool byTime) {
    timeUp = byTime;
    stopAllActions();
    yesButton->runAction(MoveTo::create(0.3f, Vec2(-300, kButtonsY)));
    noButton->runAction(MoveTo::create(0.3f, Vec2(1100, kButtonsY)));
    SoundPlayer::playGameOver();
    // Four hops, 25 high, ending where they began. They last as long as the delay below, and
    // controlCallback refuses answers while they run, so the game cannot end a second time by a
    // late tap.
    candy->runAction(engine::JumpBy::create(1.0f, Vec2(0, 0), 25, 4));
    runAction(Sequence::create(
        {DelayTime::create(1.0f), CallFunc::create([this] { showGameOverDialog(); })}));
}

void GameScene::showGameOverDialog() {
    UserDefaults* defaults = UserDefaults::getInstance();
    int best = defaults->getIntForKey(kBestScoreKey, 0);
    bool newBest = false;
    // Equalling the best does not count as a new one, and with nothing stored a game of 0 points
    // does not either. The score is saved before the window is built, so it is kept even if the
    // window fails.
    if (best < score) {
        defaults->setIntForKey(kBestScoreKey, score);
        defaults->flush();
        newBest = true;
        best = score;
    }
    GameOverDialog* dialog = GameOverDialog::create(this, timeUp, score, best, newBest);
    if (!dialog)
        return;
    dialog->listener = this;
    dialog->show();
}

// Home is handled first and so works during a swap as well. For YES and NO the sender is compared
// with the truth.
void GameScene::controlCallback(Ref* sender, unsigned) {
    if (sender == homeButton) {
        SoundPlayer::playClick();
        onBackKey();
        return;
    }
    if (sender != yesButton && sender != noButton)
        return;
    // An answer while the candy is being swapped would judge a picture not yet shown.
    if (candy->getNumberOfRunningActions() > 0)
        return;
    const bool same = previousCandy == currentCandy;
    // An answer is wrong when the two sides differ. YES on different candies gives true != false
    // and ends the game; NO on different candies gives false != false and scores.
    if ((sender == yesButton) != same) {
        gameOver(false);
        return;
    }
    SoundPlayer::playCorrect();
    nextCandy(true);
}

// Both windows report here, so the type decides. Closing the help undoes the pause made in
// onTouchBegan; after a game, 1 plays again and anything else leaves.
void GameScene::onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) {
    if (dynamic_cast<HelpDialog*>(dialog)) {
        resume();
    } else if (dynamic_cast<GameOverDialog*>(dialog)) {
        if (buttonIndex == 1)
            restart();
        else
            onBackKey();
    }
}

// The buttons follow the scene's own setting. The null checks allow a call before init has made
// them.
void GameScene::setTouchEnabled(bool enabled) {
    BaseMiniGameScene::setTouchEnabled(enabled);
    if (yesButton)
        yesButton->setTouchEnabled(enabled);
    if (noButton)
        noButton->setTouchEnabled(enabled);
}

// The lowest 100 units open the help at any time. While a game waits to start, a tap from there up
// to 1080 begins it; the row above holds the home button and does not count.
bool GameScene::onTouchBegan(Touch* touch) {
    if (!touch)
        return false;
    const Vec2 at = convertTouchToNodeSpace(touch);
    if (at.y < kHelpStrip) {
        // Paused before the window is built so that the countdown stands still meanwhile. If no
        // window comes, there is no onDismiss to resume the game, so it is done here.
        pause();
        if (HelpDialog* dialog = HelpDialog::create(this)) {
            dialog->listener = this;
            dialog->show();
        } else {
            resume();
        }
    } else if (waitingForStart && at.y < kStartAreaTop) {
        // Cleared first, so a second tap cannot start the round again.
        waitingForStart = false;
        startLabel->stopAllActions();
        startLabel->runAction(ScaleTo::create(0.3f, 0.0f));
        nextCandy(false);
    }
    // Declines the touch in every case: the scene needs just the moment of contact, not the moves
    // that follow.
    return false;
}

void GameScene::onEnterTransitionDidFinish() {
    BaseMiniGameScene::onEnterTransitionDidFinish();
    SoundPlayer::playWelcome();
}

}  // namespace quickmatch
