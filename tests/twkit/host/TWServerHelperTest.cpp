// The server-helper calls reach the Java host with the right method and arguments, and a host
// that misbehaves (missing method, exception, null result, odd bytes) leaves the VM usable.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "external/TWKit/common/host/TWServerHelper.h"
#include "tests/twkit/JavaHost.h"

using tw::TWServerHelper;
using twkit_test::hostCalls;

namespace {

// Each test starts from a host that is set up. Calls made before that point are covered by a
// separate test in a fresh process.
class TWServerHelperTest : public testing::Test {
protected:
    void SetUp() override { twkit_test::initHost(); }
};

// One call through the helper and what the host should record for it. An empty list states that
// the call must not reach the host at all.
struct HostCallCase {
    // Added to the failure message, since all the cases share one expectation.
    const char* label;
    std::function<void()> call;
    std::vector<std::string> expected;
};

// Every case goes through the real lookup by name and signature, so a renamed Java method or a
// changed parameter type shows up as a missing call.
TEST_F(TWServerHelperTest, EveryCallReachesItsHostMethodWithItsArguments) {
    // Some cases sit on an edge. Score mode 3 is outside the three known modes and is dropped. 1L
    // << 40 is 1099511627776, so the score must travel as 64 bits. Subscription ids are parsed
    // from text: leading space is skipped, "17abc" gives 17 and "abc" gives 0, while -2147483648
    // is the smallest 32-bit integer and still passes, and 2147483648 is one above the largest and
    // makes no call. The SMS call sends an empty first argument, and the two-argument email an
    // empty body. The rate dialog and iTunes page expect no host call.
    const std::vector<HostCallCase> cases = {
        {"hideShelf", [] { TWServerHelper::hideShelf(); }, {"hideShelf()"}},
        {"showShelf", [] { TWServerHelper::showShelf(); }, {"showShelf()"}},
        {"closeShelf", [] { TWServerHelper::closeShelf(); }, {"closeShelf()"}},
        {"shelf open",
         [] { TWServerHelper::setShelfOpenOnStart(true); },
         {"isShelfOpenOnStartTrue()"}},
        {"shelf closed",
         [] { TWServerHelper::setShelfOpenOnStart(false); },
         {"isShelfOpenOnStartFalse()"}},
        {"menu opened", [] { TWServerHelper::setMenuSceneOpened(true); }, {"setMenuOpened()"}},
        {"menu closed", [] { TWServerHelper::setMenuSceneOpened(false); }, {"setMenuClosed()"}},
        {"exitGame", [] { TWServerHelper::exitGame(); }, {"exitGame()"}},
        {"feedback", [] { TWServerHelper::openFeedBackDialog(); }, {"openFeedBackDialog()"}},
        {"more games", [] { TWServerHelper::openMoreGames(); }, {"openPlayStore()"}},
        {"details",
         [] { TWServerHelper::openApplicationDetails("store-7", "com.tarnwick.meadow"); },
         {"openApplicationDetails(store-7, com.tarnwick.meadow)"}},
        {"board sum",
         [] { TWServerHelper::showLeaderboard(tw::ScoreModeSum); },
         {"showLeaderboardSum()"}},
        {"board top",
         [] { TWServerHelper::showLeaderboard(tw::ScoreModeTop); },
         {"showLeaderboardTop()"}},
        {"board last",
         [] { TWServerHelper::showLeaderboard(tw::ScoreModeLast); },
         {"showLeaderboardLast()"}},
        {"board 3", [] { TWServerHelper::showLeaderboard(static_cast<tw::ScoreMode>(3)); }, {}},
        {"sendScore",
         [] { TWServerHelper::sendScore("weekly", 1L << 40); },
         {"sendScore(weekly, 1099511627776)"}},
        {"multitouch",
         [] { TWServerHelper::setMultitouchEnabled(true); },
         {"setMultitouchEnabled(true)"}},
        {"toast", [] { TWServerHelper::toast("Well done"); }, {"toast(Well done)"}},
        {"shareImage",
         [] { TWServerHelper::shareImage("a.png", "title", "text"); },
         {"shareImage(a.png, title, text)"}},
        {"copyFile",
         [] { TWServerHelper::copyFileToStorage("in.png", "out.png"); },
         {"copyFileToStorage(in.png, out.png)"}},
        {"openUrl",
         [] { TWServerHelper::openUrl("http://127.0.0.1/x"); },
         {"openUrl(http://127.0.0.1/x)"}},
        {"subscribe",
         [] { TWServerHelper::subscribeForNotifications("42"); },
         {"subscribeForNotifications(42)"}},
        {"subscribe negative",
         [] { TWServerHelper::subscribeForNotifications(" -2147483648"); },
         {"subscribeForNotifications(-2147483648)"}},
        {"subscribe trailing text",
         [] { TWServerHelper::subscribeForNotifications("17abc"); },
         {"subscribeForNotifications(17)"}},
        {"subscribe no digits",
         [] { TWServerHelper::subscribeForNotifications("abc"); },
         {"subscribeForNotifications(0)"}},
        {"subscribe too large",
         [] { TWServerHelper::subscribeForNotifications("2147483648"); },
         {}},
        {"subscribe far too large",
         [] { TWServerHelper::subscribeForNotifications("99999999999999999999999"); },
         {}},
        {"sms",
         [] { TWServerHelper::openSMSApp("Come and play"); },
         {"openSMSApp(, Come and play)"}},
        {"email 3",
         [] { TWServerHelper::openEmailApp("a@b.c", "Hi", "Body"); },
         {"openEmailApp(a@b.c, Hi, Body)"}},
        {"email 2",
         [] { TWServerHelper::openEmailApp("a@b.c", "Hi"); },
         {"openEmailApp(a@b.c, Hi, )"}},
        {"admob show", [] { TWServerHelper::showAdMobBanner(); }, {"showAdMobBanner()"}},
        {"admob hide", [] { TWServerHelper::hideAdMobBanner(); }, {"hideAdMobBanner()"}},
        {"admob reload", [] { TWServerHelper::reloadAdMobBanner(); }, {"reloadAdMobBanner()"}},
        {"interstitial load",
         [] { TWServerHelper::loadInterstitialAd(); },
         {"loadInterstitialAd()"}},
        {"interstitial show",
         [] { TWServerHelper::showInterstitialAd(); },
         {"showInterstitialAdIfReady()"}},
        {"vungle", [] { TWServerHelper::showVundleAds(); }, {"showVundlePubAds()"}},
        {"music volume",
         [] { TWServerHelper::setAdditionalBackgroundMusicVolume(0.25f); },
         {"setAdditionalBackgroundMusicVolume(0.25)"}},
        {"music play",
         [] { TWServerHelper::playAdditionalBackgroundMusic("rain.mp3", true); },
         {"playAdditionalBackgroundMusic(rain.mp3, true)"}},
        {"music stop",
         [] { TWServerHelper::stopAdditionalBackgroundMusic(); },
         {"stopAdditionalBackgroundMusic()"}},
        {"music pause",
         [] { TWServerHelper::pauseAdditionalBackgroundMusic(); },
         {"pauseAdditionalBackgroundMusic()"}},
        {"music resume",
         [] { TWServerHelper::resumeAdditionalBackgroundMusic(); },
         {"resumeAdditionalBackgroundMusic()"}},
        {"rate dialog", [] { TWServerHelper::openRateDialog("t", "m", "id", true); }, {}},
        {"itunes", [] { TWServerHelper::openiTunesPage("id"); }, {}},
    };
    for (const auto& c : cases) {
        c.call();
        // Reading the calls clears them, so a case that expects none would also fail on a leftover
        // from the case before it.
        EXPECT_EQ(hostCalls(), c.expected) << c.label;
    }
}

TEST_F(TWServerHelperTest, ResultsComeBackFromTheHost) {
    // The spelling is part of the contract: the host method is looked up under this very name, so
    // correcting it on one side alone breaks the lookup.
    EXPECT_EQ(TWServerHelper::getAppVesion(), "1.0");
    EXPECT_EQ(TWServerHelper::getDeviceName(), "jvm-host");
    EXPECT_EQ(TWServerHelper::getLanguage(), "en");
    // Only checked for being non-empty, unlike the fixed answers around it.
    EXPECT_FALSE(TWServerHelper::getOSVersion().empty());
    EXPECT_EQ(TWServerHelper::getDeviceId(), "jvm-host-device");
    // One host call for each getter, in the order asked. This also empties the record.
    EXPECT_EQ(hostCalls(),
              (std::vector<std::string>{"getAppVesion()", "getDeviceName()", "getLanguage()",
                                        "getOSVersion()", "getDeviceId()"}));

    // False is the host's own answer here, and the changed result below shows that the value is
    // really passed on and not a constant.
    EXPECT_FALSE(TWServerHelper::isAdditionalBackgroundMusicPlaying());
    twkit_test::setHostResult("isAdditionalBackgroundMusicPlaying", true);
    EXPECT_TRUE(TWServerHelper::isAdditionalBackgroundMusicPlaying());

    // The two bytes are one character, U+00E7, which has to survive the way into a Java string and
    // back to UTF-8.
    twkit_test::setHostResult("getLanguage", "fr\xC3\xA7");
    EXPECT_EQ(TWServerHelper::getLanguage(), "fr\xC3\xA7");
}

TEST_F(TWServerHelperTest, AMisbehavingHostTurnsCallsIntoNoOpsAndLeavesTheVmUsable) {
    // Each of these leaves a Java exception behind unless it is cleared; CheckJNI aborts on the
    // next JNI call made with one pending.
    TWServerHelper::callMethod("noSuchHostMethod");
    // The signature is part of a JNI lookup, so this fails in the same way as a name that does not
    // exist.
    TWServerHelper::callMethod("hideShelf", true);  // exists, but not with this signature
    // A getter that cannot be found gives an empty string, the same result as one that throws or
    // returns null.
    EXPECT_EQ(TWServerHelper::getString("noSuchGetter"), "");

    twkit_test::setHostThrows("showShelf");
    TWServerHelper::showShelf();
    twkit_test::setHostThrows("getDeviceName");
    EXPECT_EQ(TWServerHelper::getDeviceName(), "");
    twkit_test::setHostThrows("isAdditionalBackgroundMusicPlaying");
    // The prepared answer is true, so the false below proves that a result is not used when the
    // call threw.
    twkit_test::setHostResult("isAdditionalBackgroundMusicPlaying", true);
    EXPECT_FALSE(TWServerHelper::isAdditionalBackgroundMusicPlaying());
    twkit_test::setHostThrows("copyFileToStorage");
    TWServerHelper::copyFileToStorage("a", "b");

    // A null string is a normal return with no exception, so it needs its own handling before the
    // characters are read.
    twkit_test::setHostResult("getLanguage", nullptr);
    EXPECT_EQ(TWServerHelper::getLanguage(), "");

    // The three failed lookups are absent because no Java method ran, while the calls that threw
    // are listed: the host records a call before it throws.
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"showShelf()", "getDeviceName()",
                                                     "isAdditionalBackgroundMusicPlaying()",
                                                     "copyFileToStorage(a, b)", "getLanguage()"}));
    // An ordinary call at the end shows that none of the failures above left an exception pending.
    TWServerHelper::hideShelf();
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"hideShelf()"});
}

TEST_F(TWServerHelperTest, StringsArriveIntactExceptForBytesThatAreNotUtf8) {
    // The UTF-8 form of U+FFFD, the replacement character.
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string sent;
        std::string arrived;
    };
    // A sequence cut short counts as one error, so E2 82 gives one replacement. C0 can never start
    // a character, and ED may not be followed by A0, so there every byte is replaced on its own:
    // two and three replacements. The emoji and the zero byte are where JNI's modified UTF-8
    // differs from the standard form, and both must arrive unchanged. The literal after \xFF is
    // split because the letter b would be read as another hex digit, and the string with the zero
    // byte needs its length of 6 given.
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"a\xFF"
         "b",
         "a" + replacement + "b"},
        {"cut\xE2\x82", "cut" + replacement},
        {"\xC0\xAF", replacement + replacement},                    // overlong slash
        {"\xED\xA0\x80", replacement + replacement + replacement},  // a surrogate
        {"smile \xF0\x9F\x98\x80", "smile \xF0\x9F\x98\x80"},
        {std::string("nul\0in", 6), std::string("nul\0in", 6)},
    };
    for (const auto& c : cases) {
        TWServerHelper::toast(c.sent);
        // The recorded text comes back from Java, so the comparison covers the conversion in both
        // directions.
        EXPECT_EQ(hostCalls(), std::vector<std::string>{"toast(" + c.arrived + ")"}) << c.sent;
    }
    // The same bytes through the three-string caller.
    TWServerHelper::shareImage("\x80", "ok", "\xF4\x90\x80\x80");
    // A lone continuation byte gives one replacement. F4 90 would lie above U+10FFFF, so F4 and
    // the three bytes after it are replaced one by one, making four. The valid argument between
    // them is untouched.
    EXPECT_EQ(hostCalls(),
              std::vector<std::string>{"shareImage(" + replacement + ", ok, " + replacement +
                                       replacement + replacement + replacement + ")"});
}

TEST_F(TWServerHelperTest, CallsWorkFromAThreadTheVmHasNotSeen) {
    // A JNIEnv belongs to one thread, and this new one has none until it is attached to the VM, so
    // the helper has to see to that itself.
    std::thread worker([] { TWServerHelper::openUrl("from a worker"); });
    // The call is complete after the join, so the record can be read without a race.
    worker.join();
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"openUrl(from a worker)"});
}

}  // namespace
