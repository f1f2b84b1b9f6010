// Grid effects: a node with a grid draws itself and its children bent, each point of its own
// space moved by the grid's displacement, as if drawn on a mesh of tiles whose corners move.
// Grid actions give their target a grid while they run; the first is a flag-like wave.
#pragma once

#include <functional>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Grid : public Ref {
public:
    // `gridSize` tiles across and up the target's content size: the finest bend that is drawn.
    static Grid* create(const Size& gridSize);

    const Size& getGridSize() const { return gridSize_; }
    // Where a point of the target's space is drawn; the same point while none is set. The flags
    // say which coordinates the displacement depends on, so that only those are cut into tiles.
    void setDisplacement(std::function<Vec2(const Vec2&)> displacement, bool variesWithX,
                         bool variesWithY);
    Vec2 displace(const Vec2& p) const { return displacement_ ? displacement_(p) : p; }
    bool variesWithX() const { return variesWithX_; }
    bool variesWithY() const { return variesWithY_; }

private:
    Size gridSize_{1, 1};
    std::function<Vec2(const Vec2&)> displacement_;
    bool variesWithX_ = false;
    bool variesWithY_ = false;
};

// Waves that run through the target: with `horizontal` each row of the picture sways sideways
// by amplitude x sin(phase + y / 100), with `vertical` each column goes up and down by the same
// of x; the phase turns `waves` full times over the duration.
class Waves : public ActionInterval {
public:
    static Waves* create(float duration, const Size& gridSize, unsigned waves, float amplitude,
                         bool horizontal, bool vertical);
    bool initWithDuration(float duration, const Size& gridSize, unsigned waves, float amplitude,
                          bool horizontal, bool vertical);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // Takes the grid away again: the target is drawn flat.
    void stop() override;

private:
    Size gridSize_;
    unsigned waves_ = 0;
    float amplitude_ = 0;
    bool horizontal_ = false;
    bool vertical_ = false;
    Grid* grid_ = nullptr;  // the target holds it while the action runs
};

}  // namespace engine
