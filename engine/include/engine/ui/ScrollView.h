// A window onto a larger container node: a finger dragged inside the view moves the container
// (vertically, horizontally or both), the container stays between its minimum and maximum offset,
// a released drag glides on and slows down, and everything outside the view is clipped with the
// scissor test. The content offset is the container's position: (0, 0) shows the container's
// lower-left corner at the view's lower-left corner; the minimum offset shows its top-right.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };
    static constexpr int kDefaultTouchPriority = 0;

    // `container` may be null (an empty node is made). Its content size is the scrolled area.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return getContentSize(); }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    // Clamped between the minimum and maximum offsets.
    void setContentOffset(const Vec2& offset);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    void setClippingToBounds(bool clip) { clipping_ = clip; }
    bool isClippingToBounds() const { return clipping_; }
    bool isDragging() const { return dragging_; }
    // Called whenever the offset changes.
    void setScrollHandler(std::function<void(ScrollView*)> handler) {
        onScroll_ = std::move(handler);
    }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    bool containsTouch(const Touch* touch) const;
    Vec2 clamp(const Vec2& offset) const;
    Vec2 restrict(const Vec2& delta) const;

    Node* container_ = nullptr;  // a child
    Direction direction_ = Direction::Vertical;
    Vec2 velocity_;  // points per second while gliding
    bool dragging_ = false;
    bool clipping_ = true;
    int touchId_ = -1;
    std::function<void(ScrollView*)> onScroll_;
};

}  // namespace engine
