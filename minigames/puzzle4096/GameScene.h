// The 4096 puzzle's play scene: score and best boxes, home / restart / help buttons and the
// board. The best final score is kept in the user defaults.
#pragma once

#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/Button.h"
#include "minigames/BaseMiniGameScene.h"

namespace puzzle4096 {

class Board;

class GameScene : public BaseMiniGameScene {
public:
    static constexpr const char* kBestScoreKey = "KEY_PUZZLE4096_BESTSCORE";
    static constexpr int kGameOverTag = 10001;
    static constexpr int kRestartTag = 10002;

    static engine::Scene* scene();
    static GameScene* create();
    static std::string getName() { return "4096 Puzzle"; }
    static std::string getIcon() { return "minigames/puzzle4096/icon.png"; }

    bool init() override;
    void onEnter() override;
    void start();
    void incScore(int n);
    int getScore() const { return score; }
    int getBestScore() const { return bestScore; }
    void endGame(bool over);
    void updateScoreLabel();
    void controlCallback(engine::Ref* sender, unsigned event);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    void setTouchEnabled(bool enabled) override;

    Board* getBoard() const { return board; }
    engine::BitmapLabel* getScoreLabel() const { return scoreLabel; }
    engine::BitmapLabel* getBestLabel() const { return bestLabel; }
    Button* getHomeButton() const { return homeButton; }
    Button* getResetButton() const { return resetButton; }
    Button* getHelpButton() const { return helpButton; }

    // ---- inspection: tests ----
    bool isGameOver() const { return gameOver; }

private:
    Board* board = nullptr;
    Button* homeButton = nullptr;
    Button* resetButton = nullptr;
    Button* helpButton = nullptr;
    engine::BitmapLabel* scoreLabel = nullptr;
    engine::BitmapLabel* bestLabel = nullptr;
    bool gameOver = false;
    int score = 0;
    int bestScore = 0;
};

}  // namespace puzzle4096
