// The top-level dictionary of an Apple-plist XML document, flattened to key -> text (reals and
// integers as written, true/false as "1"/"0"). Nested containers are skipped.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class PlistDictionary {
public:
    // False when the text is not XML or has no <plist><dict>.
    bool parse(const std::string& xml, std::string& error);
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    // The number under `key`, or `fallback` when absent; out of [lo, hi] or not a number is
    // reported through `bad` and gives the fallback.
    double number(const std::string& key, double fallback, double lo, double hi) const;
    std::optional<std::string> string(const std::string& key) const;
    // Keys whose numbers were refused, comma-separated (for the log line).
    const std::string& badKeys() const { return bad_; }

private:
    std::map<std::string, std::string> values_;
    mutable std::string bad_;
};

}  // namespace engine
