// Manifest pattern expansion.
#include "tools/contentgen/common/Manifest.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace contentgen {

namespace {

// Expands path patterns with brace groups into a list of names. loadManifestFolder() feeds each
// .txt file to expandManifest(), which drops blank and '#' lines and passes the rest to
// expandPattern(); that function multiplies out the groups that alternatives() accepts. An
// unusable group is kept as literal text and not reported. Only loadManifestFolder() sorts and
// removes duplicates.
bool parseNumber(const std::string& s, int* v) {
    // Six digits at most always fit an int.
    if (s.empty() || s.size() > 6) {
        return false;
    }
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
    return ec == std::errc() && p == s.data() + s.size() && *v >= 0;
}

// The alternatives of one brace group's body, or empty when it is not a valid group.
std::vector<std::string> alternatives(const std::string& body) {
    std::vector<std::string> out;
    // A body containing ".." is treated as a range only; if its ends are not numbers, it is not
    // tried as a comma list.
    const size_t dots = body.find("..");
    if (dots != std::string::npos) {
        const std::string a = body.substr(0, dots), b = body.substr(dots + 2);
        int lo = 0, hi = 0;
        if (!parseNumber(a, &lo) || !parseNumber(b, &hi) || hi < lo || hi - lo > 100000) {
            return {};
        }
        // A leading zero on the lower end sets the padding: "08..11" gives 08, 09, 10, 11, while
        // "8..11" gives 8, 9, 10, 11.
        const size_t width = a.size() > 1 && a[0] == '0' ? a.size() : 0;
        for (int v = lo; v <= hi; ++v) {
            std::string s = std::to_string(v);
            if (s.size() < width) {
                s.insert(0, width - s.size(), '0');
            }
            out.push_back(s);
        }
        return out;
    }
    if (body.find(',') == std::string::npos) {
        return {};
    }
    std::stringstream in(body);
    std::string item;
    // "a,,b" yields an empty middle item, but nothing follows a final comma, so "a," yields only
    // "a".
    while (std::getline(in, item, ',')) {
        out.push_back(item);
    }
    return out;
}

}  // namespace

// Handles the first group and recurses on the text after it: "a{1..2}{x,y}" gives a1x, a1y, a2x,
// a2y.
std::vector<std::string> expandPattern(const std::string& pattern) {
    const size_t open = pattern.find('{');
    if (open == std::string::npos) {
        return {pattern};
    }
    const size_t close = pattern.find('}', open);
    if (close == std::string::npos) {
        return {pattern};
    }
    std::vector<std::string> alts = alternatives(pattern.substr(open + 1, close - open - 1));
    const std::string head = pattern.substr(0, open);
    // The braces stay in the name, but later groups are still expanded.
    if (alts.empty()) {
        std::vector<std::string> out;
        for (const std::string& rest : expandPattern(pattern.substr(close + 1))) {
            out.push_back(pattern.substr(0, close + 1) + rest);
        }
        return out;
    }
    // Never empty, since even an empty rest expands to one empty string; each alternative
    // therefore yields a name.
    std::vector<std::string> tails = expandPattern(pattern.substr(close + 1));
    std::vector<std::string> out;
    for (const std::string& a : alts) {
        for (const std::string& t : tails) {
            out.push_back(head + a + t);
        }
    }
    return out;
}

std::vector<std::string> expandManifest(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Stripping '\r' lets files with Windows line ends give the same names.
        while (!line.empty() &&
               (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.pop_back();
        }
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') {
            continue;
        }
        for (std::string& p : expandPattern(line.substr(start))) {
            out.push_back(std::move(p));
        }
    }
    return out;
}

std::vector<std::string> loadManifestFolder(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    // With an error code, an unreadable folder gives an empty loop, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        for (std::string& p : expandManifest(s.str())) {
            out.push_back(std::move(p));
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable; it also puts equal
    // names side by side, as std::unique needs.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace contentgen
