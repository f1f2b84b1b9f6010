// The tangram's play scene: the board in the board mini-games' frame. The figure number is kept
// in the user defaults.
#pragma once

#include <string>

#include "minigames/common/BoardScene.h"
#include "minigames/common/SolvedCounter.h"
#include "minigames/tangram/Board.h"

namespace tangram {

class GameScene : public minigames::BoardSceneOf<GameScene, Board> {
public:
    static constexpr const char* kSolvedKey = "KEY_TANGRAM_SOLVED";
    static const char* const kHelpText;

    static std::string getName() { return "Tangram"; }
    static std::string getIcon() { return "minigames/tangram/icon.png"; }
    static minigames::SolvedCounter counter();

    bool init() override;
    void restartLevel() override;

protected:
    void setBoardEnabled(bool enabled) override;

private:
};

}  // namespace tangram
