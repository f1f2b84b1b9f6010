// The social network helper: the library calls its instance methods to log in and publish, and
// the helper reports results back through the static natives. This stand-in records the calls.
package com.tarnwick.social;

import org.ironmeadow.jvmhost.CallLog;

public class TWSocialHelper {
    public static native void notifySessionChange(int state);
    public static native void notifyMe(boolean ok, String a, String b, String c, String d, String e);
    public static native void notifyFriend(boolean ok, int index, int count, String a, String b,
            String c, String d, String e, boolean flag);
    public static native void notifyLike(boolean ok, String first, String second);
    public static native void notifyIsLikeExists(boolean ok, String text);
    public static native void notifyPublishImage(boolean ok, String text);

    public void login() { CallLog.record("login"); }
    public void logout() { CallLog.record("logout"); }
    public void requestMe() { CallLog.record("requestMe"); }
    public void requestFriends() { CallLog.record("requestFriends"); }
    public void publish(String text) { CallLog.record("publish", text); }

    public void publish(String a, String b, String c, String d) {
        CallLog.record("publish", a, b, c, d);
    }

    public void publish(String a, String b, String c, String d, String e, String f) {
        CallLog.record("publish", a, b, c, d, e, f);
    }

    public void publishImage(String path) { CallLog.record("publishImage", path); }
    public void like(String id) { CallLog.record("like", id); }
    public void isLike(String id) { CallLog.record("isLike", id); }
}
