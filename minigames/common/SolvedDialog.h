// The end of a solved mini-game puzzle: the win sound, the counter bumped and the "Puzzle
// solved!" dialog with "Play Again" and "Menu", answered by the scene's onDismiss.
#pragma once

#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "minigames/BaseMiniGameScene.h"
#include "minigames/common/SolvedCounter.h"

namespace minigames {

class SolvedDialog : public ConfirmDialog {
public:
    static constexpr int kTag = 10101;

    // Plays the win sound, counts the puzzle and shows the dialog at once with `scene` as its
    // listener. The counter is bumped even when the dialog cannot be built.
    static SolvedDialog* celebrate(BaseMiniGameScene* scene, const SolvedCounter& counter);

    bool init(BaseMiniGameScene* scene);
};

}  // namespace minigames
