// The box puzzle: square pieces cut out of the level picture leave dark holes; up to four loose
// pieces wait in the bottom panel. A piece dragged into its hole snaps in, and the next waiting
// piece rises into the freed slot.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

class HiddenBoxSprite;
class PuzzleScene;

class PuzzleGameView : public engine::Layer {
public:
    static constexpr int kTouchPriority = 1;
    static constexpr int kPanelSlots = 4;
    static constexpr int kPieceZ = 2;

    static PuzzleGameView* create(PuzzleScene* scene, int levelNumber);
    bool initPuzzle(PuzzleScene* owner, int levelNumber);

    // Reseeds the generator with `seed` and makes the hole of one panel piece blink.
    void Hint(int seed);

    bool isDragging() const { return dragging; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // ---- inspection: tests ----
    const std::vector<HiddenBoxSprite*>& getWaiting() const { return waiting; }
    const std::vector<HiddenBoxSprite*>& getActive() const { return active; }

private:
    // Takes a random waiting piece into panel slot `slot`.
    void fillSlot(int slot, bool animate);

    PuzzleScene* scene = nullptr;           // not owned: the scene owns the puzzle
    std::vector<HiddenBoxSprite*> waiting;  // not owning: the pieces are children
    std::vector<HiddenBoxSprite*> active;
    HiddenBoxSprite* dragPiece = nullptr;
    engine::Vec2 dragOrigin;
    bool dragging = false;
    int dragTouchId = -1;
};
