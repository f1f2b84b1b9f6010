// The game activity. It announces itself and its lifecycle to the library through the natives
// below and answers the library's advertising and availability calls; this stand-in records
// them.
package com.tarnwick;

import org.ironmeadow.engine.EngineActivity;
import org.ironmeadow.jvmhost.CallLog;

public class BaseGameActivity extends EngineActivity {
    public static native void nativeInit(Object activity);
    public static native void nativeOnActivityCreated(Object activity, Object savedState);
    public static native void nativeOnActivityStarted(Object activity);
    public static native void nativeOnActivityResumed(Object activity);
    public static native void nativeOnActivityPaused(Object activity);
    public static native void nativeOnActivityStopped(Object activity);
    public static native void nativeOnActivitySaveInstanceState(Object activity, Object outState);
    public static native void nativeOnActivityDestroyed(Object activity);
    public static native void nativeOnActivityResult(
            Object activity, int requestCode, int resultCode, Object result);
    public static native String nativePlatform();

    public void setAmazonBannerVisible(boolean visible) {
        CallLog.record("setAmazonBannerVisible", visible);
    }

    public void showAmazonBannerFullscreen() { CallLog.record("showAmazonBannerFullscreen"); }

    public void setGoogleAdmobBannerVisible(boolean visible) {
        CallLog.record("setGoogleAdmobBannerVisible", visible);
    }

    public void requestGoogleAdmobBannerFullscreen() {
        CallLog.record("requestGoogleAdmobBannerFullscreen");
    }

    public void showGoogleAdmobBannerFullscreen() {
        CallLog.record("showGoogleAdmobBannerFullscreen");
    }

    public boolean isPlayServicesAvailable() {
        CallLog.record("isPlayServicesAvailable");
        return CallLog.booleanResult("isPlayServicesAvailable", true);
    }
}
