// Loads a native library built from the kit and drives it the way the host does: every native
// must resolve by its exported name, and the library's calls back must arrive. Exits non-zero on
// the first mismatch.
package org.ironmeadow.jvmhost;

import com.tarnwick.BaseGameActivity;
import com.tarnwick.social.TWSocialHelper;
import java.util.Arrays;
import java.util.List;
import org.ironmeadow.engine.EngineActivity;

public final class NativeProbe {
    private static native void callHost();

    private NativeProbe() {}

    private static void expect(boolean ok, String what) {
        if (!ok) {
            System.err.println("FAILED: " + what);
            System.exit(1);
        }
    }

    public static void main(String[] args) {
        System.load(args[0]);
        BaseGameActivity activity = new BaseGameActivity();

        callHost();
        expect(CallLog.entries().length == 0, "nothing reaches the host before its set-up");

        expect("GOOGLE_PLAY".equals(BaseGameActivity.nativePlatform()), "nativePlatform");
        BaseGameActivity.nativeInit(activity);
        EngineActivity.initServerHelper(activity, new TWSocialHelper());
        BaseGameActivity.nativeOnActivityCreated(activity, null);
        BaseGameActivity.nativeOnActivityStarted(activity);
        BaseGameActivity.nativeOnActivityResumed(activity);
        BaseGameActivity.nativeOnActivityPaused(activity);
        BaseGameActivity.nativeOnActivitySaveInstanceState(activity, null);
        BaseGameActivity.nativeOnActivityStopped(activity);
        BaseGameActivity.nativeOnActivityResult(activity, 1, -1, null);
        BaseGameActivity.nativeOnActivityDestroyed(activity);

        // The social helper's answers resolve by name too; with no callback they only queue.
        TWSocialHelper.notifySessionChange(0);
        TWSocialHelper.notifyMe(true, "id", "first", "last", "link", "name");
        TWSocialHelper.notifyFriend(true, 0, 1, "id", "first", "last", "link", "name", true);
        TWSocialHelper.notifyLike(true, "a", "b");
        TWSocialHelper.notifyIsLikeExists(false, "a");
        TWSocialHelper.notifyPublishImage(true, null);

        callHost();
        List<String> calls = Arrays.asList(CallLog.entries());
        List<String> expected = Arrays.asList("hideShelf()",
                "openApplicationDetails(store, com.tarnwick.meadow)", "toast(bad \uFFFD byte)",
                "setAmazonBannerVisible(true)");
        expect(calls.equals(expected), "host calls " + calls);
        System.out.println("natives resolved, " + calls.size() + " host calls arrived");
    }
}
