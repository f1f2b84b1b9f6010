// Stay in the Line: a track made of three stacked pictures scrolls down ever faster while the
// player drags a point sideways to keep it on the road. Leaving the road ends the run; the
// score is the number of frames survived, and the best score is kept.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/Button.h"
#include "minigames/BaseMiniGameScene.h"

namespace stayintheline {

class GameScene : public BaseMiniGameScene {
public:
    static constexpr const char* kBestScoreKey = "KEY_BEST_SCORE_STAYINTHELINE";
    static constexpr int kPointY = 300;

    static engine::Scene* scene();
    static GameScene* create();
    static std::string getName() { return "Stay In The Line"; }
    static std::string getIcon() { return "minigames/stayintheline/icon.png"; }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void newGame();
    void update(float dt) override;
    // Deals the next picture of the shared shuffled bag (1..15) and mirrors it at random.
    void setRandomTexture(engine::Sprite* segment);
    void onGameOver();
    void controlCallback(engine::Ref* sender, unsigned event);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    void setTouchEnabled(bool enabled) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;

    // How many numbers are left in the shared bag before it is filled again.
    static size_t texturesLeftInBag();

    engine::Sprite* getSegment(int i) const { return segments[static_cast<size_t>(i)]; }
    long getScore() const { return score; }
    engine::BitmapLabel* getScoreLabel() const { return scoreLabel; }
    engine::BitmapLabel* getBestLabel() const { return bestLabel; }
    Button* getHomeButton() const { return homeButton; }
    // For tests that place the game at a later moment of a run.
    void setScore(long value) { score = value; }

    // ---- inspection: tests ----
    engine::Sprite* getPoint() const { return point; }
    bool isTrackStopped() const { return trackStopped; }
    bool isTouchActive() const { return touchActive; }
    int getPointX() const { return pointX; }
    float getSpeed() const { return speed; }
    long getBest() const { return best; }

private:
    std::array<engine::Sprite*, 3> segments = {};
    engine::Sprite* point = nullptr;
    bool trackStopped = true;
    bool touchActive = true;
    int pointX = 400;
    int pointY = kPointY;
    float speed = 5;
    long score = 0;
    long best = 0;
    engine::BitmapLabel* scoreLabel = nullptr;
    engine::BitmapLabel* bestLabel = nullptr;
    Button* homeButton = nullptr;
};

}  // namespace stayintheline
