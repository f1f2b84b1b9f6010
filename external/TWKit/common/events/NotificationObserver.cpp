// The observer record of the queueing notification manager.
#include "external/TWKit/common/events/NotificationObserver.h"

namespace tw {

// Stores one registration, taking over the selector and name by move, and calls the selector on
// demand.
NotificationObserver::NotificationObserver(engine::Ref* target, Selector selector, std::string name,
                                           engine::Ref* object)
    : target(target), selector(std::move(selector)), name(std::move(name)), object(object) {}

void NotificationObserver::performSelector(engine::Ref* posted) {
    // Calling an empty std::function throws, so a missing selector ends the call here.
    if (!target || !selector)
        return;
    selector(posted ? posted : object.get());
}

}  // namespace tw
