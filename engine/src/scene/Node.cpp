// Node: the tree, the transform, cascaded opacity and colour, actions and scheduling through the
// director, and the stage callbacks.
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/actions/Action.h"
#include "engine/actions/ActionGrid.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/src/actions/GridRenderer.h"

namespace engine {

namespace {
// Implements the scene tree: ownership of children, entering and leaving the stage, transforms,
// cascaded colour and the drawing walk. A parent retains its children, while a child holds a plain
// pointer back. Children are ordered by z and then by the arrival number handed out here, and are
// sorted only when the order is next needed. While walking_ is above zero, added children are
// appended at once but removals wait in deferredRemovals_. Actions and scheduled callbacks live in
// the director's managers under the node's pointer, so pause, cleanup and the destructor have to
// go there.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
// Null only while the director is being torn down; node calls then do nothing.
ActionManager* actionManager() {
    return Director::getInstance()->getActionManager();
}
}  // namespace

Node* Node::create() {
    return createWith<Node>([](Node* n) { return n->init(); });
}

Node::Node() = default;

Node::~Node() {
    for (Node* child : children_) {
        // A child that someone else still retains outlives this node, and must not keep a pointer
        // to it.
        child->parent_ = nullptr;
        child->release();
    }
    // A waiting removal holds a reference of its own, on top of the one from addChild released
    // above.
    for (auto& [child, cleanup] : deferredRemovals_)
        child->release();
    // A node may die without cleanup (never on the stage, or removed without it): its entries
    // must not outlive it.
    if (Director* director = Director::peekInstance()) {
        if (director->getScheduler())
            director->getScheduler()->unscheduleAllForTarget(this);
        if (director->getActionManager())
            director->getActionManager()->removeAllActionsFromTarget(this);
        // A node that is also a touch delegate (the node first among its bases) and forgot to
        // unregister would leave the dispatcher calling into freed memory.
        TouchDispatcher* touches = director->getTouchDispatcher();
        if (touches && touches->isRegistered(this)) {
            ENGINE_LOG_WARN("Node: destroyed while registered for touches; registration dropped");
            touches->removeDelegate(this);
        }
    }
}

bool Node::init() {
    return true;
}

// ---- children ----

void Node::addChild(Node* child) {
    // Keeps the z order the child already carries. A null is passed on, so that the last overload
    // reports it.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : -1);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        ENGINE_LOG_ERROR("Node::addChild: null child ignored");
        return;
    }
    if (child == this) {
        ENGINE_LOG_ERROR("Node::addChild: a node cannot be its own child");
        return;
    }
    if (child->parent_) {
        ENGINE_LOG_ERROR("Node::addChild: child already has a parent, ignored");
        return;
    }
    // A child without a parent can still be the root of the tree this node sits in; linking it
    // here would make the walks up through parent_ endless.
    for (const Node* p = this; p; p = p->parent_) {
        if (p == child) {
            ENGINE_LOG_ERROR("Node::addChild: adding an ancestor would make a cycle, ignored");
            return;
        }
    }
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    // A fresh number puts the child after siblings already added with the same z order.
    child->orderOfArrival_ = nextArrival();
    children_.push_back(child);
    childrenDirty_ = true;
    if (running_) {
        // Called only once the child is linked, so that its onEnter can already reach its parent
        // and ancestors.
        child->onEnter();
        // Once the scene is fully shown there is nothing more to wait for; during its entering
        // transition the child hears the end together with everyone else.
        if (shown_ && child->parent_ == this)
            child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) {
        ENGINE_LOG_ERROR("Node::removeChild: null child ignored");
        return;
    }
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        ENGINE_LOG_WARN("Node::removeChild: node is not a child, ignored");
        return;
    }
    // Erasing now would shift the indices the drawing loops step through. Until the walk ends the
    // child stays in children_, with its parent and its running state, and can still be drawn.
    // Asking again for the same child changes nothing, so the first cleanup value counts.
    if (walking_ > 0) {
        // Taken out when the walk over the children ends.
        for (const auto& pending : deferredRemovals_)
            if (pending.first == child)
                return;
        // Keeps the pointer in the queue valid until applyDeferredRemovals has dealt with it.
        child->retain();
        deferredRemovals_.emplace_back(child, cleanup);
        return;
    }
    // Out of the list before its callbacks run, so a child that asks for its own removal again
    // from onExit is merely reported as not being a child.
    children_.erase(it);
    detachChild(child, cleanup);
}

// Takes a child already out of children_ off the stage. parent_ stays set through the exit
// callbacks and cleanup, so they can still reach the tree. The release gives up the reference from
// addChild and may delete the child, so it comes last.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::applyDeferredRemovals() {
    // Moved to a local because the exit callbacks run below may start a walk or a removal that
    // uses the member again.
    auto pending = std::move(deferredRemovals_);
    deferredRemovals_.clear();
    for (auto& [child, cleanup] : pending) {
        // An earlier callback in this loop may already have removed the child. walking_ is zero
        // here, so removeChild acts at once instead of queueing it again.
        if (child->parent_ == this)
            removeChild(child, cleanup);
        // Gives back the reference taken when the removal was queued.
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        ENGINE_LOG_WARN("Node::removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // During a walk the children are queued one by one, so a child added later in the same walk
    // stays.
    if (walking_ > 0) {
        for (Node* child : std::vector<Node*>(children_))
            removeChild(child, cleanup);
        return;
    }
    std::vector<Node*> old;
    // Emptying the member first means that a child added by an exit callback lands in the new list
    // and is kept.
    old.swap(children_);
    for (Node* child : old)
        detachChild(child, cleanup);
}

// Looks at direct children only. With duplicate tags the first in the list's present order wins,
// and a sort can change which one that is.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag)
            return child;
    return nullptr;
}

// Hands out the live list, so adding or removing a child invalidates iterators into it; code that
// calls back into nodes should walk a copy.
const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

void Node::sortChildren() const {
    // Reordering during a walk could make it skip a child or draw one twice. The dirty flag stays
    // set, so the sort happens at the next request after the walk.
    if (!childrenDirty_ || walking_ > 0)
        return;
    // std::sort is not stable, but the arrival numbers of siblings differ, so the result is fixed:
    // z 0 arrival 5, z 0 arrival 7 and z -1 arrival 9 come out as 9, 5, 7.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_)
            return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

// ---- geometry ----

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    transformDirty_ = true;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    transformDirty_ = true;
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
    transformDirty_ = true;
}
void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    transformDirty_ = true;
}
void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    transformDirty_ = true;
}

void Node::setRotation(float degreesClockwise) {
    rotation_ = degreesClockwise;
    transformDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_)
        return;
    localZOrder_ = z;
    if (parent_) {
        // The node goes last among siblings that share its new z order. Setting the same z again
        // returns above and leaves its place alone.
        orderOfArrival_ = nextArrival();
        parent_->childrenDirty_ = true;
    }
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

// ---- opacity and colour ----

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
}

// Multiplies the node's opacity by its ancestors', rounding down at each step: 200 under a parent
// at 128 gives 100, and a grandparent at 128 brings that to 50. The flag is read on the ancestor,
// and the first one that does not cascade ends the walk, so neither it nor those above it count.
uint8_t Node::cascadedOpacity() const {
    unsigned value = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_)
        value = value * p->opacity_ / 255;
    return static_cast<uint8_t>(value);
}

void Node::setColor(const Color3B& color) {
    color_ = color;
}

// The same walk for each channel, under its own flag; a white ancestor, with 255 in each channel,
// changes nothing.
Color3B Node::cascadedColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

// ---- spaces ----

void Node::updateTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    // The point in the parent where the anchor lands. For size 100x50, anchor 0.5, position (10,
    // 10) and scale 2, the translation is (10 - 100, 10 - 50) = (-90, -40). With the anchor
    // ignored the origin becomes (60, 35) and the translation (-40, -15).
    Vec2 origin = position_;
    if (ignoreAnchorPointForPosition_)
        origin += anchor;
    // Scale and rotate around the anchor, then put the anchor at the position: the product of
    // those four transforms, written out (and rounded) as the product would be.
    const float tx = scaleX_ * -anchor.x, ty = scaleY_ * -anchor.y;
    if (rotation_ == 0) {
        transform_ = {scaleX_, 0, 0, scaleY_, tx + origin.x, ty + origin.y};
    } else {
        // The stored angle is clockwise while the matrix turns counter-clockwise for positive
        // angles, hence the minus. At 90 degrees s is -1 and the local x axis points down.
        const float radians = -degreesToRadians(rotation_);
        const float s = std::sin(radians), co = std::cos(radians);
        transform_ = {co * scaleX_,
                      s * scaleX_,
                      -s * scaleY_,
                      co * scaleY_,
                      (co * tx + -s * ty) + origin.x,
                      (s * tx + co * ty) + origin.y};
    }
    transformDirty_ = false;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const {
    // Applies the node's own transform first and then each parent's up to the root. The product is
    // not kept, so the cost of a call grows with the node's depth.
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = t.then(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    // The anchor is subtracted after the conversion, in the node's own unscaled units: the world
    // point under the anchor gives (0, 0). convertToWorldSpaceAR undoes this by adding it
    // beforehand.
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    if (!touch) {
        ENGINE_LOG_ERROR("Node::convertTouchToNodeSpace: null touch");
        return {};
    }
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    if (!touch) {
        ENGINE_LOG_ERROR("Node::convertTouchToNodeSpaceAR: null touch");
        return {};
    }
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    // In the parent's space and from the content size alone; children that reach beyond it do not
    // count.
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) {
        ENGINE_LOG_ERROR("Node::runAction: null action ignored");
        return nullptr;
    }
    // An action added off the stage starts paused, and the resume in onEnter sets it going.
    ActionManager* actions = actionManager();
    if (!actions) {
        ENGINE_LOG_WARN("Node::runAction: the director is shutting down, action ignored");
        return nullptr;
    }
    // A node paused with pause() before it had any action keeps new actions held as well.
    actions->addAction(action, this, !running_ || scheduler()->isTargetPaused(this));
    return action;
}

void Node::stopAllActions() {
    if (ActionManager* actions = actionManager())
        actions->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (action)
        if (ActionManager* actions = actionManager())
            actions->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (ActionManager* actions = actionManager())
        actions->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    ActionManager* actions = actionManager();
    return actions ? actions->getActionByTag(tag, this) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    ActionManager* actions = actionManager();
    return actions ? actions->getNumberOfRunningActionsInTarget(this) : 0;
}

// ---- scheduling ----

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The callback holds a bare this; the destructor's unscheduleAllForTarget keeps it from being
    // called on a dead node. Off the stage the entry starts paused, as actions do.
    scheduler()->scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    scheduler()->schedule(std::move(callback), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAllForTarget(this);
}

void Node::pause() {
    // Holds this node's callbacks and actions only; its children carry on, and the node still
    // counts as running.
    scheduler()->pauseTarget(this);
    if (ActionManager* actions = actionManager())
        actions->pauseTarget(this);
}

void Node::resume() {
    // onEnter calls this without conditions, so a pause made while off the stage ends when the
    // node enters.
    scheduler()->resumeTarget(this);
    if (ActionManager* actions = actionManager())
        actions->resumeTarget(this);
}

// ---- stage ----

namespace {
// Stage callbacks may add or remove children; walk a retained copy and skip those that left.
template <typename F>
void forEachChildSnapshot(Node* parent, const std::vector<Node*>& children, F&& f) {
    std::vector<Node*> snapshot(children);
    // The whole copy is retained before the first callback, because the callback for one child may
    // release another further on.
    for (Node* child : snapshot)
        child->retain();
    for (Node* child : snapshot)
        if (child->getParent() == parent)
            f(child);
    for (Node* child : snapshot)
        child->release();
}
}  // namespace

void Node::onEnter() {
    // Set before the children are walked: a child added by one of their callbacks is missing from
    // the snapshot, and addChild enters it because this node is already running.
    running_ = true;
    resume();
    forEachChildSnapshot(this, getChildren(), [](Node* c) {
        // A child removed and added again by an earlier callback has already been entered by
        // addChild.
        if (!c->isRunning())
            c->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    shown_ = true;
    forEachChildSnapshot(this, getChildren(), [](Node* c) { c->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    shown_ = false;
    forEachChildSnapshot(this, getChildren(), [](Node* c) { c->onExitTransitionDidStart(); });
}

void Node::onExit() {
    forEachChildSnapshot(this, getChildren(), [](Node* c) {
        if (c->isRunning())
            c->onExit();
    });
    // Pausing leaves actions and callbacks in the managers, so a node that enters again picks up
    // where it stopped. Dropping them for good is the work of cleanup.
    pause();
    running_ = false;
    shown_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // Order does not matter here, so the list is taken unsorted. The call goes down the whole
    // subtree, on or off the stage.
    forEachChildSnapshot(this, children_, [](Node* c) { c->cleanup(); });
}

// ---- drawing ----

void Node::draw(Renderer&, const AffineTransform&) {}

void Node::setGrid(Grid* grid) {
    grid_ = grid;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_)
        return;
    // The node's own transform comes first, then the parent's; the result is handed down, so
    // drawing does not climb the tree for each node.
    const AffineTransform world = getNodeToParentTransform().then(parentToWorld);
    if (!children_.empty() || grid_) {
        visitWithChildren(renderer, world);
        return;
    }
    // A leaf: nothing to sort or walk first.
    draw(renderer, world);
    // draw itself may have added children; without this check they would first appear a frame
    // late.
    if (!children_.empty())
        visitAddedChildren(renderer, world);
}

void Node::visitAddedChildren(Renderer& renderer, const AffineTransform& world) {
    // Children its drawing added are drawn after it, as a walk would have drawn them.
    ++walking_;
    // The size is read on each pass and children are reached by index, since a visit may append to
    // the vector and move its storage.
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->visit(renderer, world);
    --walking_;
    // Only the outermost walk over this node applies the removals; an inner one would pull
    // children from under the loop still running.
    if (walking_ == 0 && !deferredRemovals_.empty())
        applyDeferredRemovals();
}

void Node::visitWithChildren(Renderer& renderer, const AffineTransform& world) {
    // Has to come before walking_ is raised, as sortChildren does nothing during a walk.
    sortChildrenIfNeeded();
    std::optional<GridRenderer> bent;
    // With a grid, this node and its children draw into the grid's renderer for the length of this
    // call, and the outer renderer is not passed to them.
    if (grid_)
        bent.emplace(renderer, *grid_, world, contentSize_);
    Renderer& out = bent ? static_cast<Renderer&>(*bent) : renderer;
    ++walking_;
    // The index carries over between the two loops. With z orders -1, 0 and 2, the first child is
    // drawn, then the node itself, then the other two on top. A child with negative z added by the
    // node's own draw comes in front for this frame and is sorted behind it at the next.
    size_t i = 0;
    // Children appended during the walk are drawn too; indices stay valid because removals wait.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(out, world);
    draw(out, world);
    for (; i < children_.size(); ++i)
        children_[i]->visit(out, world);
    --walking_;
    if (walking_ == 0 && !deferredRemovals_.empty())
        applyDeferredRemovals();
}

}  // namespace engine
