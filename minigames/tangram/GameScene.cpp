// The tangram's figure choice and help.
#include "minigames/tangram/GameScene.h"

namespace tangram {

// Starts play once the shared frame is built, and loads the next figure into the board whenever a
// level restarts, with the solved counter choosing its number.
const char* const GameScene::kHelpText =
    "Tangram challenges your perception of space and dimension in an immersive puzzle game. The "
    "goal of the game is to fit all pieces of the puzzle into the given form. Every puzzle uses "
    "every piece - you just need to figure out how.\nTap and drag puzzle pieces into a form. Tap "
    "any piece in the middle to get a round arrow, use the arrow to rotate the piece when "
    "needed.\n\nEnjoy!     ";

// A new counter is built on each call; what carries over between calls is the number stored under
// kSolvedKey.
minigames::SolvedCounter GameScene::counter() {
    return minigames::SolvedCounter(kSolvedKey, 300, 30, 270);
}

bool GameScene::init() {
    if (!initFrame(counter()))
        return false;
    startPlay();
    return true;
}

void GameScene::restartLevel() {
    gameEnded = false;
    board->loadLevel(counter().nextPuzzle());
}

void GameScene::setBoardEnabled(bool enabled) {
    board->setEnabled(enabled);
}

}  // namespace tangram
