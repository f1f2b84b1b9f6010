// Ice Cube Jump: an ice cube runs along a row of coloured blocks scrolling to the left and may
// stand only on blocks of the colours collected so far; tap to jump, tap again in the air to
// jump once more. Every fourteen blocks bring a new colour; ten colours win the run. The same
// scene holds the start screen, a help mode for trying the jumps, and the pause window.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/Button.h"
#include "minigames/BaseMiniGameScene.h"
#include "minigames/icecubejump/GameColorsNode.h"
#include "minigames/icecubejump/Hero.h"
#include "minigames/icecubejump/Tube.h"

namespace icecubejump {

class GameScene : public BaseMiniGameScene, public b2ContactListener {
public:
    static constexpr float kNoTube = 2147483648.0f;

    static engine::Scene* scene();
    static GameScene* create();
    static std::string getName() { return "Ice Cube Jump"; }
    static std::string getIcon() { return "minigames/icecubejump/icon.png"; }

    ~GameScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void EndContact(b2Contact* contact) override;
    virtual void setNeedInitialize(bool value) { needInitialize = value; }

    void initializeGame();
    void reorderTubes(int colorId);
    void addNextColor();
    void updateColorItems();
    int getRandomTrueColor();
    int getRandomFailColor();
    bool isTrueColorId(int id) const;
    void gameOver(bool crashed);
    void wellDone();
    void newBestScore();
    void showControls();
    void hideControls();
    void hideHelpTexts();
    void runCloud(engine::Sprite* cloud);
    void resetLastTubeY();
    // Raises every block and the cube by `dy`: the row keeps its shape and its height.
    void liftRow(float dy);
    Tube* parseContact(b2Contact* contact) const;
    static bool nodeContainTouch(const engine::Node* node, const engine::Touch* touch);
    void controlCallback(engine::Ref* sender, unsigned event);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    void onBackKey() override;
    void onPause1();
    void onResume1();

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;

    Tube* getTube(int i) const { return tubes[static_cast<size_t>(i)]; }
    Button* getPlayButton() const { return playButton; }
    Button* getHelpButton() const { return helpButton; }

    // ---- inspection: tests ----
    const std::vector<int>& getTrueColors() const { return trueColors; }
    Hero* getHero() const { return hero; }
    Button* getBackButton() const { return backButton; }
    GameColorsNode* getColorsNode() const { return colorsNode; }
    engine::BitmapLabel* getBestScoreLabel() const { return bestScoreLabel; }
    engine::Node* getTubesNode() const { return tubesNode; }
    bool isPlaying() const { return playing; }
    bool isWorldRunning() const { return worldRunning; }
    bool isHelpMode() const { return helpMode; }

private:
    void syncBodiesToSprites();
    void syncSpritesToBodies();

    std::vector<int> trueColors;
    std::unique_ptr<b2World> world;
    std::array<Tube*, 5> tubes = {};
    std::array<engine::Sprite*, 4> clouds = {};
    Hero* hero = nullptr;
    Button* playButton = nullptr;
    float tubeBaseY = 0;
    std::vector<int> recentColors;
    engine::Node* tubesNode = nullptr;
    bool playing = false;
    bool worldRunning = false;
    int tubesPassed = 0;
    float lastTubeY = kNoTube;
    engine::Sprite* logo = nullptr;
    Button* helpButton = nullptr;
    bool helpMode = false;
    engine::BitmapLabel* helpText1 = nullptr;
    engine::BitmapLabel* helpText2 = nullptr;
    Button* backButton = nullptr;
    GameColorsNode* colorsNode = nullptr;
    engine::BitmapLabel* bestScoreLabel = nullptr;
    engine::BitmapLabel* helpText3 = nullptr;
    engine::Node* controlsNode = nullptr;
    bool needInitialize = false;
};

}  // namespace icecubejump
