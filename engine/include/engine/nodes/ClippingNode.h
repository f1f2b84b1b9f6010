// Clips its children (and itself) to a rectangle of its own space with the renderer's scissor
// test. The rectangle becomes the screen-aligned box around it, so rotated clips are boxes.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(const Rect& clippingRegion);

    // In this node's space (origin at its lower-left corner).
    void setClippingRegion(const Rect& region) { region_ = region; }
    const Rect& getClippingRegion() const { return region_; }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    Rect region_;
    bool enabled_ = true;
};

}  // namespace engine
