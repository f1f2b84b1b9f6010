// The engine's named notifications: immediate delivery on the calling thread to observers that
// registered for the name (and, when they gave one, for the object that posts it).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    // An observer registered with an object hears posts of that object and posts without one;
    // for the latter its callback receives the registered object (so an observer can carry its
    // own user object). One without an object hears every post of the name. Registering the
    // same target for the same name twice keeps the first.
    void addObserver(void* target, Callback callback, const std::string& name,
                     Ref* object = nullptr);
    void removeObserver(void* target, const std::string& name);
    void removeAllObservers(void* target);
    void removeAll();
    // Observers added during a post hear the next one; removed ones are not called again.
    // Returns how many observers were called.
    int postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount() const;

private:
    struct Observer {
        void* target;
        Callback callback;
        std::string name;
        Ref* object;
        bool removed;
    };
    void purge();

    std::vector<Observer> observers_;
    int posting_ = 0;
};

}  // namespace engine
