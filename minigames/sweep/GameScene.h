// The sweep's play scene: the board, the "Undo" button and its stack of board states, in the
// board mini-games' frame. The level number is kept in the user defaults.
#pragma once

#include <string>
#include <vector>

#include "minigames/common/BoardScene.h"
#include "minigames/common/SolvedCounter.h"
#include "minigames/sweep/Board.h"

namespace sweep {

class GameScene : public minigames::BoardSceneOf<GameScene, Board> {
public:
    static constexpr const char* kSolvedKey = "KEY_SWEEP_SOLVED";
    static const char* const kHelpText;

    static std::string getName() { return "Sweep"; }
    static std::string getIcon() { return "minigames/sweep/icon.png"; }
    static minigames::SolvedCounter counter();

    bool init() override;
    void restartLevel() override;
    void addMove(const BoardState& state);
    // The undo button is enabled exactly when there is a state to go back to.
    void updateInfo();

    // ---- inspection: tests ----
    Button* getUndoButton() const { return undoButton; }
    const std::vector<BoardState>& getUndoStack() const { return undoStack; }

protected:
    void setBoardEnabled(bool enabled) override;
    void onButton(engine::Ref* sender) override;

private:
    Button* undoButton = nullptr;
    std::vector<BoardState> undoStack;
};

}  // namespace sweep
