// The library's way in for the phone's host: the Java VM at load time, and the renderer's
// callbacks on the rendering thread (surface created, and the activity pausing and resuming).
// The host bridge's own natives live with the kit.
#include <jni.h>

#include "app/DesktopEntry.h"
#include "engine/jni/JniHelper.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_ironmeadow_engine_EngineRenderer_nativeInit(JNIEnv*, jclass,
                                                                            jint width,
                                                                            jint height) {
    ironmeadowSurfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_org_ironmeadow_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass) {
    ironmeadowEnteredBackground();
}

JNIEXPORT void JNICALL Java_org_ironmeadow_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass) {
    ironmeadowEnteringForeground();
}

}  // extern "C"
