// The solved-puzzle dialog every further mini-game ends a puzzle with.
#include "minigames/common/SolvedDialog.h"

#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace minigames {

// The sound and the counter come before anything that can fail, so a null scene or a failed build
// still counts the puzzle. The result is then null, and no dialog is there to call the scene's
// onDismiss.
SolvedDialog* SolvedDialog::celebrate(BaseMiniGameScene* scene, const SolvedCounter& counter) {
    SoundPlayer::playGamewins();
    counter.recordSolved();
    if (!scene)
        return nullptr;
    SolvedDialog* dialog =
        createWith<SolvedDialog>([&](SolvedDialog* d) { return d->init(scene); });
    if (!dialog)
        return nullptr;
    dialog->show();
    return dialog;
}

bool SolvedDialog::init(BaseMiniGameScene* scene) {
    if (!ConfirmDialog::init(scene, "Puzzle solved!"))
        return false;
    setButtonTexts("Play Again", "Menu");
    listener = scene;
    setTag(kTag);
    return true;
}

}  // namespace minigames
