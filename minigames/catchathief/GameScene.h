// Catch a thief's play scene: the board, the coins kept in the user defaults with their
// floating gains and losses, the home and help buttons and the end-of-level dialogs. Each scene
// plays one random level of 100 to 299.
#pragma once

#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/Button.h"
#include "minigames/BaseMiniGameScene.h"

namespace catchathief {

class Board;

class GameScene : public BaseMiniGameScene {
public:
    static constexpr const char* kCoinsKey = "KEY_CATCHATHIEF_COINS";
    static constexpr int kEndDialogTag = 10201;

    static engine::Scene* scene();
    static GameScene* create();
    static std::string getName() { return "Catch A Thief"; }
    static std::string getIcon() { return "minigames/catchathief/icon.png"; }

    bool init() override;
    void restartLevel();
    void incCoins(int delta, const engine::Vec2& point);
    void updateCoinsLabel();
    void levelFailed();
    void tick(float dt);
    void controlCallback(engine::Ref* sender, unsigned event);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    void setTouchEnabled(bool enabled) override;
    void onPause(bool paused);

    Board* getBoard() const { return board; }
    engine::BitmapLabel* getCoinsLabel() const { return coinsLabel; }
    int getCoins() const { return coins; }
    int getLevel() const { return level; }
    bool isGameEnded() const { return gameEnded; }
    Button* getHomeButton() const { return homeButton; }
    Button* getHelpButton() const { return helpButton; }

private:
    void showEndDialog(const char* text);

    Board* board = nullptr;
    engine::BitmapLabel* coinsLabel = nullptr;
    int coins = 0;
    int level = 100;
    bool gameEnded = false;
    Button* homeButton = nullptr;
    Button* helpButton = nullptr;
};

}  // namespace catchathief
