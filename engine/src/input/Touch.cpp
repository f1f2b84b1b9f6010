// Touch: one finger's current, previous and start locations in both spaces.
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& viewPoint, const Vec2& designPoint) {
    return createWith<Touch>([&](Touch* t) {
        t->id_ = id;
        t->view_ = t->previousView_ = t->startView_ = viewPoint;
        t->location_ = t->previousLocation_ = t->startLocation_ = designPoint;
        return true;
    });
}

void Touch::moveTo(const Vec2& viewPoint, const Vec2& designPoint) {
    previousView_ = view_;
    previousLocation_ = location_;
    view_ = viewPoint;
    location_ = designPoint;
}

}  // namespace engine
