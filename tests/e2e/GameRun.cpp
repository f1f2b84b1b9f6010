// The executable run through the shell under `timeout`, whose status tells a hang from an exit.
#include "tests/e2e/GameRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "config/BuildConfig.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "game/level/LevelData.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

}  // namespace

bool GameRun::hasAssertionLine() const {
    static const std::regex assertion(" function:[^ ]+ line:[0-9]+");
    return std::regex_search(log, assertion);
}

std::string GameRun::outcome() const {
    if (timedOut)
        return "hang (time limit)";
    if (signal)
        return "crash (signal " + std::to_string(signal) + ")";
    if (hasAssertionLine())
        return "assertion line, exit " + std::to_string(status);
    return "exit " + std::to_string(status);
}

std::string writeTemporaryFile(const std::string& name, const std::string& text) {
    // One folder per test process, removed when it exits, so scripts written for runs do not
    // pile up in the temporary folder.
    struct ProcessFolder {
        fs::path path =
            fs::temp_directory_path() / ("ironmeadow-e2e-" + std::to_string(::getpid()));
        ProcessFolder() { fs::create_directories(path); }
        ~ProcessFolder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    static ProcessFolder folder;
    static std::atomic<int> counter{0};
    const fs::path path = folder.path / (std::to_string(counter++) + "-" + name);
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

GameRun runGame(const std::string& args, const std::string& environment, int timeLimitSeconds) {
    const std::string logPath = writeTemporaryFile("run.log", "");
    // `timeout` answers 124 when the limit struck; a shell reports a signal as 128 + its number.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment +
                                " timeout -k 5 " + std::to_string(timeLimitSeconds) + " " +
                                quoted(IRONMEADOW_GAME_BINARY) + " --headless --size 75x128 " +
                                args + " > " + quoted(logPath) + " 2>&1";
    const int raw = std::system(command.c_str());
    GameRun run;
    const int code = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    if (code == 124 || code == 128 + 9) {
        run.timedOut = true;
    } else if (code > 128) {
        run.signal = code - 128;
    }
    run.status = code;
    std::ifstream in(logPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    fs::remove(logPath);
    return run;
}

std::vector<std::string> itemCentres(int levelNumber) {
    std::vector<std::string> centres;
    for (const ItemRecord& item : readItemTable(levelNumber)) {
        engine::Image* image = engine::Image::create();
        const std::string path =
            engine::FileUtils::getInstance()->fullPath(itemImagePath(levelNumber, item.id));
        if (!image->initWithImageFile(path))
            continue;
        const float x = item.x + image->getWidth() * item.scale / 2;
        const float y = kLevelPictureHeight - (item.y + image->getHeight() * item.scale / 2);
        centres.push_back(std::to_string(int(x)) + " " + std::to_string(int(y)));
        image->release();
    }
    return centres;
}

Script winFirstStageAndLeave() {
    // The level of the first bubble.
    const std::vector<std::string> centres = itemCentres(firstLevels[0]);
    Script script;
    script.text = "wait 2\ntap " + std::string(kPlayButton) + "\nwait 2\ntap " + kFirstBubble +
                  "\nwait 2\ntap " + kFirstStagePlay + "\nwait 3\n";
    // Which objects are asked for is random: tapping every object, pass after pass, finds each
    // one while it is asked, and taps 1.3 s apart never lock the picture.
    for (int pass = 0; pass < 5; ++pass)
        for (const std::string& centre : centres)
            script.text += "tap " + centre + "\nwait 1.3\n";
    // Back closes the stage picker, leaves the stage, the map, and the title menu (which
    // writes the settings out before the game ends).
    script.text += "wait 2\nback\nwait 2\nback\nwait 2\nback\nwait 2\nback\nwait 2\n";
    script.frames = 60 * int(2 + 2 + 2 + 3 + 5 * centres.size() * 1.3 + 14);
    return script;
}

bool fullReliabilityRun() {
    const char* mode = std::getenv("IRONMEADOW_RELIABILITY");
    return mode && std::string(mode) == "full";
}

}  // namespace e2e
