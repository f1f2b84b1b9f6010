// The Java VM handed over by the host, and per-thread environments. Threads this module attaches
// are detached when they end, so a worker that called into Java once does not keep the VM from
// shutting down.
#include "engine/jni/JniHelper.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/jni/Utf.h"

namespace engine {

namespace {

std::atomic<JavaVM*> gJavaVM{nullptr};

// Detaches the thread from the VM it attached to when the thread ends.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm)
            vm->DetachCurrentThread();
    }
};

thread_local ThreadAttachment tAttachment;

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    gJavaVM.store(vm, std::memory_order_release);
}

JavaVM* JniHelper::getJavaVM() {
    return gJavaVM.load(std::memory_order_acquire);
}

JNIEnv* JniHelper::getEnv(jint version) {
    JavaVM* vm = getJavaVM();
    if (!vm)
        return nullptr;
    JNIEnv* env = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), version);
    if (status == JNI_OK)
        return env;
    if (status != JNI_EDETACHED) {
        ENGINE_LOG_ERROR("JniHelper: the VM does not offer JNI version 0x%x", version);
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        ENGINE_LOG_ERROR("JniHelper: could not attach the thread to the VM");
        return nullptr;
    }
    tAttachment.vm = vm;
    // The attached environment is the VM's newest; ask again for the version the caller wants.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), version) != JNI_OK)
        return nullptr;
    return env;
}

bool JniHelper::clearException(JNIEnv* env, const char* what) {
    if (!env || !env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    ENGINE_LOG_WARN("JniHelper: Java exception in %s (cleared)", what ? what : "a JNI call");
    return true;
}

jstring JniHelper::newString(JNIEnv* env, const std::string& utf8) {
    if (!env)
        return nullptr;
    // NewStringUTF expects modified UTF-8 and lets the VM fail on anything else; going through
    // UTF-16 accepts every byte string.
    const std::u16string units = utf8ToUtf16(utf8);
    jstring result = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                    static_cast<jsize>(units.size()));
    if (clearException(env, "NewString"))
        return nullptr;
    return result;
}

std::string JniHelper::toStdString(JNIEnv* env, jstring text) {
    if (!env || !text)
        return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    if (length > 0) {
        env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
        if (clearException(env, "GetStringRegion"))
            return {};
    }
    return utf16ToUtf8(units);
}

}  // namespace engine
