// The swap puzzle: the level picture cut into hexagons or triangles. The whole picture shows for
// a moment, then the pieces move to shuffled places; dragging a piece onto another of the same
// shape swaps the two. A piece that reaches its home flashes, fades away and counts as placed.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}
class PuzzleScene;
class TWDrawSprite;

class PolyGameView : public engine::Layer {
public:
    static constexpr int kTouchPriority = 1;
    // A touch picks up the nearest piece closer than this.
    static constexpr float kPickDistance = 600.0f / 7.0f - 16.0f;
    // A dropped piece swaps with the nearest other piece closer than this.
    static constexpr float kSwapDistance = 75.0f;
    static constexpr int kDraggedZ = 100;
    static constexpr int kSwappedZ = 99;

    static PolyGameView* create(PuzzleScene* scene, int levelNumber, int stage);
    bool initPuzzle(PuzzleScene* owner, int levelNumber, int stage);

    // Pieces not yet placed that are away from their home.
    int ItemsToSearch() const;
    // Reseeds the generator with `seed` and brings one piece home.
    void Hint(int seed);
    // A piece reached its home.
    void OnSearch(TWDrawSprite* piece);

    bool isStarted() const { return started; }
    bool isDragging() const { return dragging; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // ---- inspection: tests ----
    const std::vector<TWDrawSprite*>& getPieces() const { return pieces; }

private:
    void addPieces(engine::Sprite* picture);
    void deal();
    void drop();

    PuzzleScene* scene = nullptr;  // not owned: the scene owns the puzzle
    int shape = 1;
    engine::Layer* piecesLayer = nullptr;
    std::vector<TWDrawSprite*> pieces;       // not owning: the pieces live in piecesLayer
    std::vector<TWDrawSprite*> kind1Pieces;  // the two triangle orientations of stage 2
    std::vector<TWDrawSprite*> kind2Pieces;
    TWDrawSprite* dragPiece = nullptr;
    engine::Vec2 dragOrigin;
    bool dragging = false;
    int dragTouchId = -1;
    bool started = false;
};
