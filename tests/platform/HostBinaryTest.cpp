// The real `ironmeadow` executable: headless with no display, and in a window under Xvfb.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/DesktopHost.h"

namespace {

namespace fs = std::filesystem;

// Runs the built program as a child process through the shell and judges it from outside, by exit
// status, printed text and saved screenshots. Every test has its own folder for the data, scripts,
// pictures and log, and run puts the command line together around it. Arguments go in single
// quotes so that the shell takes a path as it stands, which requires that the path has no single
// quote in it. Pictures are compared through colours sampled on a grid.
std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

class HostBinary : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates test programs running at once. Tests within one process use the
        // same name in turn, which works because TearDown deletes the folder.
        dir_ = fs::path(testing::TempDir()) / ("host-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "data");
        engine::FileUtils::getInstance()->setWritablePath(dir_.string());
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The prefix goes in front of the program and carries env or xvfb-run. Both output streams go
    // to log.txt, which each run overwrites, so text needed later must be read before the next
    // run.
    int run(const std::string& prefix, const std::string& args,
            const std::string& binary = IRONMEADOW_HOST_BINARY) {
        const std::string cmd = prefix + " " + quoted(binary) + " --data " +
                                quoted((dir_ / "data").string()) + " " + args + " > " +
                                quoted((dir_ / "log.txt").string()) + " 2>&1";
        // This is the raw status from the shell: 0 means success, but a particular exit code has
        // to be taken out with WEXITSTATUS.
        return std::system(cmd.c_str());
    }

    // Distinct colours at a grid of points: a blank frame has one.
    size_t colours(const fs::path& png) {
        engine::Image* image = engine::Image::create();
        // A missing or unreadable picture counts as no colours, so the caller's comparison fails
        // instead of reading pixels that are not there.
        if (!image->initWithImageFile(png.string()))
            return 0;
        std::set<uint32_t> seen;
        for (int y = 0; y < image->getHeight(); y += 8)
            for (int x = 0; x < image->getWidth(); x += 8) {
                const engine::Color4B c = image->getPixel(x, y);
                // Red, green and blue are packed into one number, so (255, 128, 0) becomes
                // 0xFF8000. Alpha is left out.
                seen.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        return seen.size();
    }

    std::string log() {
        std::ifstream in(dir_ / "log.txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // The colours at a coarse grid, as one fingerprint of a picture.
    std::vector<uint32_t> fingerprint(const fs::path& png) {
        std::vector<uint32_t> out;
        engine::Image* image = engine::Image::create();
        if (!image->initWithImageFile(png.string()))
            return out;
        // The order of the points is kept, so two pictures with the same colours in different
        // places still differ. A picture that does not load gives an empty list.
        for (int y = 0; y < image->getHeight(); y += 16)
            for (int x = 0; x < image->getWidth(); x += 16) {
                const engine::Color4B c = image->getPixel(x, y);
                out.push_back(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        return out;
    }

    fs::path dir_;
};

TEST_F(HostBinary, HeadlessRunWritesANonBlankScreenshot) {
    const fs::path shot = dir_ / "shot.png";
    const fs::path scripted = dir_ / "scripted.png";
    // The stream is a temporary that closes at the end of the statement, so the script is
    // completely written before the program reads it.
    std::ofstream(dir_ / "tour.script")
        << "wait 0.5\ntap 300 512\nshot " << scripted.string() << "\n";
    // Without the display variables the program can reach neither an X server nor a Wayland one.
    ASSERT_EQ(run("env -u DISPLAY -u WAYLAND_DISPLAY", "--headless --frames 120 --screenshot " +
                                                           quoted(shot.string()) + " --script " +
                                                           quoted((dir_ / "tour.script").string())),
              0);
    EXPECT_GT(colours(shot), 8u);
    EXPECT_GT(colours(scripted), 8u);
}

TEST_F(HostBinary, PictureComesBackAfterTheContextIsLost) {
    const fs::path before = dir_ / "before.png";
    const fs::path after = dir_ / "after.png";
    std::ofstream(dir_ / "loss.script") << "wait 0.2\nshot " << before.string()
                                        << "\nlose-context\nshot " << after.string() << "\n";
    ASSERT_EQ(run("env -u DISPLAY", "--headless --frames 30 --scene sprites --script " +
                                        quoted((dir_ / "loss.script").string())),
              0);
    // Each picture only has to be more than blank; they are not compared with each other.
    EXPECT_GT(colours(before), 8u);
    EXPECT_GT(colours(after), 8u);
}

// The jigsaw deals a random picture and cut: with --seed a headless run is the same every time,
// without it two runs differ.
TEST_F(HostBinary, ASeededHeadlessRunIsTheSameEveryTime) {
    auto shotOf = [&](const std::string& name, const std::string& seed) {
        const fs::path shot = dir_ / (name + ".png");
        // EXPECT and not ASSERT, because a fatal assertion returns nothing and cannot be used in a
        // lambda that returns a string.
        EXPECT_EQ(run("env -u DISPLAY", "--headless --frames 170 --scene jigsaw " + seed +
                                            " --screenshot " + quoted(shot.string())),
                  0)
            << log();
        std::ifstream in(shot, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string first = shotOf("seven-a", "--seed 7");
    // A screenshot that was never written reads as empty, and two empty strings would pass the
    // comparison below.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(shotOf("seven-b", "--seed 7"), first) << "byte for byte";
    EXPECT_NE(shotOf("eight", "--seed 8"), first);
    EXPECT_NE(shotOf("clock", ""), first);
}

TEST_F(HostBinary, BadOptionsAreRefused) {
    EXPECT_NE(run("", "--frames nope"), 0);
    EXPECT_NE(run("", "--headless --frames 2 --script " + quoted((dir_ / "absent").string())), 0);
}

TEST_F(HostBinary, TheContentCheckFailsOnAnyFindingAndTheTestBuildRunsItAtStartUp) {
    // The generated levels pass (CI runs that check too); a folder without them does not.
    const fs::path empty = dir_ / "no-levels";
    fs::create_directories(empty);
    // An exit code of exactly 1 is asked for, so a crash or a refused option does not pass as a
    // finding.
    EXPECT_EQ(WEXITSTATUS(run("", "--check-content --assets " + quoted(empty.string()))), 1);
    const std::string findings = log();
    // The line break in the searched text ties the message to the end of its line, so a longer
    // path would not match.
    EXPECT_NE(findings.find("level 1: MISSING MAP FILE! maps/1.dat\n"), std::string::npos)
        << findings;
    EXPECT_NE(findings.find("level 30: BAD TEXTS!\n"), std::string::npos) << findings;
    // 150 findings over 30 levels come to five for each level on average.
    EXPECT_NE(findings.find("\ncontent check: 150 findings in 30 levels\n"), std::string::npos);

    // The other binary gets no --check-content, yet its log must hold the result of the check.
    ASSERT_EQ(run("env -u DISPLAY", "--headless --frames 30", IRONMEADOW_TEST_BUILD_BINARY), 0);
    const std::string startUp = log();
    EXPECT_NE(startUp.find("content check: 0 findings in 30 levels\n"), std::string::npos)
        << startUp;
}

TEST_F(HostBinary, SceneNamesOpenThePartsOfTheGameDirectly) {
    ASSERT_EQ(run("", "--help"), 0);
    const std::string help = log();
    std::vector<std::string> names = {"movingboxes", "matches", "4096", "stayintheline"};
    // With the line break, the two spaces and the space after it, the name is found only as an
    // entry of the list and not inside a description.
    for (const std::string& name : names)
        EXPECT_NE(help.find("\n  " + name + " "), std::string::npos) << name << "\n" << help;
    // The brain-training games that are built are listed; the first one is opened too.
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  brain", 0) == 0) {
            // The name reaches from the third character to the next space: with a space at
            // position 8 the length is 8 - 2 = 6.
            names.push_back(line.substr(2, line.find(' ', 2) - 2));
            break;
        }
    // Four fixed names and the one found in the help; a help text without such a line leaves four
    // and stops here.
    ASSERT_EQ(names.size(), 5u) << "no brain-training game in\n" << help;

    std::set<std::vector<uint32_t>> pictures;
    for (const std::string& name : names) {
        const fs::path shot = dir_ / (name + ".png");
        ASSERT_EQ(run("env -u DISPLAY", "--headless --frames 40 --scene " + name +
                                            " --screenshot " + quoted(shot.string())),
                  0)
            << name << "\n"
            << log();
        EXPECT_GT(colours(shot), 8u) << name;
        // Equal fingerprints fall together in the set, so two names that open the same screen make
        // it smaller than the list of names.
        pictures.insert(fingerprint(shot));
    }
    EXPECT_EQ(pictures.size(), names.size()) << "each name shows its own screen";

    // An unknown scene has its own exit code, 2, and the log must both name it and list the valid
    // ones.
    EXPECT_EQ(WEXITSTATUS(run("", "--headless --frames 2 --scene nowhere")), 2);
    EXPECT_NE(log().find("there is no scene \"nowhere\""), std::string::npos) << log();
    EXPECT_NE(log().find("  movingboxes "), std::string::npos) << "the names are listed";
}

TEST_F(HostBinary, ASecondCopyOnTheSameDataFolderSaysSoAndStops) {
    const fs::path data = dir_ / "data";
    const fs::path stale = data / "save.dat.tmp-99999-0-abc";  // left by a copy killed mid-save
    std::ofstream(stale) << "1 0 ";
    std::ofstream(data / "save.dat") << "1 ";
    {
        // The test process holds the lock itself and plays the first copy. The lock is given up at
        // the end of this block, so the run after it can start.
        desktop::DataFolderLock first;
        std::string message;
        ASSERT_EQ(first.acquire(data.string(), message), desktop::DataFolderLock::Result::Held);
        EXPECT_EQ(WEXITSTATUS(run("env -u DISPLAY", "--headless --frames 5")),
                  desktop::DesktopHost::kDataFolderBusy);
        EXPECT_NE(log().find("the game is already running with the data folder"), std::string::npos)
            << log();
        EXPECT_TRUE(fs::exists(stale)) << "the other copy may still be writing it";
    }
    // With the folder free the same command succeeds, and only now may the leftover file be
    // cleared away.
    EXPECT_EQ(run("env -u DISPLAY", "--headless --frames 5"), 0) << log();
    EXPECT_FALSE(fs::exists(stale));
}

// The short monkey of every test run; the reliability script plays a hundred thousand events.
TEST_F(HostBinary, AMonkeyPlaysEveryScreenAndFailsPastItsMemoryBound) {
    ASSERT_EQ(run("env -u DISPLAY", "--headless --size 60x102 --monkey 400 --seed 5"), 0) << log();
    const std::string report = log();
    // The space after the number is part of the search, so a count of 4000 would not match.
    EXPECT_NE(report.find("monkey-result events=400 "), std::string::npos) << report;
    EXPECT_NE(report.find(" assertions=0 "), std::string::npos) << report;
    EXPECT_NE(report.find("result=PASS"), std::string::npos) << report;
    // A memory bound this low has to be exceeded, which shows that the bound is really applied and
    // has an exit code of its own.
    EXPECT_EQ(WEXITSTATUS(run("env -u DISPLAY",
                              "--headless --size 60x102 --monkey 20 --seed 5 --monkey-memory 1")),
              desktop::DesktopHost::kMonkeyFailed);
    EXPECT_NE(log().find("result=FAIL"), std::string::npos) << log();
}

TEST_F(HostBinary, OpensAWindowUnderXvfb) {
    // The shell's lookup returns non-zero where xvfb-run is not installed, and the test is then
    // skipped, not failed.
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xvfb-run";
    const fs::path shot = dir_ / "window.png";
    // Display numbers start from one of our own, so xvfb-run's search for a free display does
    // not race with another X server started at the same moment.
    const std::string display = std::to_string(100 + ::getpid() % 800);
    // SDL_VIDEODRIVER is removed so that a driver set for the tests does not keep the program from
    // opening a real window.
    ASSERT_EQ(
        run("env -u SDL_VIDEODRIVER xvfb-run -a -n " + display + " -s '-screen 0 800x1000x24'",
            "--frames 30 --screenshot " + quoted(shot.string())),
        0);
    // This local stream hides the log() method, so the text is read from it directly.
    std::ifstream log(dir_ / "log.txt");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_GT(colours(shot), 8u) << text;
}

}  // namespace
