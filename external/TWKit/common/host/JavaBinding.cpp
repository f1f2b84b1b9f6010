// Global references published once, method lookup with the exception checks every JNI lookup
// needs, and the string helpers of the host calls.
#include "external/TWKit/common/host/JavaBinding.h"

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"

namespace tw {

using engine::JniHelper;

// Holds the shared ground of the host calls: publish stores an object and its class for other
// threads, findBoundMethod turns that binding into a callable method for the current thread, and
// the string helpers manage local references around the call.
bool JavaBindingSlot::publish(JNIEnv* env, jobject object, jclass cls, const char* what) {
    if (!env || !object || !cls) {
        ENGINE_LOG_ERROR("%s: called without an object or a class; ignored", what);
        return false;
    }
    auto* binding = new JavaBinding;
    // The arguments are local references that die when the native call returns, and they are valid
    // on this thread alone; global ones outlive both limits.
    binding->object = env->NewGlobalRef(object);
    binding->cls = static_cast<jclass>(env->NewGlobalRef(cls));
    if (JniHelper::clearException(env, what) || !binding->object || !binding->cls) {
        if (binding->object)
            env->DeleteGlobalRef(binding->object);
        if (binding->cls)
            env->DeleteGlobalRef(binding->cls);
        delete binding;
        return false;
    }
    // Stored last: the release pairs with the acquire in get(), so a thread that sees the pointer
    // also sees both fields filled in.
    binding_.store(binding, std::memory_order_release);
    return true;
}

BoundMethod findBoundMethod(const JavaBindingSlot& slot, const char* name, const char* signature) {
    const JavaBinding* binding = slot.get();
    if (!binding)
        return {};
    JNIEnv* env = JniHelper::getEnv(JNI_VERSION_1_6);
    if (!env)
        return {};
    jmethodID method = env->GetMethodID(binding->cls, name, signature);
    // A failed lookup leaves an exception pending, which must be cleared before further JNI calls.
    if (JniHelper::clearException(env, name) || !method) {
        ENGINE_LOG_WARN("host method %s%s not found", name, signature);
        return {};
    }
    return {env, binding->object, method};
}

LocalJavaString::LocalJavaString(JNIEnv* env, const std::string& text)
    : env_(env), value_(JniHelper::newString(env, text)) {}

LocalJavaString::~LocalJavaString() {
    // A native thread may not return to Java for a long time, so its local references would pile
    // up if left to the runtime.
    if (value_)
        env_->DeleteLocalRef(value_);
}

std::string takeStringResult(JNIEnv* env, jobject result, const char* what) {
    // The exception goes first, since reading the string's characters with one pending is not
    // allowed.
    if (JniHelper::clearException(env, what)) {
        if (result)
            env->DeleteLocalRef(result);
        return {};
    }
    if (!result)
        return {};
    std::string text = JniHelper::toStdString(env, static_cast<jstring>(result));
    env->DeleteLocalRef(result);
    return text;
}

}  // namespace tw
