// Catch a thief's play scene: the board and the coins kept in the user defaults with their
// floating gains and losses, in the board mini-games' frame, ending a level with dialogs of its
// own. Each scene plays one random level of 100 to 299.
#pragma once

#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "minigames/catchathief/Board.h"
#include "minigames/common/BoardScene.h"

namespace catchathief {

class GameScene : public minigames::BoardSceneOf<GameScene, Board> {
public:
    static constexpr const char* kCoinsKey = "KEY_CATCHATHIEF_COINS";
    static constexpr int kEndDialogTag = 10201;
    static const char* const kHelpText;

    static std::string getName() { return "Catch A Thief"; }
    static std::string getIcon() { return "minigames/catchathief/icon.png"; }

    bool init() override;
    void restartLevel() override;
    void incCoins(int delta, const engine::Vec2& point);
    void updateCoinsLabel();
    void levelFailed();
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;

    // ---- inspection: tests ----
    engine::BitmapLabel* getCoinsLabel() const { return coinsLabel; }
    int getLevel() const { return level; }

protected:
    void setBoardEnabled(bool enabled) override;
    // The award, the win sound and "Level complete!".
    void onSolved() override;

private:
    void showEndDialog(const char* text);

    engine::BitmapLabel* coinsLabel = nullptr;
    int coins = 0;
    int level = 100;
};

}  // namespace catchathief
