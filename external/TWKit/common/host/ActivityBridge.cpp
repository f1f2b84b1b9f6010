// The activity path of the host bridge: its own binding, set by nativeInit.
#include "external/TWKit/common/host/ActivityBridge.h"

#include "engine/jni/JniHelper.h"
#include "external/TWKit/common/host/JavaBinding.h"

namespace {
// Keeps the activity's binding and makes Java calls through it. initActivityBridge fills the slot,
// and each call then looks its method up by name and signature, runs it and clears a Java
// exception, so the next JNI call does not start with one pending. No method ID is cached.
tw::JavaBindingSlot gActivity;
}  // namespace

namespace tw {

void initActivityBridge(JNIEnv* env, jobject activity, jclass activityClass) {
    gActivity.publish(env, activity, activityClass, "nativeInit");
}

bool isActivityBridgeInitialized() {
    return gActivity.get() != nullptr;
}

}  // namespace tw

void callActivityVoidMethod(const char* name) {
    tw::BoundMethod m = tw::findBoundMethod(gActivity, name, "()V");
    if (!m)
        return;
    m.env->CallVoidMethod(m.object, m.method);
    engine::JniHelper::clearException(m.env, name);
}

void callActivityVoidMethod(const char* name, bool flag) {
    tw::BoundMethod m = tw::findBoundMethod(gActivity, name, "(Z)V");
    if (!m)
        return;
    m.env->CallVoidMethod(m.object, m.method, static_cast<jboolean>(flag ? JNI_TRUE : JNI_FALSE));
    engine::JniHelper::clearException(m.env, name);
}

bool callActivityBooleanMethod(const char* name) {
    tw::BoundMethod m = tw::findBoundMethod(gActivity, name, "()Z");
    if (!m)
        return false;
    const jboolean result = m.env->CallBooleanMethod(m.object, m.method);
    // The check comes before the result is used, because a call that threw leaves no meaningful
    // value in it.
    if (engine::JniHelper::clearException(m.env, name))
        return false;
    return result == JNI_TRUE;
}
