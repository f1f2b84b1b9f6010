// The sweep's level choice, help and undo.
#include "minigames/sweep/GameScene.h"

#include "engine/nodes/NinePatchSprite.h"

using namespace engine;

namespace sweep {

// Connects the sweep board with a stack of earlier positions and the button that goes back through
// them. Loading a level makes the board call addMove with the starting position, and a flick that
// moves coins calls it again with the position before it. onButton hands the newest entry back to
// the board. updateInfo has to follow a change of the stack, or the button's state no longer
// matches it.
const char* const GameScene::kHelpText =
    "Sweep is an addictive  game with an easy mechanic. Each puzzle consist of a set of coins "
    "placed on a board; the goal is simple: clear the board of all but one coin. Simply "
    "\"flick\" a coin with your finger into another coin to roll it off the board. You can only "
    "push couns positioned along one line, you cannot sweep a coin directly off the board or "
    "sweep a coin into a neighboring coin. Sounds interesting?\n\nNow try it yourself!     ";

minigames::SolvedCounter GameScene::counter() {
    return minigames::SolvedCounter(kSolvedKey, 100, 30, 70);
}

bool GameScene::init() {
    if (!initFrame(counter()))
        return false;
    undoButton = addBarButton("Undo", 400);
    if (!undoButton)
        return false;
    // The undo button takes touches before the board's coins like any ordinary button.
    undoButton->setTouchPriority(ControlButton::kDefaultTouchPriority);
    if (NinePatchSprite* disabled = NinePatchSprite::create("common/button-disabled.png")) {
        disabled->setPreferredSize(undoButton->getContentSize());
        undoButton->setBackgroundSpriteForState(disabled, ControlState::Disabled);
    }
    startPlay();
    return true;
}

void GameScene::restartLevel() {
    gameEnded = false;
    // Emptied before loadLevel, which adds the starting position itself; clearing afterwards would
    // lose that entry.
    undoStack.clear();
    updateInfo();
    board->loadLevel(counter().nextPuzzle());
}

void GameScene::addMove(const BoardState& state) {
    undoStack.push_back(state);
    updateInfo();
}

void GameScene::updateInfo() {
    if (undoButton)
        undoButton->setEnabled(!undoStack.empty());
}

void GameScene::setBoardEnabled(bool enabled) {
    board->setTouchEnabled(enabled);
}

void GameScene::onButton(Ref* sender) {
    if (sender != undoButton || undoStack.empty())
        return;
    // Copied because pop_back destroys the element. setState saves no state of its own, so an undo
    // makes the stack shorter by exactly one.
    const BoardState last = undoStack.back();
    undoStack.pop_back();
    board->setState(last);
    updateInfo();
}

}  // namespace sweep
