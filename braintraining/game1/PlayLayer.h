// "Ray Bounce": mirrors on a 3 x 3 board and a light on its rim; the player memorises the
// mirrors, they vanish, and the player taps the rim spot where the ray will leave.
#pragma once

#include "braintraining/BasePlayLayer.h"
#include "braintraining/game1/Mirror.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"

namespace game1 {

class PlayLayer : public BasePlayLayer {
public:
    static constexpr int kSize = 5;
    static constexpr int kMirrorTag = 0;
    static constexpr int kSpotTag = 1;
    static constexpr int kLightTag = 2;

    static PlayLayer* create();
    bool init() override;
    std::map<int, int> makeBonusesRange() const override;
    void onButtonClicked(engine::Ref* sender, unsigned event) override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    static engine::Vec2 cellCentre(int row, int column);
    static int mirrorCountFor(float lvl);
    void newGame();
    void buildMirrors();
    void addMirror(int row, int column, bool flipped);
    void addLight(int row, int column);
    // Follows the ray from the light; true when it leaves at (targetRow, targetColumn). `count`:
    // reflections plus the exit.
    bool showRay(int targetRow, int targetColumn, bool dryRun, int& count);
    void addLine(int fromRow, int fromColumn, int toRow, int toColumn);
    void showDots(bool show);
    void onDotClicked(engine::Node* spot, int row, int column);

    engine::Sprite* board = nullptr;
    engine::Node* cells[kSize * kSize] = {};
    float level = 0;
    engine::ControlButton* memorizedButton = nullptr;
    engine::RefPtr<engine::Sprite> light;  // held: it survives the board being emptied
    int lightRow = 0;
    int lightColumn = 0;
    Direction lightDirection = Up;
    engine::RefPtr<engine::Sprite> mask;  // held, as the light
    bool answered = false;                // one answer per board
};

}  // namespace game1
