// ironmeadow: the game in a desktop window, or headless for tests and screenshots.
#include <cstdio>
#include <string>
#include <vector>

#include "app/DesktopEntry.h"
#include "app/StartScreens.h"
#include "config/BuildConfig.h"
#include "engine/base/RandomSeed.h"
#include "engine/services/FileUtils.h"
#include "game/checker/TestSceneRules.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GameEntry.h"
#include "platform/desktop/HostOptions.h"

namespace {

// The game, entered exactly as the phone's host enters the library; with a screen name it opens
// on that screen instead of the title menu.
desktop::GameEntry ironMeadowGameEntry(const std::string& screen, bool forMonkey) {
    desktop::GameEntry entry;
    if (screen.empty())
        entry.surfaceCreated = [](int width, int height) {
            ironmeadowSurfaceCreated(width, height);
        };
    else
        entry.surfaceCreated = [screen](int width, int height) {
            ironmeadowSurfaceCreatedAt(width, height, screen);
        };
    entry.enteredBackground = [] { ironmeadowEnteredBackground(); };
    entry.enteringForeground = [] { ironmeadowEnteringForeground(); };
    if (forMonkey) {
        for (const StartScreen& start : startScreens())
            entry.screens.push_back(start.name);
    }
    entry.openScreen = [](const std::string& name) { return ironmeadowOpenScreen(name); };
    entry.relaunch = [] { ironmeadowRelaunch(); };
    return entry;
}

// The content checker over every level, each finding on a line of its own; how many it found.
size_t printContentFindings(FILE* out) {
    const std::vector<testscene::LevelFinding> findings = testscene::checkAllLevels();
    for (const testscene::LevelFinding& finding : findings)
        std::fprintf(out, "level %d: %s\n", finding.levelNumber, finding.text.c_str());
    std::fprintf(out, "content check: %zu finding%s in %d levels\n", findings.size(),
                 findings.size() == 1 ? "" : "s", testscene::kCheckedLevels);
    std::fflush(out);
    return findings.size();
}

void printStartScreens(const std::vector<StartScreen>& screens, FILE* out) {
    std::fputs("Names for --scene, each part of the game on its own:\n", out);
    for (const StartScreen& screen : screens)
        std::fprintf(out, "  %-18s %s\n", screen.name.c_str(), screen.title.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = desktop::parseHostOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "ironmeadow: %s\n%s", error.c_str(), desktop::hostUsage());
        return 2;
    }
    // The content checker reads the levels from the asset root.
    if (!options->assets.empty())
        engine::FileUtils::getInstance()->setAssetRoot(options->assets);
    if (options->help) {
        std::fputs(desktop::hostUsage(), stdout);
        printStartScreens(startScreens(), stdout);
        return 0;
    }
    if (options->checkContent)
        return printContentFindings(stdout) == 0 ? 0 : 1;
    // The level-test build checks every level's files as it starts, then plays as usual.
    if (TEST_MODE)
        printContentFindings(stdout);
    const std::string& scene = options->scene;
    if (!scene.empty() && !desktop::isSampleScene(scene)) {
        const std::vector<StartScreen> screens = startScreens();
        if (!findStartScreen(screens, scene)) {
            std::fprintf(stderr, "ironmeadow: there is no scene \"%s\"\n", scene.c_str());
            printStartScreens(screens, stderr);
            return 2;
        }
    }
    if (options->seed)
        engine::RandomSeed::fix(*options->seed);
    desktop::DesktopHost host(*options, desktop::isSampleScene(scene)
                                            ? desktop::sampleGameEntry(scene)
                                            : ironMeadowGameEntry(scene, options->monkey > 0));
    return host.run();
}
