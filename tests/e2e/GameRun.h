// Runs of the real executable for the reliability checks: headless in a small window, with extra
// environment, under a time limit that turns a hang into a finding, the log kept for a look.
#pragma once

#include <string>
#include <vector>

namespace e2e {

struct GameRun {
    int status = -1;  // the game's exit status
    bool timedOut = false;
    int signal = 0;  // the signal that ended it, 0 when it exited
    std::string log;
    // A line of the engine's assertion log ("... function:NAME line:N").
    bool hasAssertionLine() const;
    // "exit 0", "crash (signal 11)", "hang (over 120 s)" ...
    std::string outcome() const;
    bool clean() const { return status == 0 && !timedOut && signal == 0 && !hasAssertionLine(); }
};

// `args` go to the game after --headless --size 75x128; `environment` is "NAME=value ..." put
// before it. The log is the game's stdout and stderr.
GameRun runGame(const std::string& args, const std::string& environment = "",
                int timeLimitSeconds = 120);

// Where the screens put what a script taps, in design points.
inline constexpr const char* kPlayButton = "335 540";
inline constexpr const char* kFirstBubble = "150 84";
inline constexpr const char* kFirstStagePlay = "116 441";

// The centre of every hidden object of a level, in design points, in item-table order.
std::vector<std::string> itemCentres(int levelNumber);

// A script from the title menu through the map and the first bubble's stage picker into its
// first stage, tapping every object pass after pass until the stage is won, then Back to the
// map, Back to the title menu and Back out of the game. The frames it takes come with it.
struct Script {
    std::string text;
    int frames = 0;
};
Script winFirstStageAndLeave();

// Writes `text` to a fresh file in the temporary folder; its path.
std::string writeTemporaryFile(const std::string& name, const std::string& text);

// How many reliability runs to make: IRONMEADOW_RELIABILITY=full asks for the whole matrix (the
// reliability script), anything else the short set of every test run.
bool fullReliabilityRun();

}  // namespace e2e
