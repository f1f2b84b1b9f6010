// The play screen of a brain-training game: the one-minute clock, Pause, the game's own layer,
// and when time is up "FINISH", the score, the best score and the chain bonus.
#pragma once

#include <map>

#include "braintraining/BasePlayLayer.h"
#include "braintraining/BaseScene.h"
#include "braintraining/Timer.h"

namespace engine {
class BitmapLabel;
class Scene;
}  // namespace engine

class PlayScene : public BaseScene, public TimerDelegate {
public:
    static constexpr int kRoundSeconds = 60;

    static engine::Scene* scene(int index);
    static PlayScene* create(int index);
    virtual bool init(int index);

    void onEnterTransitionDidFinish() override;
    void onButtonClicked(engine::Ref* sender, unsigned event) override;
    void onTimerTick(Timer* timer, int secondsLeft) override;

    void onGameOver(const GameStat& result);
    void removeTime(int seconds);
    void showStats();
    int calcBonus(int score, int longestChain) const;
    void addStatLine(float& y, const char* text, float delay);
    // The score of a round: wins x 1000 x accuracy, truncated, down to a multiple of 5.
    static int scoreOf(const GameStat& stat);

    int gameIndex = 0;
    bool paused = false;
    bool touchBeforePause = false;  // the play layer's touch when the game was paused
    engine::ControlButton* backButton = nullptr;
    engine::ControlButton* pauseButton = nullptr;
    engine::ControlButton* tryAgainButton = nullptr;
    engine::ControlButton* menuButton = nullptr;
    Timer* timer = nullptr;
    BasePlayLayer* playLayer = nullptr;  // null between rounds
    engine::Layer* statsLayer = nullptr;
    engine::BitmapLabel* pausedLabel = nullptr;
    GameStat stat;
    std::map<int, int> bonuses;

private:
    void togglePause();
    void tryAgain();
};
