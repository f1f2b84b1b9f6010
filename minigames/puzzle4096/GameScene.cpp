// Layout, scoring and the dialogs of the 4096 puzzle.
#include "minigames/puzzle4096/GameScene.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/services/UserDefaults.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGameScene.h"
#include "minigames/puzzle4096/Board.h"
#include "minigames/puzzle4096/ConfirmDialog.h"
#include "minigames/puzzle4096/HelpDialog.h"
#include "minigames/puzzle4096/Player.h"

using namespace engine;

namespace puzzle4096 {

namespace {

BitmapLabel* addLabel(Node* parent, const char* text, float x, float y, float scale) {
    BitmapLabel* label = BitmapLabel::create(text, "fonts/korinna-30.fnt");
    if (!label)
        return nullptr;
    label->setScale(scale);
    label->setPosition(x, y);
    parent->addChild(label, 2);
    return label;
}

std::string sixDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%06d", value);
    return text;
}

void pulse(Node* node) {
    node->runAction(Sequence::create({ScaleTo::create(0.05f, 1.1f), ScaleTo::create(0.1f, 1.0f)}));
}

}  // namespace

Scene* GameScene::scene() {
    return createMiniGameScene<GameScene>();
}

GameScene* GameScene::create() {
    return createMiniGameLayer<GameScene>();
}

bool GameScene::init() {
    if (!BaseMiniGameScene::init(true))
        return false;
    Player::preload();
    Sprite* bg = Sprite::create("minigames/puzzle4096/bg.png");
    if (!bg)
        return false;
    bg->setAnchorPoint(Vec2(0, 0));
    bg->setPosition(0, 0);
    addChild(bg);

    // The backdrop paints the wooden score bar; this only deepens it a little.
    ColorLayer* bar = ColorLayer::create(Color4B(20, 12, 6, 255), 800, 200);
    bar->setOpacity(40);
    bar->setPosition(0, 1080);
    addChild(bar);

    for (float x : {290.0f, 510.0f}) {
        Sprite* box = Sprite::create("minigames/puzzle4096/game/tile.png");
        if (!box)
            return false;
        box->setPosition(x, 1180);
        addChild(box, 1);
    }
    BitmapLabel* scoreCaption = addLabel(this, "SCORE", 290, 1210, 0.6f);
    BitmapLabel* bestCaption = addLabel(this, "BEST", 510, 1210, 0.6f);
    if (!scoreCaption || !bestCaption)
        return false;
    scoreCaption->setColor(color);
    bestCaption->setColor(color);
    scoreLabel = addLabel(this, "0", 290, 1160, 1.0f);
    bestLabel = addLabel(this, "0", 510, 1160, 1.0f);
    if (!scoreLabel || !bestLabel)
        return false;

    homeButton = createButton("minigames/puzzle4096/home.png", "", this, Vec2(60, 1220), this,
                              &GameScene::controlCallback);
    resetButton = createButton("minigames/puzzle4096/reset.png", "", this, Vec2(740, 1140), this,
                               &GameScene::controlCallback);
    helpButton = createButton("minigames/puzzle4096/help.png", "", this, Vec2(740, 1230), this,
                              &GameScene::controlCallback);
    if (!homeButton || !resetButton || !helpButton)
        return false;

    board = Board::create(this, 0);
    if (!board)
        return false;
    board->setPosition(400, 540);
    addChild(board);

    setTouchEnabled(true);
    scoreLabel->setVisible(true);
    bestLabel->setVisible(true);
    return true;
}

void GameScene::onEnter() {
    BaseMiniGameScene::onEnter();
    start();
}

void GameScene::start() {
    gameOver = false;
    score = 0;
    bestScore = UserDefaults::getInstance()->getIntForKey(kBestScoreKey, 0);
    board->start();
    updateScoreLabel();
}

void GameScene::incScore(int n) {
    score += n;
    updateScoreLabel();
}

void GameScene::updateScoreLabel() {
    scoreLabel->stopAllActions();
    bestLabel->stopAllActions();
    scoreLabel->setScale(1.0f);
    bestLabel->setScale(1.0f);
    scoreLabel->setString(sixDigits(score));
    bestLabel->setString(sixDigits(std::max(bestScore, score)));
    pulse(scoreLabel);
    if (score > bestScore)
        pulse(bestLabel);
}

void GameScene::endGame(bool) {
    if (gameOver)
        return;
    gameOver = true;
    if (score > bestScore) {
        UserDefaults::getInstance()->setIntForKey(kBestScoreKey, score);
        UserDefaults::getInstance()->flush();
    }
    char text[160];
    std::snprintf(text, sizeof text, "Game Over :(\nScore: %d points\nBest score: %d points  ",
                  score, std::max(bestScore, score));
    ConfirmDialog* dialog = ConfirmDialog::create(this, text);
    if (!dialog)
        return;
    dialog->setButtonTexts("Try Again", "Home");
    dialog->listener = this;
    dialog->setTag(kGameOverTag);
    dialog->show(1.0f);
}

void GameScene::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == homeButton) {
        onBackKey();
    } else if (sender == resetButton) {
        ConfirmDialog* dialog = ConfirmDialog::create(this, "Restart game?");
        if (!dialog)
            return;
        dialog->setButtonTexts("Restart", "Cancel");
        dialog->listener = this;
        dialog->setTag(kRestartTag);
        dialog->show();
    } else if (sender == helpButton) {
        if (HelpDialog* dialog = HelpDialog::create(this))
            dialog->show();
    }
}

void GameScene::onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) {
    if (!dialog)
        return;
    if (dialog->getTag() == kGameOverTag) {
        if (buttonIndex == 1)
            start();
        else
            onBackKey();
    } else if (dialog->getTag() == kRestartTag && buttonIndex == 1) {
        start();
    }
}

void GameScene::setTouchEnabled(bool enabled) {
    BaseMiniGameScene::setTouchEnabled(enabled);
    if (board)
        board->setBoardEnabled(enabled);
}

}  // namespace puzzle4096
