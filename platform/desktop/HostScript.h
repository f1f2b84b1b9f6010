// A small script that drives the game frame by frame, for tests and tours: taps, drags, pinches,
// Back, waits, screenshots, a context loss ("lose-context") and marks that name the frame drawn
// next in the host's frame figures ("mark NAME"), in design points. Each command
// starts on the frame after the previous one ended; a tap holds for one frame, a pinch takes ten.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace desktop {

class ScriptSink {
public:
    virtual ~ScriptSink() = default;
    virtual void touchesDown(const std::vector<int>& ids,
                             const std::vector<engine::Vec2>& design) = 0;
    virtual void touchesMove(const std::vector<int>& ids,
                             const std::vector<engine::Vec2>& design) = 0;
    virtual void touchesUp(const std::vector<int>& ids,
                           const std::vector<engine::Vec2>& design) = 0;
    virtual void back() = 0;
    // Write the frame drawn next to `file`.
    virtual void screenshot(const std::string& file) = 0;
    // Throw the GL context away and make a new one, as a phone does after a long background.
    virtual void loseContext() = 0;
    // Names the frame drawn next, for the frame figures; nothing when no one records them.
    virtual void mark(const std::string& name) { (void)name; }
};

class HostScript {
public:
    struct Command {
        enum class Kind { Tap, Drag, Pinch, Back, Wait, Shot, LoseContext, Mark } kind = Kind::Wait;
        float v[5] = {0, 0, 0, 0, 0};
        std::string file;
    };

    // Lines that cannot be read are reported (with their number) in `errors` and skipped;
    // "#" starts a comment.
    void parse(const std::string& text, std::vector<std::string>& errors);
    bool load(const std::string& path, std::vector<std::string>& errors);

    // Runs this frame's part of the script.
    void step(ScriptSink& sink);
    bool finished() const { return next_ >= commands_.size() && !active_; }

    // ---- inspection: tests ----
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
    size_t next_ = 0;
    bool active_ = false;
    Command current_;
    long frame_ = 0;  // frames into the current command
    long length_ = 0;
};

}  // namespace desktop
