// The stage picker of one place: four stages with their stars and locks, "Play!" that loads the
// level's pictures behind a spinner before starting the level, and after a won round the star
// celebration, "Next Level" and the announcement of a newly opened mini-game.
#pragma once

#include <array>
#include <memory>

#include "engine/base/RefPtr.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"

namespace engine {
class BitmapLabel;
class ColorLayer;
class Sprite;
}  // namespace engine
class Button;
class Toast;
namespace tw {
class DialogAtlas;
}

class SelectModeDialog : public tw::TWBaseDialog {
public:
    // The images a started stage loads before the level scene is shown.
    static constexpr int kLevelImageCount = 52;
    // How much higher the short plate's wood ends than the full plate's (the band that holds
    // "Next Level").
    static constexpr float kShortPlateCut = 100;

    // `solvedStage` is the stage just won, or -1 when opened from the map.
    static SelectModeDialog* create(engine::Layer* layer, int mapIndex, int levelNumber,
                                    int solvedStage);
    ~SelectModeDialog() override;

    bool initWithParent(engine::Layer* layer, int index, int number, int solved);

    // Only the dialog's own touch; its buttons keep theirs.
    void setTouchEnabled(bool enabled) override;
    void onShowTransitionFinished() override;
    // A tap on a locked stage's button (which is disabled) clicks and says what opens it.
    bool onTouchBegan(engine::Touch* touch) override;

    Button* getStageButton(int stage) const { return stageButtons[stage]; }
    engine::Sprite* getStar(int stage) const { return stars[stage]; }
    Button* getCloseButton() const { return closeButton; }
    Button* getNextLevelButton() const { return nextLevelButton; }
    Button* getMiniGameButton() const { return miniGameButton; }
    // The texture the plate's pictures are drawn from.
    const tw::DialogAtlas* getAtlas() const { return atlas.get(); }
    Toast* getToast() const { return toast; }
    engine::BitmapLabel* getTitleLabel() const { return titleLabel; }
    int getLoadedCount() const { return loadedCount; }
    bool isStageLocked(int stage) const { return stageLocked[stage]; }

    // ---- inspection: tests ----
    engine::ColorLayer* getLoadingLayer() const { return loadingLayer; }
    engine::Sprite* getPlate() const { return plate; }

private:
    void controlCallback(engine::Ref* sender, unsigned event);
    void delayedStart(float dt);
    void loaderCallback(engine::Ref* texture);
    void showMiniGameAddition(int slot);
    void startLoads();
    void startPlayScene();

    Button* closeButton = nullptr;
    std::array<Button*, 4> stageButtons{};
    std::array<engine::Sprite*, 4> stars{};
    std::array<bool, 4> stageLocked{};
    int mapIndex = 0;
    int levelNumber = 1;
    int solvedStage = -1;
    int loadedCount = -1;
    bool startWhenLoaded = false;
    bool started = false;  // this dialog has changed the scene (level, map or mini-game)
    engine::ColorLayer* loadingLayer = nullptr;
    engine::Sprite* spinner = nullptr;
    engine::BitmapLabel* titleLabel = nullptr;
    Button* nextLevelButton = nullptr;
    int chosenStage = 0;
    Button* miniGameButton = nullptr;
    engine::Sprite* plate = nullptr;
    engine::RefPtr<tw::DialogAtlas> atlas;
    float plateHalfWidth = 0;
    float plateCut = 0;      // kShortPlateCut on the short plate
    Toast* toast = nullptr;  // what opens a locked stage
    // Cleared when the dialog goes, so that late picture loads are dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
