// Readers of the Unicode emoji test file and of the CLDR English annotations.
#include "tools/contentgen/common/EmojiCatalogue.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "tools/contentgen/common/TextFiles.h"

namespace contentgen {

namespace {

// Builds a list of emoji from two texts and answers lookups over it. load() passes the test file
// to parseTestFile(), which refills entries_, then applyNames() replaces names by code point; it
// only renames existing entries, so it has to run second. The finders scan entries_ from front to
// back and hand out pointers into it, which stay valid only until the next parse. The UTF-8
// helpers let applyNames() compare the XML's emoji text with the code points held in the entries.
std::string unescapeXml(const std::string& s) {
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
    std::string out;
    // A single pass whose output is not scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
    for (size_t i = 0; i < s.size();) {
        bool replaced = false;
        if (s[i] == '&') {
            for (auto& [from, to] : kEntities) {
                if (s.compare(i, std::char_traits<char>::length(from), from) == 0) {
                    out += to;
                    i += std::char_traits<char>::length(from);
                    replaced = true;
                    break;
                }
            }
        }
        // An entity outside the table, such as a numeric one, is copied through character by
        // character.
        if (!replaced) {
            out += s[i++];
        }
    }
    return out;
}

}  // namespace

// Picks the byte count from the size of the value. 0xFE0F takes the three-byte branch: 0xE0|0xF,
// 0x80|0x38, 0x80|0x0F, giving EF B8 8F.
std::string encodeUtf8(uint32_t codepoint) {
    std::string out;
    if (codepoint < 0x80) {
        out += static_cast<char>(codepoint);
    } else if (codepoint < 0x800) {
        out += static_cast<char>(0xC0 | (codepoint >> 6));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else if (codepoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codepoint >> 12));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codepoint >> 18));
        out += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    }
    return out;
}

// Writes *length only on success, so callers set it beforehand. The bytes F0 9F 8D 8E start with
// 0, then grow by six bits a step to 0x1F, 0x7CD and 0x1F34E, with a length of 4.
uint32_t decodeFirstUtf8(const std::string& text, size_t* length) {
    if (text.empty()) {
        return 0;
    }
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = 0;
    uint32_t cp = 0;
    if (s[0] < 0x80) {
        n = 1;
        cp = s[0];
    } else if ((s[0] & 0xE0) == 0xC0) {
        n = 2;
        cp = s[0] & 0x1Fu;
    } else if ((s[0] & 0xF0) == 0xE0) {
        n = 3;
        cp = s[0] & 0x0Fu;
    } else if ((s[0] & 0xF8) == 0xF0) {
        n = 4;
        cp = s[0] & 0x07u;
    } else {
        return 0;
    }
    // Has to precede the loop, which reads n bytes without looking at the size again.
    if (text.size() < n) {
        return 0;
    }
    for (size_t i = 1; i < n; ++i) {
        if ((s[i] & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (s[i] & 0x3Fu);
    }
    if (length) {
        *length = n;
    }
    return cp;
}

bool EmojiCatalogue::load(const std::filesystem::path& testFile,
                          const std::filesystem::path& namesFile) {
    std::string test;
    if (!readTextFile(testFile, &test) || test.empty()) {
        std::fprintf(stderr, "contentgen: cannot read %s\n", testFile.c_str());
        return false;
    }
    parseTestFile(test);
    std::string names;
    // Missing names are not fatal: the entries keep the names parsed from the test file.
    if (!readTextFile(namesFile, &names) || names.empty()) {
        std::fprintf(stderr, "contentgen: cannot read %s; using the test file's names\n",
                     namesFile.c_str());
    } else {
        applyNames(names);
    }
    return !entries_.empty();
}

void EmojiCatalogue::parseTestFile(const std::string& text) {
    entries_.clear();
    std::istringstream in(text);
    std::string line, group, subgroup;
    while (std::getline(in, line)) {
        // Both header checks come before the general '#' skip below, which would otherwise swallow
        // them as comments. The headers apply to all following lines until replaced.
        if (line.rfind("# group:", 0) == 0) {
            group = trim(line.substr(8));
            continue;
        }
        if (line.rfind("# subgroup:", 0) == 0) {
            subgroup = trim(line.substr(11));
            continue;
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const size_t semi = line.find(';');
        const size_t hash = line.find('#');
        if (semi == std::string::npos || hash == std::string::npos || hash < semi) {
            continue;
        }
        // The status sits between ';' and '#'. Other spellings of an emoji carry a different
        // status and are dropped here.
        if (trim(line.substr(semi + 1, hash - semi - 1)) != "fully-qualified") {
            continue;
        }
        if (group == "Flags" || group == "Component") {
            continue;
        }
        // One code point, optionally followed by the emoji presentation selector.
        std::istringstream cps(line.substr(0, semi));
        std::vector<uint32_t> points;
        std::string token;
        while (cps >> token) {
            uint32_t v = 0;
            // The whole token must be hexadecimal. Clearing points on a bad token makes the size
            // test below reject the line.
            auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), v, 16);
            if (ec != std::errc() || p != token.data() + token.size() || v > 0x10FFFF) {
                points.clear();
                break;
            }
            points.push_back(v);
        }
        // "2764 FE0F" passes and is stored as 0x2764; longer sequences and pairs with another
        // second code point are skipped.
        if (points.empty() || points.size() > 2 || (points.size() == 2 && points[1] != 0xFE0F)) {
            continue;
        }
        // The name follows the emoji itself and its version tag ("E0.6").
        std::string rest = trim(line.substr(hash + 1));
        // For "🍎 E0.6 red apple" the cut after " E" leaves "0.6 red apple", and the cut at the
        // next space leaves "red apple".
        size_t e = rest.find(" E");
        std::string name = e == std::string::npos ? rest : rest.substr(e + 2);
        size_t space = name.find(' ');
        name = space == std::string::npos ? name : trim(name.substr(space + 1));
        entries_.push_back({points[0], name, group, subgroup});
    }
}

// Collects names into a map first, then patches the entries in one pass. If a code point occurs
// twice, the later name wins.
void EmojiCatalogue::applyNames(const std::string& xml) {
    std::unordered_map<uint32_t, std::string> names;
    size_t pos = 0;
    while ((pos = xml.find("<annotation cp=\"", pos)) != std::string::npos) {
        pos += 16;
        size_t quote = xml.find('"', pos);
        size_t close = xml.find('>', pos);
        size_t end = xml.find("</annotation>", pos);
        // Malformed markup ends the scan, but names gathered so far are still applied.
        if (quote == std::string::npos || close == std::string::npos || end == std::string::npos ||
            close > end) {
            break;
        }
        std::string cpText = unescapeXml(xml.substr(pos, quote - pos));
        // Starts at the quote closing cp, so the emoji text itself cannot match the type test.
        std::string attributes = xml.substr(quote, close - quote);
        if (attributes.find("type=\"tts\"") != std::string::npos) {
            size_t len = 0;
            uint32_t cp = decodeFirstUtf8(cpText, &len);
            // Only plain single emoji: a trailing FE0F is allowed, nothing else.
            bool single =
                cp != 0 && (len == cpText.size() || cpText.substr(len) == encodeUtf8(0xFE0F));
            if (single) {
                names[cp] = trim(unescapeXml(xml.substr(close + 1, end - close - 1)));
            }
        }
        // Resuming at the closing tag guarantees progress on each round.
        pos = end;
    }
    for (EmojiEntry& e : entries_) {
        auto it = names.find(e.codepoint);
        if (it != names.end() && !it->second.empty()) {
            e.name = it->second;
        }
    }
}

// Returns the first match or null; the entry stays owned by the catalogue.
const EmojiEntry* EmojiCatalogue::find(uint32_t codepoint) const {
    for (const EmojiEntry& e : entries_) {
        if (e.codepoint == codepoint) {
            return &e;
        }
    }
    return nullptr;
}

// Matches the name exactly and keeps the order of the test file; an unknown name gives an empty
// list.
std::vector<const EmojiEntry*> EmojiCatalogue::inSubgroup(const std::string& subgroup) const {
    std::vector<const EmojiEntry*> out;
    for (const EmojiEntry& e : entries_) {
        if (e.subgroup == subgroup) {
            out.push_back(&e);
        }
    }
    return out;
}

std::vector<const EmojiEntry*> EmojiCatalogue::inGroup(const std::string& group) const {
    std::vector<const EmojiEntry*> out;
    for (const EmojiEntry& e : entries_) {
        if (e.group == group) {
            out.push_back(&e);
        }
    }
    return out;
}

}  // namespace contentgen
