// The end of a solved mini-game puzzle: the win sound, the counter bumped and the "Puzzle
// solved!" dialog, whose "Play Again" starts the mini-game afresh and "Menu" goes to the map.
#pragma once

#include "engine/scene/Scene.h"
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

    // What the scene's onDismiss does with the dialog's answer: button 1 replaces the running
    // scene with a fresh one from `makeScene`, any other goes back the way of the Back key.
    static void answer(BaseMiniGameScene* scene, int buttonIndex, engine::Scene* (*makeScene)());

    bool init(BaseMiniGameScene* scene);
};

}  // namespace minigames
