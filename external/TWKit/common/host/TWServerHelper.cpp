// Host service calls through the binding set by initServerHelper. Every call clears what a
// missing method or a throwing Java method leaves pending, so the next JNI call is safe.
#include "external/TWKit/common/host/TWServerHelper.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "external/TWKit/common/host/JavaBinding.h"
#include "external/TWKit/common/social/TWFacebook.h"

namespace tw {

using engine::JniHelper;

namespace {

// Forwards the game's requests to Java methods of the host activity. init publishes the host and
// sets up the social bridge; after that each call finds its method by name and signature, converts
// its arguments, runs the method and clears any exception. Before init, calls through the host do
// nothing, or return false or an empty string. getDeviceId stands apart: it calls a static method
// of another class and needs no binding.
JavaBindingSlot gHost;
// A global reference, so any thread may use it. A later set-up replaces the pointer without
// deleting the old reference, so a thread that has already read it can go on using it.
std::atomic<jobject> gSocialHelper{nullptr};

// The arguments pass through C varargs unchecked, so their number and types must match the
// signature exactly. That is why callers cast to jboolean, jlong or jfloat first, and why a
// std::string has to become a jstring before it is passed.
void callVoid(const char* name, const char* signature, auto&&... args) {
    BoundMethod m = findBoundMethod(gHost, name, signature);
    if (!m)
        return;
    m.env->CallVoidMethod(m.object, m.method, args...);
    JniHelper::clearException(m.env, name);
}

}  // namespace

std::atomic<TWFacebook*> TWServerHelper::mFacebook{nullptr};

// The host is published first, and when that fails nothing else changes. A null social helper
// leaves the stored reference as it was but is still handed to the bridge. On the first set-up the
// bridge is created; later ones rebind the existing object, so pointers that callers got from
// facebook() stay in use.
void TWServerHelper::init(JNIEnv* env, jobject host, jclass declaringClass, jobject socialHelper) {
    if (!gHost.publish(env, host, declaringClass, "initServerHelper"))
        return;
    if (socialHelper) {
        jobject global = env->NewGlobalRef(socialHelper);
        JniHelper::clearException(env, "initServerHelper");
        gSocialHelper.store(global, std::memory_order_release);
    }
    // A second set-up (a re-created activity) hands the existing bridge the new helper.
    if (TWFacebook* existing = mFacebook.load(std::memory_order_acquire))
        existing->bindHelper(env, socialHelper);
    else
        mFacebook.store(TWFacebook::createRetained(env, socialHelper), std::memory_order_release);
}

// Turns true before init has stored the social helper and the bridge, so a caller on another
// thread must still check facebook() and socialHelper() for null.
bool TWServerHelper::isInitialized() {
    return gHost.get() != nullptr;
}

jobject TWServerHelper::socialHelper() {
    return gSocialHelper.load(std::memory_order_acquire);
}

void TWServerHelper::callMethod(const char* name) {
    callVoid(name, "()V");
}

void TWServerHelper::callMethod(const char* name, bool flag) {
    callVoid(name, "(Z)V", static_cast<jboolean>(flag ? JNI_TRUE : JNI_FALSE));
}

void TWServerHelper::callMethod(const char* name, std::string first, std::string second) {
    BoundMethod m = findBoundMethod(gHost, name, "(Ljava/lang/String;Ljava/lang/String;)V");
    if (!m)
        return;
    // The strings are deleted when the function ends, after the call has used them and its
    // exception has been cleared.
    LocalJavaString a(m.env, first), b(m.env, second);
    m.env->CallVoidMethod(m.object, m.method, a.get(), b.get());
    JniHelper::clearException(m.env, name);
}

void TWServerHelper::callMethod(const char* name, std::string first, std::string second,
                                std::string third) {
    BoundMethod m =
        findBoundMethod(gHost, name, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    if (!m)
        return;
    LocalJavaString a(m.env, first), b(m.env, second), c(m.env, third);
    m.env->CallVoidMethod(m.object, m.method, a.get(), b.get(), c.get());
    JniHelper::clearException(m.env, name);
}

void TWServerHelper::hideShelf() {
    callMethod("hideShelf");
}
void TWServerHelper::showShelf() {
    callMethod("showShelf");
}
void TWServerHelper::closeShelf() {
    callMethod("closeShelf");
}

// The host has a separate method without arguments for each state, so the flag chooses the name
// instead of being passed on.
void TWServerHelper::setShelfOpenOnStart(bool open) {
    callMethod(open ? "isShelfOpenOnStartTrue" : "isShelfOpenOnStartFalse");
}

void TWServerHelper::setMenuSceneOpened(bool opened) {
    callMethod(opened ? "setMenuOpened" : "setMenuClosed");
}

void TWServerHelper::exitGame() {
    callMethod("exitGame");
}
void TWServerHelper::openFeedBackDialog() {
    callMethod("openFeedBackDialog");
}
void TWServerHelper::openMoreGames() {
    callMethod("openPlayStore");
}

void TWServerHelper::openApplicationDetails(std::string storeId, std::string packageName) {
    callMethod("openApplicationDetails", std::move(storeId), std::move(packageName));
}

void TWServerHelper::showLeaderboard(ScoreMode mode) {
    switch (mode) {
        case ScoreModeSum:
            callMethod("showLeaderboardSum");
            break;
        case ScoreModeTop:
            callMethod("showLeaderboardTop");
            break;
        case ScoreModeLast:
            callMethod("showLeaderboardLast");
            break;
        // An unknown mode calls nothing.
        default:
            break;
    }
}

void TWServerHelper::sendScore(std::string leaderboard, long score) {
    BoundMethod m = findBoundMethod(gHost, "sendScore", "(Ljava/lang/String;J)V");
    if (!m)
        return;
    LocalJavaString name(m.env, leaderboard);
    // The signature's J is a 64-bit value, while long has 32 bits on 32-bit Android. The cast
    // widens it, so the varargs call reads a full argument.
    m.env->CallVoidMethod(m.object, m.method, name.get(), static_cast<jlong>(score));
    JniHelper::clearException(m.env, "sendScore");
}

void TWServerHelper::setMultitouchEnabled(bool enabled) {
    callMethod("setMultitouchEnabled", enabled);
}

void TWServerHelper::toast(std::string text) {
    BoundMethod m = findBoundMethod(gHost, "toast", "(Ljava/lang/String;)V");
    if (!m)
        return;
    LocalJavaString s(m.env, text);
    m.env->CallVoidMethod(m.object, m.method, s.get());
    JniHelper::clearException(m.env, "toast");
}

void TWServerHelper::shareImage(std::string first, std::string second, std::string third) {
    callMethod("shareImage", std::move(first), std::move(second), std::move(third));
}

void TWServerHelper::copyFileToStorage(std::string from, std::string to) {
    BoundMethod m = findBoundMethod(gHost, "copyFileToStorage",
                                    "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    if (!m)
        return;
    LocalJavaString a(m.env, from), b(m.env, to);
    jobject result = m.env->CallObjectMethod(m.object, m.method, a.get(), b.get());
    // The returned text is dropped. The helper is used here to clear an exception and delete the
    // local reference.
    takeStringResult(m.env, result, "copyFileToStorage");
}

void TWServerHelper::openUrl(std::string url) {
    BoundMethod m = findBoundMethod(gHost, "openUrl", "(Ljava/lang/String;)V");
    if (!m)
        return;
    LocalJavaString s(m.env, url);
    m.env->CallVoidMethod(m.object, m.method, s.get());
    JniHelper::clearException(m.env, "openUrl");
}

void TWServerHelper::subscribeForNotifications(std::string id) {
    // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(id.c_str(), &end, 10);
    // Both tests are needed because the size of long differs. For "3000000000" a 64-bit long holds
    // the value and fails the comparison with INT32_MAX, while a 32-bit long is clamped to its
    // maximum and reports ERANGE.
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        ENGINE_LOG_WARN("subscribeForNotifications: \"%s\" is out of range; not sent", id.c_str());
        return;
    }
    // The value fits 32 bits by now, so the narrowing changes nothing; the widening to jlong
    // matches the J of the signature. "42" is sent as 42.
    callVoid("subscribeForNotifications", "(J)V", static_cast<jlong>(static_cast<int32_t>(value)));
}

void TWServerHelper::openSMSApp(std::string text) {
    callMethod("openSMSApp", "", std::move(text));
}

void TWServerHelper::openEmailApp(std::string to, std::string subject, std::string body) {
    callMethod("openEmailApp", std::move(to), std::move(subject), std::move(body));
}

void TWServerHelper::openEmailApp(std::string to, std::string subject) {
    callMethod("openEmailApp", std::move(to), std::move(subject), "");
}

void TWServerHelper::showAdMobBanner() {
    callMethod("showAdMobBanner");
}
void TWServerHelper::hideAdMobBanner() {
    callMethod("hideAdMobBanner");
}
void TWServerHelper::reloadAdMobBanner() {
    callMethod("reloadAdMobBanner");
}
void TWServerHelper::loadInterstitialAd() {
    callMethod("loadInterstitialAd");
}
void TWServerHelper::showInterstitialAd() {
    // The host decides whether an ad is shown, and the caller gets no answer.
    callMethod("showInterstitialAdIfReady");
}
void TWServerHelper::showVundleAds() {
    callMethod("showVundlePubAds");
}

void TWServerHelper::setAdditionalBackgroundMusicVolume(float volume) {
    // Varargs promote the float to double, and JNI reads it back as such for an F in the
    // signature.
    callVoid("setAdditionalBackgroundMusicVolume", "(F)V", static_cast<jfloat>(volume));
}

void TWServerHelper::playAdditionalBackgroundMusic(std::string file, bool loop) {
    // The mix of a string and a flag fits none of the callMethod overloads, so the lookup and call
    // are written out here.
    BoundMethod m =
        findBoundMethod(gHost, "playAdditionalBackgroundMusic", "(Ljava/lang/String;Z)V");
    if (!m)
        return;
    LocalJavaString s(m.env, file);
    m.env->CallVoidMethod(m.object, m.method, s.get(),
                          static_cast<jboolean>(loop ? JNI_TRUE : JNI_FALSE));
    JniHelper::clearException(m.env, "playAdditionalBackgroundMusic");
}

void TWServerHelper::stopAdditionalBackgroundMusic() {
    callMethod("stopAdditionalBackgroundMusic");
}
void TWServerHelper::pauseAdditionalBackgroundMusic() {
    callMethod("pauseAdditionalBackgroundMusic");
}
void TWServerHelper::resumeAdditionalBackgroundMusic() {
    callMethod("resumeAdditionalBackgroundMusic");
}

// False also covers a missing binding, a missing method and a call that threw, so it does not
// prove that the music has stopped.
bool TWServerHelper::isAdditionalBackgroundMusicPlaying() {
    BoundMethod m = findBoundMethod(gHost, "isAdditionalBackgroundMusicPlaying", "()Z");
    if (!m)
        return false;
    const jboolean playing = m.env->CallBooleanMethod(m.object, m.method);
    if (JniHelper::clearException(m.env, "isAdditionalBackgroundMusicPlaying"))
        return false;
    return playing == JNI_TRUE;
}

// The name serves as both the Java method to find and the label for a cleared exception. The
// method must take no arguments and return a String. An empty result can mean a failed call as
// well as an empty or null answer.
std::string TWServerHelper::getString(const char* name) {
    BoundMethod m = findBoundMethod(gHost, name, "()Ljava/lang/String;");
    if (!m)
        return {};
    return takeStringResult(m.env, m.env->CallObjectMethod(m.object, m.method), name);
}

std::string TWServerHelper::getAppVesion() {
    // Java is searched for this exact spelling, so changing it here alone would make the result
    // empty.
    return getString("getAppVesion");
}
std::string TWServerHelper::getDeviceName() {
    return getString("getDeviceName");
}
std::string TWServerHelper::getOSVersion() {
    return getString("getOSVersion");
}
std::string TWServerHelper::getLanguage() {
    return getString("getLanguage");
}

std::string TWServerHelper::getDeviceId() {
    JNIEnv* env = JniHelper::getEnv(JNI_VERSION_1_6);
    if (!env)
        return {};
    // FindClass uses the class loader of the calling Java code. On a thread started in native code
    // that is the system loader, which does not know the app's classes, and the result is then
    // empty.
    jclass cls = env->FindClass("com/tarnwick/libserver/TWServerLib");
    if (JniHelper::clearException(env, "FindClass TWServerLib") || !cls)
        return {};
    jmethodID method = env->GetStaticMethodID(cls, "getDeviceId", "()Ljava/lang/String;");
    if (JniHelper::clearException(env, "getDeviceId") || !method) {
        env->DeleteLocalRef(cls);
        return {};
    }
    std::string id = takeStringResult(env, env->CallStaticObjectMethod(cls, method), "getDeviceId");
    // Deleted after the call, which still needs the class; the failed lookup above deletes it on
    // its own way out.
    env->DeleteLocalRef(cls);
    return id;
}

void TWServerHelper::openRateDialog(const char*, const char*, const char*, bool) {}
void TWServerHelper::openiTunesPage(const char*) {}

TWFacebook* TWServerHelper::facebook() {
    // The acquire pairs with the release in init, so a non-null pointer leads to a fully built
    // object. It is null until the first set-up stores the bridge.
    return mFacebook.load(std::memory_order_acquire);
}

}  // namespace tw
