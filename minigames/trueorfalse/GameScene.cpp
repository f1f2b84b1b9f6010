// The quiz's flow: show a fact, run the clock, judge the answer, wait for a tap, and the
// game-over dialog once the hearts are gone.
#include "minigames/trueorfalse/GameScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/nodes/NinePatchSprite.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGameScene.h"
#include "minigames/puzzle4096/ConfirmDialog.h"
#include "minigames/trueorfalse/Player.h"

using namespace engine;

namespace trueorfalse {

namespace {

// A round runs as a chain of callbacks: nextLevel resets the counters and calls nextFact, which
// deals a statement and starts the one-second tick. An answer button or a spent clock leads to
// checkAnswer, which stops the tick, scores and shows the result; a tap then calls nextFact again.
// When wrongAnswers reaches lives, nextFact opens the dialog instead, and onDismiss restarts or
// leaves. The enabled state of the buttons and waitTapToContinue decide which input counts at each
// step, and timers are named so that one step can cancel another's.
constexpr const char* kSmileWin = "minigames/trueorfalse/game/smile-win.png";
constexpr const char* kSmileFail = "minigames/trueorfalse/game/smile-fail.png";
// Dark ink: the statement and the explanation stand on paper.
constexpr Color3B kInk(42, 26, 14);
constexpr Color3B kYellow(255, 205, 16);
constexpr Color3B kRed(255, 0, 0);
// The captions of the counters: the counters' yellow, quieter.
constexpr Color3B kCaption(214, 184, 120);
constexpr float kFactScale = 1.15f;
constexpr float kFactLineWidth = 310;
// The statement's centre: on the card, or right of it while the skip tab stands at its left.
constexpr float kCardCentreX = 300;
// Shifted 32 units right of the card's centre; upLabelSkips picks between the two positions.
constexpr float kFactBesideSkipX = 332;

// Without its picture, a plain face saying `standInTitle`.
ControlButton* makeImageButton(const char* file, const char* standInTitle) {
    NinePatchSprite* image = NinePatchSprite::create(file);
    BitmapLabel* empty = BitmapLabel::create("", "fonts/korinna-30.fnt");
    // The button is built around this label even though it is empty, so without it there is no
    // button, and init gives up on the null.
    if (!empty)
        return nullptr;
    ControlButton* button = ControlButton::create(empty, image);
    if (button) {
        button->setStandInTitle(standInTitle);
        button->setAdjustBackgroundImage(false);
    }
    return button;
}

BitmapLabel* makeLabel(const char* text, float width, float scale, const Color3B& colour) {
    BitmapLabel* label =
        BitmapLabel::create(text, "fonts/korinna-30.fnt", width, TextAlignment::Center);
    if (!label)
        return nullptr;
    label->setScale(scale);
    label->setColor(colour);
    return label;
}

}  // namespace

Scene* GameScene::scene() {
    return createMiniGameScene<GameScene>();
}

GameScene* GameScene::create() {
    return createMiniGameLayer<GameScene>();
}

bool GameScene::init() {
    if (!BaseMiniGameScene::init(true))
        return false;
    Player::preload();
    GameInfo::init();
    difficulty = 2;

    // Laid out in 600 x 1024 and stretched over the 800 x 1280 scene.
    content = Node::create();
    content->setAnchorPoint(Vec2(0, 0));
    content->setPosition(0, 0);
    content->setScaleX(4.0f / 3.0f);
    content->setScaleY(5.0f / 4.0f);
    addChild(content);

    Sprite* bg = Sprite::create("minigames/trueorfalse/game/bg.jpg");
    if (!bg)
        return false;
    bg->setAnchorPoint(Vec2(0, 0));
    content->addChild(bg);

    // A missing picture gives the plain placeholder face: the way out must stay.
    NinePatchSprite* homeImage = NinePatchSprite::create("minigames/trueorfalse/game/bt-home.png");
    BitmapLabel* homeText = BitmapLabel::create("", "fonts/korinna-46.fnt");
    if (!homeText)
        return false;
    homeButton = Button::create(homeText, homeImage);
    if (!homeButton)
        return false;
    homeButton->setStandInTitle("Home");
    homeButton->setAdjustBackgroundImage(false);
    homeButton->setAnchorPoint(Vec2(0, 1));
    homeButton->setPosition(0, 1024);
    content->addChild(homeButton, 5);

    trueButton = makeImageButton("minigames/trueorfalse/game/bt-true.png", "True");
    falseButton = makeImageButton("minigames/trueorfalse/game/bt-false.png", "False");
    skipButton = makeImageButton("minigames/trueorfalse/game/skip.png", "Skip");
    card = Sprite::create("minigames/trueorfalse/game/field.png");
    smiley = Sprite::create(kSmileWin);
    skipsLabel = makeLabel("0", 0, 0.7f, Color3B(255, 255, 255));
    // The statement is the card's one line of business: set large enough to read at a glance.
    factLabel = makeLabel("", kFactLineWidth, kFactScale, kInk);
    explanationLabel = makeLabel("", 520, 0.8f, kInk);
    tapLabel = makeLabel("Tap to continue", 0, 0.7f, kInk);
    solvedLabel = makeLabel("0/10", 0, 0.6f, kYellow);
    timeLabel = makeLabel("0/10", 0, 0.6f, kYellow);
    BitmapLabel* caption = makeLabel("", 0, 0.6f, kYellow);
    // What the two numbers at the top right count.
    BitmapLabel* solvedCaption = makeLabel("Right", 0, 0.6f, kCaption);
    BitmapLabel* timeCaption = makeLabel("Time", 0, 0.6f, kCaption);
    if (!trueButton || !falseButton || !skipButton || !card || !smiley || !skipsLabel ||
        !factLabel || !explanationLabel || !tapLabel || !solvedLabel || !timeLabel || !caption ||
        !solvedCaption || !timeCaption)
        return false;

    // The cast gives the list one element type, since homeButton is declared as a Button. All four
    // share one callback, which tells them apart by the sender's pointer.
    for (ControlButton* b :
         {static_cast<ControlButton*>(homeButton), trueButton, falseButton, skipButton}) {
        b->addTargetWithActionForControlEvents(
            this, [this](Ref* sender, unsigned event) { controlCallback(sender, event); },
            ControlEvent::TouchUpInside);
    }
    trueButton->setPosition(150, 146);
    falseButton->setPosition(450, 146);
    content->addChild(trueButton, 2);
    content->addChild(falseButton, 2);

    card->setPosition(300, 550);
    card->setScale(0);
    content->addChild(card, 1);
    smiley->setPosition(300, 520);
    smiley->setVisible(false);
    content->addChild(smiley, 3);

    skipButton->setAnchorPoint(Vec2(0, 0.5f));
    skipButton->setPosition(18, 550);
    skipsLabel->setPosition(55, 40);
    // As a child of the skip button, the count slides and hides along with it.
    skipButton->addChild(skipsLabel, 1);
    content->addChild(skipButton, 2);

    factLabel->setPosition(kFactBesideSkipX, 550);
    content->addChild(factLabel, 2);
    explanationLabel->setAnchorPoint(Vec2(0.5f, 1));
    explanationLabel->setPosition(300, 720);
    content->addChild(explanationLabel, 4);
    tapLabel->setPosition(300, 370);
    // Starts transparent rather than hidden: the prompt is shown and put away through its opacity
    // alone.
    tapLabel->setOpacity(0);
    content->addChild(tapLabel, 4);
    solvedLabel->setPosition(523, 979);
    timeLabel->setPosition(523, 915);
    caption->setPosition(285, 980);
    content->addChild(solvedLabel, 2);
    content->addChild(timeLabel, 2);
    content->addChild(caption, 2);
    solvedCaption->setAnchorPoint(Vec2(1, 0.5f));
    solvedCaption->setPosition(482, 979);
    content->addChild(solvedCaption, 2);
    timeCaption->setAnchorPoint(Vec2(1, 0.5f));
    timeCaption->setPosition(482, 915);
    content->addChild(timeCaption, 2);

    for (size_t i = 0; i < hearts.size(); ++i) {
        hearts[i] = Sprite::create("minigames/trueorfalse/game/heart-on.png");
        if (!hearts[i])
            return false;
        // A parking place above the 1024-unit layout; updateHearts shows as many as there are
        // lives and slides them down into the row.
        hearts[i]->setPosition(150.0f + 50.0f * static_cast<float>(i), 1050);
        content->addChild(hearts[i], 2);
    }

    // No statement is up yet; enableButtons switches these on one second after nextFact deals one.
    setAnswerButtonsEnabled(false);
    setBackKeyEnabled(true);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

// The first round waits for the transition to end, so the player loses no seconds of the clock to
// it.
void GameScene::onEnterTransitionDidFinish() {
    BaseMiniGameScene::onEnterTransitionDidFinish();
    nextLevel();
}

void GameScene::setAnswerButtonsEnabled(bool enabled) {
    trueButton->setEnabled(enabled);
    falseButton->setEnabled(enabled);
    skipButton->setEnabled(enabled);
}

// Starts a round from nothing, for the first one and for each replay. The counters must be set
// before nextFact, which compares wrongAnswers with lives and takes the clock from timePerFact.
void GameScene::nextLevel() {
    const int d = difficulty;
    // Higher difficulty gives less of everything: 2, the value init sets, gives 5 - 4 = 1 skip, 7
    // - 4 = 3 lives and 25 - 10 = 15 seconds.
    skips = 5 - 2 * d;
    lives = 7 - 2 * d;
    timePerFact = 25 - 5 * d;
    solved = 0;
    wrongAnswers = 0;
    updateHearts();
    nextFact();
    upLabelSkips();
    upLabelSolved();
    upLabelTime();
    waitTapToContinue = false;
}

// Ends the round or deals the next statement. The two early returns leave the clock stopped and
// the controls hidden; otherwise the fact, its labels and a full clock are set before the timers
// start.
void GameScene::nextFact() {
    if (GameInfo::facts.empty()) {
        // The facts file is missing or holds no good line: a round would be over before it
        // began, and Back on its box would only deal another such round.
        ENGINE_LOG_ERROR("true or false: no facts to ask; back to the map");
        unschedule("tick");
        hideControls(true);
        leaveForMap("True or False's questions could not be loaded");
        return;
    }
    if (wrongAnswers >= lives) {
        unschedule("tick");
        hideControls(true);
        int best = GameInfo::getBestScoreQuick(difficulty);
        // The new best is stored and copied into best before the text is built, so a round of 7
        // against an old best of 5 reports 7 for both. An equal score writes nothing.
        if (solved > best) {
            GameInfo::setBestScoreQuick(difficulty, solved);
            best = solved;
        }
        // The count is of right answers, not of the questions asked.
        char text[160];
        std::snprintf(text, sizeof text,
                      "You got %d answer%s right.\n Best score - %d right answer%s.\n Play again?",
                      solved, solved == 1 ? "" : "s", best, best == 1 ? "" : "s");
        SoundPlayer::playGamewins();
        puzzle4096::ConfirmDialog* dialog = puzzle4096::ConfirmDialog::create(this, text);
        if (!dialog)
            return;
        dialog->setButtonTexts("Menu", "Play");
        // The choice comes back through onDismiss.
        dialog->listener = this;
        dialog->show();
        return;
    }
    // Any fact but the one just asked, which would come straight back otherwise now and then.
    const size_t count = GameInfo::facts.size();
    // lastFactIndex starts at SIZE_MAX, so the first draw is from the whole table. A table of one
    // fact has to repeat it.
    const bool skipLast = count > 1 && lastFactIndex < count;
    const size_t choices = skipLast ? count - 1 : count;
    const double r = static_cast<double>(lrand48()) / 2147483648.0;
    // lrand48 stays below 2^31, so r is below 1 and the product below choices; the min keeps the
    // index in range whatever the rounding.
    size_t index = std::min(static_cast<size_t>(r * static_cast<double>(choices)), choices - 1);
    // Stepping over the last index keeps the other facts equally likely. With 5 facts and the last
    // at 2, the draw is from 0 to 3: 0 and 1 stay, 2 and 3 become 3 and 4.
    if (skipLast && index >= lastFactIndex)
        ++index;
    lastFactIndex = index;
    // Copied out of the table; checkAnswer judges against this copy.
    fact = GameInfo::facts[index];
    factLabel->setString(fact.text);
    explanationLabel->setString("");
    waitTapToContinue = false;
    timeLeft = static_cast<float>(timePerFact);

    smiley->runAction(ScaleTo::create(0.2f, 0));
    explanationLabel->runAction(FadeOut::create(0.2f));
    tapLabel->runAction(FadeTo::create(0.2f, 0));
    // Animations left from the previous statement are stopped first, or they would fight the new
    // entrance. The half-second delay lets the smiley and the old texts, which take 0.2 seconds,
    // clear away before the card grows.
    card->stopAllActions();
    card->setScale(0);
    card->runAction(Sequence::create({DelayTime::create(0.5f), ScaleTo::create(0.3f, 1.0f)}));
    factLabel->stopAllActions();
    factLabel->setOpacity(0);
    factLabel->runAction(Sequence::create({DelayTime::create(0.5f), FadeIn::create(0.25f)}));
    // The target is absolute, so the button returns to x 18 however far hideControls has moved it.
    skipButton->runAction(Sequence::create(
        {DelayTime::create(0.5f), MoveTo::create(0.3f, Vec2(18, skipButton->getPositionY()))}));

    upLabelTime();
    // The card is full size after 0.8 seconds and the statement opaque after 0.75, so answers open
    // only once it can be read. The clock is already running by then.
    scheduleOnce([this](float) { enableButtons(); }, 1.0f, "enableButtons");
    schedule([this](float dt) { tick(dt); }, "tick", 1.0f);
}

// Scores one answer and shows the result. A spent clock also comes here, with timeUp set, and
// costs a life like a wrong answer.
void GameScene::checkAnswer(bool answer, bool timeUp) {
    // timeUp has to be tested apart: the clock passes false as the answer, which would otherwise
    // score as right on every false statement.
    lastCorrect = answer == fact.answer && !timeUp;
    hideControls(false);
    setAnswerButtonsEnabled(false);
    // An enabling still pending would let the player answer the same statement again while its
    // result is showing.
    unschedule("enableButtons");

    smiley->stopAllActions();
    smiley->setScale(0);
    smiley->setVisible(true);
    smiley->setTexture(lastCorrect ? kSmileWin : kSmileFail);
    smiley->runAction(Sequence::create({DelayTime::create(0.7f), ScaleTo::create(0.2f, 1.0f)}));

    explanationLabel->setString(timeUp ? "Time's up!" : fact.explanation);
    for (Node* label : {static_cast<Node*>(explanationLabel), static_cast<Node*>(tapLabel)}) {
        label->stopAllActions();
        label->setOpacity(0);
        label->runAction(Sequence::create({DelayTime::create(0.7f), FadeIn::create(0.2f)}));
    }

    unschedule("tick");
    // Exactly one counter moves per answer, but the end of the round is not checked here: nextFact
    // does that after the tap, so the last explanation can still be read.
    if (lastCorrect) {
        ++solved;
        upLabelSolved();
    } else {
        ++wrongAnswers;
        updateHearts();
    }
    scheduleOnce([this](float) { playResultSound(); }, 0.5f, "resultSound");
    // The texts are fully in after 0.9 seconds, so a hasty tap cannot dismiss an explanation
    // before it has appeared.
    scheduleOnce([this](float) { setWaitTapToContinue(); }, 1.0f, "waitTap");
}

// Replaces the statement at the cost of a skip, leaving solved and wrongAnswers alone. The old
// tick is stopped first, since nextFact starts a new one with a full clock.
void GameScene::skipFact() {
    unschedule("tick");
    nextFact();
    --skips;
    upLabelSkips();
}

void GameScene::tick(float dt) {
    timeLeft -= dt;
    upLabelTime();
}

// Shows the clock and also ends the turn when it runs out, so a call from tick can lead into
// checkAnswer.
void GameScene::upLabelTime() {
    // Rounded to the nearest second: 4.6 still shows 5 in yellow, 4.4 shows 4 in red, and anything
    // under 0.5 counts as time up.
    const int a = static_cast<int>(std::lround(timeLeft));
    if (a >= 0) {
        char text[16];
        std::snprintf(text, sizeof text, "00:%02d", a);
        timeLabel->setString(text);
        // Colour and size are put back here because the previous statement may have left the label
        // red.
        if (a > 4) {
            timeLabel->setColor(kYellow);
            timeLabel->setScale(0.6f);
        } else {
            SoundPlayer::playTick();
            timeLabel->setColor(kRed);
            timeLabel->stopAllActions();
            // The pulse takes 0.9 seconds and ends at the normal size, so it fits between two
            // ticks.
            timeLabel->runAction(
                Sequence::create({ScaleTo::create(0.45f, 0.65f), ScaleTo::create(0.45f, 0.6f)}));
        }
    }
    // Only a running clock may end a turn. nextLevel also calls this after nextFact has returned
    // early for want of facts, when timeLeft can be 0 and there is nothing to judge.
    if (a <= 0 && isScheduled("tick")) {
        unschedule("tick");
        checkAnswer(false, true);
    }
}

void GameScene::upLabelSolved() {
    solvedLabel->setString(std::to_string(solved));
}

void GameScene::upLabelSkips() {
    skipsLabel->setString(std::to_string(skips));
    skipButton->setVisible(skips > 0);
    // The statement makes room for the skip tab only while there is one.
    factLabel->setPositionX(skips > 0 ? kFactBesideSkipX : kCardCentreX);
}

// Lays out the row afresh from lives and wrongAnswers. The first wrongAnswers hearts rise out of
// the layout, and the rest close up, each starting 0.05 seconds after the one before.
void GameScene::updateHearts() {
    for (size_t n = 0; n < hearts.size(); ++n) {
        const int i = static_cast<int>(n);
        Sprite* heart = hearts[n];
        heart->setVisible(i < lives);
        heart->stopAllActions();
        if (i < wrongAnswers) {
            heart->runAction(MoveTo::create(0.2f, Vec2(heart->getPositionX(), 1060)));
        } else {
            // Keeps the remaining hearts centred on x 285. With 3 lives they stand at 235, 285 and
            // 335; after one mistake the other two move to 260 and 310.
            const float x = 310.0f + 50.0f * static_cast<float>(i) -
                            25.0f * static_cast<float>(wrongAnswers) -
                            25.0f * static_cast<float>(lives);
            heart->runAction(
                Sequence::create({DelayTime::create(0.2f + 0.05f * static_cast<float>(i)),
                                  MoveTo::create(0.2f, Vec2(x, 945))}));
        }
    }
}

// Clears the statement away, at once for the end of a round or animated for a result. The skip
// button moves left by its own width from wherever it stands.
void GameScene::hideControls(bool immediately) {
    const float skipWidth = skipButton->getContentSize().width;
    const Vec2 skipAway(skipButton->getPositionX() - skipWidth, skipButton->getPositionY());
    skipButton->stopAllActions();
    if (immediately) {
        card->stopAllActions();
        card->setScale(0);
        factLabel->setOpacity(0);
        explanationLabel->setOpacity(0);
        // The prompt goes with the card: under the game-over box it would peek out below it.
        tapLabel->stopAllActions();
        tapLabel->setOpacity(0);
        skipButton->setPosition(skipAway);
        return;
    }
    // A statement still coming in must not pop back over the result.
    card->stopAllActions();
    factLabel->stopAllActions();
    card->runAction(ScaleTo::create(0.3f, 0));
    factLabel->runAction(FadeOut::create(0.25f));
    skipButton->runAction(MoveTo::create(0.3f, skipAway));
}

void GameScene::enableButtons() {
    setAnswerButtonsEnabled(true);
}

void GameScene::setWaitTapToContinue() {
    waitTapToContinue = true;
}

// Runs half a second after checkAnswer; lastCorrect still belongs to that answer, because no tap
// is accepted until a full second has passed.
void GameScene::playResultSound() {
    if (lastCorrect)
        Player::playTrue();
    else
        Player::playFalse();
}

void GameScene::controlCallback(Ref* sender, unsigned) {
    if (sender == homeButton) {
        SoundPlayer::playClick();
        onBackKey();
    } else if (sender == falseButton) {
        checkAnswer(false, false);
        SoundPlayer::playClick();
    } else if (sender == trueButton) {
        checkAnswer(true, false);
        SoundPlayer::playClick();
    } else if (sender == skipButton) {
        SoundPlayer::playClick();
        skipFact();
        // The next statement comes in over the next half second: no answer until it is there.
        setAnswerButtonsEnabled(false);
    }
}

// Index 1 leaves the game and any other index starts a new round. Dialogs of other types are
// ignored.
void GameScene::onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) {
    if (!dynamic_cast<puzzle4096::ConfirmDialog*>(dialog))
        return;
    if (buttonIndex == 1)
        onBackKey();
    else
        nextLevel();
}

bool GameScene::onTouchBegan(Touch* touch) {
    if (touch->getLocation().y > kTopBandY)
        return false;
    if (!waitTapToContinue)
        return false;
    // Cleared before nextFact, which returns early at the end of a round without resetting it; a
    // second tap would otherwise open the dialog again.
    waitTapToContinue = false;
    nextFact();
    SoundPlayer::playClick();
    return true;
}

}  // namespace trueorfalse
