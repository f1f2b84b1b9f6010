// Cost of the game's calls into the Java host (method lookup, string conversion, the call) and of
// a named event's trip through the queue, against a JVM started here with the Java host's classes.
#include <benchmark/benchmark.h>
#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Ref.h"
#include "engine/jni/JniHelper.h"
#include "external/TWKit/common/events/NotificationManager.h"
#include "external/TWKit/common/host/TWServerHelper.h"

extern "C" {
// Declared here by hand because startHost calls this entry point as a plain function; it needs C
// linkage so that the name matches the exported symbol.
JNIEXPORT void JNICALL Java_org_ironmeadow_engine_EngineActivity_initServerHelper(JNIEnv*, jclass,
                                                                                  jobject, jobject);
}

namespace {

// The host's stand-in records every call; the log is emptied now and then so it stays small.
void clearCallLog(JNIEnv* env) {
    jclass log = env->FindClass("org/ironmeadow/jvmhost/CallLog");
    env->CallStaticVoidMethod(log, env->GetStaticMethodID(log, "clear", "()V"));
    // FindClass returns a local reference, and the benchmark thread does not return to Java
    // between calls, so without this delete each clear would leave one more behind.
    env->DeleteLocalRef(log);
}

bool startHost() {
    // The static initialiser runs once per process, and its result is kept: after a failed start,
    // later callers get false again and skip their benchmark without another attempt.
    static bool started = [] {
        std::string classPath = std::string("-Djava.class.path=") + IRONMEADOW_JVM_HOST_JAR;
        // The options point into classPath, which therefore has to stay alive until
        // JNI_CreateJavaVM returns.
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = 2;
        args.options = options;
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return false;
        // JniHelper gets the VM before the entry point below runs and before a benchmark asks it
        // for an environment.
        engine::JniHelper::setJavaVM(vm);
        jclass activityClass = env->FindClass("com/tarnwick/BaseGameActivity");
        jclass engineClass = env->FindClass("org/ironmeadow/engine/EngineActivity");
        jobject activity =
            env->NewObject(activityClass, env->GetMethodID(activityClass, "<init>", "()V"));
        Java_org_ironmeadow_engine_EngineActivity_initServerHelper(env, engineClass, activity,
                                                                   nullptr);
        return true;
    }();
    return started;
}

void BM_VoidHostCall(benchmark::State& state) {
    if (!startHost())
        return state.SkipWithError("no JVM");
    JNIEnv* env = engine::JniHelper::getEnv();
    int n = 0;
    for (auto _ : state) {
        tw::TWServerHelper::hideShelf();
        // The first clear comes after the 4096th call. It runs inside the timed loop, so its cost
        // is spread over 4096 calls.
        if (++n % 4096 == 0)
            clearCallLog(env);
    }
}
BENCHMARK(BM_VoidHostCall);

void BM_ThreeStringHostCall(benchmark::State& state) {
    if (!startHost())
        return state.SkipWithError("no JVM");
    JNIEnv* env = engine::JniHelper::getEnv();
    const std::string text(static_cast<size_t>(state.range(0)), 'x');
    int n = 0;
    for (auto _ : state) {
        tw::TWServerHelper::shareImage(text, "caf\xC3\xA9", text);
        if (++n % 4096 == 0)
            clearCallLog(env);
    }
    // The middle string is five bytes, as its last letter takes two in UTF-8. For an argument of
    // 16, one iteration counts 2 * 16 + 5 = 37 bytes.
    state.SetBytesProcessed(state.iterations() * (2 * state.range(0) + 5));
}
BENCHMARK(BM_ThreeStringHostCall)->Arg(16)->Arg(1024);

void BM_StringResult(benchmark::State& state) {
    if (!startHost())
        return state.SkipWithError("no JVM");
    JNIEnv* env = engine::JniHelper::getEnv();
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tw::TWServerHelper::getLanguage());
        if (++n % 4096 == 0)
            clearCallLog(env);
    }
}
BENCHMARK(BM_StringResult);

class Target : public engine::Ref {};

void BM_NamedEventPostAndDeliver(benchmark::State& state) {
    auto* manager = tw::NotificationManager::instance();
    auto* target = new Target;
    int heard = 0;
    // The callback holds a reference to the local heard, so it must not outlive this function.
    manager->addObserver(
        target, [&heard](engine::Ref*) { ++heard; }, "EVENT_BENCH");
    for (auto _ : state) {
        manager->postNotification("EVENT_BENCH");
        manager->update(1.0f / 60);
    }
    // The observers go before the target is released and heard leaves scope, so the shared manager
    // keeps no callback into this finished run.
    manager->removeAllObservers(target);
    target->release();
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_NamedEventPostAndDeliver);

}  // namespace
