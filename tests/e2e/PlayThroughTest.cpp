// The real `ironmeadow` executable, headless, played by script the way a player would: from the
// title menu to the map, the first bubble's stage picker, its first stage, and out again. The
// saved progress is checked afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/BuildConfig.h"
#include "engine/services/FileUtils.h"
#include "game/level/LevelData.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

using e2e::itemCentres;
using e2e::kFirstBubble;
using e2e::kFirstStagePlay;
using e2e::kPlayButton;

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

class PlayThrough : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(engine::FileUtils::getInstance()->getWritablePath()) / "e2e";
        fs::create_directories(dir_ / "data");
    }

    // Runs the game on `script`; a small window keeps the software rasteriser quick.
    int play(const std::string& script, int frames, const std::string& extra = "") {
        std::ofstream(dir_ / "play.script") << script;
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY " +
                                quoted(IRONMEADOW_GAME_BINARY) + " --headless --size 75x128 " +
                                "--data " + quoted((dir_ / "data").string()) + " --frames " +
                                std::to_string(frames) + " --script " +
                                quoted((dir_ / "play.script").string()) + " " + extra + " > " +
                                quoted((dir_ / "log.txt").string()) + " 2>&1";
        return std::system(cmd.c_str());
    }

    std::string savedProgress() {
        std::ifstream in(dir_ / "data" / "save.dat", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    fs::path dir_;
};

TEST_F(PlayThrough, AFirstStageIsWonFromTheTitleMenuAndRecorded) {
    const int levelNumber = firstLevels[0];  // the level of the first bubble
    const std::vector<std::string> centres = itemCentres(levelNumber);
    ASSERT_EQ(centres.size(), 50u);

    std::string script = "wait 2\ntap " + std::string(kPlayButton) + "\nwait 2\ntap " +
                         kFirstBubble + "\nwait 2\ntap " + kFirstStagePlay + "\nwait 3\n";
    // Which objects are asked for is random: tapping every object, pass after pass, finds each
    // one while it is asked. Taps 1.3 s apart never make five wrong taps within five seconds,
    // and leave a refilled slot time to settle. Five passes find fifteen objects.
    for (int pass = 0; pass < 5; ++pass)
        for (const std::string& centre : centres)
            script += "tap " + centre + "\nwait 1.3\n";
    ASSERT_EQ(play(script, 60 * int(2 + 2 + 2 + 3 + 5 * 50 * 1.3 + 2)), 0);

    const std::string progress = savedProgress();
    ASSERT_EQ(progress.size(), 240u);
    EXPECT_EQ(progress.substr(0, 2), "1 ") << "the first stage of the first bubble is solved";
    for (size_t i = 0; i < progress.size(); i += 2) {
        EXPECT_TRUE(progress[i] == '0' || progress[i] == '1') << "token " << i / 2;
        EXPECT_EQ(progress[i + 1], ' ');
    }
}

TEST_F(PlayThrough, BackFromLevelToMapToTitleEndsTheGame) {
    const fs::path lastFrame = dir_ / "last.png";
    const std::string script =
        "wait 2\ntap " + std::string(kPlayButton) + "\nwait 2\ntap " + kFirstBubble +
        "\nwait 2\ntap " + kFirstStagePlay + "\nwait 3\nshot " + (dir_ / "level.png").string() +
        "\nback\nwait 2\nshot " + (dir_ / "map.png").string() + "\nback\nwait 2\nback\nwait 2\n";
    ASSERT_EQ(play(script, 1200, "--screenshot " + quoted(lastFrame.string())), 0);
    // The last frame is written only when the run reaches it: the game ended before.
    EXPECT_FALSE(fs::exists(lastFrame));
    EXPECT_TRUE(fs::exists(dir_ / "level.png"));
    EXPECT_TRUE(fs::exists(dir_ / "map.png"));
    // Entering the game copied the sound effects into the writable folder.
    EXPECT_TRUE(fs::exists(dir_ / "data" / "click.mp3"));
}

}  // namespace
