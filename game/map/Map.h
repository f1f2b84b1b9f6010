// The level map: one large picture the player drags and zooms, with the footprint path, the 30
// bubbles, the mini-game buttons and the more-games notices, all built from "map/levels.dat" and
// "map/steps.dat" each time the map screen is made.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/level/PinchZoomLayer.h"

namespace engine {
class Sprite;
}
class ExtraGameButton;
class LevelButton;
class MapScene;
class MiniGameButton;

class Map : public PinchZoomLayer {
public:
    static constexpr int kPlaces = 30;
    static constexpr int kStepsPerGap = 5;
    static constexpr int kStepCount = (kPlaces - 1) * kStepsPerGap;
    static constexpr int kExtraGames = 5;
    // The picture's size; its height is where the data files' y, which runs downward, starts.
    static constexpr float kPictureWidth = 2250;
    static constexpr float kPictureHeight = 1924;
    static constexpr int kTouchPriority = 100;
    // The tag of the walk's actions, on the footprints and on the map.
    static constexpr int kWalkActionTag = 0x57A1C;

    static Map* create(MapScene* scene);
    ~Map() override;
    bool init(MapScene* scene);

    // Index <= 0: centre on the newest open place. Index > 0: walk the gap that leads to place
    // `index` and open its stage picker at the end.
    void autostart(int index);
    // Brings world point `p` to the screen centre, within the picture's bounds.
    void focusTo(const engine::Vec2& p);
    void playStep(engine::Node* step);
    void openDialog();
    // Ends the walk where it is: no more footprints or step sounds, no stage picker. The map
    // calls it when it starts to leave the screen.
    void stopWalk();

    void setTouchEnabled(bool enabled) override;

    // Level content number of every map place, in map order.
    static std::vector<int> levelOrder();
    // Whitespace-separated decimal numbers, up to the first token that is not one.
    static std::vector<float> parseNumbers(std::string_view text);

    LevelButton* getLevelButton(int index) const {
        return levelButtons[static_cast<size_t>(index)];
    }
    MiniGameButton* getMiniGameButton(int slot) const {
        return miniGameButtons[static_cast<size_t>(slot)];
    }
    ExtraGameButton* getExtraGameButton(int k) const {
        return extraGameButtons[static_cast<size_t>(k)];
    }

    // ---- inspection: tests ----
    const std::vector<engine::Sprite*>& getStepTiles() const { return stepTiles; }
    int getWalkTarget() const { return walkTarget; }

private:
    using PinchZoomLayer::init;
    engine::Vec2 bubbleWorldPosition(int index) const;
    void buildSteps(int lastUnlocked);
    void buildMiniGameSteps();
    void buildButtons(int lastUnlocked);

    MapScene* mapScene = nullptr;  // not retained: it owns the map
    std::array<LevelButton*, kPlaces> levelButtons{};
    std::array<MiniGameButton*, 3> miniGameButtons{};
    std::array<ExtraGameButton*, kExtraGames> extraGameButtons{};
    std::vector<engine::Sprite*> stepTiles;
    int walkTarget = -1;
};
