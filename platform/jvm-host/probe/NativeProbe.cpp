// A library for the check that a Java VM finds the kit's natives by their exported names: it is
// the kit plus a JNI_OnLoad handing over the VM (as the game library's does) and one native that
// makes the library call back into the host.
#include <jni.h>

#include "engine/jni/JniHelper.h"
#include "external/TWKit/common/host/TWServerHelper.h"
#include "external/TWKit/common/services/PlayServices.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_ironmeadow_jvmhost_NativeProbe_callHost(JNIEnv*, jclass) {
    tw::TWServerHelper::hideShelf();
    tw::TWServerHelper::openApplicationDetails("store", "com.tarnwick.meadow");
    tw::TWServerHelper::toast("bad \xFF byte");
    ShowBanner();
}

}  // extern "C"
