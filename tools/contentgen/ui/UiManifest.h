// The asset paths the game's code may load that the interface content provides: pictures,
// effect frames, fonts with their pages, sounds, particle files with their textures. Numbered
// families are expanded ("effects/bird/0.png" .. "7.png"). The list is the contract between the
// screens and the painters: the run checks every entry was written, and the asset manifest
// takes its interface section from here.
#pragma once

#include <string>
#include <vector>

namespace contentgen::ui {

const std::vector<std::string>& uiManifest();

}  // namespace contentgen::ui
