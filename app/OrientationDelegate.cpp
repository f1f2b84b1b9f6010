// Orientation events through the engine's notification center.
#include "app/OrientationDelegate.h"

#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"

using namespace engine;

namespace {

// Passes orientation events on to the owner through a small reference-counted observer registered
// with the notification center. The event's own object is ignored: the orientation is read from
// the director's frame size at that moment. Destroying the delegate removes the registration, so
// later events do not reach the observer's raw owner pointer.
constexpr const char* kOrientationEvent = "event_orientation_changed";

}  // namespace

void OrientationDelegateObj::orientationChangeEvent(Ref*) {
    owner_->onOrientationChanged(OrientationDelegate::getCurrentOrientation());
}

OrientationDelegate::OrientationDelegate()
    : observer_(engine::RefPtr<OrientationDelegateObj>::adopt(new OrientationDelegateObj(this))) {}

OrientationDelegate::~OrientationDelegate() {
    unregisterFromOrientationChanges();
}

void OrientationDelegate::registerForOrientationChanges() {
    OrientationDelegateObj* observer = observer_.get();
    // One registration however often this is called.
    unregisterFromOrientationChanges();
    Director::getInstance()->getNotificationCenter()->addObserver(
        observer, [observer](Ref* object) { observer->orientationChangeEvent(object); },
        kOrientationEvent);
}

void OrientationDelegate::unregisterFromOrientationChanges() {
    if (Director* director = Director::peekInstance())
        director->getNotificationCenter()->removeObserver(observer_.get(), kOrientationEvent);
}

int OrientationDelegate::getCurrentOrientation() {
    const Size frame = Director::getInstance()->getFrameSize();
    // A square frame counts as portrait: 800 x 800 gives 0, 1280 x 720 gives 1.
    return frame.width > frame.height ? 1 : 0;
}
