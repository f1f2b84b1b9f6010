// Every kind of asset missing or damaged, screen by screen: the real executable opens each part of
// the game over an asset root in which all files of one kind (all pictures, all fonts, all level
// tables ...) are gone or spoiled, and must play its frames to the end without a crash, a hang
// or an assertion line. The kinds are the file types the asset root holds, so a new kind of
// file is covered without a change here. Whatever is missing, no one is locked in or out: the
// title's Play still leads to the map, the map's Home back to the title, and every screen is
// left by its own button (Back is not used for that: it needs no picture).
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <regex>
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

// The pictures of the buttons a player must press (their pressed and locked looks too), by
// their path in the asset root.
const std::regex kButtonPicture(
    R"((^|.*/)(bt|btn|button)[^/]*\.png|(^|.*/)(close|play|home|link|minigame|back|test|restart)\.png)"
    R"(|menu/corner/.*|dialogs/(v|x)\.png|map/(yellow|gray|number)\.png)");

struct Damage {
    std::set<std::string> kinds;  // empty: every kind
    bool missing = false;
    bool buttonsOnly = false;  // only the button pictures of those kinds
    bool hits(const fs::path& relative) const {
        if (buttonsOnly && !std::regex_match(relative.generic_string(), kButtonPicture))
            return false;
        return kinds.empty() || kinds.count(kindOf(relative));
    }
    std::string name() const {
        std::string text = missing ? "missing" : "damaged";
        if (buttonsOnly)
            text += " button pictures";
        for (const std::string& kind : kinds)
            text += " " + kind;
        return kinds.empty() ? text + " (every kind)" : text;
    }
};

// One leg of a way through the game: the script's commands up to a mark, and the screen that
// must be running at some frame after the previous mark and up to this one, unless the log
// holds the line by which that screen declines to open without its content.
struct Step {
    std::string commands;
    std::string mark;
    std::string screen;
    std::string refusal;
};

struct Screen {
    std::string name;
    std::string args;
    std::vector<Step> steps;  // its way out, played as the run's script; none for the tour
};

// Where each screen opened by name puts its way out (its Home or Back button), in its design
// points; the brain-training start screens all share one. True or False without its facts is
// over at once, and its game-over box, over the Home button, is left by its Menu button.
struct WayOut {
    const char* name;
    const char* tap;
    const char* thenTap = nullptr;
};
constexpr WayOut kWaysOut[] = {
    {"4096", "60 1220"},          {"trueorfalse", "40 1240", "539 508"},
    {"jigsaw", "125 1250"},       {"tangram", "125 1250"},
    {"sweep", "125 1250"},        {"movingboxes", "125 1250"},
    {"matches", "125 1250"},      {"catchathief", "125 1250"},
    {"icecubejump", "60 1220"},   {"quickmatch", "65 1215"},
    {"stayintheline", "70 1210"},
};
constexpr const char* kBrainTrainingBack = "110 1185";

std::vector<Step> wayOutOf(const std::string& name) {
    const char* tap = name.rfind("brain", 0) == 0 ? kBrainTrainingBack : nullptr;
    const char* thenTap = nullptr;
    for (const WayOut& way : kWaysOut) {
        if (name == way.name) {
            tap = way.tap;
            thenTap = way.thenTap;
        }
    }
    if (!tap)
        return {};
    // Both within the screen's 300 frames.
    const std::string commands =
        std::string("wait 2\ntap ") + tap +
        (thenTap ? std::string("\nwait 1.2\ntap ") + thenTap + "\nwait 1\n" : "\nwait 2\n");
    return {{commands, "left", "MapScene", ""}};
}

// The screen running at each frame, with the frame's mark ("-" for none), from the host's frame
// figures (columns 7 and 8).
std::vector<std::pair<std::string, std::string>> framesOf(const fs::path& stats) {
    std::vector<std::pair<std::string, std::string>> frames;
    std::ifstream figures(stats);
    for (std::string line; std::getline(figures, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string field, scene, mark;
        for (int column = 0; column < 6 && fields >> field; ++column) {
        }
        fields >> scene >> mark;
        frames.emplace_back(scene, mark);
    }
    return frames;
}

// The legs of `steps` that did not lead where they should, each said in a line.
std::vector<std::string> stuckSteps(const std::vector<Step>& steps,
                                    const std::vector<std::pair<std::string, std::string>>& frames,
                                    const std::string& log) {
    std::vector<std::string> stuck;
    size_t from = 0;
    for (const Step& step : steps) {
        size_t at = from;
        while (at < frames.size() && frames[at].second != step.mark)
            ++at;
        bool reached = false;
        std::string seen;
        for (size_t i = from; i < frames.size() && i <= at; ++i) {
            reached = reached || frames[i].first == step.screen;
            if (seen.find(frames[i].first) == std::string::npos)
                seen += (seen.empty() ? "" : ",") + frames[i].first;
        }
        if (!reached && !step.refusal.empty() && log.find(step.refusal) != std::string::npos)
            reached = true;
        if (at == frames.size())
            stuck.push_back("\"" + step.mark + "\": the run ended first (saw " + seen + ")");
        else if (!reached)
            stuck.push_back("\"" + step.mark + "\": no " + step.screen + " (saw " + seen + ")");
        from = at + 1;
    }
    return stuck;
}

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
            const bool hit = damage.hits(entry.path().lexically_relative(source_));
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
        // The same screens left by their own buttons: Play, Home, Play, the first place's first
        // stage, and its Menu corner (the map's Home lies in its top-left corner).
        const std::vector<Step> buttons = {
            {"wait 2\ntap 335 540\nwait 2\n", "title-Play", "MapScene", ""},
            {"tap 30 994\nwait 2\n", "map-Home", "MenuScene", ""},
            {"tap 335 540\nwait 2\n", "title-Play-again", "MapScene", ""},
            {"tap 150 84\nwait 2\ntap 116 441\nwait 3\n", "map-first-stage", "GameScene",
             "has nothing to find; back to the map"},
            {"tap 45 45\nwait 2\n", "stage-Menu", "MapScene", ""}};
        std::vector<Screen> out = {
            {"title, map, picker, stage", "--frames 1200 --script " + tour, {}},
            {"title, map, stage by their buttons", "--frames 1000", buttons}};
        const e2e::GameRun help = e2e::runGame("--help");
        std::istringstream lines(help.log);
        bool listed = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Names for --scene", 0) == 0)
                listed = true;
            else if (listed && line.rfind("  ", 0) == 0) {
                const std::string name = line.substr(2, line.find(' ', 2) - 2);
                if (all || name == "4096" || name == "jigsaw" || name == "trueorfalse" ||
                    name == "brain1")
                    out.push_back({name, "--frames 300 --scene " + name, wayOutOf(name)});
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
    std::vector<Damage> damages = {
        {{}, true}, {{}, false}, {{".png"}, true, true}, {{".png"}, false, true}};
    if (full) {
        for (const std::string& kind : kinds_)
            for (bool missing : {true, false})
                damages.push_back({{kind}, missing});
    }
    const std::vector<Screen> shown = screens(full);
    ASSERT_GE(shown.size(), 4u);
    std::vector<std::string> scripts;
    for (const Screen& screen : shown) {
        if (screen.steps.empty() && screen.args.find("--scene") != std::string::npos)
            ADD_FAILURE() << "no way out known for the screen " << screen.name
                          << ": add its button";
        std::string script;
        for (const Step& step : screen.steps)
            script += step.commands + "mark " + step.mark + "\n";
        scripts.push_back(
            script.empty() ? "" : e2e::writeTemporaryFile("way.script", script + "wait 0.2\n"));
    }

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
    int clean = 0, notOffered = 0, waysTried = 0, waysTaken = 0;
    // By damage: the screens left without a way out, and those that could not be opened.
    std::map<std::string, std::vector<std::string>> stuck, notOpened;
    auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            const Job& job = jobs[i];
            const fs::path data = root_ / ("data-" + std::to_string(i));
            fs::create_directories(data);
            const fs::path stats = data / "frames.txt";
            const Screen& screen = shown[job.screen];
            const std::string script =
                scripts[job.screen].empty() ? "" : " --script '" + scripts[job.screen] + "'";
            const e2e::GameRun run = e2e::runGame(
                "--seed 1 --assets '" + roots[job.damage].string() + "' --data '" + data.string() +
                    "' --stats '" + stats.string() + "' " + screen.args + script,
                "", 90);
            // The screens the run came to: the frame figures name the running one.
            const auto frames = framesOf(stats);
            std::set<std::string> reached;
            for (const auto& frame : frames)
                reached.insert(frame.first);
            // A screen that cannot be built is not opened (the game stays where it was): no one
            // is locked in there.
            const bool unopened = run.log.find("start: there is no screen") != std::string::npos;
            const bool tried = !screen.steps.empty() && run.status != 2 && !unopened;
            const std::vector<std::string> stuckHere =
                tried ? stuckSteps(screen.steps, frames, run.log) : std::vector<std::string>{};
            fs::remove_all(data);
            std::lock_guard<std::mutex> lock(mutex);
            if (unopened)
                notOpened[damages[job.damage].name()].push_back(screen.name);
            // Only its buttons' pictures gone, a screen has all it needs to open.
            if (unopened && damages[job.damage].buttonsOnly)
                findings.push_back(damages[job.damage].name() + " on " + screen.name +
                                   ": the screen does not open");
            if (tried) {
                ++waysTried;
                if (stuckHere.empty())
                    ++waysTaken;
                else
                    stuck[damages[job.damage].name()].push_back(screen.name);
                for (const std::string& leg : stuckHere)
                    findings.push_back(damages[job.damage].name() + " on " + screen.name +
                                       ": locked in at " + leg);
            }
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
    int unopenedRuns = 0;
    for (const auto& entry : notOpened)
        unopenedRuns += int(entry.second.size());
    std::printf("[reliability] assets ways-out tried=%d taken=%d not-opened=%d\n", waysTried,
                waysTaken, unopenedRuns);
    for (const auto* table : {&stuck, &notOpened}) {
        for (const auto& [damage, names] : *table) {
            std::string list;
            for (const std::string& name : names)
                list += (list.empty() ? "" : ", ") + name;
            std::printf("[reliability] assets-%s damage=\"%s\" screens=%s\n",
                        table == &stuck ? "stuck" : "unopened", damage.c_str(), list.c_str());
        }
    }
}

}  // namespace
