// The round's flow on the play screen: clock, pause, game over, score lines and the next round.
#include "braintraining/PlayScene.h"

#include <cstdio>

#include "braintraining/Games.h"
#include "braintraining/SFX.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/services/UserDefaults.h"

using namespace engine;

namespace {

// Runs rounds of one game: it owns the clock, the buttons and the result lines, while the play
// layer owns the board and the tally. The clock starts when the screen's entry transition has
// finished; at 0 it tells the layer to finish, and the layer answers with onGameOver, which drops
// it and leads to the scores. Try Again then puts in a new layer on the same screen. playLayer is
// null between the end of a round and the next one, and the handlers use that to tell whether a
// round is running.
constexpr const char* kGreen = "minigames/braintraining/game/btn_green.png";
constexpr const char* kGreenPressed = "minigames/braintraining/game/btn_green_p.png";
constexpr const char* kBig = "minigames/braintraining/game/btn_big.png";
constexpr const char* kBigPressed = "minigames/braintraining/game/btn_big_p.png";
constexpr const char* kSmallFont = "fonts/korinna-30.fnt";
constexpr const char* kFont = "fonts/korinna-46.fnt";
constexpr Color3B kBlack(0, 0, 0);

// Holds (or lets go on) everything under `node`: its own and its children's actions and timers.
void setRunning(Node* node, bool running) {
    if (running)
        node->resume();
    else
        node->pause();
    // pause and resume act on a single node, so the tree is walked to reach the tiles and their
    // animations too.
    for (Node* child : node->getChildren())
        setRunning(child, running);
}

}  // namespace

Scene* PlayScene::scene(int index) {
    return sceneWith(create(index));
}

PlayScene* PlayScene::create(int index) {
    return createWith<PlayScene>([index](PlayScene* s) { return s->init(index); });
}

bool PlayScene::init(int index) {
    if (!BaseMiniGameScene::init(true))
        return false;
    SFX::preload();
    gameIndex = index;
    Sprite* background = Sprite::create("minigames/braintraining/game/bg_play.png");
    if (!background)
        return false;
    background->setPosition(kWidth / 2, kHeight / 2);
    addChild(background);
    statsLayer = Layer::create();
    statsLayer->setVisible(false);
    addChild(statsLayer);
    playLayer = Games::makePlay(index);
    if (!playLayer) {
        ENGINE_LOG_ERROR("braintraining: game %d has no play layer", index);
        return false;
    }
    addChild(playLayer);

    backButton = createButton(110, 1185, kGreen, kGreenPressed, "Back", kSmallFont);
    pauseButton = createButton(690, 1185, kGreen, kGreenPressed, "Pause", kSmallFont);
    tryAgainButton = createButton(200, 70, kBig, kBigPressed, "Try Again", kFont);
    menuButton = createButton(600, 70, kBig, kBigPressed, "Menu", kFont);
    timer = Timer::create();
    pausedLabel = BitmapLabel::create("Game Paused", kFont);
    // One check for all the controls, so the rest of the class can use them without testing for
    // null.
    if (!backButton || !pauseButton || !tryAgainButton || !menuButton || !timer || !pausedLabel)
        return false;
    timer->setPosition(400, 1185);
    timer->countDown = true;
    timer->setStartTime(kRoundSeconds);
    timer->delegate = this;
    timer->reset();
    // The clock is held until onEnterTransitionDidFinish, so the fade into the screen costs the
    // player no time.
    timer->stopped = true;
    addChild(timer);
    pausedLabel->setPosition(kWidth / 2, kHeight / 2);
    pausedLabel->setColor(kBlack);
    addChild(pausedLabel);
    tryAgainButton->setVisible(false);
    menuButton->setVisible(false);
    pausedLabel->setVisible(false);
    setBackKeyEnabled(true);
    return true;
}

void PlayScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    if (playLayer)
        timer->stopped = false;
}

void PlayScene::onButtonClicked(Ref* sender, unsigned) {
    SFX::playClick();
    if (sender == backButton || sender == menuButton)
        onBackKey();
    else if (sender == pauseButton)
        togglePause();
    else if (sender == tryAgainButton)
        tryAgain();
}

void PlayScene::togglePause() {
    if (!playLayer)
        return;
    // A paused game is held where it stands (blocks still to appear wait), and Resume gives it
    // back its touch as it was: a board not yet ready stays untouchable until it is.
    if (!paused) {
        // Has to be read before touch is switched off below, or Resume would always restore false.
        touchBeforePause = playLayer->isTouchEnabled();
        setRunning(playLayer, false);
        playLayer->setVisible(false);
        playLayer->setTouchEnabled(false);
        timer->stopped = true;
        setButtonText(pauseButton, "Resume");
        pausedLabel->setVisible(true);
    } else {
        setRunning(playLayer, true);
        playLayer->setVisible(true);
        playLayer->setTouchEnabled(touchBeforePause);
        timer->stopped = false;
        setButtonText(pauseButton, "Pause");
        pausedLabel->setVisible(false);
    }
    paused = !paused;
}

void PlayScene::tryAgain() {
    // The new layer is made before anything on the screen changes; if that fails, the scores and
    // both buttons stay as they are.
    BasePlayLayer* next = Games::makePlay(gameIndex);
    if (!next)
        return;
    tryAgainButton->setVisible(false);
    menuButton->setVisible(false);
    statsLayer->setVisible(false);
    playLayer = next;
    addChild(playLayer);
    timer->reset();
    timer->stopped = false;
    // onGameOver disabled this button for the time without a round.
    pauseButton->setEnabled(true);
    pausedLabel->setVisible(false);
}

// Readings from 5 down to 1 just tick. At 0 the layer's finish comes back into onGameOver before
// this call returns, so playLayer is null afterwards.
void PlayScene::onTimerTick(Timer*, int secondsLeft) {
    if (secondsLeft >= 1 && secondsLeft <= 5) {
        SFX::playTimerTick();
    } else if (secondsLeft == 0) {
        SFX::playTimeOut();
        if (playLayer)
            playLayer->finish();
    }
}

void PlayScene::removeTime(int seconds) {
    timer->setTime(timer->seconds - seconds);
}

void PlayScene::onGameOver(const GameStat& result) {
    if (!playLayer)
        return;
    timer->stopped = true;
    stat = result;
    // Fetched while the layer is still there, since a game may override its bonus table and
    // showStats needs it later.
    bonuses = playLayer->makeBonusesRange();
    // The game can end inside one of the layer's own handlers (a wrong answer's penalty), which
    // goes on using the layer after this returns: it lives on until the end of the frame.
    playLayer->retain();
    // Balances the retain above: removal gives up the parent's hold, and this last one is released
    // later by the pool.
    playLayer->autorelease();
    playLayer->removeFromParentAndCleanup(true);
    playLayer = nullptr;
    pauseButton->setEnabled(false);

    BitmapLabel* finish = BitmapLabel::create("FINISH", kFont);
    if (!finish) {
        showStats();
        return;
    }
    finish->setColor(kBlack);
    finish->setPosition(kWidth / 2, kHeight / 2);
    finish->setScale(0);
    addChild(finish);
    // The label grows for 0.5 s and stays for 2 s, so the scores appear after 2.5 s. Removing
    // itself comes last, after the call that shows them.
    finish->runAction(
        Sequence::create({EaseBackOut::create(ScaleTo::create(0.5f, 1)), DelayTime::create(2),
                          CallFunc::create([this] { showStats(); }), RemoveSelf::create()}));
}

// A thousand points per right answer, weighted by accuracy and cut down to a multiple of 5. With 7
// right and 2 wrong, 7000 times 0.778 is about 5444, which becomes 5440.
int PlayScene::scoreOf(const GameStat& s) {
    const float product = static_cast<float>(s.wins * 1000) * s.accuracy;
    return static_cast<int>(product) / 5 * 5;
}

void PlayScene::showStats() {
    tryAgainButton->setVisible(true);
    menuButton->setVisible(true);
    // The layer is reused for each round, so the previous round's lines have to go first.
    statsLayer->removeAllChildren();
    statsLayer->setVisible(true);
    const int score = scoreOf(stat);
    char key[64];
    std::snprintf(key, sizeof key, "KEY_BEST_SCORE_BRAINTRAINING_%d", gameIndex);
    UserDefaults* defaults = UserDefaults::getInstance();
    int best = defaults->getIntForKey(key, 0);
    // Equal scores write nothing. best is raised as well, so the line below shows the new record
    // at once.
    if (score > best) {
        defaults->setIntForKey(key, score);
        defaults->flush();
        best = score;
    }
    float y = 650;
    char line[96];
    std::snprintf(line, sizeof line, "Your Score: %d", score);
    addStatLine(y, line, 0);
    // Sets the second line at a fixed height, replacing the value addStatLine left in y. The bonus
    // line uses what is left after this one: with a label 50 high, 550 becomes 490.
    y = 550;
    std::snprintf(line, sizeof line, "Best Score: %d", best);
    addStatLine(y, line, 0);
    const int bonus = calcBonus(score, stat.maxChain);
    if (bonus >= 1) {
        std::snprintf(line, sizeof line, "%dx chain bonus: %d", stat.maxChain, bonus);
        addStatLine(y, line, 0);
    }
}

// Picks the highest threshold the chain has reached. With the default table, 12 finds 20 as the
// first larger key and steps back to 10, worth 3000; exactly 10 gives the same, and 35 steps back
// from the end to 7000. Below 5, or with an empty table, there is nothing to step back to and the
// bonus is 0.
int PlayScene::calcBonus(int, int longestChain) const {
    auto it = bonuses.upper_bound(longestChain);
    if (it == bonuses.begin())
        return 0;
    return std::prev(it)->second;
}

// Moves y below the new line for the next caller. If the label cannot be made, y stays put and no
// gap is left. A positive delay makes the line start invisible and fade in after it; 0 shows it at
// once.
void PlayScene::addStatLine(float& y, const char* text, float delay) {
    BitmapLabel* label = BitmapLabel::create(text, kFont, 700, TextAlignment::Center);
    if (!label)
        return;
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setColor(kBlack);
    label->setPosition(kWidth / 2, y);
    statsLayer->addChild(label);
    if (delay > 0) {
        label->setOpacity(0);
        label->runAction(Sequence::create({DelayTime::create(delay), FadeIn::create(0.2f)}));
    }
    y -= label->getContentSize().height + 10;
}
