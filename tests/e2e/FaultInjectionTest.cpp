// The real executable under a preloaded library that fails the system calls on one file of its
// data folder as a sick disk does (EIO), a full one (ENOSPC) or a locked one (EACCES), for every
// file the game writes: the game plays on to the end, says what failed, and loses nothing it had
// saved before. The files come from clean runs of each part that writes some, so a file the game
// starts writing later is covered without a change here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/services/DurableFile.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefaults.h"
#include "game/progress/GameInfo.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A part of the game that writes files, and how a run of it goes.
struct Scenario {
    std::string name;
    std::string args;  // after --data
};

// Flags saved before the run that must still be there after it: the last stage of three places,
// which opens nothing on the map, so the scripted taps land where they always do.
const int kKeptPlaces[] = {20, 21, 22};
constexpr const char* kKeptKey = "KEY_TF_SCORE_2";
constexpr int kKeptScore = 17;

class FaultInjection : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("ironmeadow-faults-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        const e2e::Script won = e2e::winFirstStageAndLeave();
        const std::string wonScript = e2e::writeTemporaryFile("won.script", won.text);
        const std::string leaveScript = e2e::writeTemporaryFile("leave.script", "wait 2\nback\n");
        // The cheapest part that writes a file is the one its faults are tried on. Every test
        // run tries the title menu alone, which reads the progress and writes the settings and
        // the sound copies; winning a stage, which writes the progress, takes a while.
        scenarios_ = {{"title menu", "--frames 300 --script '" + leaveScript + "'"}};
        if (e2e::fullReliabilityRun()) {
            scenarios_.push_back({"won stage", "--frames " + std::to_string(won.frames) +
                                                   " --script '" + wonScript + "'"});
            for (const char* scene : {"4096", "trueorfalse", "icecubejump", "brain1"})
                scenarios_.push_back({scene, std::string("--frames 120 --scene ") + scene});
        }
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path dataFolder(const std::string& name) const { return root_ / name; }

    // Runs each scenario on a fresh folder; which scenario first writes which file.
    std::map<std::string, size_t> discoverWrittenFiles() {
        std::map<std::string, size_t> firstWriter;
        for (size_t i = 0; i < scenarios_.size(); ++i) {
            const fs::path data = dataFolder("clean-" + std::to_string(i));
            fs::create_directories(data);
            const e2e::GameRun run =
                e2e::runGame("--data '" + data.string() + "' " + scenarios_[i].args);
            EXPECT_TRUE(run.clean()) << scenarios_[i].name << ": " << run.outcome() << "\n"
                                     << run.log;
            for (const auto& entry : fs::directory_iterator(data)) {
                const std::string name = entry.path().filename().string();
                if (!engine::DurableFile::isTemporaryName(name))
                    firstWriter.emplace(name, i);
            }
        }
        return firstWriter;
    }

    // The folder a clean run of the scenario left, with progress and a score saved before, and
    // every sound copy out of date, so that the run under test rewrites it.
    void prepare(const fs::path& data, size_t scenario) {
        fs::remove_all(data);
        fs::copy(dataFolder("clean-" + std::to_string(scenario)), data);
        std::string flags;
        for (int token = 0; token < 120; ++token)
            flags += std::count(std::begin(kKeptPlaces), std::end(kKeptPlaces), token / 4) &&
                             token % 4 == 3
                         ? "1 "
                         : "0 ";
        writeAll(data / "save.dat", flags);
        writeAll(data / "save.dat.bak", flags);
        withSettingsOf(data, [](engine::UserDefaults* settings) {
            settings->setIntForKey(kKeptKey, kKeptScore);
            settings->flush();
        });
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.path().extension() == ".mp3")
                writeAll(entry.path(), staleCopy(entry.path().filename().string()));
        }
    }

    static std::string staleCopy(const std::string& name) {
        return "an earlier copy of " + name + std::string(2000, '.');
    }

    // The game's settings store, pointed at `data` for the length of `use`.
    template <typename Use>
    static void withSettingsOf(const fs::path& data, Use use) {
        auto* files = engine::FileUtils::getInstance();
        const std::string previous = files->getWritablePath();
        files->setWritablePath(data.string());
        auto* settings = engine::UserDefaults::getInstance();
        settings->reload();
        use(settings);
        files->setWritablePath(previous);
        settings->reload();
    }

    // What each saved file holds after the run; an empty string is a check that failed.
    std::string lostFrom(const fs::path& data, const std::string& faultyFile, bool wonStage) {
        std::string lost;
        // Progress: the union of the main file and its backup, as the game reads them.
        bool solved[120] = {};
        for (const char* name : {"save.dat", "save.dat.bak"}) {
            for (Level& level : GameInfo::levels)
                std::fill(std::begin(level.solved), std::end(level.solved), false);
            GameInfo::parseProgress(readAll(data / name));
            for (int token = 0; token < 120; ++token)
                solved[token] = solved[token] || GameInfo::levels[token / 4].solved[token % 4];
        }
        for (Level& level : GameInfo::levels)
            std::fill(std::begin(level.solved), std::end(level.solved), false);
        for (int place : kKeptPlaces)
            if (!solved[4 * place + 3])
                lost += " progress of place " + std::to_string(place) + ";";
        if (wonStage && !solved[0])
            lost += " the stage won in this run;";
        int score = -1;
        withSettingsOf(data, [&](engine::UserDefaults* settings) {
            score = settings->getIntForKey(kKeptKey, -1);
        });
        if (score != kKeptScore)
            lost += " the score in the settings;";
        for (const auto& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            if (engine::DurableFile::isTemporaryName(name))
                lost += " a temporary file " + name + " left behind;";
            if (entry.path().extension() != ".mp3")
                continue;
            const std::string copy = readAll(entry.path());
            const std::set<std::string> assets = assetsOf(name);
            if (copy != staleCopy(name) && !assets.count(copy))
                lost += " sound copy " + name + " (" + std::to_string(copy.size()) + " bytes);";
            if (name == faultyFile && copy != staleCopy(name))
                lost += " the copy under fault was written;";
        }
        return lost;
    }

    // The packaged effects a copy of that bare name may come from.
    static std::set<std::string> assetsOf(const std::string& name) {
        std::set<std::string> found;
        const fs::path root = engine::FileUtils::getInstance()->getAssetRoot();
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.path().filename() == name)
                found.insert(readAll(entry.path()));
        return found;
    }

    fs::path root_;
    std::vector<Scenario> scenarios_;
};

TEST_F(FaultInjection, EveryFileTheGameWritesFailsWithoutALossOrACrash) {
    const std::map<std::string, size_t> written = discoverWrittenFiles();
    for (const char* expected : {"settings.dat", "click.mp3"})
        ASSERT_TRUE(written.count(expected)) << expected << " was not written by a clean run";
    if (e2e::fullReliabilityRun()) {
        for (const char* expected : {"save.dat", "save.dat.bak"})
            ASSERT_TRUE(written.count(expected)) << expected << " was not written by a clean run";
    }

    struct Fault {
        std::string file;
        const char* error;
    };
    std::vector<Fault> faults;
    if (e2e::fullReliabilityRun()) {
        for (const auto& [file, scenario] : written) {
            // The lock file is only ever opened: there is nothing to read or write in it.
            for (const char* error : {"EIO", "ENOSPC", "EACCES"})
                if (file != "ironmeadow.lock" || error == std::string("EACCES"))
                    faults.push_back({file, error});
        }
    } else {
        faults = {{"save.dat", "EIO"}, {"settings.dat", "EACCES"}, {"click.mp3", "ENOSPC"}};
    }
    int met = 0, lossless = 0, clean = 0;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.file + " " + fault.error);
        // The progress, which the title menu only reads, is tried there (every run has it).
        const size_t scenario = written.count(fault.file) ? written.at(fault.file) : 0;
        const fs::path data = dataFolder("faulty");
        prepare(data, scenario);
        const std::string report = (root_ / "report.txt").string();
        fs::remove(report);
        const std::string environment =
            "LD_PRELOAD='" IRONMEADOW_FAULT_SHIM "' IRONMEADOW_FAULT=" + std::string(fault.error) +
            " IRONMEADOW_FAULT_DIR='" + data.string() + "/' IRONMEADOW_FAULT_FILE='" + fault.file +
            "' IRONMEADOW_FAULT_REPORT='" + report +
            "' ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0";
        const e2e::GameRun run = e2e::runGame(
            "--data '" + data.string() + "' " + scenarios_[scenario].args, environment);
        const bool ok = run.clean();
        clean += ok;
        EXPECT_TRUE(ok) << run.outcome() << "\n" << run.log.substr(0, 4000);
        // The fault was really met, and the log names the file.
        const std::string counts = readAll(report);
        long failedCalls = 0;
        std::istringstream lines(counts);
        for (std::string line; std::getline(lines, line);)
            failedCalls += std::atol(line.substr(line.rfind(' ') + 1).c_str());
        const bool hit = failedCalls > 0;
        met += hit;
        EXPECT_TRUE(hit) << "no call failed:\n" << counts;
        if (fault.file != "ironmeadow.lock") {
            EXPECT_NE(run.log.find(fault.file), std::string::npos)
                << "the log does not say what failed:\n"
                << run.log.substr(0, 4000);
        }
        const std::string lost =
            lostFrom(data, fault.file, scenarios_[scenario].name == "won stage");
        lossless += lost.empty();
        EXPECT_EQ(lost, "");
    }
    std::printf("[reliability] faults runs=%zu met=%d lossless=%d clean=%d files=%zu\n",
                faults.size(), met, lossless, clean, written.size());
}

}  // namespace
