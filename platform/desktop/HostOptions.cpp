// Parsing the host's options; numbers are range-checked, unknown options refused.
#include "platform/desktop/HostOptions.h"

#include <charconv>
#include <cstring>

namespace desktop {

namespace {

// Turns the argument list into a HostOptions in a single pass from left to right. Options that
// carry a value pull in the next argument through a small lambda, and numbers then go through one
// strict range-checking reader before they reach a field. The first argument that cannot be used
// ends the pass: the reason goes into the caller's error string and no options come back. The
// usage text is a separate literal, so a changed option or default has to be edited there by hand
// too.
bool parseLong(const char* text, long lo, long hi, long& out) {
    const char* end = text + std::strlen(text);
    long v = 0;
    // from_chars skips no blanks and takes no leading plus sign, and it stops at the first
    // character that does not belong to the number. Comparing p with end therefore refuses "12x",
    // while ec catches an empty text and a value too big for long; out keeps its old value in
    // these cases.
    auto [p, ec] = std::from_chars(text, end, v);
    if (ec != std::errc() || p != end || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

}  // namespace

const char* hostUsage() {
    return "usage: ironmeadow [options]\n"
           "  --headless         render off-screen (no display needed); time advances 1/60 s a "
           "frame\n"
           "  --frames N         stop after N frames (headless without it: 600)\n"
           "  --screenshot FILE  write the last frame (frame N with --frames) as PNG\n"
           "  --script FILE      drive the game: tap X Y | drag X1 Y1 X2 Y2 SECONDS |\n"
           "                     pinch X Y FACTOR | back | wait SECONDS | shot FILE |\n"
           "                     lose-context | mark NAME\n"
           "                     X and Y are points of the game's 600 x 1024 design space,\n"
           "                     origin bottom-left, whatever the window size; inside a\n"
           "                     mini-game the space is 800 x 1280\n"
           "  --assets DIR       the asset root\n"
           "  --data DIR         the writable folder (default: $XDG_DATA_HOME/ironmeadow)\n"
           "  --size WxH         window size in pixels (default 450x768)\n"
           "  --seed N           fix every random draw to follow from N, so that a headless run\n"
           "                     with the same options is the same every time\n"
           "  --scene NAME       open one part of the game straight away instead of the title\n"
           "                     menu (the names are listed below), or the engine's sample\n"
           "                     scene: sample (all), sprites, labels, button, particles,\n"
           "                     drawing, or transition (scenes that swap by tiled fades)\n"
           "  --stats FILE       write each frame's figures (times, draw calls, memory) to FILE\n"
           "  --check-content    run the level content checker over all 30 levels, print what\n"
           "                     it finds and exit (status 1 when it finds anything)\n"
           "  --monkey N         play N random events (taps, drags, pinches, Back, pauses,\n"
           "                     background, lost context, every start screen) from the\n"
           "                     seed, then report; fails on an assertion or memory past\n"
           "  --monkey-memory MB this bound (default 1024)\n"
           "  --help             this text\n"
           "In a window: the mouse is a finger, Ctrl + wheel or a right-button drag pinches,\n"
           "Escape or Backspace is Back.\n";
}

std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv, std::string& error) {
    HostOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Advancing i here makes the loop skip the value on its next turn. The value is taken
        // whatever it looks like, which is what lets "--seed -5" through.
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--check-content") {
            o.checkContent = true;
        } else if (arg == "--frames") {
            if (!value(v))
                return std::nullopt;
            // The lower bound of 1 keeps the command line from setting the -1 that means no limit.
            if (!parseLong(v, 1, 100000000, o.frames)) {
                error = "--frames takes a whole number of frames above 0";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            long seed = 0;
            if (!value(v))
                return std::nullopt;
            // The lowest value is written as a subtraction because 2147483648 does not fit a
            // 32-bit long before the minus sign is applied.
            if (!parseLong(v, -2147483647L - 1, 2147483647L, seed)) {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (arg == "--monkey" || arg == "--monkey-memory") {
            if (!value(v))
                return std::nullopt;
            // Both fields are long, so the conditional yields the chosen field itself and
            // parseLong writes straight into it.
            if (!parseLong(v, 1, 1000000000, arg == "--monkey" ? o.monkey : o.monkeyMemoryMb)) {
                error = arg + " takes a whole number above 0";
                return std::nullopt;
            }
        } else if (arg == "--size") {
            if (!value(v))
                return std::nullopt;
            const char* x = std::strchr(v, 'x');
            long w = 0, h = 0;
            // "450x768" splits into "450" and "768"; a second x stays in the right half and is
            // refused there. The null test must come first, since the other two use the pointer.
            if (!x || !parseLong(std::string(v, x).c_str(), 16, 8192, w) ||
                !parseLong(x + 1, 16, 8192, h)) {
                error = "--size takes WIDTHxHEIGHT";
                return std::nullopt;
            }
            o.width = int(w);
            o.height = int(h);
        } else if (arg == "--screenshot" || arg == "--script" || arg == "--assets" ||
                   arg == "--data" || arg == "--scene" || arg == "--stats") {
            if (!value(v))
                return std::nullopt;
            // The scene field is the fallback of this chain, so a new text option added to the
            // condition above needs its own branch here, or its value would land in scene.
            std::string& slot = arg == "--screenshot" ? o.screenshot
                                : arg == "--script"   ? o.script
                                : arg == "--assets"   ? o.assets
                                : arg == "--data"     ? o.data
                                : arg == "--stats"    ? o.stats
                                                      : o.scene;
            slot = v;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace desktop
