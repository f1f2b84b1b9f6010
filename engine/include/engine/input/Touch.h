// One finger on the screen. Locations come in screen pixels (origin top-left) as the host reports
// them and in design points (origin bottom-left) as the game lays things out.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& viewPoint, const Vec2& designPoint);
    Touch() = default;

    int getId() const { return id_; }

    // Screen pixels, origin top-left.
    Vec2 getLocationInView() const { return view_; }
    Vec2 getPreviousLocationInView() const { return previousView_; }
    Vec2 getStartLocationInView() const { return startView_; }

    // Design points, origin bottom-left.
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previousLocation_; }
    Vec2 getStartLocation() const { return startLocation_; }
    Vec2 getDelta() const { return location_ - previousLocation_; }

    // The dispatcher moves the touch; the previous location becomes the old current one.
    void moveTo(const Vec2& viewPoint, const Vec2& designPoint);

private:
    int id_ = 0;
    Vec2 view_, previousView_, startView_;
    Vec2 location_, previousLocation_, startLocation_;
};

}  // namespace engine
