// Reference counting for every engine object. An object starts with one reference held by its
// creator; `autorelease` hands that reference to the pool, which drops it at the end of the frame.
// Anyone else who keeps an object holds it through a RefPtr (engine/base/RefPtr.h).
#pragma once

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object deletes itself when none is left.
    void release();
    // Defers one release to the end of the current frame (AutoreleasePool::drain).
    Ref* autorelease();

    unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned referenceCount_ = 1;
};

// The two-phase creation every engine and game class follows:
//   static Foo* create(args) { return createWith<Foo>([&](Foo* f) { return f->init(args); }); }
template <typename T, typename Init>
T* createWith(Init&& init) {
    T* object = new T();
    if (!init(object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
