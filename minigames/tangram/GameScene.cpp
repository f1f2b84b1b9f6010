// Layout and the end of a tangram puzzle.
#include "minigames/tangram/GameScene.h"

#include "engine/nodes/Sprite.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGameScene.h"
#include "minigames/common/BarButton.h"
#include "minigames/common/ScreenBackground.h"
#include "minigames/common/SolvedDialog.h"
#include "minigames/tangram/Board.h"
#include "minigames/tangram/HelpDialog.h"

using namespace engine;

namespace tangram {

Scene* GameScene::scene() {
    return createMiniGameScene<GameScene>();
}

GameScene* GameScene::create() {
    return createMiniGameLayer<GameScene>();
}

minigames::SolvedCounter GameScene::counter() {
    return minigames::SolvedCounter(kSolvedKey, 300, 30, 270);
}

bool GameScene::init() {
    if (!BaseMiniGameScene::init(true))
        return false;
    if (!minigames::addScreenBackground(this))
        return false;

    board = Board::create(this);
    if (!board)
        return false;
    addChild(board, 1);

    homeButton = minigames::createBarButton(this, "Home", 125, &GameScene::controlCallback);
    helpButton = minigames::createBarButton(this, "Help", 675, &GameScene::controlCallback);
    if (!homeButton || !helpButton)
        return false;

    setBackKeyEnabled(true);
    setTouchEnabled(true);
    restartLevel();
    schedule([this](float dt) { tick(dt); }, "tick", 1.0f);
    return true;
}

void GameScene::restartLevel() {
    gameEnded = false;
    board->loadLevel(counter().nextPuzzle());
}

void GameScene::tick(float) {
    if (gameEnded || !board->solved())
        return;
    gameEnded = true;
    minigames::SolvedDialog::celebrate(this, counter());
}

void GameScene::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == homeButton) {
        onBackKey();
    } else if (sender == helpButton) {
        if (HelpDialog* dialog = HelpDialog::create(this))
            dialog->show();
    }
}

void GameScene::onDismiss(tw::TWBaseDialog*, int buttonIndex) {
    minigames::SolvedDialog::answer(this, buttonIndex, &GameScene::scene);
}

void GameScene::setTouchEnabled(bool enabled) {
    BaseMiniGameScene::setTouchEnabled(enabled);
    if (board)
        board->setEnabled(enabled);
}

}  // namespace tangram
