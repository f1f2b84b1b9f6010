// What a test of the page may ask the running game, as the desktop host's scripts know it from
// the level files: which screen is up, where the asked-for objects and the map's buttons lie (in
// CSS pixels from the canvas's top-left corner), the zoom of the picture or map, and the frame
// times. Answers are JSON texts, read from the page as Module.ironmeadowProbe (probe.js).
#pragma once

#include <string>

namespace web {

std::string describeGame();
std::string describeFrameTimes();

}  // namespace web
