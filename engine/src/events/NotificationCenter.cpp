// NotificationCenter: a flat list of observers; removals during a post only mark entries.
#include "engine/events/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

void NotificationCenter::addObserver(void* target, Callback callback, const std::string& name,
                                     Ref* object) {
    if (!target || !callback || name.empty()) {
        ENGINE_LOG_ERROR("NotificationCenter: observer without target, callback or name refused");
        return;
    }
    // Target and name alone identify an observer. A second registration is ignored even if its
    // callback or object differs, and the first one stays in force.
    for (const Observer& o : observers_)
        if (!o.removed && o.target == target && o.name == name)
            return;
    observers_.push_back({target, std::move(callback), name, object, false});
}

void NotificationCenter::removeObserver(void* target, const std::string& name) {
    for (Observer& o : observers_)
        if (o.target == target && o.name == name)
            o.removed = true;
    purge();
}

void NotificationCenter::removeAllObservers(void* target) {
    for (Observer& o : observers_)
        if (o.target == target)
            o.removed = true;
    purge();
}

void NotificationCenter::removeAll() {
    for (Observer& o : observers_)
        o.removed = true;
    purge();
}

int NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // A depth count and not a flag, because a callback may post again: the inner post must not
    // erase entries while the outer loop is still indexing the list.
    ++posting_;
    int called = 0;
    // Observers added by a callback land beyond `count` and wait for the next post.
    const size_t count = observers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (observers_[i].removed || observers_[i].name != name)
            continue;
        Ref* registered = observers_[i].object;
        // Null on either side matches everything; an observer is skipped just when both objects
        // are given and differ.
        if (registered && object && registered != object)
            continue;
        // A copy: the callback may add observers and move the vector.
        Callback callback = observers_[i].callback;
        // A post without an object hands the observer the object it registered for, which may be
        // null as well.
        callback(object ? object : registered);
        ++called;
    }
    --posting_;
    purge();
    return called;
}

size_t NotificationCenter::observerCount() const {
    return std::count_if(observers_.begin(), observers_.end(),
                         [](const Observer& o) { return !o.removed; });
}

void NotificationCenter::purge() {
    // While a post is running the entries stay marked; the outermost post sweeps them when it
    // ends.
    if (posting_ > 0)
        return;
    std::erase_if(observers_, [](const Observer& o) { return o.removed; });
}

}  // namespace engine
