// For objects that follow the device orientation: register, and onOrientationChanged is called
// with 1 (landscape) or 0 (portrait) whenever "event_orientation_changed" is posted.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class OrientationDelegate;

// The engine object registered with the notification center on the delegate's behalf.
class OrientationDelegateObj : public engine::Ref {
public:
    explicit OrientationDelegateObj(OrientationDelegate* owner) : owner_(owner) {}
    void orientationChangeEvent(engine::Ref* object);

private:
    OrientationDelegate* owner_;
};

class OrientationDelegate {
public:
    OrientationDelegate();
    virtual ~OrientationDelegate();
    OrientationDelegate(const OrientationDelegate&) = delete;
    OrientationDelegate& operator=(const OrientationDelegate&) = delete;

    virtual void onOrientationChanged(int orientation) = 0;

    void registerForOrientationChanges();
    void unregisterFromOrientationChanges();
    // 1 when the frame (surface pixels) is wider than high, else 0.
    static int getCurrentOrientation();

private:
    engine::RefPtr<OrientationDelegateObj> observer_;
};
