// The per-frame walk over every target's actions, and the bookkeeping that keeps removal from
// inside a running action safe: slots are emptied during the walk and compacted after it.
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// One per target that has actions. elements_ owns it and byTarget_ points to it; being held by
// unique_ptr, it keeps its address when elements_ grows. live counts the non-null slots, which is
// less than slots.size() once a walk has emptied some.
struct ActionManager::Element {
    struct Slot {
        Action* action;       // retained; null once removed during a walk
        uint64_t frameAdded;  // the update during which it was added, if any
    };

    Node* target = nullptr;  // retained
    std::vector<Slot> slots;
    size_t live = 0;
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Clear every structure before releasing, so that a node destroyed here finds the manager
    // empty if it asks.
    std::vector<Ref*> releases;
    releases.swap(deferredReleases_);
    std::vector<std::unique_ptr<Element>> elements;
    elements.swap(elements_);
    byTarget_.clear();
    // Actions are stopped while their target is still retained; the releases, which may destroy
    // nodes, wait until all stops are done.
    for (auto& element : elements) {
        for (auto& slot : element->slots) {
            if (!slot.action)
                continue;
            slot.action->stop();
            releases.push_back(slot.action);
        }
        releases.push_back(element->target);
    }
    for (Ref* ref : releases)
        ref->release();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENGINE_LOG_WARN("ActionManager::addAction: null %s refused", action ? "target" : "action");
        return;
    }
    if (action->getTarget()) {
        ENGINE_LOG_WARN("ActionManager::addAction: the action already runs; refused");
        return;
    }
    // During a walk an element whose actions are all gone is still found here and is reused; live
    // rises again, so the end of the walk keeps it. Its paused flag stays as it was: the paused
    // argument counts only for a new element.
    Element* element = find(target);
    if (!element) {
        auto created = std::make_unique<Element>();
        element = created.get();
        element->target = target;
        element->paused = paused;
        target->retain();
        byTarget_[target] = element;
        elements_.push_back(std::move(created));
    }
    action->retain();
    // Added during update 7, the slot gets 7 and the walk skips it; update 8 runs it. Added
    // between updates it gets an older number, so the very next update steps it.
    element->slots.push_back({action, updating_ ? frame_ : frame_ - 1});
    ++element->live;
    // Comes last because starting runs the action's own code, which may call back into the
    // manager; by now the books are complete, and element is not used again.
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element& element, size_t index) {
    Action* action = element.slots[index].action;
    if (!action)
        return;
    --element.live;
    // During a walk the slot is only emptied, since erasing would shift the indices in use, and
    // the release waits because the action may be the one whose step() is still running.
    if (updating_) {
        element.slots[index].action = nullptr;
        action->stop();
        deferredReleases_.push_back(action);
        return;
    }
    // Erased before stop(), so that code run by stop() no longer finds the action here. The slot's
    // reference keeps it alive until the release below.
    element.slots.erase(element.slots.begin() + static_cast<std::ptrdiff_t>(index));
    action->stop();
    action->release();
}

void ActionManager::releaseTarget(Node* target) {
    if (updating_) {
        deferredReleases_.push_back(target);
    } else {
        // The caller may be the node itself (its cleanup); let it finish before it can go away.
        target->autorelease();
    }
}

void ActionManager::dropIfEmpty(Element* element) {
    // During a walk nothing is dropped, as update() still holds a pointer to an element;
    // dropEmptyElements() does it afterwards.
    if (updating_ || !element || element->live > 0)
        return;
    byTarget_.erase(element->target);
    // Read out first, because erasing from elements_ destroys element.
    Node* target = element->target;
    auto it = std::find_if(elements_.begin(), elements_.end(),
                           [element](const auto& e) { return e.get() == element; });
    if (it != elements_.end())
        elements_.erase(it);
    releaseTarget(target);
}

void ActionManager::removeAllActions() {
    // Works from a copy of the targets, since each call below may erase from elements_.
    std::vector<Node*> targets;
    targets.reserve(elements_.size());
    for (auto& element : elements_)
        targets.push_back(element->target);
    for (Node* target : targets)
        removeAllActionsFromTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element)
        return;
    // Backwards, so that erasing outside a walk keeps the remaining indices valid.
    for (size_t i = element->slots.size(); i-- > 0;) {
        // stop() inside removeAt() may have removed further slots, so the index is checked again.
        if (i < element->slots.size())
            removeAt(*element, i);
    }
    dropIfEmpty(element);
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    // The action's own target leads to its list. An action that has a target but no slot there,
    // such as one run by a composite, is left alone.
    Node* target = action->getTarget();
    Element* element = target ? find(target) : nullptr;
    if (!element)
        return;
    for (size_t i = 0; i < element->slots.size(); ++i) {
        if (element->slots[i].action == action) {
            removeAt(*element, i);
            dropIfEmpty(element);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (tag == kActionTagInvalid) {
        ENGINE_LOG_WARN("ActionManager::removeActionByTag: invalid tag");
        return;
    }
    Element* element = find(target);
    if (!element)
        return;
    for (size_t i = 0; i < element->slots.size(); ++i) {
        Action* action = element->slots[i].action;
        if (action && action->getTag() == tag) {
            removeAt(*element, i);
            dropIfEmpty(element);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (tag == kActionTagInvalid) {
        ENGINE_LOG_WARN("ActionManager::removeAllActionsByTag: invalid tag");
        return;
    }
    Element* element = find(target);
    if (!element)
        return;
    for (size_t i = element->slots.size(); i-- > 0;) {
        if (i >= element->slots.size())
            continue;
        Action* action = element->slots[i].action;
        if (action && action->getTag() == tag)
            removeAt(*element, i);
    }
    dropIfEmpty(element);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == kActionTagInvalid)
        return nullptr;
    const Element* element = find(target);
    if (!element)
        return nullptr;
    for (const auto& slot : element->slots) {
        if (slot.action && slot.action->getTag() == tag)
            return slot.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    return element ? element->live : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& element : elements_)
        count += element->live;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target))
        element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target))
        element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    if (updating_) {
        ENGINE_LOG_WARN("ActionManager::update: called from inside an action; ignored");
        return;
    }
    updating_ = true;
    ++frame_;
    // Elements and slots added during the walk are appended and wait for the next frame; indices
    // stay valid because nothing is erased until the walk ends.
    const size_t elementCount = elements_.size();
    for (size_t e = 0; e < elementCount; ++e) {
        Element* element = elements_[e].get();
        // Size and paused flag are read on each pass: a step may add slots, or pause this target,
        // which holds back its remaining actions in this same frame.
        for (size_t i = 0; i < element->slots.size() && !element->paused; ++i) {
            Action* action = element->slots[i].action;
            if (!action || element->slots[i].frameAdded == frame_)
                continue;
            action->step(dt);
            // The step may have removed its own action, leaving the slot null; the comparison then
            // prevents a second stop and release.
            if (element->slots[i].action == action && action->isDone())
                removeAt(*element, i);
        }
    }
    // Cleared before the releases, so that removals made by a node being destroyed take effect at
    // once.
    updating_ = false;
    dropEmptyElements();
    std::vector<Ref*> releases;
    // dropEmptyElements() must come first, as it adds targets to this list. Swapping it out keeps
    // the loop valid if a release leads to new entries.
    releases.swap(deferredReleases_);
    for (Ref* ref : releases)
        ref->release();
}

void ActionManager::dropEmptyElements() {
    for (auto& element : elements_) {
        auto& slots = element->slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [](const Element::Slot& s) { return s.action == nullptr; }),
                    slots.end());
        // The target is only queued for release here, and the reset entry is swept out below, so
        // the loop does not erase from the vector it walks.
        if (element->live == 0) {
            byTarget_.erase(element->target);
            deferredReleases_.push_back(element->target);
            element.reset();
        }
    }
    elements_.erase(std::remove(elements_.begin(), elements_.end(), nullptr), elements_.end());
}

}  // namespace engine
