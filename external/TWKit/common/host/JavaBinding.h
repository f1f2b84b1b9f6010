// A Java object and the class its methods are looked up in, held as global references and
// published to other threads in one step. The host sets a binding on its own thread while the
// rendering thread may already be calling through it.
#pragma once

#include <jni.h>

#include <atomic>
#include <string>

namespace tw {

struct JavaBinding {
    jobject object = nullptr;  // global reference
    jclass cls = nullptr;      // global reference
};

class JavaBindingSlot {
public:
    // Makes global references to `object` and `cls` and publishes them. A binding set before
    // stays allocated: another thread may still be calling through it.
    bool publish(JNIEnv* env, jobject object, jclass cls, const char* what);
    // Null until published.
    const JavaBinding* get() const { return binding_.load(std::memory_order_acquire); }

private:
    std::atomic<const JavaBinding*> binding_{nullptr};
};

// The environment of the calling thread and the method `name`/`signature` of the binding's class,
// or nothing: no binding yet, no environment, or no such method (the lookup's exception cleared).
struct BoundMethod {
    JNIEnv* env = nullptr;
    jobject object = nullptr;
    jmethodID method = nullptr;
    explicit operator bool() const { return method != nullptr; }
};
BoundMethod findBoundMethod(const JavaBindingSlot& slot, const char* name, const char* signature);

// A local Java string for the length of one call.
class LocalJavaString {
public:
    LocalJavaString(JNIEnv* env, const std::string& text);
    ~LocalJavaString();
    LocalJavaString(const LocalJavaString&) = delete;
    LocalJavaString& operator=(const LocalJavaString&) = delete;
    jstring get() const { return value_; }

private:
    JNIEnv* env_;
    jstring value_;
};

// Takes a string result of a call: its characters as UTF-8 (empty for null or after an exception)
// and the local reference deleted.
std::string takeStringResult(JNIEnv* env, jobject result, const char* what);

}  // namespace tw
