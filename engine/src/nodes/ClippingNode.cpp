// Scissor clipping around a subtree.
#include "engine/nodes/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    return createWith<ClippingNode>([](ClippingNode* n) { return n->init(); });
}

ClippingNode* ClippingNode::create(const Rect& clippingRegion) {
    return createWith<ClippingNode>([&](ClippingNode* n) {
        n->setClippingRegion(clippingRegion);
        return n->init();
    });
}

// With clipping disabled or the node hidden, nothing is pushed, so the early returns leave the
// renderer's clip stack as they found it.
void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible())
        return;
    if (!enabled_) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform world = getNodeToParentTransform().then(parentToWorld);
    // region_ is in this node's own space, so it needs the node's transform too, while Node::visit
    // takes the parent's transform.
    renderer.pushClipRect(world.apply(region_));
    Node::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

}  // namespace engine
