// The level scene of the find-the-differences game: the picture twice, the bottom copy in the
// lower half of the screen and the top copy in the upper half, with the counter between them.
// The clock, the hint reload, the dialogs and the end of a stage are the hidden-object scene's.
#pragma once

#include "game/level/GameScene.h"

class FtdGameView;
class ScissorLayer;

class FtdGameScene : public GameScene {
public:
    static constexpr float kCounterY = 514.0f;
    static constexpr float kCounterLabelY = 519.0f;

    // The scene of one stage, as the find-the-differences configuration's stage factory.
    static engine::Scene* scene(int mapIndex, int levelNumber, int stage);
    static FtdGameScene* create(int mapIndex, int levelNumber, int stage);

    // Both copies forget the difference; the counter and its label follow.
    void nextSearch(int id) override;
    // After every find and once at the start: the hint reload, the label and the end.
    void updateFTD();

    void setTouchEnabled(bool enabled) override;

    // ---- inspection: tests ----
    FtdGameView* getBottomCopy() const { return bottom; }
    FtdGameView* getTopCopy() const { return top; }

protected:
    bool buildStage() override;
    void startSearch() override;
    void showHint() override;
    bool hasSomethingToFind() const override;
    engine::Scene* replayScene() const override;

private:
    FtdGameView* bottom = nullptr;  // floor 1, also the scene's `view`
    FtdGameView* top = nullptr;     // floor 2
};
