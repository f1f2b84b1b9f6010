/*
 * Intrusive reference counting: release() deletes the object when its count reaches zero, while
 * autorelease() puts it in a shared pool whose drain() makes that release() call later.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    ++referenceCount_;
}

void Ref::release() {
    ENGINE_ASSERT(referenceCount_ > 0, "release of an object with no references");
    if (referenceCount_ == 0)
        return;
    if (--referenceCount_ == 0)
        delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    std::vector<Ref*> pending;
    // The list is swapped out first, so a destructor that autoreleases something adds to objects_
    // and not to the vector being walked; that entry waits for the next drain.
    pending.swap(objects_);
    for (Ref* object : pending)
        object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    for (const Ref* o : objects_)
        if (o == object)
            return true;
    return false;
}

}  // namespace engine
