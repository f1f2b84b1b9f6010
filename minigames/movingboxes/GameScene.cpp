// Set-up, level choice, the solved check and the buttons of Moving Boxes.
#include "minigames/movingboxes/GameScene.h"

#include <algorithm>

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGameScene.h"
#include "minigames/common/BarButton.h"
#include "minigames/common/SolvedDialog.h"
#include "minigames/movingboxes/Board.h"
#include "minigames/movingboxes/HelpDialog.h"

using namespace engine;

namespace movingboxes {

const char* const GameScene::kHelpText =
    "Moving boxes is a complex strategic puzzle. Here you need to decide when, how and where to "
    "move each box in the puzzle to a marked spot. Tap any place around a  box to direct Viking, "
    "then tap the box to push it forward. A puzzle is solved when all the boxes are moved to the "
    "designated locations.\n \n Have FUN!     ";

Scene* GameScene::scene() {
    return createMiniGameScene<GameScene>();
}

GameScene* GameScene::create() {
    return createMiniGameLayer<GameScene>();
}

minigames::SolvedCounter GameScene::counter() {
    return minigames::SolvedCounter(kSolvedKey, 100, 30, 70);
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
    level = counter().nextPuzzle();
    board->loadLevel(level);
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
        if (HelpDialog* help = HelpDialog::create(this, kHelpText))
            help->show();
    }
}

void GameScene::onPause(bool paused) {
    board->stopAllActions();
    board->runAction(ScaleTo::create(0.1f, paused ? 0.0f : 1.0f));
}

void GameScene::setTouchEnabled(bool enabled) {
    BaseMiniGameScene::setTouchEnabled(enabled);
    if (board)
        board->setEnabled(enabled);
}

}  // namespace movingboxes
