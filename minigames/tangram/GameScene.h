// The tangram's play scene: the board, the home and help buttons and the solved dialog. The
// figure number is kept in the user defaults.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/Button.h"
#include "minigames/BaseMiniGameScene.h"
#include "minigames/common/SolvedCounter.h"

namespace tangram {

class Board;

class GameScene : public BaseMiniGameScene {
public:
    static constexpr const char* kSolvedKey = "KEY_TANGRAM_SOLVED";

    static engine::Scene* scene();
    static GameScene* create();
    static std::string getName() { return "Tangram"; }
    static std::string getIcon() { return "minigames/tangram/icon.png"; }
    static minigames::SolvedCounter counter();

    bool init() override;
    void restartLevel();
    void tick(float dt);
    void controlCallback(engine::Ref* sender, unsigned event);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    void setTouchEnabled(bool enabled) override;

    Board* getBoard() const { return board; }
    Button* getHomeButton() const { return homeButton; }
    Button* getHelpButton() const { return helpButton; }
    bool isGameEnded() const { return gameEnded; }

private:
    Board* board = nullptr;
    Button* homeButton = nullptr;
    Button* helpButton = nullptr;
    bool gameEnded = false;
};

}  // namespace tangram
