// Layout, undo and the end of a sweep puzzle.
#include "minigames/sweep/GameScene.h"

#include <climits>

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGameScene.h"
#include "minigames/common/BarButton.h"
#include "minigames/common/ScreenBackground.h"
#include "minigames/common/SolvedDialog.h"
#include "minigames/sweep/HelpDialog.h"

using namespace engine;

namespace sweep {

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
    if (!minigames::addScreenBackground(this))
        return false;

    board = Board::create(this);
    if (!board)
        return false;
    addChild(board, 1);

    homeButton = minigames::createBarButton(this, "Home", 125, &GameScene::controlCallback);
    helpButton = minigames::createBarButton(this, "Help", 675, &GameScene::controlCallback);
    undoButton = minigames::createBarButton(this, "Undo", 400, &GameScene::controlCallback);
    if (!homeButton || !helpButton || !undoButton)
        return false;
    // The undo button takes touches before the board's coins like any ordinary button.
    undoButton->setTouchPriority(ControlButton::kDefaultTouchPriority);
    if (NinePatchSprite* disabled = NinePatchSprite::create("common/button-disabled.png")) {
        disabled->setPreferredSize(undoButton->getContentSize());
        undoButton->setBackgroundSpriteForState(disabled, ControlState::Disabled);
    }

    setBackKeyEnabled(true);
    setTouchEnabled(true);
    restartLevel();
    schedule([this](float dt) { tick(dt); }, "tick", 1.0f);
    return true;
}

void GameScene::restartLevel() {
    gameEnded = false;
    undoStack.clear();
    updateInfo();
    board->loadLevel(counter().nextPuzzle());
}

void GameScene::tick(float) {
    if (gameEnded || !board->solved())
        return;
    gameEnded = true;
    minigames::SolvedDialog::celebrate(this, counter());
}

void GameScene::addMove(const BoardState& state) {
    undoStack.push_back(state);
    updateInfo();
}

void GameScene::updateInfo() {
    if (undoButton)
        undoButton->setEnabled(!undoStack.empty());
}

void GameScene::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == homeButton) {
        onBackKey();
    } else if (sender == helpButton) {
        if (HelpDialog* dialog = HelpDialog::create(this))
            dialog->show();
    } else if (sender == undoButton && !undoStack.empty()) {
        const BoardState last = undoStack.back();
        undoStack.pop_back();
        board->setState(last);
        updateInfo();
    }
}

void GameScene::onDismiss(tw::TWBaseDialog*, int buttonIndex) {
    minigames::SolvedDialog::answer(this, buttonIndex, &GameScene::scene);
}

void GameScene::onPause(bool paused) {
    board->runAction(ScaleTo::create(0.1f, paused ? 0.0f : 1.0f));
}

void GameScene::setTouchEnabled(bool enabled) {
    BaseMiniGameScene::setTouchEnabled(enabled);
    if (board)
        board->setTouchEnabled(enabled);
}

}  // namespace sweep
