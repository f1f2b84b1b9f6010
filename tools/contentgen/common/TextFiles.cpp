/*
 * Reads a whole file into a string, and strips white space from both ends of a string; the two
 * functions share no state.
 */
#include "tools/contentgen/common/TextFiles.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace contentgen {

bool readTextFile(const std::filesystem::path& file, std::string* out) {
    out->clear();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = s.str();
    return true;
}

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    // Stopping at b makes an all-blank string come out empty.
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

}  // namespace contentgen
