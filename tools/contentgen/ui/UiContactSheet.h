// A contact sheet of the interface pictures, written on request for a person to look at: every
// PNG shrunk into a labelled cell on a neutral background, in the order they were made.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace contentgen::ui {

// Reads the pictures (relative to `root`) and writes `sheet`; false when nothing could be drawn
// or the file could not be written.
bool writeUiContactSheet(const std::filesystem::path& root,
                         const std::vector<std::string>& pictures,
                         const std::filesystem::path& sheet);

}  // namespace contentgen::ui
