// Quick match's play scene: one candy after another, each judged against the one before with
// YES or NO before the shrinking time bar runs out. Every right answer scores and shortens the
// next bar; the best score is kept in the user defaults.
#pragma once

#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/Button.h"
#include "minigames/BaseMiniGameScene.h"
#include "minigames/quickmatch/ActionTween.h"

namespace quickmatch {

class GameScene : public BaseMiniGameScene, public TweenDelegate {
public:
    static constexpr const char* kBestScoreKey = "KEY_QM_BEST_SCORE";
    static constexpr int kCandies = 12;
    static constexpr float kBarLength = 412;
    static constexpr float kHelpStrip = 100;
    static constexpr float kStartAreaTop = 1080;

    static engine::Scene* scene();
    static GameScene* create();
    static std::string getName() { return "Quick Match"; }
    static std::string getIcon() { return "minigames/quickmatch/icon.png"; }
    // Seconds for an answer at `score`: 2.5 less 0.05 a point, never below 1.
    static float answerTime(int score);

    bool init() override;
    void restart();
    void replaceCandy();
    void nextCandy(bool scored);
    void startProgress();
    void timesUp();
    void gameOver(bool byTime);
    void showGameOverDialog();
    void updateTweenAction(float value, const char* key) override;
    void controlCallback(engine::Ref* sender, unsigned event);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onEnterTransitionDidFinish() override;

    Button* getHomeButton() const { return homeButton; }
    engine::BitmapLabel* getScoreLabel() const { return scoreLabel; }
    int getScore() const { return score; }

    // ---- inspection: tests ----
    Button* getYesButton() const { return yesButton; }
    Button* getNoButton() const { return noButton; }
    engine::Sprite* getCandy() const { return candy; }
    engine::Sprite* getProgressBar() const { return progressBar; }
    engine::BitmapLabel* getMessageLabel() const { return messageLabel; }
    bool isWaitingForStart() const { return waitingForStart; }
    int getCurrentCandy() const { return currentCandy; }
    int getPreviousCandy() const { return previousCandy; }

private:
    Button* yesButton = nullptr;
    Button* noButton = nullptr;
    Button* homeButton = nullptr;
    engine::Sprite* candy = nullptr;
    engine::Sprite* progressBar = nullptr;
    engine::BitmapLabel* messageLabel = nullptr;
    engine::BitmapLabel* startLabel = nullptr;
    bool waitingForStart = false;
    bool timeUp = false;
    int currentCandy = -1;
    int previousCandy = -1;
    engine::BitmapLabel* scoreLabel = nullptr;
    int score = 0;
};

}  // namespace quickmatch
