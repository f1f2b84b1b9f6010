// Small helpers for the text files the generator reads (Unicode data, licences, its own output).
#pragma once

#include <filesystem>
#include <string>

namespace contentgen {

// The whole file, byte for byte, into `out`; false (and `out` empty) when it cannot be opened.
bool readTextFile(const std::filesystem::path& file, std::string* out);

// `s` without leading and trailing white space (bytes taken as unsigned, so UTF-8 passes intact).
std::string trim(const std::string& s);

}  // namespace contentgen
