// TouchDispatcher: targeted delegates by priority with claiming and swallowing, then standard
// delegates with the touches left over. The delegate lists are never changed while a dispatch
// walks them: removals only mark entries and additions wait in a pending list.
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"

namespace engine {

// One registration, with either `targeted` or `standard` set and the other null. That lets both
// kinds share pendingAdds_, where the non-null pointer tells which list the entry belongs to.
struct TouchDispatcher::Handler {
    TargetedTouchDelegate* targeted = nullptr;
    StandardTouchDelegate* standard = nullptr;
    const void* identity = nullptr;  // the most derived object
    int priority = 0;
    uint64_t order = 0;
    bool swallows = false;
    bool removed = false;
    std::vector<Touch*> claimed;  // not retained: touches_ holds them

    // With multiple inheritance, one object has different addresses for its different bases.
    // Accepting the most derived address as well as the interface address lets callers pass either
    // one.
    bool matches(const void* p) const {
        return p == identity || p == static_cast<const void*>(targeted) ||
               p == static_cast<const void*>(standard);
    }
    bool claims(const Touch* t) const {
        return std::find(claimed.begin(), claimed.end(), t) != claimed.end();
    }
};

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() = default;

namespace {
const char* phaseName(int phase) {
    // The index is the numeric Phase value, so the names have to stay in the order of that enum.
    static const char* names[] = {"began", "moved", "ended", "cancelled"};
    return names[phase];
}
}  // namespace

void TouchDispatcher::insertHandler(std::vector<Handler>& list, Handler handler) {
    // Equal priorities are ordered by registration: a new handler goes behind those already there,
    // because its `order` is higher.
    auto after = std::find_if(list.begin(), list.end(), [&](const Handler& h) {
        return h.priority > handler.priority ||
               (h.priority == handler.priority && h.order > handler.order);
    });
    list.insert(after, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate) {
        ENGINE_LOG_ERROR("TouchDispatcher: null targeted delegate refused");
        return;
    }
    // The cast to void gives the address of the complete object. It is worked out now, while the
    // delegate is certainly alive, so that later lookups compare addresses and do not touch the
    // object.
    const void* identity = dynamic_cast<const void*>(delegate);
    // Handlers marked as removed do not count, so a delegate can be removed and added again within
    // one dispatch: the old entry waits for the sweep and the new one in pendingAdds_.
    auto alive = [&](const Handler& h) { return !h.removed && h.targeted == delegate; };
    if (std::any_of(targeted_.begin(), targeted_.end(), alive) ||
        std::any_of(pendingAdds_.begin(), pendingAdds_.end(), alive)) {
        ENGINE_LOG_WARN("TouchDispatcher: targeted delegate registered twice, ignored");
        return;
    }
    Handler h;
    h.targeted = delegate;
    h.identity = identity;
    h.priority = priority;
    h.order = nextOrder_++;
    h.swallows = swallowsTouches;
    // A delegate added by a handler joins after the outermost dispatch ends and so does not see
    // the event in progress.
    if (dispatching_ > 0) {
        pendingAdds_.push_back(std::move(h));
    } else {
        insertHandler(targeted_, std::move(h));
    }
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate) {
        ENGINE_LOG_ERROR("TouchDispatcher: null standard delegate refused");
        return;
    }
    auto alive = [&](const Handler& h) { return !h.removed && h.standard == delegate; };
    if (std::any_of(standard_.begin(), standard_.end(), alive) ||
        std::any_of(pendingAdds_.begin(), pendingAdds_.end(), alive)) {
        ENGINE_LOG_WARN("TouchDispatcher: standard delegate registered twice, ignored");
        return;
    }
    Handler h;
    h.standard = delegate;
    h.identity = dynamic_cast<const void*>(delegate);
    h.priority = priority;
    h.order = nextOrder_++;
    if (dispatching_ > 0) {
        pendingAdds_.push_back(std::move(h));
    } else {
        insertHandler(standard_, std::move(h));
    }
}

void TouchDispatcher::removeDelegate(const void* delegate) {
    if (!delegate)
        return;
    // An object registered as both a targeted and a standard delegate loses both registrations
    // with one call.
    for (auto* list : {&targeted_, &standard_})
        for (Handler& h : *list)
            if (h.matches(delegate))
                h.removed = true;
    // Pending entries can be erased at once, even during a dispatch, because no dispatch walks
    // this list.
    std::erase_if(pendingAdds_, [&](const Handler& h) { return h.matches(delegate); });
    if (dispatching_ == 0)
        applyPendingChanges();
}

void TouchDispatcher::removeAllDelegates() {
    for (auto* list : {&targeted_, &standard_})
        for (Handler& h : *list)
            h.removed = true;
    pendingAdds_.clear();
    if (dispatching_ == 0)
        applyPendingChanges();
}

bool TouchDispatcher::isRegistered(const void* delegate) const {
    for (const auto* list : {&targeted_, &standard_, &pendingAdds_})
        for (const Handler& h : *list)
            if (!h.removed && h.matches(delegate))
                return true;
    return false;
}

// The registration order is kept, so a handler moved to a priority already in use is placed among
// its equals by age and not at their end.
void TouchDispatcher::setPriority(const void* delegate, int priority) {
    for (auto* list : {&targeted_, &standard_, &pendingAdds_})
        for (Handler& h : *list)
            if (!h.removed && h.matches(delegate))
                h.priority = priority;
    // The new order applies once no dispatch is walking the lists.
    if (dispatching_ == 0)
        applyPendingChanges();
}

size_t TouchDispatcher::targetedDelegateCount() const {
    size_t n = 0;
    for (const Handler& h : targeted_)
        n += h.removed ? 0 : 1;
    // No check for `removed` is needed here, since removing a pending entry erases it.
    for (const Handler& h : pendingAdds_)
        n += h.targeted ? 1 : 0;
    return n;
}

size_t TouchDispatcher::standardDelegateCount() const {
    size_t n = 0;
    for (const Handler& h : standard_)
        n += h.removed ? 0 : 1;
    for (const Handler& h : pendingAdds_)
        n += h.standard ? 1 : 0;
    return n;
}

void TouchDispatcher::applyPendingChanges() {
    for (auto* list : {&targeted_, &standard_}) {
        std::erase_if(*list, [](const Handler& h) { return h.removed; });
        // setPriority() changes priorities in place, so the lists may be out of order by now. They
        // have to be sorted before the insertions below, which look for the first entry that
        // belongs later.
        std::stable_sort(list->begin(), list->end(), [](const Handler& a, const Handler& b) {
            if (a.priority != b.priority)
                return a.priority < b.priority;
            return a.order < b.order;
        });
    }
    std::vector<Handler> adds;
    adds.swap(pendingAdds_);
    for (Handler& h : adds)
        insertHandler(h.targeted ? targeted_ : standard_, std::move(h));
}

void TouchDispatcher::setViewToDesign(std::function<Vec2(const Vec2&)> convert) {
    viewToDesign_ = std::move(convert);
}

void TouchDispatcher::setDispatchEvents(bool enabled) {
    if (enabled_ && !enabled) {
        // From inside a handler the event in progress is finished first, so everyone that saw
        // a touch begin also sees it cancelled.
        if (dispatching_ > 0) {
            cancelPending_ = true;
        } else {
            cancelAllTouches();
        }
    }
    enabled_ = enabled;
}

void TouchDispatcher::handleTouchesBegan(const std::vector<int>& ids,
                                         const std::vector<Vec2>& screenPoints) {
    dispatch(Phase::Began, ids, screenPoints);
}
void TouchDispatcher::handleTouchesMoved(const std::vector<int>& ids,
                                         const std::vector<Vec2>& screenPoints) {
    dispatch(Phase::Moved, ids, screenPoints);
}
void TouchDispatcher::handleTouchesEnded(const std::vector<int>& ids,
                                         const std::vector<Vec2>& screenPoints) {
    dispatch(Phase::Ended, ids, screenPoints);
}
void TouchDispatcher::handleTouchesCancelled(const std::vector<int>& ids,
                                             const std::vector<Vec2>& screenPoints) {
    dispatch(Phase::Cancelled, ids, screenPoints);
}

// Goes straight to dispatchTouches(), because dispatch() turns events away once enabled_ is false,
// which is already the case when a deferred cancel arrives here.
void TouchDispatcher::cancelAllTouches() {
    if (touches_.empty())
        return;
    // The pointers are collected first because dispatchTouches() erases from touches_, which would
    // disturb a walk over the map.
    std::vector<Touch*> all;
    for (auto& [id, touch] : touches_)
        all.push_back(touch.get());
    dispatchTouches(Phase::Cancelled, all);
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<int>& ids,
                               const std::vector<Vec2>& points) {
    if (!enabled_) {
        ENGINE_LOG_DEBUG("TouchDispatcher: touches %s dropped while dispatch is off",
                         phaseName(int(phase)));
        return;
    }
    if (ids.size() != points.size())
        ENGINE_LOG_ERROR("TouchDispatcher: %zu ids for %zu points, extra entries ignored",
                         ids.size(), points.size());
    const size_t n = std::min(ids.size(), points.size());
    std::vector<Touch*> touches;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 design = viewToDesign_ ? viewToDesign_(points[i]) : points[i];
        auto found = touches_.find(ids[i]);
        // An id that is still down is cancelled before it is reused, so handlers that claimed the
        // old touch hear its end before the new one begins.
        if (phase == Phase::Began) {
            if (found != touches_.end()) {
                ENGINE_LOG_WARN("TouchDispatcher: touch %d began twice; cancelling the first",
                                ids[i]);
                dispatchTouches(Phase::Cancelled, {found->second.get()});
            }
            Touch* touch = Touch::create(ids[i], points[i], design);
            touches_[ids[i]] = touch;
            touches.push_back(touch);
            continue;
        }
        // This is also where the rest of a touch ends up when it began while dispatch was off,
        // since it never got into touches_.
        if (found == touches_.end()) {
            ENGINE_LOG_WARN("TouchDispatcher: touch %s for unknown id %d ignored",
                            phaseName(int(phase)), ids[i]);
            continue;
        }
        // If an id appears twice in one event, its first point counts. A second moveTo() would
        // make the previous location a point of this same event.
        if (std::find(touches.begin(), touches.end(), found->second) != touches.end())
            continue;
        found->second->moveTo(points[i], design);
        touches.push_back(found->second.get());
    }
    if (!touches.empty())
        dispatchTouches(phase, touches);
}

// Offers each touch on its own to the targeted handlers in priority order, then passes the touches
// that nobody swallowed to the standard delegates as one batch. Ended and cancelled touches are
// forgotten afterwards. Handlers may call back into the dispatcher, so `dispatching_` counts the
// nesting, and changes to the lists wait for the outermost call.
void TouchDispatcher::dispatchTouches(Phase phase, const std::vector<Touch*>& touches) {
    // A handler may cancel every touch (switching dispatch off) while this walk still holds them.
    const std::vector<RefPtr<Touch>> held(touches.begin(), touches.end());
    ++dispatching_;
    std::vector<Touch*> leftOver;
    const size_t targetedCount = targeted_.size();
    for (Touch* touch : touches) {
        // Ended by a nested dispatch started from a handler: nothing more to tell anyone.
        if (phase != Phase::Cancelled) {
            auto found = touches_.find(touch->getId());
            // The pointer is compared as well as the id, because a nested dispatch may have ended
            // this touch and begun another one with the same id.
            if (found == touches_.end() || found->second != touch)
                continue;
        }
        bool swallowed = false;
        for (size_t i = 0; i < targetedCount && !swallowed; ++i) {
            // By index: targeted_ is not resized while dispatching_ is set.
            Handler& h = targeted_[i];
            if (h.removed)
                continue;
            if (phase == Phase::Began) {
                // Returning true claims the touch. If A claims without swallowing and B, next in
                // line, claims and swallows, both receive its later phases, while handlers behind
                // B and the standard delegates do not see it begin.
                if (h.targeted->onTouchBegan(touch)) {
                    // A handler that removed itself during the call gets no claim, but its
                    // swallowing still counts for this touch.
                    if (!h.removed)
                        h.claimed.push_back(touch);
                    swallowed = h.swallows;
                }
                continue;
            }
            // Phases after the first go just to handlers that claimed the touch.
            if (!h.claims(touch))
                continue;
            switch (phase) {
                case Phase::Moved:
                    h.targeted->onTouchMoved(touch);
                    break;
                case Phase::Ended:
                    h.targeted->onTouchEnded(touch);
                    break;
                case Phase::Cancelled:
                    h.targeted->onTouchCancelled(touch);
                    break;
                case Phase::Began:
                    break;
            }
            if (phase == Phase::Ended || phase == Phase::Cancelled)
                std::erase(h.claimed, touch);
            // Swallowing is applied again in every phase, so a touch withheld from the standard
            // delegates when it began is withheld when it moves or ends, as long as the handler
            // stays registered.
            swallowed = h.swallows;
        }
        if (!swallowed)
            leftOver.push_back(touch);
    }
    if (!leftOver.empty()) {
        const size_t standardCount = standard_.size();
        for (size_t i = 0; i < standardCount; ++i) {
            Handler& h = standard_[i];
            // Checked for each handler in turn, because an earlier callback in this loop may have
            // removed a later one.
            if (h.removed)
                continue;
            switch (phase) {
                case Phase::Began:
                    h.standard->onTouchesBegan(leftOver);
                    break;
                case Phase::Moved:
                    h.standard->onTouchesMoved(leftOver);
                    break;
                case Phase::Ended:
                    h.standard->onTouchesEnded(leftOver);
                    break;
                case Phase::Cancelled:
                    h.standard->onTouchesCancelled(leftOver);
                    break;
            }
        }
    }
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        for (Touch* touch : touches) {
            // Clears claims the walk did not reach, such as those of handlers removed meanwhile or
            // standing behind a swallowing one. `claimed` holds bare pointers, which must not
            // outlast the entry in touches_.
            for (Handler& h : targeted_)
                std::erase(h.claimed, touch);
            auto found = touches_.find(touch->getId());
            // If a handler has already begun a new touch under this id, the map entry belongs to
            // that one and stays.
            if (found != touches_.end() && found->second == touch) {
                touches_.erase(found);
            }
        }
    }
    --dispatching_;
    // Just the outermost dispatch gets past this point, when no walk holds references into the
    // lists any more.
    if (dispatching_ == 0) {
        applyPendingChanges();
        if (cancelPending_) {
            // Cleared before cancelling, because cancelAllTouches() runs another dispatch that
            // comes through here again and would otherwise find the request still set.
            cancelPending_ = false;
            cancelAllTouches();
        }
    }
}

}  // namespace engine
