// The matches puzzle's play scene: the equation board and the "Moves" counter in the board
// mini-games' frame, which notices the solved equation and offers the next one.
#pragma once

#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "minigames/common/BoardScene.h"
#include "minigames/common/SolvedCounter.h"
#include "minigames/common/WideInstructionsDialog.h"
#include "minigames/matches/Board.h"

namespace matchespuzzle {

class GameScene
    : public minigames::BoardSceneOf<GameScene, Board, minigames::WideInstructionsDialog> {
public:
    static constexpr const char* kSolvedKey = "KEY_MP_SOLVED";
    static const char* const kHelpText;

    static std::string getName() { return "Matches Puzzle"; }
    static std::string getIcon() { return "minigames/matchespuzzle/icon.png"; }
    static minigames::SolvedCounter counter();

    bool init() override;
    void restartLevel() override;
    void updateInfo();

    // ---- inspection: tests ----
    engine::BitmapLabel* getMovesLabel() const { return movesLabel; }
    int getLevel() const { return level; }

protected:
    void setBoardEnabled(bool enabled) override;

private:
    engine::BitmapLabel* movesLabel = nullptr;
    int level = 0;
};

}  // namespace matchespuzzle
