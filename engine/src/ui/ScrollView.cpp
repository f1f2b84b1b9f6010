// Scroll views: drag, glide, clamp, clip.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Gliding speed is multiplied by this every 1/60 s, and stops below kStopSpeed.
constexpr float kDeceleration = 0.95f;
// Units per second, compared with the length of velocity_ after each step of the glide in
// update().
constexpr float kStopSpeed = 5.0f;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createWith<ScrollView>(
        [&](ScrollView* s) { return s->initWithViewSize(viewSize, container); });
}

// setContainer() ignores null, so a null argument is replaced by an empty node here and the view
// starts with something to scroll.
bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init())
        return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0, 0));
    setContentSize(viewSize);
    setContainer(container ? container : Node::create());
    setTouchPriority(kDefaultTouchPriority);
    // Buttons inside the view (at later priorities) still get the touches it tracks.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_)
        return;
    if (container_)
        container_->removeFromParent();
    // container_ is set before the offset is reset, because setContentOffset() works on container_
    // and returns early while it is null.
    container_ = container;
    container_->ignoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Vec2(0, 0));
    addChild(container_);
    setContentOffset(Vec2());
}

void ScrollView::setViewSize(const Size& size) {
    setContentSize(size);
    // Re-applies the current offset so that it is clamped to the new limits. With content 500 wide
    // at offset -200, widening the view from 300 to 400 raises the minimum to -100 and the
    // container moves there.
    setContentOffset(getContentOffset());
}

Vec2 ScrollView::minContainerOffset() const {
    if (!container_)
        return Vec2();
    const Size& view = getContentSize();
    const Size& c = container_->getContentSize();
    // The scaled content decides the range: a view of 300 over content of 500 gives -200. Content
    // smaller than the view would give a positive number, so it is capped at 0 and cannot scroll.
    // This also keeps the minimum at or below the maximum, which std::clamp requires.
    return Vec2(std::min(0.0f, view.width - c.width * container_->getScaleX()),
                std::min(0.0f, view.height - c.height * container_->getScaleY()));
}

Vec2 ScrollView::maxContainerOffset() const {
    return Vec2();
}

Vec2 ScrollView::clamp(const Vec2& offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return Vec2(std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y));
}

Vec2 ScrollView::restrict(const Vec2& delta) const {
    switch (direction_) {
        case Direction::Horizontal:
            return Vec2(delta.x, 0);
        case Direction::Vertical:
            return Vec2(0, delta.y);
        case Direction::Both:
            break;
    }
    return delta;
}

void ScrollView::setContentOffset(const Vec2& offset) {
    if (!container_)
        return;
    const Vec2 clamped = clamp(offset);
    // An offset that clamps to the present position ends here, so onScroll_ is not called for it.
    // update() relies on the unchanged position to notice an edge.
    if (clamped == container_->getPosition())
        return;
    container_->setPosition(clamped);
    if (onScroll_)
        onScroll_(this);
}

Vec2 ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Vec2();
}

bool ScrollView::containsTouch(const Touch* touch) const {
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    const Size& s = getContentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(p);
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (dragging_ || !isVisible() || !containsTouch(touch))
        return false;
    // isVisible() is asked of each ancestor too, so a view inside a hidden parent does not take
    // the touch.
    for (const Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible())
            return false;
    dragging_ = true;
    touchId_ = touch->getId();
    // A new touch stops a glide still under way.
    velocity_ = Vec2();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!dragging_ || touch->getId() != touchId_)
        return;
    // The finger moves in world points; the container moves in this view's space.
    const Vec2 now = convertToNodeSpace(touch->getLocation());
    const Vec2 before = convertToNodeSpace(touch->getPreviousLocation());
    const Vec2 delta = restrict(now - before);
    setContentOffset(getContentOffset() + delta);
    // Treats the step as one frame's travel at 60 frames per second: a move of 4 becomes 240 units
    // per second.
    velocity_ = delta * 60.0f;
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (touch->getId() != touchId_)
        return;
    // velocity_ is left as the last move set it, and clearing dragging_ lets update() carry on
    // with it as the glide.
    dragging_ = false;
    touchId_ = -1;
}

void ScrollView::onTouchCancelled(Touch* touch) {
    onTouchEnded(touch);
    velocity_ = Vec2();
}

void ScrollView::update(float dt) {
    if (dragging_ || velocity_.lengthSquared() == 0)
        return;
    const Vec2 before = getContentOffset();
    setContentOffset(before + velocity_ * dt);
    // The exponent makes the slowdown depend on time and not on frame count: a frame of 1/30 s
    // multiplies by 0.95 squared, about 0.9025, the same as two frames of 1/60 s.
    velocity_ *= std::pow(kDeceleration, dt * 60.0f);
    // Stopped by an edge, or slow enough to stop.
    if (getContentOffset() == before || velocity_.length() < kStopSpeed)
        velocity_ = Vec2();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible())
        return;
    if (!clipping_) {
        Layer::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform world = getNodeToParentTransform().then(parentToWorld);
    const Size& s = getContentSize();
    // The clip is the view's own rectangle carried into world space. Each push needs the pop
    // below, so a return added between them would leave the clip on for whatever is drawn next.
    renderer.pushClipRect(world.apply(Rect(0, 0, s.width, s.height)));
    Layer::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

}  // namespace engine
