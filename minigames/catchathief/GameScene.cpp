// Layout, coins and the end of a Catch a thief level.
#include "minigames/catchathief/GameScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/UserDefaults.h"
#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGameScene.h"
#include "minigames/catchathief/Board.h"
#include "minigames/catchathief/HelpDialog.h"
#include "minigames/common/BarButton.h"
#include "minigames/common/ScreenBackground.h"
#include "minigames/common/SolvedDialog.h"

using namespace engine;

namespace catchathief {

Scene* GameScene::scene() {
    return createMiniGameScene<GameScene>();
}

GameScene* GameScene::create() {
    return createMiniGameLayer<GameScene>();
}

bool GameScene::init() {
    if (!BaseMiniGameScene::init(true))
        return false;
    level = 100 + static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * 200);
    if (!minigames::addScreenBackground(this))
        return false;

    homeButton = minigames::createBarButton(this, "Home", 125, &GameScene::controlCallback);
    helpButton = minigames::createBarButton(this, "Help", 675, &GameScene::controlCallback);
    if (!homeButton || !helpButton)
        return false;

    board = Board::create(this);
    if (!board)
        return false;
    addChild(board, 1);

    setBackKeyEnabled(true);
    setTouchEnabled(true);
    coinsLabel = BitmapLabel::create("$0", "fonts/korinna-46.fnt");
    if (!coinsLabel)
        return false;
    coinsLabel->setPosition(400, 1000);
    addChild(coinsLabel, 2);
    incCoins(0, Vec2(-10000, 0));
    restartLevel();
    schedule([this](float dt) { tick(dt); }, "tick", 1.0f);
    return true;
}

void GameScene::restartLevel() {
    gameEnded = false;
    updateCoinsLabel();
    board->setEnabled(true);
    board->loadLevel(level);
}

void GameScene::incCoins(int delta, const Vec2& point) {
    UserDefaults* defaults = UserDefaults::getInstance();
    coins = defaults->getIntForKey(kCoinsKey, 0) + delta;
    defaults->setIntForKey(kCoinsKey, std::max(coins, 0));
    defaults->flush();
    updateCoinsLabel();

    char text[32];
    std::snprintf(text, sizeof text, "%s $%d", delta > 0 ? "+" : "-", std::abs(delta));
    BitmapLabel* floating = BitmapLabel::create(text, "fonts/korinna-46.fnt");
    if (!floating)
        return;
    floating->setColor(delta > 0 ? Color3B(0, 255, 0) : Color3B(255, 0, 0));
    floating->setPosition(point);
    addChild(floating, 3);
    floating->runAction(MoveBy::create(1.0f, Vec2(0, 100)));
    floating->runAction(
        Sequence::create({DelayTime::create(0.7f), FadeOut::create(0.3f), RemoveSelf::create()}));
}

void GameScene::updateCoinsLabel() {
    if (!coinsLabel)
        return;
    char text[24];
    std::snprintf(text, sizeof text, "$%d", coins);
    coinsLabel->setString(text);
}

void GameScene::showEndDialog(const char* text) {
    ConfirmDialog* dialog = ConfirmDialog::create(this, text);
    if (!dialog)
        return;
    dialog->setButtonTexts("Play Again", "Menu");
    dialog->listener = this;
    dialog->setTag(kEndDialogTag);
    dialog->show(1.0f);
}

void GameScene::levelFailed() {
    // Two thieves escaping in one move still fail the level once.
    if (gameEnded)
        return;
    gameEnded = true;
    board->setEnabled(false);
    incCoins(-500, Vec2(-1000, 0));
    showEndDialog("Level Failed!\nYou lose 500$");
}

void GameScene::tick(float) {
    if (gameEnded || !board->solved())
        return;
    incCoins(1000, Vec2(-1000, 0));
    gameEnded = true;
    SoundPlayer::playGamewins();
    showEndDialog("Level complete!\nYou received the award $1000");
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

void GameScene::onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) {
    if (dialog && dialog->getTag() == kEndDialogTag)
        minigames::SolvedDialog::answer(this, buttonIndex, &GameScene::scene);
}

void GameScene::setTouchEnabled(bool enabled) {
    BaseMiniGameScene::setTouchEnabled(enabled);
    if (board)
        board->setEnabled(enabled && !gameEnded);
}

void GameScene::onPause(bool paused) {
    board->runAction(ScaleTo::create(0.1f, paused ? 0.0f : 1.0f));
}

}  // namespace catchathief
