// The desktop host's command line.
#pragma once

#include <optional>
#include <string>

namespace desktop {

struct HostOptions {
    bool headless = false;
    bool help = false;
    bool checkContent = false;  // run the content checker over every level and exit
    long frames = -1;           // -1: run until the window closes (headless: 600 frames)
    std::string screenshot;
    std::string script;
    std::string assets;
    std::string data;
    std::string stats;  // a file to write each frame's figures to; empty for none
    std::string scene;  // a start screen or sample scene to open; empty for the title menu
    int width = 450;
    int height = 768;
    std::optional<long> seed;    // fixes every random draw; none: seeded from the clock
    long monkey = 0;             // random input events to play (0: none)
    long monkeyMemoryMb = 1024;  // the monkey fails when the process's memory goes past this
};

// Null (with `error` set) when the arguments are not understood.
std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv, std::string& error);
const char* hostUsage();

}  // namespace desktop
