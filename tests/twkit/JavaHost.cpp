// Starts the suite's Java VM once per process, as a GoogleTest environment.
#include "tests/twkit/JavaHost.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/jni/JniHelper.h"

extern "C" {
// Boots one Java VM before the tests and drives its Java side through JNI. The environment
// registered at load time creates the VM and hands it to JniHelper, from which env() gets the
// JNIEnv the other helpers use, so none of them can run before SetUp. Host objects and classes are
// found by name, while recorded calls and prepared answers go through static methods of CallLog.
// Where a helper checks for a Java exception, it prints it, clears it and records a test failure.
JNIEXPORT void JNICALL Java_com_tarnwick_BaseGameActivity_nativeInit(JNIEnv*, jclass, jobject);
JNIEXPORT void JNICALL Java_org_ironmeadow_engine_EngineActivity_initServerHelper(JNIEnv*, jclass,
                                                                                  jobject, jobject);
}

namespace twkit_test {

namespace {

JavaVM* gVM = nullptr;

class JavaVMEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // GoogleTest may set environments up again when a run is repeated; the VM from the first
        // time is kept.
        if (gVM)
            return;
        std::string classPath = std::string("-Djava.class.path=") + IRONMEADOW_JVM_HOST_JAR;
        // The options point into classPath, so that string has to live until JNI_CreateJavaVM
        // returns. -Xrs makes the VM leave some signals to the process.
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = sizeof(options) / sizeof(options[0]);
        args.options = options;
        // An option the VM does not know makes creation fail instead of being skipped.
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* created = nullptr;
        if (JNI_CreateJavaVM(&gVM, reinterpret_cast<void**>(&created), &args) != JNI_OK) {
            std::fprintf(stderr, "could not start the Java VM\n");
            std::abort();
        }
        engine::JniHelper::setJavaVM(gVM);
    }
    // The VM stays up until the process ends: a VM cannot be started twice in one process.
};

// The initialiser runs before main, early enough for RUN_ALL_TESTS to see the environment.
// GoogleTest owns and deletes the object.
const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new JavaVMEnvironment);

// CheckJNI wants every call that may throw followed by a check.
void failOnException(JNIEnv* e, const char* what) {
    if (!e->ExceptionCheck())
        return;
    e->ExceptionDescribe();
    // Most JNI calls are not allowed while an exception is pending, so it is cleared before the
    // test goes on.
    e->ExceptionClear();
    ADD_FAILURE() << what << " threw";
}

// Returns a local reference the caller owns, or null with a failure already recorded.
jclass findClass(const char* name) {
    JNIEnv* e = env();
    jclass cls = e->FindClass(name);
    if (!cls) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        ADD_FAILURE() << "class " << name << " is missing";
    }
    return cls;
}

jobject newInstance(const char* className) {
    JNIEnv* e = env();
    jclass cls = findClass(className);
    if (!cls)
        return nullptr;
    jmethodID constructor = e->GetMethodID(cls, "<init>", "()V");
    jobject object = e->NewObject(cls, constructor);
    failOnException(e, className);
    e->DeleteLocalRef(cls);
    return object;
}

jclass callLog() {
    // A local reference would not be valid for a static kept across calls, so the class is held by
    // a global one, made on first use.
    static jclass cls =
        static_cast<jclass>(env()->NewGlobalRef(findClass("org/ironmeadow/jvmhost/CallLog")));
    return cls;
}

// Both objects are always passed on; the signature decides how many Java reads, so a method of one
// argument leaves b null.
void callLogStatic(const char* name, const char* signature, jobject a, jobject b = nullptr) {
    JNIEnv* e = env();
    jmethodID m = e->GetStaticMethodID(callLog(), name, signature);
    e->CallStaticVoidMethod(callLog(), m, a, b);
    failOnException(e, name);
}

}  // namespace

JNIEnv* env() {
    return engine::JniHelper::getEnv();
}

jobject newGameActivity() {
    return newInstance("com/tarnwick/BaseGameActivity");
}
jobject newSocialHelper() {
    return newInstance("com/tarnwick/social/TWSocialHelper");
}
jclass gameActivityClass() {
    return findClass("com/tarnwick/BaseGameActivity");
}
jclass engineActivityClass() {
    return findClass("org/ironmeadow/engine/EngineActivity");
}

void initHost() {
    JNIEnv* e = env();
    jobject activity = newGameActivity();
    jobject social = newSocialHelper();
    jclass gameClass = gameActivityClass();
    jclass engineClass = engineActivityClass();
    Java_com_tarnwick_BaseGameActivity_nativeInit(e, gameClass, activity);
    Java_org_ironmeadow_engine_EngineActivity_initServerHelper(e, engineClass, activity, social);
    // No Java method returns here to free local references, so they are deleted by hand. The casts
    // give the list one element type.
    for (jobject local :
         {activity, social, static_cast<jobject>(gameClass), static_cast<jobject>(engineClass)}) {
        e->DeleteLocalRef(local);
    }
    clearHostCalls();
}

std::vector<std::string> hostCalls(bool clear) {
    JNIEnv* e = env();
    jmethodID entries = e->GetStaticMethodID(callLog(), "entries", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(callLog(), entries));
    failOnException(e, "CallLog.entries");
    std::vector<std::string> calls;
    // A null array, as after a throw, counts as no calls.
    const jsize n = array ? e->GetArrayLength(array) : 0;
    for (jsize i = 0; i < n; ++i) {
        auto s = static_cast<jstring>(e->GetObjectArrayElement(array, i));
        calls.push_back(engine::JniHelper::toStdString(e, s));
        // Freed in each round, so the number of live references does not grow with the log.
        e->DeleteLocalRef(s);
    }
    if (array)
        e->DeleteLocalRef(array);
    if (clear)
        clearHostCalls();
    return calls;
}

void clearHostCalls() {
    JNIEnv* e = env();
    jmethodID clear = e->GetStaticMethodID(callLog(), "clear", "()V");
    e->CallStaticVoidMethod(callLog(), clear);
    failOnException(e, "CallLog.clear");
}

void setHostResult(const char* method, const char* utf8OrNull) {
    JNIEnv* e = env();
    jstring name = e->NewStringUTF(method);
    // Null text reaches Java as null, not as an empty string.
    jstring value = utf8OrNull ? e->NewStringUTF(utf8OrNull) : nullptr;
    callLogStatic("setResult", "(Ljava/lang/String;Ljava/lang/Object;)V", name, value);
    e->DeleteLocalRef(name);
    if (value)
        e->DeleteLocalRef(value);
}

void setHostResult(const char* method, bool value) {
    JNIEnv* e = env();
    jclass booleanClass = e->FindClass("java/lang/Boolean");
    jmethodID valueOf = e->GetStaticMethodID(booleanClass, "valueOf", "(Z)Ljava/lang/Boolean;");
    // setResult takes an Object, so the primitive is boxed first.
    jobject boxed = e->CallStaticObjectMethod(booleanClass, valueOf, static_cast<jboolean>(value));
    failOnException(e, "Boolean.valueOf");
    jstring name = e->NewStringUTF(method);
    callLogStatic("setResult", "(Ljava/lang/String;Ljava/lang/Object;)V", name, boxed);
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(boxed);
    e->DeleteLocalRef(booleanClass);
}

void setHostThrows(const char* method) {
    JNIEnv* e = env();
    jstring name = e->NewStringUTF(method);
    callLogStatic("setThrows", "(Ljava/lang/String;)V", name);
    e->DeleteLocalRef(name);
}

}  // namespace twkit_test
