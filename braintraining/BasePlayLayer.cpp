// Scoring shared by the games. The play screen owns the clock; a layer that is not on a play
// screen (a test, a preview) still counts, with 0 as the clock reading.
#include "braintraining/BasePlayLayer.h"

#include <climits>

#include "braintraining/PlayScene.h"
#include "braintraining/Timer.h"

using namespace engine;

// Keeps the tally of one round and hands it over when the round ends. A game reports its answers
// through onWin and onLoose, which also note the clock; finish turns the counts and readings into
// a GameStat for the play screen. That screen is looked up through the parent, so the layer has to
// be its direct child for the clock, the penalty and the result to work.
bool BasePlayLayer::init() {
    if (!Layer::init())
        return false;
    setContentSize(Size(BaseMiniGameScene::kWidth, BaseMiniGameScene::kHeight));
    return true;
}

void BasePlayLayer::onBackKey() {}

void BasePlayLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
}

std::map<int, int> BasePlayLayer::makeBonusesRange() const {
    return {{5, 1000}, {10, 3000}, {20, 5000}, {30, 7000}};
}

bool BasePlayLayer::isBonusSupported() const {
    return true;
}

void BasePlayLayer::enableTouch() {
    setTouchEnabled(isVisible());
}

void BasePlayLayer::takeTouchesLast() {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(INT_MAX);
    setSwallowsTouches(true);
}

PlayScene* BasePlayLayer::playScene() const {
    return dynamic_cast<PlayScene*>(getParent());
}

void BasePlayLayer::reset() {
    wins = 0;
    losses = 0;
    times.clear();
}

void BasePlayLayer::onWin() {
    ++wins;
    putTime();
    ++chain;
}

// The loss and its clock reading go in before the penalty, because taking the time off can run
// finish at once and the statistics must already include this answer.
void BasePlayLayer::onLoose(bool penalty) {
    ++losses;
    putTime();
    if (penalty) {
        if (PlayScene* scene = playScene())
            scene->removeTime(5);
    }
    testChain();
}

void BasePlayLayer::testChain() {
    if (chain > 1 && chain > maxChain) {
        maxChain = chain;
        chain = 0;
    }
}

void BasePlayLayer::putTime() {
    PlayScene* scene = playScene();
    times.push_back(scene && scene->timer ? scene->timer->seconds : 0);
}

void BasePlayLayer::finish() {
    if (over)
        return;
    over = true;
    setTouchEnabled(false);
    stopAllActions();
    // A run still open when the round ends has had no wrong answer to test it, so it is tested
    // here.
    testChain();
    GameStat stat;
    stat.wins = wins;
    stat.losses = losses;
    const int answers = wins + losses;
    stat.accuracy = answers > 0 ? static_cast<float>(static_cast<double>(wins) / answers) : 0.0f;
    // An interval needs two readings. The clock runs down, so the earlier reading is the larger:
    // 60, 57, 51 give 3 and 6, a mean of 4.5 seconds.
    if (times.size() >= 2) {
        double sum = 0;
        for (size_t i = 1; i < times.size(); ++i)
            sum += times[i - 1] - times[i];
        stat.averageTime = static_cast<float>(sum / static_cast<double>(times.size() - 1));
    }
    stat.maxChain = isBonusSupported() ? maxChain : 0;
    if (PlayScene* scene = playScene())
        scene->onGameOver(stat);
}
