// The scissor test around a half-screen layer's children.
#include "game/level/ftd/ScissorLayer.h"

#include "engine/render/Renderer.h"

using namespace engine;

// Clips a layer's children by pushing its box, taken to world space, as a clip rectangle before
// they draw and popping it afterwards.
ScissorLayer* ScissorLayer::create() {
    return createWith<ScissorLayer>([](ScissorLayer* layer) { return layer->init(); });
}

Rect ScissorLayer::getScreenRect() const {
    return getNodeToWorldTransform().apply(Rect(0, 0, kWidth, kHeight));
}

void ScissorLayer::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible())
        return;
    const AffineTransform world = getNodeToParentTransform().then(parentToWorld);
    renderer.pushClipRect(world.apply(Rect(0, 0, kWidth, kHeight)));
    // Takes the parent's transform, as this method does; passing world would count the layer's own
    // transform twice.
    Layer::visit(renderer, parentToWorld);
    renderer.popClipRect();
}
