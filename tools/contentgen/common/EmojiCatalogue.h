// The emoji the generator may draw: every fully-qualified single-code-point emoji of the Unicode
// test file (flags and skin-tone components left out), with its group, subgroup and CLDR short
// name ("red apple").
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

struct EmojiEntry {
    uint32_t codepoint = 0;
    std::string name;      // CLDR short name, falling back to the test file's name
    std::string group;     // "Food & Drink"
    std::string subgroup;  // "food-fruit"
};

class EmojiCatalogue {
public:
    static constexpr const char* kTestFile = "/usr/share/unicode/emoji/emoji-test.txt";
    static constexpr const char* kNamesFile = "/usr/share/unicode/cldr/common/annotations/en.xml";

    bool load(const std::filesystem::path& testFile = kTestFile,
              const std::filesystem::path& namesFile = kNamesFile);
    // Parsers over in-memory text, for tests and for load().
    void parseTestFile(const std::string& text);
    void applyNames(const std::string& xml);

    const std::vector<EmojiEntry>& entries() const { return entries_; }
    const EmojiEntry* find(uint32_t codepoint) const;
    std::vector<const EmojiEntry*> inSubgroup(const std::string& subgroup) const;
    std::vector<const EmojiEntry*> inGroup(const std::string& group) const;

private:
    std::vector<EmojiEntry> entries_;
};

// UTF-8 helpers shared by the catalogue and the level texts.
std::string encodeUtf8(uint32_t codepoint);
// The first code point of the text; 0 when the text is empty or not UTF-8.
uint32_t decodeFirstUtf8(const std::string& text, size_t* length = nullptr);

}  // namespace contentgen
