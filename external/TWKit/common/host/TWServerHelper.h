// The game's calls into the host's services (the shelf overlay, store pages, sharing, extra
// music, device facts). Each call looks up a method of the host object that initServerHelper
// handed over and calls it on the calling thread; before that, and whenever the method cannot be
// found or reached, a call does nothing (results are false or empty).
#pragma once

#include <jni.h>

#include <atomic>
#include <string>

namespace tw {

class TWFacebook;

enum ScoreMode { ScoreModeSum = 0, ScoreModeTop = 1, ScoreModeLast = 2 };

class TWServerHelper {
public:
    TWServerHelper() = delete;

    // The work of the initServerHelper native: `host` receives the calls, `declaringClass` is
    // where they are looked up; the social bridge is made for `socialHelper` (or handed the new
    // helper when it exists already). Any thread: nothing here touches the scheduler.
    static void init(JNIEnv* env, jobject host, jclass declaringClass, jobject socialHelper);
    static bool isInitialized();
    // Global reference to the social helper object; null before init.
    static jobject socialHelper();

    static void hideShelf();
    static void showShelf();
    static void closeShelf();
    static void setShelfOpenOnStart(bool open);
    static void setMenuSceneOpened(bool opened);
    static void exitGame();
    static void openFeedBackDialog();
    static void openMoreGames();
    static void openApplicationDetails(std::string storeId, std::string packageName);
    static void showLeaderboard(ScoreMode mode);
    static void sendScore(std::string leaderboard, long score);
    static void setMultitouchEnabled(bool enabled);
    static void toast(std::string text);
    static void shareImage(std::string first, std::string second, std::string third);
    static void copyFileToStorage(std::string from, std::string to);
    static void openUrl(std::string url);
    // `id` is a decimal number that fits 32 bits; anything out of that range is logged and not
    // sent. Text without digits counts as 0.
    static void subscribeForNotifications(std::string id);
    static void openSMSApp(std::string text);
    static void openEmailApp(std::string to, std::string subject, std::string body);
    static void openEmailApp(std::string to, std::string subject);

    static void showAdMobBanner();
    static void hideAdMobBanner();
    static void reloadAdMobBanner();
    static void loadInterstitialAd();
    static void showInterstitialAd();
    static void showVundleAds();

    static void setAdditionalBackgroundMusicVolume(float volume);
    static void playAdditionalBackgroundMusic(std::string file, bool loop);
    static void stopAdditionalBackgroundMusic();
    static void pauseAdditionalBackgroundMusic();
    static void resumeAdditionalBackgroundMusic();
    static bool isAdditionalBackgroundMusicPlaying();

    // The string returned by the host method `name` ("()Ljava/lang/String;").
    static std::string getString(const char* name);
    static std::string getAppVesion();
    static std::string getDeviceName();
    static std::string getOSVersion();
    static std::string getLanguage();
    // Asks the maker's service class by name; works without init.
    static std::string getDeviceId();

    // No such pages on this platform.
    static void openRateDialog(const char* title, const char* message, const char* appId,
                               bool force);
    static void openiTunesPage(const char* appId);

    // The social bridge; null until init has created it. Published to the rendering thread, as
    // init runs on the host's.
    static TWFacebook* facebook();
    static std::atomic<TWFacebook*> mFacebook;

    // The generic callers: "()V", "(Z)V", two strings and three strings.
    static void callMethod(const char* name);
    static void callMethod(const char* name, bool flag);
    static void callMethod(const char* name, std::string first, std::string second);
    static void callMethod(const char* name, std::string first, std::string second,
                           std::string third);
};

}  // namespace tw
