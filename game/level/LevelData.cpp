// Readers of a level's description file and item table. Both files come from the package but
// are treated as untrusted text: every byte class test takes unsigned char, every number is
// range-checked, and a damaged file yields what could be read before the damage.
#include "game/level/LevelData.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace {

// Each reader builds a path, fetches the whole file and logs when it is absent, then hands the
// bytes to a parser that knows nothing of files. The parsers walk string views over that buffer
// and copy what they keep into vectors, so no view outlives the data it points into. No state is
// kept between calls, and the path builders can be used on their own.
bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Patterns with one placeholder simply ignore b. The longest path built here, an image path with
// two 11-character numbers, takes 34 characters, so the buffer has room; a longer pattern would be
// cut, not overrun.
std::string format(const char* pattern, int a, int b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

// Hands out the white-space separated tokens of a text one by one.
class Tokens {
public:
    explicit Tokens(std::string_view data) : rest_(data) {}

    // An empty token means the text is used up, since white space is skipped first: "7  120" gives
    // "7", "120", then empty views from there on.
    std::string_view next() {
        while (!rest_.empty() && isSpace(rest_.front()))
            rest_.remove_prefix(1);
        size_t n = 0;
        while (n < rest_.size() && !isSpace(rest_[n]))
            ++n;
        std::string_view token = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return token;
    }

private:
    std::string_view rest_;
};

// The whole token must be the number. from_chars stops at the first character that does not fit,
// so for an int both "12px" and "3.5" leave stop short of the end and are refused, as are a
// leading plus and a number out of range.
template <typename T>
bool parseWhole(std::string_view token, T& value) {
    if (token.empty())
        return false;
    auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || stop != token.data() + token.size())
        return false;
    // "nan" and "inf" parse as floats, but no item can be placed or sized by them.
    if constexpr (std::is_floating_point_v<T>)
        return std::isfinite(value);
    return true;
}

}  // namespace

std::string levelTextsPath(int levelNumber) {
    return format("texts/%d.txt", levelNumber);
}
std::string itemTablePath(int levelNumber) {
    return format("maps/%d.dat", levelNumber);
}
// Ids are padded to two digits: level 3, id 7 gives "levels/3/07.png", while id 123 keeps its
// three.
std::string itemImagePath(int levelNumber, int id) {
    return format("levels/%d/%02d.png", levelNumber, id);
}
std::string levelBackgroundPath(int levelNumber) {
    return format("levels/%d/background.jpg", levelNumber);
}
std::string levelForegroundPath(int levelNumber) {
    return format("levels/%d/foreground.png", levelNumber);
}

std::vector<std::string> parseTexts(std::string_view data) {
    std::vector<std::string> texts;
    while (!data.empty()) {
        const size_t lineFeed = data.find('\n');
        std::string_view line = trim(data.substr(0, lineFeed));
        // The last line may lack its line feed. Adding 1 to npos would wrap to 0, remove nothing
        // and loop for ever, so that case takes the rest of the data.
        data.remove_prefix(lineFeed == std::string_view::npos ? data.size() : lineFeed + 1);
        if (line.empty())
            continue;
        // Only the place in the list ties a text to its item; the token is dropped unread. "k1 Red
        // hat" gives "Red hat".
        size_t tokenLength = 0;
        while (tokenLength < line.size() && !isSpace(line[tokenLength]))
            ++tokenLength;
        texts.emplace_back(trim(line.substr(tokenLength)));
    }
    return texts;
}

std::string itemText(const std::vector<std::string>& texts, int id) {
    // Id 0 must be caught before the subtraction below, which would wrap to a huge index.
    if (id < 1 || size_t(id) > texts.size())
        return "???";
    return texts[size_t(id) - 1];
}

std::vector<ItemRecord> parseItemTable(std::string_view data) {
    std::vector<ItemRecord> records;
    Tokens tokens(data);
    for (;;) {
        const std::string_view first = tokens.next();
        if (first.empty())
            break;  // only white space was left
        ItemRecord r;
        // The || chain reads the five tokens strictly in file order and stops at the first bad
        // one. A record cut short by the end of the text fails too, because an empty token does
        // not parse.
        if (!parseWhole(first, r.id) || !parseWhole(tokens.next(), r.x) ||
            !parseWhole(tokens.next(), r.y) || !parseWhole(tokens.next(), r.scale) ||
            !parseWhole(tokens.next(), r.layer)) {
            ENGINE_LOG_WARN("item table: record %zu does not parse; %zu items kept",
                            records.size() + 1, records.size());
            // Fields are told apart by position alone, so after a bad token nothing shows where
            // the next record starts.
            break;
        }
        records.push_back(r);
    }
    return records;
}

std::vector<std::string> readLevelTexts(int levelNumber) {
    std::optional<std::string> data =
        engine::FileUtils::getInstance()->getContents(levelTextsPath(levelNumber), false);
    if (!data) {
        ENGINE_LOG_WARN("level %d: no descriptions at %s", levelNumber,
                        levelTextsPath(levelNumber).c_str());
        return {};
    }
    return parseTexts(*data);
}

std::vector<ItemRecord> readItemTable(int levelNumber) {
    const std::string path = itemTablePath(levelNumber);
    std::optional<std::string> data = engine::FileUtils::getInstance()->getContents(path, false);
    if (!data) {
        ENGINE_LOG_ERROR("level %d: item table %s is missing", levelNumber, path.c_str());
        return {};
    }
    std::vector<ItemRecord> records = parseItemTable(*data);
    // Reached for an empty file and also when the very first record is damaged.
    if (records.empty())
        ENGINE_LOG_ERROR("level %d: item table %s holds no item", levelNumber, path.c_str());
    return records;
}
