// Every kind of asset missing or damaged, screen by screen: the real executable opens each part of
// the game over an asset root in which all files of one kind (all pictures, all fonts, all level
// tables ...) are gone or spoiled, and must play its frames to the end without a crash, a hang
// or an assertion line. The kinds are the file types the asset root holds, so a new kind of
// file is covered without a change here.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "engine/services/FileUtils.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

std::string kindOf(const fs::path& file) {
    const std::string extension = file.extension().string();
    return extension.empty() ? "(none)" : extension;
}

// A spoiled copy: the first third kept (so readers get past their headers), then noise, cut
// short by a third.
std::string spoiled(const std::string& bytes, uint32_t seed) {
    std::mt19937 random(seed);
    std::string out = bytes.substr(0, bytes.size() / 3);
    const size_t length = std::max<size_t>(bytes.size() * 2 / 3, 16);
    while (out.size() < length)
        out += static_cast<char>(random());
    return out;
}

struct Damage {
    std::set<std::string> kinds;  // empty: every kind
    bool missing = false;
    std::string name() const {
        std::string text = missing ? "missing" : "damaged";
        for (const std::string& kind : kinds)
            text += " " + kind;
        return kinds.empty() ? text + " (every kind)" : text;
    }
};

struct Screen {
    std::string name;
    std::string args;
};

class DamagedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        source_ = engine::FileUtils::getInstance()->getAssetRoot();
        root_ = fs::temp_directory_path() / ("ironmeadow-assets-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        for (const auto& entry : fs::recursive_directory_iterator(source_))
            if (entry.is_regular_file())
                kinds_.insert(kindOf(entry.path()));
    }
    void TearDown() override { fs::remove_all(root_); }

    // An asset root of links to the real one, with the damaged kinds left out or spoiled.
    fs::path makeRoot(const Damage& damage, int index) {
        const fs::path root = root_ / std::to_string(index);
        uint32_t seed = 1;
        for (const auto& entry : fs::recursive_directory_iterator(source_)) {
            const fs::path target = root / entry.path().lexically_relative(source_);
            if (entry.is_directory()) {
                fs::create_directories(target);
                continue;
            }
            const bool hit = damage.kinds.empty() || damage.kinds.count(kindOf(entry.path()));
            if (!hit) {
                fs::create_symlink(entry.path(), target);
            } else if (!damage.missing) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream bytes;
                bytes << in.rdbuf();
                std::ofstream(target, std::ios::binary) << spoiled(bytes.str(), seed++);
            }
        }
        return root;
    }

    // The title menu, the map, the first stage picker and the first stage, and back out; then
    // every screen the host can open by name.
    std::vector<Screen> screens(bool all) {
        const std::string tour = e2e::writeTemporaryFile(
            "tour.script",
            "wait 2\ntap 335 540\nwait 2\ntap 150 84\nwait 2\ntap 116 441\nwait 3\n"
            "tap 300 500\ndrag 100 600 400 300 0.5\npinch 300 500 1.5\nwait 1\nback\nwait 2\n"
            "back\nwait 2\nback\nwait 1\n");
        std::vector<Screen> out = {{"title, map, picker, stage", "--frames 1200 --script " + tour}};
        const e2e::GameRun help = e2e::runGame("--help");
        std::istringstream lines(help.log);
        bool listed = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Names for --scene", 0) == 0)
                listed = true;
            else if (listed && line.rfind("  ", 0) == 0) {
                const std::string name = line.substr(2, line.find(' ', 2) - 2);
                if (all || name == "4096" || name == "jigsaw")
                    out.push_back({name, "--frames 180 --scene " + name});
            }
        }
        return out;
    }

    std::string source_;
    fs::path root_;
    std::set<std::string> kinds_;
};

TEST_F(DamagedAssets, EveryScreenPlaysOnWithoutAnyKindOfAsset) {
    ASSERT_GE(kinds_.size(), 8u) << "the asset root holds too few kinds of file";
    const bool full = e2e::fullReliabilityRun();
    std::vector<Damage> damages = {{{}, true}, {{}, false}};
    if (full) {
        for (const std::string& kind : kinds_)
            for (bool missing : {true, false})
                damages.push_back({{kind}, missing});
    }
    const std::vector<Screen> shown = screens(full);
    ASSERT_GE(shown.size(), 3u);

    struct Job {
        size_t damage, screen;
    };
    std::vector<Job> jobs;
    std::vector<fs::path> roots;
    for (size_t d = 0; d < damages.size(); ++d) {
        roots.push_back(makeRoot(damages[d], int(d)));
        for (size_t s = 0; s < shown.size(); ++s)
            jobs.push_back({d, s});
    }
    const char* jobsVariable = std::getenv("IRONMEADOW_RELIABILITY_JOBS");
    const int workers = std::max(1, jobsVariable ? std::atoi(jobsVariable) : 2);
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::vector<std::string> findings;
    int clean = 0, notOffered = 0;
    auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            const Job& job = jobs[i];
            const fs::path data = root_ / ("data-" + std::to_string(i));
            fs::create_directories(data);
            const fs::path stats = data / "frames.txt";
            const e2e::GameRun run = e2e::runGame(
                "--seed 1 --assets '" + roots[job.damage].string() + "' --data '" + data.string() +
                    "' --stats '" + stats.string() + "' " + shown[job.screen].args,
                "", 90);
            // The screens the run came to: the frame figures name the running one (column 7).
            std::set<std::string> reached;
            std::ifstream figures(stats);
            for (std::string line; std::getline(figures, line);) {
                std::istringstream fields(line);
                std::string field;
                for (int column = 0; column < 7 && fields >> field; ++column) {
                }
                if (!line.empty() && line[0] != '#')
                    reached.insert(field);
            }
            fs::remove_all(data);
            std::lock_guard<std::mutex> lock(mutex);
            if (job.screen == 0) {
                std::string list;
                for (const char* screen : {"MenuScene", "MapScene", "GameScene"})
                    if (reached.count(screen))
                        list += std::string(list.empty() ? "" : ",") + screen;
                std::printf("[reliability] assets-tour damage=\"%s\" reached=%s\n",
                            damages[job.damage].name().c_str(), list.empty() ? "-" : list.c_str());
            }
            if (run.clean()) {
                ++clean;
            } else if (run.status == 2 && run.log.find("there is no scene") != std::string::npos) {
                // A screen the host does not offer is refused by name, and it says so.
                ++notOffered;
            } else {
                findings.push_back(
                    damages[job.damage].name() + " on " + shown[job.screen].name + ": " +
                    run.outcome() + "\n" +
                    run.log.substr(run.log.size() > 3000 ? run.log.size() - 3000 : 0));
            }
        }
    };
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(work);
    for (std::thread& t : threads)
        t.join();
    for (const std::string& finding : findings)
        ADD_FAILURE() << finding;
    std::printf("[reliability] assets runs=%zu clean=%d not-offered=%d kinds=%zu screens=%zu\n",
                jobs.size(), clean, notOffered, kinds_.size(), shown.size());
}

}  // namespace
