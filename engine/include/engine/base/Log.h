// Logging and the assertion log. A broken invariant is logged as "%s function:%s line:%d" through
// a handler that tests can replace; the program goes on.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// printf-style; goes to the current log sink (stderr by default).
void log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces the sink; returns the previous one. An empty sink restores stderr.
LogSink setLogSink(LogSink sink);

// Called with the already formatted "%s function:%s line:%d" text of a failed assertion.
using AssertHandler = std::function<void(const std::string& message)>;
// Replaces the handler; returns the previous one. An empty handler restores the default, which
// writes the message at error level.
AssertHandler setAssertHandler(AssertHandler handler);

// Formats and reports a failed assertion; used by ENGINE_ASSERT.
void reportAssertion(const char* message, const char* function, int line);

}  // namespace engine

#define ENGINE_LOG_DEBUG(...) ::engine::log(::engine::LogLevel::Debug, __VA_ARGS__)
#define ENGINE_LOG_INFO(...) ::engine::log(::engine::LogLevel::Info, __VA_ARGS__)
#define ENGINE_LOG_WARN(...) ::engine::log(::engine::LogLevel::Warning, __VA_ARGS__)
#define ENGINE_LOG_ERROR(...) ::engine::log(::engine::LogLevel::Error, __VA_ARGS__)

// Reports through the assertion handler when `cond` is false; never aborts.
#define ENGINE_ASSERT(cond, message)                                  \
    do {                                                              \
        if (!(cond))                                                  \
            ::engine::reportAssertion((message), __func__, __LINE__); \
    } while (0)
