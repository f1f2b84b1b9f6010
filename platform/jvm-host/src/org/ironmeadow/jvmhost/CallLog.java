// What the native library asked of the Java side, in order, so tests and the desktop host can read
// it back. Each host method records its name and arguments here; a test can also choose what a
// method returns and make a method throw.
package org.ironmeadow.jvmhost;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

public final class CallLog {
    private static final List<String> entries = new ArrayList<>();
    private static final Map<String, Object> results = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();

    private CallLog() {}

    // Records "name(arg, arg, ...)" with each argument as String.valueOf gives it; throws when
    // the test asked this method to.
    public static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) line.append(", ");
            line.append(String.valueOf(args[i]));
        }
        entries.add(line.append(')').toString());
        if (throwing.contains(method)) {
            throw new IllegalStateException("host method " + method + " failed");
        }
    }

    public static synchronized String[] entries() {
        return entries.toArray(new String[0]);
    }

    public static synchronized void clear() {
        entries.clear();
        results.clear();
        throwing.clear();
    }

    public static synchronized void setResult(String method, Object value) {
        results.put(method, value);
    }

    public static synchronized void setThrows(String method) {
        throwing.add(method);
    }

    public static synchronized boolean hasResult(String method) {
        return results.containsKey(method);
    }

    // The configured result of `method` (null when set to null), or `fallback` when none was set.
    public static synchronized Object result(String method, Object fallback) {
        return results.containsKey(method) ? results.get(method) : fallback;
    }

    public static String stringResult(String method, String fallback) {
        Object value = result(method, fallback);
        return value == null ? null : value.toString();
    }

    public static boolean booleanResult(String method, boolean fallback) {
        Object value = result(method, fallback);
        return value instanceof Boolean ? (Boolean) value : fallback;
    }
}
