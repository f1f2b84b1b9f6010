// The list of asset paths the game may load, kept as text files of path patterns under
// tools/contentgen/manifest/ (one per content family). A pattern may hold {a..b} numeric ranges
// (zero-padded like a) and {x,y,z} lists; '#' starts a comment line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

// Every path a pattern stands for, in order; a malformed brace group is taken literally.
std::vector<std::string> expandPattern(const std::string& pattern);
// All paths of one manifest file's text.
std::vector<std::string> expandManifest(const std::string& text);
// All paths of every *.txt file in the folder, sorted and without repeats.
std::vector<std::string> loadManifestFolder(const std::filesystem::path& folder);

}  // namespace contentgen
