// The engine's hold on the Java VM of the host. The library's JNI_OnLoad (or a test that starts a
// VM itself) hands the VM over once; every later call into Java asks here for the calling
// thread's environment, attaching threads the VM has not seen yet.
#pragma once

#include <jni.h>

#include <string>

namespace engine {

class JniHelper {
public:
    JniHelper() = delete;

    // The VM may be set from the host's thread while the rendering thread already reads it.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment for `version`, attaching the thread when it is not attached
    // yet (it is detached again when the thread ends). Null without a VM, when the VM does not
    // support `version` or when attaching fails.
    static JNIEnv* getEnv(jint version = JNI_VERSION_1_6);

    // Logs and clears a pending Java exception; true when there was one. `what` names the lookup
    // or call for the log line.
    static bool clearException(JNIEnv* env, const char* what);

    // A new local Java string holding `utf8`. Bytes that are not well-formed UTF-8 arrive as
    // U+FFFD; NUL bytes and characters beyond U+FFFF are carried over as they are. Null only when
    // the VM cannot allocate (the exception is cleared).
    static jstring newString(JNIEnv* env, const std::string& utf8);
    // The characters of `text` as UTF-8 (unpaired surrogates become U+FFFD); empty for null.
    static std::string toStdString(JNIEnv* env, jstring text);
};

}  // namespace engine
