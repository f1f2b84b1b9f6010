// The static natives of the host's social helper class. They run on whichever thread the host
// answers on and only queue for the bridge; before the bridge exists they do nothing.
#include <jni.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "external/TWKit/common/host/TWServerHelper.h"
#include "external/TWKit/common/social/TWFacebook.h"

namespace {

// Java entry points that turn a host answer into a call of the same-named TWFacebook method. Each
// one looks the bridge up anew through bridge(), which logs the native's name when there is none,
// and converts Java strings to std::string only once a bridge is found. No state is kept here.
tw::TWFacebook* bridge(const char* what) {
    tw::TWFacebook* facebook = tw::TWServerHelper::facebook();
    if (!facebook)
        ENGINE_LOG_WARN("%s: no social bridge yet; ignored", what);
    return facebook;
}

// Conversion happens inside the native call because env belongs to the current thread and the
// jstring arguments are local references that end with the call; what is queued must own its text.
std::string text(JNIEnv* env, jstring value) {
    return engine::JniHelper::toStdString(env, value);
}

}  // namespace

extern "C" {

// The Java runtime finds these functions by name, package, class and method joined by underscores,
// so renaming or moving the Java class means renaming them all. extern "C" keeps C++ from mangling
// the names.
JNIEXPORT void JNICALL Java_com_tarnwick_social_TWSocialHelper_notifySessionChange(JNIEnv*, jclass,
                                                                                   jint state) {
    if (tw::TWFacebook* facebook = bridge("notifySessionChange"))
        facebook->notifySessionChange(state);
}

JNIEXPORT void JNICALL Java_com_tarnwick_social_TWSocialHelper_notifyMe(JNIEnv* env, jclass,
                                                                        jboolean ok, jstring a,
                                                                        jstring b, jstring c,
                                                                        jstring d, jstring e) {
    // The jboolean becomes a bool on the way in, any non-zero value counting as true.
    if (tw::TWFacebook* facebook = bridge("notifyMe"))
        facebook->notifyMe(ok, text(env, a), text(env, b), text(env, c), text(env, d),
                           text(env, e));
}

JNIEXPORT void JNICALL Java_com_tarnwick_social_TWSocialHelper_notifyFriend(
    JNIEnv* env, jclass, jboolean ok, jint index, jint count, jstring a, jstring b, jstring c,
    jstring d, jstring e, jboolean flag) {
    // The host calls this once per friend. index and count are passed through unchanged, since the
    // bridge uses them to tell where a list begins and ends.
    if (tw::TWFacebook* facebook = bridge("notifyFriend"))
        facebook->notifyFriend(ok, index, count, text(env, a), text(env, b), text(env, c),
                               text(env, d), text(env, e), flag);
}

JNIEXPORT void JNICALL Java_com_tarnwick_social_TWSocialHelper_notifyLike(JNIEnv* env, jclass,
                                                                          jboolean ok,
                                                                          jstring first,
                                                                          jstring second) {
    // Both strings are passed on in the order received and are delivered to the callback in that
    // order.
    if (tw::TWFacebook* facebook = bridge("notifyLike"))
        facebook->notifyLike(ok, text(env, first), text(env, second));
}

JNIEXPORT void JNICALL Java_com_tarnwick_social_TWSocialHelper_notifyIsLikeExists(JNIEnv* env,
                                                                                  jclass,
                                                                                  jboolean ok,
                                                                                  jstring value) {
    // The text is passed along whatever ok says; the bridge does not drop it on failure.
    if (tw::TWFacebook* facebook = bridge("notifyIsLikeExists"))
        facebook->notifyIsLikeExists(ok, text(env, value));
}

JNIEXPORT void JNICALL Java_com_tarnwick_social_TWSocialHelper_notifyPublishImage(JNIEnv* env,
                                                                                  jclass,
                                                                                  jboolean ok,
                                                                                  jstring value) {
    // As with the other answers, the call returns once the event is queued; the game's callback
    // runs later, from the bridge's update.
    if (tw::TWFacebook* facebook = bridge("notifyPublishImage"))
        facebook->notifyPublishImage(ok, text(env, value));
}

}  // extern "C"
