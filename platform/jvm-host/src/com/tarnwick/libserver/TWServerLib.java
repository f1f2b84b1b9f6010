// The maker's service library: facts about the device that the library asks for by class name.
package com.tarnwick.libserver;

import org.ironmeadow.jvmhost.CallLog;

public final class TWServerLib {
    private TWServerLib() {}

    public static String getDeviceId() {
        CallLog.record("getDeviceId");
        return CallLog.stringResult("getDeviceId", "jvm-host-device");
    }
}
