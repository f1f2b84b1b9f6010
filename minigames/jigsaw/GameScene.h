// The jigsaw's play scene: loads a random level picture and the piece images, shows the whole
// picture for two seconds, then the scattered pieces; "Image" / "Puzzle" switches between them.
#pragma once

#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/Button.h"
#include "minigames/BaseMiniGameScene.h"

namespace jigsaw {

class Board;

class GameScene : public BaseMiniGameScene {
public:
    // Pieces built a frame while the picture is shown: all 24 within a tenth of its two seconds.
    static constexpr int kPiecesPerFrame = 4;

    static engine::Scene* scene();
    static GameScene* create();
    static std::string getName() { return "Jigsaw"; }
    static std::string getIcon() { return "minigames/jigsaw/icon.png"; }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    virtual void onPause(bool paused);
    virtual void restartLevel();
    void loaderCallback(engine::Texture2D* texture);
    void start();
    void finishStart();
    void tick(float dt);
    void controlCallback(engine::Ref* sender, unsigned event);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    void setTouchEnabled(bool enabled) override;

    Board* getBoard() const { return board; }
    int getLevel() const { return level; }
    bool isStarted() const { return started; }
    Button* getHomeButton() const { return homeButton; }

    // ---- inspection: tests ----
    bool isLoading() const { return loading; }
    bool isPuzzleVisible() const { return puzzleVisible; }
    engine::Sprite* getPreview() const { return preview; }
    Button* getToggleButton() const { return toggleButton; }

private:
    std::string levelPicture() const;

    Board* board = nullptr;
    int level = 1;
    int loadedCount = 0;
    int expectedLoads = 0;  // the picture and the piece pictures of this cut
    int generation = 0;     // loads started for an earlier picture report to nobody
    engine::BitmapLabel* loadingLabel = nullptr;
    engine::Sprite* preview = nullptr;
    Button* toggleButton = nullptr;
    Button* homeButton = nullptr;
    bool loading = false;
    bool puzzleVisible = false;
    bool started = false;
    bool solvedShown = false;
};

}  // namespace jigsaw
