// Feeds arbitrary text to the desktop host's script reader and plays what it accepts into a sink
// that follows the fingers. Every finger put down is lifted again before it goes down anew, moves
// only while it is down, every point is finite, and a finished script leaves no finger down.
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/HostScript.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

class FingerSink : public desktop::ScriptSink {
public:
    void touchesDown(const std::vector<int>& ids, const std::vector<engine::Vec2>& at) override {
        check(ids, at);
        for (int id : ids)
            FUZZ_CHECK(down_.insert(id).second);
    }
    void touchesMove(const std::vector<int>& ids, const std::vector<engine::Vec2>& at) override {
        check(ids, at);
        for (int id : ids)
            FUZZ_CHECK(down_.count(id) == 1);
    }
    void touchesUp(const std::vector<int>& ids, const std::vector<engine::Vec2>& at) override {
        check(ids, at);
        for (int id : ids)
            FUZZ_CHECK(down_.erase(id) == 1);
    }
    void back() override { FUZZ_CHECK(down_.empty()); }
    void screenshot(const std::string& file) override { FUZZ_CHECK(!file.empty()); }
    void loseContext() override { FUZZ_CHECK(down_.empty()); }
    bool anyDown() const { return !down_.empty(); }

private:
    static void check(const std::vector<int>& ids, const std::vector<engine::Vec2>& at) {
        FUZZ_CHECK(!ids.empty() && ids.size() == at.size());
        for (const engine::Vec2& p : at)
            FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y));
    }
    std::set<int> down_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    desktop::HostScript script;
    std::vector<std::string> errors;
    script.parse(std::string(reinterpret_cast<const char*>(data), size), errors);

    // Long waits are legal (up to ten hours); play only the first minutes of frames.
    FingerSink sink;
    long frames = 0;
    for (; !script.finished() && frames < 20000; ++frames)
        script.step(sink);
    if (script.finished())
        FUZZ_CHECK(!sink.anyDown());
    return 0;
}
