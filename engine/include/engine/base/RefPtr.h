// A scoped reference to an engine object: it retains what it is given or copied from and releases
// it when it goes or is pointed elsewhere. It is the way to hold an object across a call that may
// drop the last other reference, until a callback runs, or for as long as an owner lives. The
// links the scene graph owns itself (a node's children, the director's scenes) stay raw pointers.
// T must be a complete type wherever a hold is made or dropped (an owner's destructor is defined
// where it is). One exception: a callback that a process-wide queue may still keep at exit (the
// main-thread queue, the texture cache's and the HTTP client's requests) releases its hold by
// hand when it runs, since a scoped hold would be dropped during static destruction, after the
// renderer has gone, or on the client's own thread.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) {
        if (object_)
            object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() {
        if (object_)
            object_->release();
    }

    // Takes over a reference the caller already holds (an object made with a plain new) instead
    // of retaining another.
    static RefPtr adopt(T* object) {
        RefPtr held;
        held.object_ = object;
        return held;
    }

    // The new object is retained before the old one is released, so assigning an object to
    // itself, or one that only the old object keeps alive, is safe.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    void reset() { *this = nullptr; }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.object_ == b; }
    friend bool operator==(const RefPtr& a, std::nullptr_t) { return a.object_ == nullptr; }

private:
    T* object_ = nullptr;
};

}  // namespace engine
