// Collects the engine's log lines (and failed assertions) while it lives, so tests can check that
// bad input was reported.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<std::string>& assertions() const { return assertions_; }
    // True when some line at `level` or above contains `fragment`.
    bool contains(const std::string& fragment,
                  engine::LogLevel level = engine::LogLevel::Warning) const;
    void clear();

private:
    std::vector<Line> lines_;
    std::vector<std::string> assertions_;
    engine::LogSink previousSink_;
    engine::AssertHandler previousHandler_;
};

}  // namespace testing_support
