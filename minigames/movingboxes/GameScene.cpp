// Moving Boxes' level choice and help.
#include "minigames/movingboxes/GameScene.h"

namespace movingboxes {

// Loads the puzzle the solved counter names next and passes the touch switch on to the board. init
// sets up the frame before startPlay and stops if that fails. restartLevel clears gameEnded and
// keeps the chosen number in level, where getLevel reads it.
const char* const GameScene::kHelpText =
    "Moving boxes is a complex strategic puzzle. Here you need to decide when, how and where to "
    "move each box in the puzzle to a marked spot. Tap any place around a  box to direct Viking, "
    "then tap the box to push it forward. A puzzle is solved when all the boxes are moved to the "
    "designated locations.\n \n Have FUN!     ";

minigames::SolvedCounter GameScene::counter() {
    return minigames::SolvedCounter(kSolvedKey, 100, 30, 70);
}

bool GameScene::init() {
    if (!initFrame(counter()))
        return false;
    startPlay();
    return true;
}

void GameScene::restartLevel() {
    gameEnded = false;
    level = counter().nextPuzzle();
    board->loadLevel(level);
}

void GameScene::setBoardEnabled(bool enabled) {
    board->setEnabled(enabled);
}

}  // namespace movingboxes
