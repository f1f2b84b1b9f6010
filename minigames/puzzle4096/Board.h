// The 4 x 4 board of the 4096 puzzle: reads swipes, slides and merges the tiles turn by turn,
// spawns a tile after every turn in which something moved and reports a full board to the scene.
#pragma once

#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"
#include "minigames/puzzle4096/Cell.h"

namespace puzzle4096 {

class GameScene;

class Board : public engine::Node, public engine::TargetedTouchDelegate {
public:
    static constexpr int kSize = 4;
    static constexpr int kTouchPriority = 200;
    static constexpr float kSwipeDistance = 60;

    // The direction of the move being resolved; the ordering of the merge walk reads it.
    static int direction;

    static Board* create(GameScene* scene, int unused);
    bool init(GameScene* owner);

    virtual bool getBoardEnabled() const { return boardEnabled; }
    virtual void setBoardEnabled(bool enabled) { boardEnabled = enabled; }

    void start();
    Cell* getCell(int x, int y) const;
    bool isEmpty(int x, int y) const { return getCell(x, y) == nullptr; }
    // No room and no equal neighbours left.
    bool full() const;
    void enable(float dt);
    int getNextValue() const;
    std::vector<Pair> getEmptyCells() const;
    Cell* createCell(int x, int y, int value);
    // Takes every tile off the board (a new game, or a test's own layout).
    void removeAllCells();
    void generateNewCellAndEnable(float dt);
    void moveCells(bool userMove);
    void checkHits(float dt);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

    // ---- inspection: tests ----
    bool isAcceptingInput() const { return acceptingInput; }
    const std::vector<Cell*>& getCells() const { return cells; }

private:
    GameScene* scene = nullptr;  // not retained: it owns the board
    engine::Sprite* boardSprite = nullptr;
    std::vector<Cell*> cells;  // children of boardSprite
    bool boardEnabled = true;
    bool acceptingInput = true;
    bool swipeHandled = false;
    bool somethingMoved = false;
};

}  // namespace puzzle4096
