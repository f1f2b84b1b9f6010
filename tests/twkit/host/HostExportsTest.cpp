// The natives the host calls and the activity path they set up: advertising and the
// availability check reach the game activity; the lifecycle reaches the game-services layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/jni/JniHelper.h"
#include "external/TWKit/common/host/ActivityBridge.h"
#include "external/TWKit/common/services/LocalGameServicesBackend.h"
#include "external/TWKit/common/services/PlayServices.h"
#include "tests/twkit/JavaHost.h"

extern "C" {
// Declared by hand so the test can call the natives directly, without Java in between. With C
// linkage the linker matches names only, so a parameter list that differs from the definition
// would go unnoticed until the call misbehaves.
JNIEXPORT jstring JNICALL Java_com_tarnwick_BaseGameActivity_nativePlatform(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeOnActivityStarted(JNIEnv*, jclass,
                                                                                  jobject);
JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeOnActivityResumed(JNIEnv*, jclass,
                                                                                  jobject);
JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeOnActivityPaused(JNIEnv*, jclass,
                                                                                 jobject);
JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeOnActivityStopped(JNIEnv*, jclass,
                                                                                  jobject);
JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeOnActivitySaveInstanceState(
    JNIEnv*, jclass, jobject, jobject);
JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeOnActivityDestroyed(JNIEnv*, jclass,
                                                                                    jobject);
// The two integers are the request code and then the result code; the lifecycle test checks that
// they are not swapped.
JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeOnActivityResult(JNIEnv*, jclass,
                                                                                 jobject, jint,
                                                                                 jint, jobject);
}

using twkit_test::hostCalls;

namespace {

class HostExportsTest : public testing::Test {
protected:
    // The natives and bridges need a VM and a host that has been set up, so this comes before
    // anything that calls into Java.
    void SetUp() override { twkit_test::initHost(); }
};

TEST_F(HostExportsTest, NativePlatformNamesTheStore) {
    JNIEnv* env = twkit_test::env();
    jstring platform = Java_com_tarnwick_BaseGameActivity_nativePlatform(env, nullptr);
    EXPECT_EQ(engine::JniHelper::toStdString(env, platform), "GOOGLE_PLAY");
    // No Java frame returns here to free local references, so the test deletes the one it was
    // given.
    env->DeleteLocalRef(platform);
}

TEST_F(HostExportsTest, AdvertisingReachesTheGameActivity) {
    // Lives for the whole test because the cases below capture it by reference.
    tw::AdsGoogleAdmob admob;
    struct Case {
        const char* label;
        std::function<void()> call;
        std::string expected;
    };
    // The free functions drive the Amazon methods and the admob object the Google ones, so each
    // group would show a mix-up with the other. Showing and hiding share one host method and
    // differ only in its boolean argument.
    const std::vector<Case> cases = {
        {"ShowBanner", [] { ShowBanner(); }, "setAmazonBannerVisible(true)"},
        {"HideBanner", [] { HideBanner(); }, "setAmazonBannerVisible(false)"},
        {"ShowFullScreenBanner", [] { ShowFullScreenBanner(); }, "showAmazonBannerFullscreen()"},
        {"admob show", [&] { admob.showBanner(); }, "setGoogleAdmobBannerVisible(true)"},
        {"admob hide", [&] { admob.hideBanner(); }, "setGoogleAdmobBannerVisible(false)"},
        {"admob request", [&] { admob.requestFullscreenBanner(); },
         "requestGoogleAdmobBannerFullscreen()"},
        {"admob full", [&] { admob.showFullscreenBanner(); }, "showGoogleAdmobBannerFullscreen()"},
    };
    for (const auto& c : cases) {
        c.call();
        // Reading the calls also empties the record, so each case sees its own call alone. The
        // exact comparison would catch an extra call as well as a wrong one.
        EXPECT_EQ(hostCalls(), std::vector<std::string>{c.expected}) << c.label;
    }
}

TEST_F(HostExportsTest, AvailabilityIsTheActivitysAnswerAndFalseWhenItFails) {
    auto* services = tw::PlayServices::instance();
    EXPECT_TRUE(services->isAvailable());
    twkit_test::setHostResult("isPlayServicesAvailable", false);
    EXPECT_FALSE(services->isAvailable());
    // The answer is put back to true before the host is told to throw, so the false that follows
    // can come only from the exception.
    twkit_test::setHostResult("isPlayServicesAvailable", true);
    twkit_test::setHostThrows("isPlayServicesAvailable");
    EXPECT_FALSE(services->isAvailable());
    // Each of the three queries reached the host, including the one that threw.
    EXPECT_EQ(hostCalls().size(), 3u);
    // Not a question for the host: the next reading of the calls does not contain it.
    EXPECT_TRUE(services->isInitialized());
    // A missing method leaves nothing pending either.
    callActivityVoidMethod("noSuchActivityMethod");
    // The method exists only without arguments. A boolean gives it another signature, so the
    // lookup fails and nothing is recorded.
    callActivityVoidMethod("showAmazonBannerFullscreen", true);
    // A correct call straight after two failed lookups shows that no Java exception was left
    // pending to spoil it.
    callActivityVoidMethod("showAmazonBannerFullscreen");
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"showAmazonBannerFullscreen()"});
}

TEST_F(HostExportsTest, LifecycleNativesReachTheGameServicesLayer) {
    // The test keeps its own reference so that it can read the reports after the natives have run.
    auto backend = std::make_shared<gamesvc::LocalGameServicesBackend>();
    gamesvc::setBackend(backend);
    JNIEnv* env = twkit_test::env();
    jobject activity = twkit_test::newGameActivity();
    Java_com_tarnwick_BaseGameActivity_nativeOnActivityStarted(env, nullptr, activity);
    Java_com_tarnwick_BaseGameActivity_nativeOnActivityResumed(env, nullptr, activity);
    Java_com_tarnwick_BaseGameActivity_nativeOnActivityPaused(env, nullptr, activity);
    // The saved state is null, and the event must still be reported. The same holds for the null
    // result data further down.
    Java_com_tarnwick_BaseGameActivity_nativeOnActivitySaveInstanceState(env, nullptr, activity,
                                                                         nullptr);
    Java_com_tarnwick_BaseGameActivity_nativeOnActivityStopped(env, nullptr, activity);
    Java_com_tarnwick_BaseGameActivity_nativeOnActivityResult(env, nullptr, activity, 9001, -1,
                                                              nullptr);
    Java_com_tarnwick_BaseGameActivity_nativeOnActivityDestroyed(env, nullptr, activity);
    env->DeleteLocalRef(activity);

    using gamesvc::ActivityEvent;
    // The order of the calls above, with saving the state between pausing and stopping and the
    // result just before destruction.
    const std::vector<ActivityEvent> expected = {
        ActivityEvent::Started,           ActivityEvent::Resumed, ActivityEvent::Paused,
        ActivityEvent::SaveInstanceState, ActivityEvent::Stopped, ActivityEvent::Result,
        ActivityEvent::Destroyed};
    const auto reports = backend->activityReports();
    // An assertion that ends the test, because the code below indexes the reports and would read
    // past the end of a shorter list.
    ASSERT_EQ(reports.size(), expected.size());
    for (size_t i = 0; i < reports.size(); ++i)
        EXPECT_EQ(reports[i].event, expected[i]) << i;
    // Index 5 is the sixth report, the activity result. The negative result code must arrive with
    // its sign.
    EXPECT_EQ(reports[5].requestCode, 9001);
    EXPECT_EQ(reports[5].resultCode, -1);
    // Takes this test's back end out again, so that later tests in the process do not report into
    // it.
    gamesvc::setBackend(nullptr);
}

}  // namespace
