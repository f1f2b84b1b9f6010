// LogCapture: swaps in a sink and an assertion handler, restores the previous ones.
#include "tests/support/LogCapture.h"

using namespace engine;

namespace testing_support {

// Routes the engine's log lines and failed assertions into two lists through handlers that hold
// `this`. The destructor must therefore put the previous handlers back, and nested captures have
// to end in reverse order.
LogCapture::LogCapture() {
    previousSink_ = setLogSink([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
    previousHandler_ =
        setAssertHandler([this](const std::string& message) { assertions_.push_back(message); });
}

LogCapture::~LogCapture() {
    setLogSink(previousSink_);
    setAssertHandler(previousHandler_);
}

bool LogCapture::contains(const std::string& fragment, LogLevel level) const {
    for (const Line& line : lines_)
        if (line.level >= level && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

void LogCapture::clear() {
    // Empties the lists only; the handlers stay installed and go on collecting.
    lines_.clear();
    assertions_.clear();
}

}  // namespace testing_support
