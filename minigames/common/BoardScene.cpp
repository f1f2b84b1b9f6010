// The board mini-games' shared scene frame.
#include "minigames/common/BoardScene.h"

#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/common/BarButton.h"
#include "minigames/common/ScreenBackground.h"
#include "minigames/common/SolvedDialog.h"

using namespace engine;

namespace minigames {

namespace {
// Carries a board mini-game from setup to its last dialog. A game's init calls initFrame, adds its
// own parts and then calls startPlay, which loads the level and schedules tick. tick polls the
// board until gameEnded is set, and the end dialog's answer arrives in onDismiss.
constexpr int kPauseActionTag = 7301;
}  // namespace

bool BoardScene::initFrame(std::optional<SolvedCounter> solvedCounter) {
    if (!BaseMiniGameScene::init(true))
        return false;
    counter = std::move(solvedCounter);
    if (!addScreenBackground(this))
        return false;
    boardNode = createBoard();
    if (!boardNode)
        return false;
    addChild(boardNode, 1);
    homeButton = addBarButton("Home", 125);
    helpButton = addBarButton("Help", 675);
    if (!homeButton || !helpButton)
        return false;
    setBackKeyEnabled(true);
    // Comes after createBoard because the override passes the state on to the board.
    setTouchEnabled(true);
    return true;
}

void BoardScene::startPlay() {
    restartLevel();
    // The first look comes a second after loading, and a solved board may wait up to about a
    // second to be noticed.
    schedule([this](float dt) { tick(dt); }, "tick", 1.0f);
}

Button* BoardScene::addBarButton(const char* title, float x) {
    return createBarButton(this, title, x, &BoardScene::controlCallback);
}

void BoardScene::tick(float) {
    if (gameEnded || !isSolved())
        return;
    // An override has to set gameEnded itself, or this call repeats on the next tick.
    onSolved();
}

void BoardScene::onSolved() {
    gameEnded = true;
    if (counter)
        SolvedDialog::celebrate(this, *counter);
}

void BoardScene::onDismiss(tw::TWBaseDialog*, int buttonIndex) {
    if (buttonIndex == 1) {
        // If no new scene can be made, "Play Again" falls through to the same exit as "Menu".
        if (Scene* next = freshScene()) {
            Director::getInstance()->replaceScene(next);
            return;
        }
    }
    onBackKey();
}

void BoardScene::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == homeButton) {
        onBackKey();
    } else if (sender == helpButton) {
        if (tw::TWBaseDialog* help = createHelp())
            help->show();
    } else {
        onButton(sender);
    }
}

void BoardScene::onButton(Ref*) {}

void BoardScene::setTouchEnabled(bool enabled) {
    BaseMiniGameScene::setTouchEnabled(enabled);
    // Calls made before the board exists stop here; setBoardEnabled may use the game's board
    // pointer.
    if (boardNode)
        setBoardEnabled(enabled);
}

void BoardScene::onPause(bool paused) {
    if (!boardNode)
        return;
    // A scaling still under way is stopped first, so a quick pause and resume do not pull the
    // board both ways.
    boardNode->stopActionByTag(kPauseActionTag);
    Action* scale = ScaleTo::create(0.1f, paused ? 0.0f : 1.0f);
    scale->setTag(kPauseActionTag);
    boardNode->runAction(scale);
}

}  // namespace minigames
