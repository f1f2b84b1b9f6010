// Moving Boxes' play scene: the warehouse board in the board mini-games' frame, which notices a
// solved level, counts it and offers the next one.
#pragma once

#include <string>

#include "minigames/common/BoardScene.h"
#include "minigames/common/SolvedCounter.h"
#include "minigames/common/WideInstructionsDialog.h"
#include "minigames/movingboxes/Board.h"

namespace movingboxes {

class GameScene
    : public minigames::BoardSceneOf<GameScene, Board, minigames::WideInstructionsDialog> {
public:
    static constexpr const char* kSolvedKey = "KEY_MB_SOLVED";
    static const char* const kHelpText;

    static std::string getName() { return "Moving Boxes"; }
    static std::string getIcon() { return "minigames/movingboxes/icon.png"; }
    static minigames::SolvedCounter counter();

    bool init() override;
    void restartLevel() override;

    // ---- inspection: tests ----
    int getLevel() const { return level; }

protected:
    void setBoardEnabled(bool enabled) override;

private:
    int level = 0;
};

}  // namespace movingboxes
