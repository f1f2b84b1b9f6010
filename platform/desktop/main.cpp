// ironmeadow: the game in a desktop window, or headless for tests and screenshots.
#include <cstdio>
#include <string>

#include "DesktopHost.h"
#include "GameEntry.h"
#include "HostOptions.h"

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
    desktop::DesktopHost host(*options, desktop::sampleGameEntry(options->scene));
    return host.run();
}
