// The scene frame the board mini-games share (tangram, sweep, moving boxes, matches, catch a
// thief): the backdrop, the game's board, "Home" and "Help" along the top edge, the Back key, a
// look once a second for a solved puzzle with the "Puzzle solved!" dialog and its answer, and the
// pause that scales the board away. Each game keeps its rules: its board, its levels and its
// help text.
#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "external/TWKit/common/ui/Button.h"
#include "minigames/BaseMiniGameScene.h"
#include "minigames/MiniGameScene.h"
#include "minigames/common/InstructionsDialog.h"
#include "minigames/common/SolvedCounter.h"

namespace minigames {

class BoardScene : public BaseMiniGameScene {
public:
    // Home goes back the way of the Back key, Help shows the game's help; any other button is the
    // game's own (onButton). Each plays the click first.
    void controlCallback(engine::Ref* sender, unsigned event);
    // The solved dialog's answer: "Play Again" starts the game afresh, "Menu" goes to the map.
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    void setTouchEnabled(bool enabled) override;
    // Scales the board to nothing or back in 0.1 s; nothing in the game calls it yet.
    virtual void onPause(bool paused);
    // Once a second: a puzzle found solved ends the game once (onSolved).
    void tick(float dt);

    // Plays the next level; the scene calls it once laid out.
    virtual void restartLevel() = 0;

    // ---- inspection: tests ----
    Button* getHomeButton() const { return homeButton; }
    Button* getHelpButton() const { return helpButton; }
    bool isGameEnded() const { return gameEnded; }

protected:
    // The frame up to the play: the base scene, the backdrop, the board from createBoard() at
    // z-order 1, "Home" and "Help", the Back key and touch. `counter` is the puzzle counter that
    // the default onSolved bumps. False when any part cannot be made.
    bool initFrame(std::optional<SolvedCounter> counter);
    // After the game's own parts: the first level and the once-a-second look.
    void startPlay();
    // Another button of the same look along the top edge, answered by onButton.
    Button* addBarButton(const char* title, float x);

    virtual engine::Node* createBoard() = 0;
    virtual bool isSolved() const = 0;
    virtual tw::TWBaseDialog* createHelp() = 0;
    // Touch on or off for the board's pieces.
    virtual void setBoardEnabled(bool enabled) = 0;
    // The end of a solved puzzle; by default the win sound, the counter and "Puzzle solved!".
    virtual void onSolved();
    virtual void onButton(engine::Ref* sender);
    // A new scene of the same game, for "Play Again".
    virtual engine::Scene* freshScene() const = 0;

    bool gameEnded = false;

private:
    engine::Node* boardNode = nullptr;
    Button* homeButton = nullptr;
    Button* helpButton = nullptr;
    std::optional<SolvedCounter> counter;
};

// What a board mini-game's GameScene is made of: the mini-game contract's create() and scene(),
// its board (`BoardType::create(Game*)`, `solved()`) and its help window (`Help::create(scene,
// Game::kHelpText)`).
template <typename Game, typename BoardType, typename Help = InstructionsDialog>
class BoardSceneOf : public BoardScene {
public:
    static engine::Scene* scene() { return createMiniGameScene<Game>(); }
    static Game* create() { return createMiniGameLayer<Game>(); }

    // ---- inspection: tests ----
    BoardType* getBoard() const { return board; }

protected:
    engine::Node* createBoard() override {
        board = BoardType::create(static_cast<Game*>(this));
        return board;
    }
    bool isSolved() const override { return board->solved(); }
    tw::TWBaseDialog* createHelp() override { return Help::create(this, Game::kHelpText); }
    engine::Scene* freshScene() const override { return scene(); }

    BoardType* board = nullptr;  // not retained: a child of the scene
};

}  // namespace minigames
