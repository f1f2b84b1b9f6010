// Before the host has run its set-up natives every call into Java does nothing, fails in no way
// and gives false or empty results. The check runs in a fresh process (a re-executed test binary
// with its own VM), since the set-up of other tests in this process cannot be undone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "external/TWKit/common/host/ActivityBridge.h"
#include "external/TWKit/common/host/TWServerHelper.h"
#include "external/TWKit/common/services/PlayServices.h"
#include "tests/twkit/JavaHost.h"

using tw::TWServerHelper;

namespace {

// Every failure is reported on stderr and through the exit code of the fresh process.
int callEverythingBeforeSetUp() {
    int failures = 0;
    auto check = [&failures](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "FAILED: %s\n", what);
            ++failures;
        }
    };
    check(!TWServerHelper::isInitialized(), "no server helper yet");
    check(!tw::isActivityBridgeInitialized(), "no activity yet");

    TWServerHelper::hideShelf();
    TWServerHelper::showShelf();
    TWServerHelper::setShelfOpenOnStart(false);
    TWServerHelper::openMoreGames();
    TWServerHelper::openApplicationDetails("a", "b");
    TWServerHelper::sendScore("x", 3);
    TWServerHelper::toast("t");
    TWServerHelper::shareImage("a", "b", "c");
    TWServerHelper::copyFileToStorage("a", "b");
    TWServerHelper::subscribeForNotifications("5");
    TWServerHelper::openSMSApp("t");
    TWServerHelper::openEmailApp("a", "b");
    TWServerHelper::setAdditionalBackgroundMusicVolume(1);
    TWServerHelper::playAdditionalBackgroundMusic("m", false);
    check(!TWServerHelper::isAdditionalBackgroundMusicPlaying(), "music playing is false");
    check(TWServerHelper::getLanguage().empty(), "language is empty");
    check(TWServerHelper::getString("getAppVesion").empty(), "getString is empty");
    check(TWServerHelper::facebook() == nullptr, "no social bridge");

    callActivityVoidMethod("showAmazonBannerFullscreen");
    callActivityVoidMethod("setAmazonBannerVisible", true);
    check(!callActivityBooleanMethod("isPlayServicesAvailable"), "availability is false");
    ShowBanner();
    HideBanner();
    ShowFullScreenBanner();
    check(!tw::PlayServices::instance()->isAvailable(), "services not available");

    const std::vector<std::string> calls = twkit_test::hostCalls();
    check(calls.empty(), "the host heard nothing");
    for (const auto& c : calls)
        std::fprintf(stderr, "  heard %s\n", c.c_str());
    return failures;
}

TEST(UninitialisedHostTest, CallsBeforeTheHostSetUpDoNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(callEverythingBeforeSetUp()), testing::ExitedWithCode(0), "");
}

}  // namespace
