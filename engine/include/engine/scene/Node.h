// The scene-graph node: a transform (position, anchor, size, scale, clockwise rotation), children
// ordered by local z-order and then by arrival, opacity and colour that may cascade to children,
// space conversions, actions, scheduled callbacks and the stage callbacks.
//
// Stage callbacks. A node entering a running scene gets onEnter (it becomes running first, then
// its children enter in draw order); once the scene is fully shown, onEnterTransitionDidFinish.
// Leaving: onExitTransitionDidStart when the scene starts to go away, then onExit (children exit
// first, then the node stops running). A node that is not running has its callbacks and actions
// paused.
//
// Tree changes while a node's children are walked (drawing, stage callbacks) are safe: a child
// removed during a draw is taken out when the walk ends; stage callbacks skip children that left.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Grid;
class Renderer;
class Touch;

class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // ---- children ----
    // Adding a null child, a child that already has a parent, or the node itself is refused with
    // a log line.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // `cleanup` stops the child's actions and callbacks. Removing a node that is not a child is
    // logged and ignored.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    // In draw order: local z-order, then arrival.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // ---- geometry ----
    // Not virtual on purpose: actions place nodes through it; a subclass may add its own clamped
    // setter for its own callers.
    void setPosition(const Vec2& position) {
        position_ = position;
        transformDirty_ = true;
    }
    void setPosition(float x, float y) {
        position_ = {x, y};
        transformDirty_ = true;
    }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }

    // Normalised (0..1 of the content size); rotation and scale turn around it.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // When ignored, the position places the node's lower-left corner instead of its anchor.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return rotation_; }

    // A new z-order on a child puts it after its equals, as if added again.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // The order in which the node was put under its parent (or last re-ordered).
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    // ---- opacity and colour ----
    // Displayed values multiply in those of the parent when the parent cascades.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const {
        return parent_ && parent_->cascadeOpacity_ ? cascadedOpacity() : opacity_;
    }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    Color3B getDisplayedColor() const {
        return parent_ && parent_->cascadeColor_ ? cascadedColor() : color_;
    }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // ---- spaces ----
    // Kept between frames and made again only after the geometry changed.
    const AffineTransform& getNodeToParentTransform() const {
        if (transformDirty_)
            updateTransform();
        return transform_;
    }
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // Relative to the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // ---- actions (through the director's action manager) ----
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- scheduling (through the director's scheduler) ----
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // This node's scheduled callbacks and actions (not its children's).
    void pause();
    void resume();

    // ---- stage ----
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and callbacks of this node and its children.
    virtual void cleanup();

    // ---- drawing ----
    // Emits this node's own quads; the default draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);
    // Children below zero, then the node, then the other children; nothing when invisible.
    // With a grid, all of it is drawn bent by the grid (engine/actions/ActionGrid.h).
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Retained; null for none. Grid actions set and clear it.
    void setGrid(Grid* grid);
    Grid* getGrid() const { return grid_.get(); }

protected:
    void sortChildrenIfNeeded() const {
        if (childrenDirty_)
            sortChildren();
    }

private:
    void detachChild(Node* child, bool cleanup);
    void updateTransform() const;
    // The parts of visit past a leaf's own drawing.
    void visitWithChildren(Renderer& renderer, const AffineTransform& world);
    void visitAddedChildren(Renderer& renderer, const AffineTransform& world);
    uint8_t cascadedOpacity() const;
    Color3B cascadedColor() const;
    void applyDeferredRemovals();
    void sortChildren() const;

    Node* parent_ = nullptr;
    RefPtr<Grid> grid_;
    mutable std::vector<Node*> children_;                   // retained
    std::vector<std::pair<Node*, bool>> deferredRemovals_;  // child, cleanup
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    int localZOrder_ = 0;
    int tag_ = -1;
    uint64_t orderOfArrival_ = 0;
    int walking_ = 0;
    mutable bool childrenDirty_ = false;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool shown_ = false;  // between onEnterTransitionDidFinish and the start of leaving
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    uint8_t opacity_ = 255;
    Color3B color_ = Color3B::WHITE;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;  // node to parent, while not dirty
};

}  // namespace engine
