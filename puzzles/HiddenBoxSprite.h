// One piece of the box puzzle: a square cell cut out of the level picture. While loose it shows
// the cell without its outer 16 units inside a wooden border and waits in a panel slot; dropped
// close enough to its hole it snaps in and shows the whole cell.
#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {
class NinePatchSprite;
}

// The grid of the box puzzle: 7 columns and 10 rows of square cells from the top-left corner.
namespace boxgrid {
inline constexpr int kColumns = 7;
inline constexpr int kRows = 10;
inline constexpr float kSide = 600.0f / 7.0f;
// The centre of a cell in screen coordinates (y up).
engine::Vec2 cellCentre(int column, int row);
}  // namespace boxgrid

struct BoxCell {
    int column;
    int row;
};

class HiddenBoxSprite : public engine::Sprite {
public:
    // A drop this close to the hole's centre snaps in.
    static constexpr float kSnapDistance = 25.0f;
    static constexpr float kDragScale = 1.5f;
    static constexpr int kDragZ = 5;

    static HiddenBoxSprite* create(BoxCell cell, const engine::Vec2& home, engine::Sprite* shadow,
                                   int levelNumber);
    bool initBox(BoxCell cell, const engine::Vec2& home, engine::Sprite* hole, int levelNumber);

    // Into panel slot 0..3; with `animate` it rises from below the screen.
    void Place(int slot, bool animate);
    void StartMove();
    void StopMove();
    void MoveTo(const engine::Vec2& delta);
    // Snaps into the hole when close enough (true), else glides back to its slot.
    bool Return();
    // Makes the hole blink.
    void Hint();
    engine::Vec2 GetHintPosition() const;
    int GetIndex() const { return slot; }

    BoxCell getCell() const { return cell; }
    engine::NinePatchSprite* getFrame() const { return frame; }
    static engine::Vec2 panelPosition(int slot);

    // ---- inspection: tests ----
    engine::Vec2 getHome() const { return home; }
    engine::Vec2 getPanelPos() const { return panelPos; }
    engine::Sprite* getShadow() const { return shadow; }

private:
    BoxCell cell{};
    engine::Vec2 home;
    engine::Vec2 panelPos;
    int slot = -1;
    engine::NinePatchSprite* frame = nullptr;
    engine::Sprite* shadow = nullptr;  // not owned: a child of the puzzle
};
