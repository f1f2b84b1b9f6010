// Moving Boxes' play scene: the warehouse board under the "Home" and "Help" buttons; a solved
// level is noticed by a once-a-second check that counts it and offers the next one.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/Button.h"
#include "minigames/BaseMiniGameScene.h"
#include "minigames/common/SolvedCounter.h"

namespace movingboxes {

class Board;

class GameScene : public BaseMiniGameScene {
public:
    static constexpr const char* kSolvedKey = "KEY_MB_SOLVED";
    static const char* const kHelpText;

    static engine::Scene* scene();
    static GameScene* create();
    static std::string getName() { return "Moving Boxes"; }
    static std::string getIcon() { return "minigames/movingboxes/icon.png"; }
    static minigames::SolvedCounter counter();

    bool init() override;
    virtual void onPause(bool paused);
    virtual void restartLevel();
    void tick(float dt);
    void controlCallback(engine::Ref* sender, unsigned event);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    void setTouchEnabled(bool enabled) override;

    Board* getBoard() const { return board; }
    Button* getHomeButton() const { return homeButton; }
    Button* getHelpButton() const { return helpButton; }
    bool isGameEnded() const { return gameEnded; }
    int getLevel() const { return level; }

private:
    Board* board = nullptr;
    Button* homeButton = nullptr;
    Button* helpButton = nullptr;
    bool gameEnded = false;
    int level = 0;
};

}  // namespace movingboxes
