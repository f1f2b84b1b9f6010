// Coins and the end of a Catch a thief level.
#include "minigames/catchathief/GameScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/services/UserDefaults.h"
#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace catchathief {

// Runs one level of the game, from picking its number to paying out or charging coins. init builds
// the shared frame, adds the coin label and only then starts play, because restartLevel needs both
// the board and the label. A level ends either through onSolved, reached from the base scene's
// tick, or through levelFailed. Both set gameEnded, which stops the other from following, and both
// change the saved coins before showing the end dialog.
const char* const GameScene::kHelpText =
    "Catch a thief is a fun puzzle game for all ages.\nYou need to place roadblocks in a way that "
    "the thief cannot get away  through the manholes. Pick up bags of money to get some bonus "
    "points.\nGame features: 720 levels to keep you sharp and entertain.\n \nHave FUN!     ";

bool GameScene::init() {
    // The quotient lies in [0, 1), so the cast yields 0 to 199 and the level 100 to 299. A draw of
    // 1073741824 gives 0.5, then 100, then level 200.
    level = 100 + static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * 200);
    // No counter is passed, since onSolved is overridden here and pays coins instead.
    if (!initFrame(std::nullopt))
        return false;
    coinsLabel = BitmapLabel::create("$0", "fonts/korinna-46.fnt");
    if (!coinsLabel)
        return false;
    coinsLabel->setPosition(400, 1000);
    addChild(coinsLabel, 2);
    // A change of 0 loads the saved coins into the label; the far-off point keeps its floating
    // text out of view.
    incCoins(0, Vec2(-10000, 0));
    startPlay();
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
    // The sum starts from the saved value, not from the member, so coins carry over between
    // scenes; a missing key counts as 0.
    coins = defaults->getIntForKey(kCoinsKey, 0) + delta;
    defaults->setIntForKey(kCoinsKey, std::max(coins, 0));
    defaults->flush();
    updateCoinsLabel();

    char text[32];
    // The sign is printed apart from the amount, hence the abs: -500 becomes "- $500".
    std::snprintf(text, sizeof text, "%s $%d", delta > 0 ? "+" : "-", std::abs(delta));
    BitmapLabel* floating = BitmapLabel::create(text, "fonts/korinna-46.fnt");
    if (!floating)
        return;
    floating->setColor(delta > 0 ? Color3B(0, 255, 0) : Color3B(255, 0, 0));
    floating->setPosition(point);
    addChild(floating, 3);
    floating->runAction(MoveBy::create(1.0f, Vec2(0, 100)));
    // Runs beside the move: 0.7 s of waiting plus 0.3 s of fading matches its 1 s, and the label
    // then removes itself.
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
    // onDismiss recognises the end dialog by this tag.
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

void GameScene::onSolved() {
    incCoins(1000, Vec2(-1000, 0));
    // The base version is not called, so the flag must be set here; otherwise tick would pay the
    // award again every second.
    gameEnded = true;
    SoundPlayer::playGamewins();
    showEndDialog("Level complete!\nYou received the award $1000");
}

void GameScene::onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) {
    // The base answer leaves the game for any button but 1, so other dialogs' dismissals must not
    // reach it.
    if (dialog && dialog->getTag() == kEndDialogTag)
        BoardScene::onDismiss(dialog, buttonIndex);
}

void GameScene::setBoardEnabled(bool enabled) {
    // Turning touch back on after the end must not wake the board, so gameEnded overrides the
    // request.
    board->setEnabled(enabled && !gameEnded);
}

}  // namespace catchathief
