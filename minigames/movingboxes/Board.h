// The warehouse floor of Moving Boxes: walls, target places, boxes and the figure read from one
// level of the levels file, breadth-first walking to a tapped cell and pushing a box one cell.
#pragma once

#include <array>
#include <string>

#include "engine/base/Types.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

namespace movingboxes {

class GameScene;

class Board : public engine::Node, public engine::TargetedTouchDelegate {
public:
    static constexpr int kMaxSize = 32;
    static constexpr int kBoxTag = 4;
    static constexpr int dx[4] = {1, 0, -1, 0};
    static constexpr int dy[4] = {0, 1, 0, -1};

    static Board* create(GameScene* owner);
    bool init(GameScene* owner);

    virtual bool getEnabled() const { return enabled; }
    virtual void setEnabled(bool on) { enabled = on; }

    // Reads "minigames/movingboxes/levels.xml"; false (logged, board left empty) when the file,
    // the level or its size is unusable.
    bool loadLevel(int n);
    bool loadLevelFromXml(const std::string& xml, int n);

    void updateManPosition();
    void findBoxes();
    engine::Sprite* getBox(int x, int y) const;
    engine::Vec2 getChildPosition(int x, int y) const;
    bool trace(int fromX, int fromY, int toX, int toY);
    void run(int x, int y);
    // Marks the boxes on their places and judges the board as it stands now, solved or not.
    void checkPlaces();
    bool solved() const { return solvedFlag; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    float getCellSize() const { return cellSize; }
    bool isWall(int x, int y) const { return inside(x, y) && walls[x][y]; }
    bool isPlace(int x, int y) const { return inside(x, y) && places[x][y]; }
    bool hasBox(int x, int y) const { return inside(x, y) && boxCells[x][y]; }

    // ---- inspection: tests ----
    int getManX() const { return manX; }
    int getManY() const { return manY; }
    engine::Sprite* getMan() const { return man; }

private:
    using Grid = std::array<std::array<bool, kMaxSize>, kMaxSize>;

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void cellOf(const engine::Node* node, int& x, int& y) const;
    engine::Sprite* addCellSprite(const char* file, int x, int y, int zOrder);
    void push(engine::Sprite* box, int stepX, int stepY);
    // The figure's picture looks along +x; it turns clockwise to face a step between two
    // screen positions.
    static float facing(const engine::Vec2& from, const engine::Vec2& to);

    GameScene* scene = nullptr;  // not retained: it owns the board
    Grid walls = {};
    Grid places = {};
    Grid boxCells = {};
    std::array<std::array<int, kMaxSize>, kMaxSize> distance = {};
    int width = 0;
    int height = 0;
    float cellSize = 1;
    float originX = 0;
    float originY = 1000;
    engine::Sprite* man = nullptr;
    int manX = 0;
    int manY = 0;
    bool solvedFlag = false;
    bool enabled = true;
};

}  // namespace movingboxes
