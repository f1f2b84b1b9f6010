// The matches puzzle's level choice and moves counter.
#include "minigames/matches/GameScene.h"

#include <cstdio>

using namespace engine;

namespace matchespuzzle {

// Takes the next puzzle from the solved counter, loads it onto the board and shows the moves made
// against the limit. init creates the label before startPlay because restartLevel ends in
// updateInfo, which writes to the label without checking it. The board has to exist by then as
// well.
const char* const GameScene::kHelpText =
    "Matches Puzzle is a great puzzle game which challenges your logic and visualization "
    "abilities. You need to move a number of matches displayed on the top of the screen to make "
    "the equation valid. Just tap a match and drag it to another fragment of the equation. There "
    "is only one possible solution to each puzzle.\n \nEnjoy the game!      ";

minigames::SolvedCounter GameScene::counter() {
    return minigames::SolvedCounter(kSolvedKey, 200, 30, 70);
}

bool GameScene::init() {
    if (!initFrame(counter()))
        return false;
    movesLabel = BitmapLabel::create("Moves", "fonts/korinna-46.fnt");
    if (!movesLabel)
        return false;
    movesLabel->setPosition(400, 1100);
    addChild(movesLabel, 2);
    startPlay();
    return true;
}

void GameScene::restartLevel() {
    gameEnded = false;
    level = counter().nextPuzzle();
    board->loadLevel(level);
    // The level's matches are new: they follow the scene's touch switch too.
    board->setTouchEnabled(isTouchEnabled());
    updateInfo();
}

void GameScene::updateInfo() {
    char text[48];
    std::snprintf(text, sizeof text, "Moves: %d/%d", board->getMoves(), board->getMoveLimit());
    movesLabel->setString(text);
    // Using up the limit is still allowed: 3/3 stays white and 4/3 turns red.
    movesLabel->setColor(board->getMoves() <= board->getMoveLimit() ? Color3B(255, 255, 255)
                                                                    : Color3B(255, 0, 0));
}

void GameScene::setBoardEnabled(bool enabled) {
    board->setTouchEnabled(enabled);
}

}  // namespace matchespuzzle
