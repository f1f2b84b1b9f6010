// The queueing notification manager. Deliveries hold their observer, so an observer that removes
// itself while it is being called stays alive until its call returns.
#include "external/TWKit/common/events/NotificationManager.h"

#include <deque>

#include "engine/base/MainThreadQueue.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace tw {

namespace {

struct Delivery {
    std::shared_ptr<NotificationObserver> observer;
    // Retained while queued, released by hand: the queue lives to the end of the process, and
    // what is still queued then must not be freed after the renderer.
    engine::Ref* object;
};

std::deque<Delivery>& deliveryQueue() {
    static std::deque<Delivery> queue;
    return queue;
}

}  // namespace

std::recursive_mutex& NotificationManager::mutex() {
    static std::recursive_mutex lock;
    return lock;
}

NotificationManager* NotificationManager::instance() {
    // A function-local static: the first creation is safe from any thread.
    static NotificationManager* manager = new NotificationManager();
    return manager;
}

NotificationManager::NotificationManager() {
    // The scheduler belongs to the rendering thread, and the first caller may be any thread.
    engine::MainThreadQueue::instance().post([this] { attachToScheduler(); });
}

void NotificationManager::attachToScheduler() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        this, 0, false, [this](float dt) { update(dt); });
}

void NotificationManager::addObserver(engine::Ref* target, NotificationObserver::Selector selector,
                                      const char* name, engine::Ref* object) {
    if (!target || !name)
        return;
    std::lock_guard<std::recursive_mutex> guard(mutex());
    if (observerExisted(target, name))
        return;
    observers.emplace(Key{target, name}, std::make_shared<NotificationObserver>(
                                             target, std::move(selector), name, object));
}

bool NotificationManager::observerExisted(engine::Ref* target, const char* name) {
    if (!name)
        return false;
    std::lock_guard<std::recursive_mutex> guard(mutex());
    return observers.count(Key{target, name}) != 0;
}

void NotificationManager::postNotification(const char* name, engine::Ref* object) {
    if (!name)
        return;
    std::lock_guard<std::recursive_mutex> guard(mutex());
    for (const auto& [key, observer] : observers) {
        if (key.second != name)
            continue;
        if (object)
            object->retain();
        deliveryQueue().push_back({observer, object});
    }
}

int NotificationManager::removeAllObservers(engine::Ref* target) {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    int removed = 0;
    for (auto it = observers.begin(); it != observers.end();) {
        if (it->first.first != target) {
            ++it;
            continue;
        }
        removeFromQueue(target);
        it = observers.erase(it);
        ++removed;
    }
    return removed;
}

void NotificationManager::removeFromQueue(engine::Ref* target) {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    auto& queue = deliveryQueue();
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->observer->getTarget() != target) {
            ++it;
            continue;
        }
        if (it->object)
            it->object->release();
        it = queue.erase(it);
    }
}

void NotificationManager::update(float) {
    std::unique_lock<std::recursive_mutex> guard(mutex(), std::try_to_lock);
    if (!guard.owns_lock())
        return;
    auto& queue = deliveryQueue();
    if (queue.empty())
        return;
    Delivery delivery = std::move(queue.front());
    queue.pop_front();
    delivery.observer->performSelector(delivery.object);
    if (delivery.object)
        delivery.object->release();
}

size_t NotificationManager::observerCount() {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    return observers.size();
}

size_t NotificationManager::queuedCount() {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    return deliveryQueue().size();
}

}  // namespace tw
