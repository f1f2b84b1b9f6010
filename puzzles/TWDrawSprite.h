// One piece of the swap puzzle: a hexagon or a triangle cut out of the level picture. It knows
// where it belongs (home) and where it lives now (place); it is solved when the two meet.
#pragma once

#include "engine/nodes/Sprite.h"

class PolyGameView;

// The piece size of a stage: 1 big hexagons, 2 triangles, 3 small hexagons.
struct PieceShape {
    float width;
    float height;
};
PieceShape pieceShapeFor(int stage);
// The mask picture of a piece of `kind` (0 hexagon, 1 and 2 the two triangle orientations).
const char* pieceMaskFor(int stage, int kind);
// The lower-left corner of the piece in the picture (y up).
engine::Vec2 pieceCorner(int stage, int column, int row, int kind);

class TWDrawSprite : public engine::Sprite {
public:
    // Closer than this to a point counts as being on it.
    static constexpr float kOnPlace = 1.0f;
    static constexpr float kMoveSeconds = 0.2f;
    // The whole picture stays on show this long before the deal.
    static constexpr float kShowWholeSeconds = 2.5f;

    // `picture`: a sprite of the level's background, used only as the source of the cut.
    static TWDrawSprite* create(PolyGameView* view, engine::Sprite* picture, int stage, int column,
                                int row, int kind);
    bool initPiece(PolyGameView* owner, engine::Sprite* picture, int stage, int column, int row,
                   int kind);

    int getKind() const { return kind; }
    engine::Vec2 GetHomePos() const { return home; }
    engine::Vec2 GetPlacePos() const { return place; }
    bool Solved() const { return Applyed(home); }
    bool Applyed(const engine::Vec2& point) const;

    void StartMove();
    void StopMove() {}
    void MoveTo(const engine::Vec2& delta);
    void Return();
    // With `animate` the piece glides there and reports itself when that is home; without it
    // (the deal) it waits while the whole picture is shown first.
    void SetPlacePos(const engine::Vec2& point, bool animate);
    void OnPlace();

private:
    PolyGameView* view = nullptr;  // not owned: the puzzle owns its pieces
    int kind = 0;
    engine::Vec2 home;
    engine::Vec2 place;
};
