// The matches puzzle's play scene: the equation board, the "Moves" counter and the "Home" and
// "Help" buttons; a once-a-second check notices the solved equation and offers the next one.
#pragma once

#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/Button.h"
#include "minigames/BaseMiniGameScene.h"
#include "minigames/common/SolvedCounter.h"

namespace matchespuzzle {

class Board;

class GameScene : public BaseMiniGameScene {
public:
    static constexpr const char* kSolvedKey = "KEY_MP_SOLVED";
    static const char* const kHelpText;

    static engine::Scene* scene();
    static GameScene* create();
    static std::string getName() { return "Matches Puzzle"; }
    static std::string getIcon() { return "minigames/matchespuzzle/icon.png"; }
    static minigames::SolvedCounter counter();

    bool init() override;
    virtual void restartLevel();
    void updateInfo();
    void tick(float dt);
    void controlCallback(engine::Ref* sender, unsigned event);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    void setTouchEnabled(bool enabled) override;

    Board* getBoard() const { return board; }
    engine::BitmapLabel* getMovesLabel() const { return movesLabel; }
    Button* getHomeButton() const { return homeButton; }
    Button* getHelpButton() const { return helpButton; }
    bool isGameEnded() const { return gameEnded; }
    int getLevel() const { return level; }

private:
    Board* board = nullptr;
    engine::BitmapLabel* movesLabel = nullptr;
    Button* homeButton = nullptr;
    Button* helpButton = nullptr;
    bool gameEnded = false;
    bool touchOn = true;
    int level = 0;
};

}  // namespace matchespuzzle
