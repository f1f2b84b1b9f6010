// Reading and playing host scripts.
#include "platform/desktop/HostScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace desktop {

namespace {

// Reads a text script into a queue of commands, then plays them through a sink one frame at a
// time. Numbers are range-checked while parsing, so playback does not check them again. A call of
// step starts the next command if none is running, makes at most one call to the sink and moves
// the frame counter on, so commands never overlap. Lengths are reckoned at 60 frames a second, and
// a command of length n takes n + 1 calls, counted from frame 0.
constexpr float kPinchStartDistance = 100;  // design points between the two fingers
constexpr long kPinchFrames = 10;

bool parseFloat(const std::string& token, float lo, float hi, float& out) {
    if (token.empty())
        return false;
    // Cleared first because strtof sets errno on overflow but never resets it.
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(token.c_str(), &end);
    // The finite test is needed for "nan", which would pass both range comparisons.
    if (errno != 0 || end != token.c_str() + token.size() || !std::isfinite(v) || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// Never below 1, because a drag divides by this count; 0.5 seconds gives 30.
long framesFor(float seconds) {
    return std::max(1L, std::lround(seconds * 60.0f));
}

}  // namespace

// A bad line is reported with its number, counted from 1 with blank lines included, and skipped,
// while the good lines around it still join commands_.
void HostScript::parse(const std::string& text, std::vector<std::string>& errors) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string t; words >> t;)
            w.push_back(t);
        if (w.empty())
            continue;
        Command c;
        // Extra words fail as well as missing ones. A failure may leave c.v partly filled, which
        // does no harm as c is then dropped.
        auto numbers = [&](size_t count, float lo, float hi) {
            if (w.size() != count + 1)
                return false;
            for (size_t i = 0; i < count; ++i)
                if (!parseFloat(w[i + 1], lo, hi, c.v[i]))
                    return false;
            return true;
        };
        bool ok = false;
        const std::string& op = w[0];
        if (op == "tap") {
            c.kind = Command::Kind::Tap;
            ok = numbers(2, -10000, 10000);
        } else if (op == "drag") {
            c.kind = Command::Kind::Drag;
            ok = numbers(5, -10000, 10000) && c.v[4] >= 0 && c.v[4] <= 600;
        } else if (op == "pinch") {
            c.kind = Command::Kind::Pinch;
            ok = numbers(3, -10000, 10000) && c.v[2] > 0.01f && c.v[2] < 100;
        } else if (op == "back") {
            c.kind = Command::Kind::Back;
            ok = w.size() == 1;
        } else if (op == "wait") {
            c.kind = Command::Kind::Wait;
            ok = numbers(1, 0, 36000);
        } else if (op == "lose-context") {
            c.kind = Command::Kind::LoseContext;
            ok = w.size() == 1;
        } else if (op == "shot" || op == "mark") {
            c.kind = op == "shot" ? Command::Kind::Shot : Command::Kind::Mark;
            ok = w.size() == 2;
            if (ok)
                c.file = w[1];
        }
        if (ok)
            commands_.push_back(c);
        else
            errors.push_back("script line " + std::to_string(number) + ": cannot read \"" + line +
                             "\"");
    }
}

// True means the file was opened, not that every line was understood, so the caller has to look at
// errors too.
bool HostScript::load(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back("cannot open script \"" + path + "\"");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    parse(text.str(), errors);
    return true;
}

void HostScript::step(ScriptSink& sink) {
    using Kind = Command::Kind;
    if (!active_) {
        if (next_ >= commands_.size())
            return;
        current_ = commands_[next_++];
        active_ = true;
        frame_ = 0;
        switch (current_.kind) {
            case Kind::Tap:
                length_ = 1;
                break;
            case Kind::Drag:
                // A 0.5 second drag gets length 31: down on frame 0, moves on 1 to 30, the last at
                // the target, up on 31.
                length_ = framesFor(current_.v[4]) + 1;
                break;
            case Kind::Pinch:
                length_ = kPinchFrames + 1;
                break;
            case Kind::Wait:
                // One less than the frame count, because frame 0 is played too: 1 second gives 59,
                // so 60 calls. A wait of 0 still takes one call.
                length_ = std::max(0L, std::lround(current_.v[0] * 60.0f) - 1);
                break;
            default:
                length_ = 0;
                break;
        }
    }
    const Command& c = current_;
    const engine::Vec2 p(c.v[0], c.v[1]);
    switch (c.kind) {
        case Kind::Tap:
            if (frame_ == 0)
                sink.touchesDown({0}, {p});
            else
                sink.touchesUp({0}, {p});
            break;
        case Kind::Drag: {
            const engine::Vec2 to(c.v[2], c.v[3]);
            const long moves = length_ - 1;
            if (frame_ == 0)
                sink.touchesDown({0}, {p});
            else if (frame_ < length_)
                sink.touchesMove({0}, {engine::Vec2::lerp(p, to, float(frame_) / float(moves))});
            else
                sink.touchesUp({0}, {to});
            break;
        }
        case Kind::Pinch: {
            const float d0 = kPinchStartDistance / 2;
            // With factor 2 each finger goes from 50 points off the centre to 75 on frame 5 and
            // 100 on frame 10. The cap keeps the lift on frame 11 where the last move ended.
            const float d = d0 + (d0 * c.v[2] - d0) * float(std::min(frame_, kPinchFrames)) /
                                     float(kPinchFrames);
            const std::vector<engine::Vec2> at = {p - engine::Vec2(d, 0), p + engine::Vec2(d, 0)};
            if (frame_ == 0)
                sink.touchesDown({1, 2}, at);
            else if (frame_ < length_)
                sink.touchesMove({1, 2}, at);
            else
                sink.touchesUp({1, 2}, at);
            break;
        }
        case Kind::Back:
            sink.back();
            break;
        case Kind::LoseContext:
            sink.loseContext();
            break;
        case Kind::Shot:
            sink.screenshot(c.file);
            break;
        case Kind::Mark:
            sink.mark(c.file);
            break;
        case Kind::Wait:
            break;
    }
    // Tested after the frame is played, so the next command starts on the following call.
    if (frame_ >= length_)
        active_ = false;
    else
        ++frame_;
}

}  // namespace desktop
