// Hands the host's touches to whoever asked for them.
//
// Targeted delegates are asked one touch at a time, by priority (lower first, equal priorities in
// registration order). A delegate that returns true from onTouchBegan claims the touch and gets
// its moves, its end or its cancel; a swallowing claimer hides the touch from every later
// delegate. Standard (multi-touch) delegates then get the touches nobody swallowed, as one set
// per event, in the same priority order.
//
// Delegates are not retained. Adding or removing a delegate while a dispatch runs is safe: a
// removed delegate is not called again, an added one takes part from the next event on.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace engine {

class Touch;

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void onTouchesBegan(const std::vector<Touch*>&) {}
    virtual void onTouchesMoved(const std::vector<Touch*>&) {}
    virtual void onTouchesEnded(const std::vector<Touch*>&) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>&) {}
};

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Registering a delegate that is already registered changes nothing (logged).
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    // Accepts the object itself or either of its delegate interfaces; removes every registration
    // of that object.
    void removeDelegate(const void* delegate);
    void removeAllDelegates();
    bool isRegistered(const void* delegate) const;
    // A new priority for a registered delegate (it keeps its place among equals).
    void setPriority(const void* delegate, int priority);

    // Screen pixels to design points; the director installs its conversion.
    void setViewToDesign(std::function<Vec2(const Vec2&)> convert);

    // While off (during scene transitions) touches are dropped; switching off cancels the
    // touches in progress so claimers are not left waiting for an end (when switched off from a
    // handler, once the event being dispatched is through).
    void setDispatchEvents(bool enabled);
    bool isDispatchEvents() const { return enabled_; }

    // The host's events: parallel lists of touch ids and screen points (pixels, origin top-left).
    // A begin for an id already down cancels the old touch first; a move or end for an unknown
    // id is logged and ignored.
    void handleTouchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& screenPoints);
    void handleTouchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& screenPoints);
    void handleTouchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& screenPoints);
    void handleTouchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& screenPoints);
    // Cancels every touch in progress.
    void cancelAllTouches();

    size_t activeTouchCount() const { return touches_.size(); }
    size_t targetedDelegateCount() const;
    size_t standardDelegateCount() const;

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler;

    void dispatch(Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& points);
    void dispatchTouches(Phase phase, const std::vector<Touch*>& touches);
    void insertHandler(std::vector<Handler>& list, Handler handler);
    void applyPendingChanges();

    std::vector<Handler> targeted_;
    std::vector<Handler> standard_;
    std::vector<Handler> pendingAdds_;
    std::map<int, RefPtr<Touch>> touches_;  // by id
    std::function<Vec2(const Vec2&)> viewToDesign_;
    uint64_t nextOrder_ = 0;
    int dispatching_ = 0;
    bool enabled_ = true;
    bool cancelPending_ = false;
};

}  // namespace engine
