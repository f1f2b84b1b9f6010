// The suite's Java VM (one per process, started before the first test with the Java host's
// classes and CheckJNI) and small helpers to drive the Java side: fresh host objects, the calls
// the host recorded, the answers it should give.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace twkit_test {

JNIEnv* env();

// New instances (local references) of the host's classes.
jobject newGameActivity();
jobject newSocialHelper();
jclass gameActivityClass();    // com/tarnwick/BaseGameActivity
jclass engineActivityClass();  // the engine's base activity, declaring initServerHelper

// Runs the host's set-up natives with fresh objects, then forgets every recorded call.
void initHost();

// "name(arg, arg)" per call, in order; forgets them when `clear` is set.
std::vector<std::string> hostCalls(bool clear = true);
void clearHostCalls();
void setHostResult(const char* method, const char* utf8OrNull);
void setHostResult(const char* method, bool value);
void setHostThrows(const char* method);

}  // namespace twkit_test
