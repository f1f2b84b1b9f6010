// Reading plist dictionaries with pugixml.
#include "engine/src/particles/PlistDictionary.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

namespace engine {

// Turns plist XML into a map from key to text and hands the values back on request. parse() walks
// the children of the dict in order, holding each key until the element after it supplies the
// value, and number() and string() then look keys up in that map. Numbers are converted when they
// are asked for, so malformed text shows up in number(), which notes the key in bad_ and returns
// the fallback.
bool PlistDictionary::parse(const std::string& xml, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        error = std::string("not XML: ") + result.description();
        return false;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        error = "no <plist><dict>";
        return false;
    }
    std::string key;
    for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
        const char* name = n.name();
        if (std::strcmp(name, "key") == 0) {
            key = n.text().as_string();
            continue;
        }
        if (key.empty())
            continue;
        if (std::strcmp(name, "real") == 0 || std::strcmp(name, "integer") == 0 ||
            std::strcmp(name, "string") == 0)
            values_[key] = n.text().as_string();
        else if (std::strcmp(name, "true") == 0)
            values_[key] = "1";
        else if (std::strcmp(name, "false") == 0)
            values_[key] = "0";
        // Cleared even when the element was a nested container, so a later value cannot land under
        // its key.
        key.clear();
    }
    return true;
}

double PlistDictionary::number(const std::string& key, double fallback, double lo,
                               double hi) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    const char* text = it->second.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r'))
        ++end;
    // "12px" stops at 'p' and is refused; NaN needs isfinite(), as it passes both range
    // comparisons.
    if (errno != 0 || end == text || *end != '\0' || !std::isfinite(v) || v < lo || v > hi) {
        bad_ += (bad_.empty() ? "" : ", ") + key;
        return fallback;
    }
    return v;
}

std::optional<std::string> PlistDictionary::string(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

}  // namespace engine
