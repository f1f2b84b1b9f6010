/*
 * Formats log and assertion messages and passes them to replaceable handlers. Without one,
 * assertions become error logs and logs go to stderr. One mutex guards both handlers, and they are
 * called outside it.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Statics inside functions are built on first use, so logging works even from another file's
// static initialiser.
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}
AssertHandler& currentAssertHandler() {
    static AssertHandler handler;
    return handler;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

}  // namespace

void log(LogLevel level, const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 2047 characters.
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(logMutex());
        // Copied under the lock and called after it, so a sink may log or replace itself without
        // deadlocking on this non-recursive mutex.
        sink = currentSink();
    }
    if (sink) {
        sink(level, buffer);
    } else {
        std::fprintf(stderr, "[%s] %s\n", levelName(level), buffer);
    }
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(logMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

AssertHandler setAssertHandler(AssertHandler handler) {
    std::lock_guard<std::mutex> lock(logMutex());
    AssertHandler previous = std::move(currentAssertHandler());
    currentAssertHandler() = std::move(handler);
    return previous;
}

void reportAssertion(const char* message, const char* function, int line) {
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, "%s function:%s line:%d", message, function, line);
    AssertHandler handler;
    {
        std::lock_guard<std::mutex> lock(logMutex());
        handler = currentAssertHandler();
    }
    if (handler) {
        handler(buffer);
    } else {
        // Passed as an argument, so a percent sign in the message is not read as a format.
        log(LogLevel::Error, "%s", buffer);
    }
}

}  // namespace engine
