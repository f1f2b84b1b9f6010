// The engine's base class of the host activity. The library's host bridge looks up every
// service method here (shelf, store pages, sharing, extra music, device facts); this stand-in
// records each call instead of doing it.
package org.ironmeadow.engine;

import org.ironmeadow.jvmhost.CallLog;

public class EngineActivity {
    // Hands the library the object its host calls go to and the social helper.
    public static native void initServerHelper(Object host, Object socialHelper);

    public void hideShelf() { CallLog.record("hideShelf"); }
    public void showShelf() { CallLog.record("showShelf"); }
    public void closeShelf() { CallLog.record("closeShelf"); }
    public void isShelfOpenOnStartTrue() { CallLog.record("isShelfOpenOnStartTrue"); }
    public void isShelfOpenOnStartFalse() { CallLog.record("isShelfOpenOnStartFalse"); }
    public void setMenuOpened() { CallLog.record("setMenuOpened"); }
    public void setMenuClosed() { CallLog.record("setMenuClosed"); }
    public void exitGame() { CallLog.record("exitGame"); }
    public void openFeedBackDialog() { CallLog.record("openFeedBackDialog"); }
    public void openPlayStore() { CallLog.record("openPlayStore"); }

    public void openApplicationDetails(String storeId, String packageName) {
        CallLog.record("openApplicationDetails", storeId, packageName);
    }

    public void showLeaderboardSum() { CallLog.record("showLeaderboardSum"); }
    public void showLeaderboardTop() { CallLog.record("showLeaderboardTop"); }
    public void showLeaderboardLast() { CallLog.record("showLeaderboardLast"); }

    public void sendScore(String leaderboard, long score) {
        CallLog.record("sendScore", leaderboard, score);
    }

    public void setMultitouchEnabled(boolean enabled) {
        CallLog.record("setMultitouchEnabled", enabled);
    }

    public void toast(String text) { CallLog.record("toast", text); }

    public void shareImage(String a, String b, String c) { CallLog.record("shareImage", a, b, c); }

    public String copyFileToStorage(String from, String to) {
        CallLog.record("copyFileToStorage", from, to);
        return CallLog.stringResult("copyFileToStorage", to);
    }

    public void openUrl(String url) { CallLog.record("openUrl", url); }

    public void subscribeForNotifications(long id) {
        CallLog.record("subscribeForNotifications", id);
    }

    public void openSMSApp(String number, String text) { CallLog.record("openSMSApp", number, text); }

    public void openEmailApp(String to, String subject, String body) {
        CallLog.record("openEmailApp", to, subject, body);
    }

    public void showAdMobBanner() { CallLog.record("showAdMobBanner"); }
    public void hideAdMobBanner() { CallLog.record("hideAdMobBanner"); }
    public void reloadAdMobBanner() { CallLog.record("reloadAdMobBanner"); }
    public void loadInterstitialAd() { CallLog.record("loadInterstitialAd"); }
    public void showInterstitialAdIfReady() { CallLog.record("showInterstitialAdIfReady"); }
    public void showVundlePubAds() { CallLog.record("showVundlePubAds"); }

    public void setAdditionalBackgroundMusicVolume(float volume) {
        CallLog.record("setAdditionalBackgroundMusicVolume", volume);
    }

    public void playAdditionalBackgroundMusic(String file, boolean loop) {
        CallLog.record("playAdditionalBackgroundMusic", file, loop);
    }

    public void stopAdditionalBackgroundMusic() { CallLog.record("stopAdditionalBackgroundMusic"); }
    public void pauseAdditionalBackgroundMusic() { CallLog.record("pauseAdditionalBackgroundMusic"); }
    public void resumeAdditionalBackgroundMusic() { CallLog.record("resumeAdditionalBackgroundMusic"); }

    public boolean isAdditionalBackgroundMusicPlaying() {
        CallLog.record("isAdditionalBackgroundMusicPlaying");
        return CallLog.booleanResult("isAdditionalBackgroundMusicPlaying", false);
    }

    public String getAppVesion() {
        CallLog.record("getAppVesion");
        return CallLog.stringResult("getAppVesion", "1.0");
    }

    public String getDeviceName() {
        CallLog.record("getDeviceName");
        return CallLog.stringResult("getDeviceName", "jvm-host");
    }

    public String getOSVersion() {
        CallLog.record("getOSVersion");
        return CallLog.stringResult("getOSVersion", System.getProperty("os.version"));
    }

    public String getLanguage() {
        CallLog.record("getLanguage");
        return CallLog.stringResult("getLanguage", "en");
    }
}
