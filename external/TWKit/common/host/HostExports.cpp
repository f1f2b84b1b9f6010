// The natives the host calls: the game activity's lifecycle and set-up, and the server helper's
// set-up in the engine's base activity (org.ironmeadow.engine.EngineActivity). They run on
// whatever thread the host calls from and touch nothing of the engine's scene or scheduler.
#include <jni.h>

#include "engine/base/Log.h"
#include "external/TWKit/common/host/ActivityBridge.h"
#include "external/TWKit/common/host/TWServerHelper.h"
#include "external/TWKit/common/services/GameServices.h"
#include "external/TWKit/common/services/PlayServices.h"

extern "C" {

// Entry points that Java reaches by name: each function's name spells out the Java package, class
// and method, and extern "C" keeps it unmangled, so renaming either side alone breaks the link.
// The bodies just forward their arguments. The two set-up calls fill the bindings that later calls
// into Java go through, while the activity events go to the game-services code. The jclass
// parameter marks these natives as static, which is why the activity arrives as an argument of its
// own.
JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeInit(JNIEnv* env, jclass cls,
                                                                     jobject activity) {
    tw::initActivityBridge(env, activity, cls);
}

JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeOnActivityCreated(
    JNIEnv*, jclass, jobject activity, jobject savedState) {
    // Creation goes through tw::createGameServices, while the later activity events go straight to
    // gamesvc.
    tw::createGameServices(activity, savedState);
}

JNIEXPORT void JNICALL
Java_com_tarnwick_BaseGameActivity_nativeOnActivityStarted(JNIEnv*, jclass, jobject activity) {
    gamesvc::onActivityStarted(activity);
}

JNIEXPORT void JNICALL
Java_com_tarnwick_BaseGameActivity_nativeOnActivityResumed(JNIEnv*, jclass, jobject activity) {
    gamesvc::onActivityResumed(activity);
}

JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeOnActivityPaused(JNIEnv*, jclass,
                                                                                 jobject activity) {
    gamesvc::onActivityPaused(activity);
}

JNIEXPORT void JNICALL
Java_com_tarnwick_BaseGameActivity_nativeOnActivityStopped(JNIEnv*, jclass, jobject activity) {
    gamesvc::onActivityStopped(activity);
}

JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeOnActivitySaveInstanceState(
    JNIEnv*, jclass, jobject activity, jobject outState) {
    gamesvc::onActivitySaveInstanceState(activity, outState);
}

JNIEXPORT void JNICALL
Java_com_tarnwick_BaseGameActivity_nativeOnActivityDestroyed(JNIEnv*, jclass, jobject activity) {
    gamesvc::onActivityDestroyed(activity);
}

JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeOnActivityResult(
    JNIEnv*, jclass, jobject activity, jint requestCode, jint resultCode, jobject result) {
    gamesvc::onActivityResult(activity, requestCode, resultCode, result);
}

JNIEXPORT jstring JNICALL Java_com_tarnwick_BaseGameActivity_nativePlatform(JNIEnv* env, jclass) {
    // The new string is a local reference that the Java runtime takes over on return, so it must
    // not be deleted here.
    return env->NewStringUTF("GOOGLE_PLAY");
}

JNIEXPORT void JNICALL Java_org_ironmeadow_engine_EngineActivity_initServerHelper(
    JNIEnv* env, jclass cls, jobject host, jobject socialHelper) {
    // The class is passed after the host here, unlike the order of the native's own parameters. It
    // is the class that declares the native, and methods are looked up in it, so one that exists
    // just in a subclass is not found.
    tw::TWServerHelper::init(env, host, cls, socialHelper);
}

}  // extern "C"
