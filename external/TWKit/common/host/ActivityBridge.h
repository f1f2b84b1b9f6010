// Calls into the game activity that announced itself through nativeInit: the advertising
// methods and the game-services availability check. Before nativeInit, or when a method cannot
// be found, the calls do nothing (false for the boolean call).
#pragma once

#include <jni.h>

namespace tw {
// The work of nativeInit: keeps `activity` and its class for the calls below. Any thread.
void initActivityBridge(JNIEnv* env, jobject activity, jclass activityClass);
bool isActivityBridgeInitialized();
}  // namespace tw

// "()V"
void callActivityVoidMethod(const char* name);
// "(Z)V"
void callActivityVoidMethod(const char* name, bool flag);
// "()Z"; false when the call cannot be made or throws.
bool callActivityBooleanMethod(const char* name);
