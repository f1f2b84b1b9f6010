// The thief board: 60 hexagonal cells in seven rows, the pieces standing on them, the runs of the
// thieves toward the nearest manhole and the player's roadblocks. Levels come one a line from
// the puzzles file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"
#include "minigames/catchathief/Shape.h"

namespace catchathief {

class GameScene;

class Board : public engine::Node, public engine::TargetedTouchDelegate {
public:
    static constexpr int kCells = 60;
    static constexpr const char* kPuzzlesFile = "minigames/catchathief/puzzles";
    static constexpr int kTouchPriority = 11;

    static Board* create(GameScene* scene);
    bool init(GameScene* owner);

    // False (logged) when the level is missing or holds no thief; the board stays off then.
    bool loadLevel(int n);
    // Takes every piece off and forgets the solved state.
    void clear();
    // Puts a piece on a cell, replacing whatever stood there. Null for a bad cell.
    Shape* addShape(int type, int cell, int partner = -1);
    void addPandoraShapes();
    void addTeleport();
    void buildGraph();
    // Fills `distance` by a breadth-first search from `from` and returns the nearest manhole
    // (or, `viaTeleports`, the nearest teleport whose far end leads to one), -1 for none.
    int trace(std::array<int, kCells>& distance, int from, bool viaTeleports) const;
    void makeThiefMove(Shape* thief, int target);
    bool isThief(int cell) const;
    // The player's move on a cell: false when the cell takes no roadblock.
    bool playCell(int cell, const engine::Vec2& scenePoint);

    static engine::Vec2 getCellPosition(int cell);
    // The first cell within 40 units of `local` (board-image space) on both axes without a
    // thief, or -1.
    int cellAt(const engine::Vec2& local) const;

    bool solved() const { return isSolved; }
    virtual bool getEnabled() const { return enabled; }
    virtual void setEnabled(bool on) { enabled = on; }

    int getLevel() const { return level; }
    Shape* getShape(int cell) const;
    const std::vector<int>& getNeighbours(int cell) const;
    engine::Sprite* getBoardImage() const { return boardImage; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // ---- inspection: tests ----
    const std::vector<Shape*>& getThieves() const { return thieves; }

private:
    using engine::Node::init;
    void makeEdges(int cell);
    void removeShape(int cell);
    std::string levelLine(int n) const;

    GameScene* scene = nullptr;  // not retained: the scene owns the board
    engine::Sprite* boardImage = nullptr;
    int level = 0;
    std::array<Shape*, kCells> cells{};
    std::vector<Shape*> thieves;
    std::array<int, kCells> distance{};
    std::array<std::vector<int>, kCells> neighbours;
    bool isSolved = false;
    bool enabled = true;
};

}  // namespace catchathief
