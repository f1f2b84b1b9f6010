// Set-up, level choice, the moves counter, the solved check and the buttons of the matches
// puzzle.
#include "minigames/matches/GameScene.h"

#include <algorithm>
#include <cstdio>

#include "engine/nodes/Sprite.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGameScene.h"
#include "minigames/common/BarButton.h"
#include "minigames/common/SolvedDialog.h"
#include "minigames/matches/Board.h"
#include "minigames/movingboxes/HelpDialog.h"

using namespace engine;

namespace matchespuzzle {

const char* const GameScene::kHelpText =
    "Matches Puzzle is a great puzzle game which challenges your logic and visualization "
    "abilities. You need to move a number of matches displayed on the top of the screen to make "
    "the equation valid. Just tap a match and drag it to another fragment of the equation. There "
    "is only one possible solution to each puzzle.\n \nEnjoy the game!      ";

Scene* GameScene::scene() {
    return createMiniGameScene<GameScene>();
}

GameScene* GameScene::create() {
    return createMiniGameLayer<GameScene>();
}

minigames::SolvedCounter GameScene::counter() {
    return minigames::SolvedCounter(kSolvedKey, 200, 30, 70);
}

bool GameScene::init() {
    if (!BaseMiniGameScene::init(true))
        return false;
    Sprite* bg = Sprite::create("common/bg.jpg");
    if (!bg)
        return false;
    bg->setPosition(400, 640);
    const Size bgSize = bg->getContentSize();
    if (bgSize.width > 0 && bgSize.height > 0)
        bg->setScale(std::max(800 / bgSize.width, 1280 / bgSize.height));
    addChild(bg);

    homeButton = minigames::createBarButton(this, "Home", 125, &GameScene::controlCallback);
    helpButton = minigames::createBarButton(this, "Help", 675, &GameScene::controlCallback);
    if (!homeButton || !helpButton)
        return false;

    board = Board::create(this);
    if (!board)
        return false;
    addChild(board, 1);

    movesLabel = BitmapLabel::create("Moves", "fonts/korinna-46.fnt");
    if (!movesLabel)
        return false;
    movesLabel->setPosition(400, 1100);
    addChild(movesLabel, 2);

    setBackKeyEnabled(true);
    setTouchEnabled(true);
    restartLevel();
    schedule([this](float dt) { tick(dt); }, "tick", 1.0f);
    return true;
}

void GameScene::restartLevel() {
    gameEnded = false;
    level = counter().nextPuzzle();
    board->loadLevel(level);
    board->setTouchEnabled(touchOn);
    updateInfo();
}

void GameScene::updateInfo() {
    char text[48];
    std::snprintf(text, sizeof text, "Moves: %d/%d", board->getMoves(), board->getMoveLimit());
    movesLabel->setString(text);
    movesLabel->setColor(board->getMoves() <= board->getMoveLimit() ? Color3B(255, 255, 255)
                                                                    : Color3B(255, 0, 0));
}

void GameScene::tick(float) {
    if (gameEnded || !board->solved())
        return;
    gameEnded = true;
    minigames::SolvedDialog::celebrate(this, counter());
}

void GameScene::onDismiss(tw::TWBaseDialog*, int buttonIndex) {
    minigames::SolvedDialog::answer(this, buttonIndex, &GameScene::scene);
}

void GameScene::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == homeButton) {
        onBackKey();
    } else if (sender == helpButton) {
        if (auto* help = movingboxes::HelpDialog::create(this, kHelpText))
            help->show();
    }
}

void GameScene::setTouchEnabled(bool enabled) {
    BaseMiniGameScene::setTouchEnabled(enabled);
    touchOn = enabled;
    if (board)
        board->setTouchEnabled(enabled);
}

}  // namespace matchespuzzle
