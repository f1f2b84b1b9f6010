// Named events that may be posted from any thread (the game-services callbacks post from their
// own) and are delivered on the rendering thread, one delivery per frame. A post queues one
// delivery per observer of the name; the frame's update hands out the oldest. The rendering
// thread never waits for a posting thread: a frame in which another thread holds the lock
// delivers nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "external/TWKit/common/events/NotificationObserver.h"

namespace tw {

class NotificationManager : public engine::Ref {
public:
    // Creates the manager on first use from any thread. Its per-frame update is scheduled on the
    // rendering thread: at once by attachToScheduler, otherwise at the next frame.
    static NotificationManager* instance();

    // Rendering thread: schedules the per-frame delivery with the director's scheduler. Called at
    // start-up (and again after the director was rebuilt).
    void attachToScheduler();

    // The first registration of a target for a name stays; later ones are ignored.
    void addObserver(engine::Ref* target, NotificationObserver::Selector selector, const char* name,
                     engine::Ref* object = nullptr);
    template <typename T>
    void addObserver(T* target, void (T::*selector)(engine::Ref*), const char* name,
                     engine::Ref* object = nullptr) {
        addObserver(
            target, [target, selector](engine::Ref* o) { (target->*selector)(o); }, name, object);
    }
    bool observerExisted(engine::Ref* target, const char* name);

    // Any thread. Queues one delivery for each observer of `name`, in observer order. The object
    // is retained while queued; reference counts are not atomic, so a thread other than the
    // rendering thread posts only objects the rendering thread does not touch meanwhile (or
    // none, as the game-services callbacks do).
    void postNotification(const char* name, engine::Ref* object);
    void postNotification(const char* name) { postNotification(name, nullptr); }

    // Removes the target's observers and their queued deliveries; returns how many observers.
    int removeAllObservers(engine::Ref* target);
    // Drops the queued deliveries to `target`'s observers.
    void removeFromQueue(engine::Ref* target);

    // The per-frame delivery.
    void update(float dt);

    size_t observerCount();
    size_t queuedCount();

    // The lock of observers and queue. A posting thread may hold it to post several events as one
    // batch; the delivery skips frames meanwhile.
    static std::recursive_mutex& mutex();

private:
    NotificationManager();
    ~NotificationManager() override = default;

    using Key = std::pair<engine::Ref*, std::string>;
    // By target address, then by name.
    struct KeyLess {
        bool operator()(const Key& a, const Key& b) const {
            if (a.first != b.first)
                return std::less<engine::Ref*>()(a.first, b.first);
            return a.second < b.second;
        }
    };
    std::map<Key, std::shared_ptr<NotificationObserver>, KeyLess> observers;
};

}  // namespace tw
