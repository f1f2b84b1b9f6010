// One jigsaw piece: the cell of the picture with its knobs, shadow and relief in one texture.
// Pieces joined to a neighbour move as one group; dropping a piece next to its true neighbour
// snaps the two together.
#pragma once

#include <array>
#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"

namespace jigsaw {

class Board;

// Within the snapping tolerance of 30 units.
bool eq(float a, float b);

class Puzzle : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    enum Direction { Top = 0, Right = 1, Bottom = 2, Left = 3 };

    // Hands out z-orders; only ever grows, so the latest touched group is on top.
    static int zOrder;

    static Puzzle* create(Board* board, engine::Sprite* picture, const std::string& code,
                          int column, int row);
    bool init(Board* owner, engine::Sprite* picture, const std::string& code, int column, int row);

    virtual bool getEnabled() const { return enabled; }
    virtual void setEnabled(bool value) { enabled = value; }

    void addNeighbour(Puzzle* piece, int direction);
    void updateZOrderRec();
    void setPositionRec(const engine::Vec2& point);
    void tryConnectRec();
    bool isSolved() const;

    // The cell's centre in the board's space.
    engine::Vec2 cellCentre() const;
    engine::Vec2 step(int direction) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    const std::string& getCode() const { return code; }
    Puzzle* getNeighbour(int direction) const { return neighbours[static_cast<size_t>(direction)]; }
    bool isConnected(int direction) const { return connected[static_cast<size_t>(direction)]; }
    float getCellSize() const { return cellSize; }

    bool positionized = false;
    bool tryconnected = false;
    bool zordered = false;

    // ---- inspection: tests ----
    float getXOffset() const { return xOffset; }
    float getYOffset() const { return yOffset; }

private:
    Board* board = nullptr;  // not retained: the board owns its pieces
    std::string code;
    std::array<Puzzle*, 4> neighbours = {};
    std::array<bool, 4> connected = {};
    float xOffset = 0;
    float yOffset = 0;
    float cellSize = 0;
    bool enabled = true;
};

}  // namespace jigsaw
