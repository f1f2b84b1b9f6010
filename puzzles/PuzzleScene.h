// The level scene of the puzzle game: stage 0 is the box puzzle (square pieces dragged back into
// their holes), stages 1 to 3 the swap puzzle (the picture cut into hexagons or triangles that
// are swapped back into place). The corner buttons, the hint reload, the clock, the dialogs and
// the end of a stage are the hidden-object scene's; the counter counts pieces still to place.
#pragma once

#include "game/level/GameScene.h"

class PolyGameView;
class PuzzleGameView;

class PuzzleScene : public GameScene {
public:
    static constexpr int kBoxStage = 0;
    static constexpr int kLastStage = 3;

    static engine::Scene* scene(int mapIndex, int levelNumber, int stage);
    static PuzzleScene* create(int mapIndex, int levelNumber, int stage);

    // A piece has been placed.
    void OnSearch();

    // ---- inspection: tests ----
    PuzzleGameView* getBoxView() const { return boxView; }
    PolyGameView* getSwapView() const { return swapView; }

protected:
    bool buildStage() override;
    void startSearch() override;
    float stageSeconds() const override;
    void showHint() override;
    engine::Scene* replayScene() const override;
    bool hasSomethingToFind() const override;

private:
    void updateCounterLabel();

    PuzzleGameView* boxView = nullptr;  // stage 0
    PolyGameView* swapView = nullptr;   // stages 1 to 3
};
