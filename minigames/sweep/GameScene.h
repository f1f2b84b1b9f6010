// The sweep's play scene: the board, the home / undo / help buttons, the undo stack of board
// states and the solved dialog. The level number is kept in the user defaults.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/Button.h"
#include "minigames/BaseMiniGameScene.h"
#include "minigames/common/SolvedCounter.h"
#include "minigames/sweep/Board.h"

namespace sweep {

class GameScene : public BaseMiniGameScene {
public:
    static constexpr const char* kSolvedKey = "KEY_SWEEP_SOLVED";

    static engine::Scene* scene();
    static GameScene* create();
    static std::string getName() { return "Sweep"; }
    static std::string getIcon() { return "minigames/sweep/icon.png"; }
    static minigames::SolvedCounter counter();

    bool init() override;
    void restartLevel();
    void tick(float dt);
    void addMove(const BoardState& state);
    void updateInfo();
    void controlCallback(engine::Ref* sender, unsigned event);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    void onPause(bool paused);
    void setTouchEnabled(bool enabled) override;

    Board* getBoard() const { return board; }
    Button* getHomeButton() const { return homeButton; }
    Button* getHelpButton() const { return helpButton; }
    Button* getUndoButton() const { return undoButton; }
    const std::vector<BoardState>& getUndoStack() const { return undoStack; }
    bool isGameEnded() const { return gameEnded; }

private:
    Board* board = nullptr;
    Button* homeButton = nullptr;
    Button* helpButton = nullptr;
    Button* undoButton = nullptr;
    std::vector<BoardState> undoStack;
    bool gameEnded = false;
};

}  // namespace sweep
