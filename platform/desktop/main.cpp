// ironmeadow: the game in a desktop window, or headless for tests and screenshots.
#include <cstdio>
#include <string>

#include "DesktopHost.h"
#include "GameEntry.h"
#include "HostOptions.h"
#include "app/DesktopEntry.h"

namespace {

// The game, entered exactly as the phone's host enters the library.
desktop::GameEntry ironMeadowGameEntry() {
    desktop::GameEntry entry;
    entry.surfaceCreated = [](int width, int height) { ironmeadowSurfaceCreated(width, height); };
    entry.enteredBackground = [] { ironmeadowEnteredBackground(); };
    entry.enteringForeground = [] { ironmeadowEnteringForeground(); };
    return entry;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = desktop::parseHostOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "ironmeadow: %s\n%s", error.c_str(), desktop::hostUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(desktop::hostUsage(), stdout);
        return 0;
    }
    // The engine's sample scene only when one is asked for by name; the game otherwise.
    desktop::DesktopHost host(*options, options->scene.empty()
                                            ? ironMeadowGameEntry()
                                            : desktop::sampleGameEntry(options->scene));
    return host.run();
}
