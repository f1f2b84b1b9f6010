// One registration with the queueing notification manager: who is called, for which event, and
// the object handed over when a post carries none. The observer keeps its target and object
// alive.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace tw {

class NotificationObserver {
public:
    using Selector = std::function<void(engine::Ref* object)>;

    NotificationObserver(engine::Ref* target, Selector selector, std::string name,
                         engine::Ref* object);
    virtual ~NotificationObserver() = default;
    NotificationObserver(const NotificationObserver&) = delete;
    NotificationObserver& operator=(const NotificationObserver&) = delete;

    // Calls the selector with `posted`, or with the registered object when `posted` is null.
    void performSelector(engine::Ref* posted);

    engine::Ref* getTarget() const { return target.get(); }
    const std::string& getName() const { return name; }

private:
    engine::RefPtr<engine::Ref> target;
    Selector selector;
    std::string name;
    engine::RefPtr<engine::Ref> object;  // may be null
};

}  // namespace tw
