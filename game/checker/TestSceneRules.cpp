// The checker's rules. Item images are loaded and dropped again one by one, so a run over every
// level never holds more than one level picture in memory. Numbers in the description file are
// read like the C library's atoi, but without its undefined behaviour on out-of-range text.
#include "game/checker/TestSceneRules.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/render/Texture2D.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"
#include "game/level/LevelData.h"

namespace testscene {

namespace {

// Checks the files of one level at a time and returns each doubt as a line of text; an empty list
// means that nothing was found. One rule covers the item table with its images and the two level
// pictures, the other the numbered descriptions, and checkAllLevels runs both over the whole
// range. The rules keep no state between calls, and pictures go through a scoped holder that takes
// back out of the texture cache what it put in.
constexpr int kItemsPerLevel = 50;
constexpr float kSmallObjectPixels = 25.0f;
constexpr float kSearchPanelTop = 934.0f;  // items stay above the band of the search panel

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    // Longer text is cut to 255 characters, which a long path can reach.
    char buffer[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}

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

// The leading decimal number of `token` (optional sign, then digits), 0 when there is none;
// values beyond int are clamped to its range.
int leadingInteger(std::string_view token) {
    // The sign is taken off by hand because from_chars reads no sign for an unsigned type. A
    // second sign is then no digit, so "--5" gives 0, while "-12ab" gives -12.
    bool negative = false;
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    unsigned long long magnitude = 0;
    auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), magnitude);
    if (stop == token.data())
        return 0;
    // The bound is one above INT_MAX so that -2147483648 still passes; the same magnitude without
    // a minus is clamped below.
    if (error == std::errc::result_out_of_range || magnitude > unsigned(INT_MAX) + 1ull)
        return negative ? INT_MIN : INT_MAX;
    const long long value =
        negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

// Characters, not bytes: UTF-8 continuation bytes do not count.
size_t characterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) {
        // Continuation bytes have the form 10xxxxxx, so the two bytes C3 A9 count as one
        // character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

// Loads `path` only for the check: a texture that someone else had cached stays cached.
class CheckedTexture {
public:
    explicit CheckedTexture(const std::string& path) {
        auto* cache = engine::TextureCache::getInstance();
        // Has to be asked before addImage, which itself puts the picture into the cache.
        wasCached_ = cache->getTextureForKey(path) != nullptr;
        texture_ = cache->addImage(path);
    }
    ~CheckedTexture() {
        if (texture_ && !wasCached_)
            engine::TextureCache::getInstance()->removeTexture(texture_);
    }
    // A copy would remove the same texture a second time when destroyed.
    CheckedTexture(const CheckedTexture&) = delete;
    CheckedTexture& operator=(const CheckedTexture&) = delete;

    engine::Texture2D* get() const { return texture_; }

private:
    engine::Texture2D* texture_ = nullptr;
    bool wasCached_ = false;
};

// The patterns must fit the arguments given here: two ints for `badSize`, one C string for
// `missing`.
void checkPictureSize(const std::string& path, const char* badSize, const char* missing,
                      std::vector<std::string>& findings) {
    CheckedTexture picture(path);
    if (!picture.get()) {
        findings.push_back(format(missing, path.c_str()));
        return;
    }
    const int w = picture.get()->getPixelsWide();
    const int h = picture.get()->getPixelsHigh();
    if (h != int(kLevelPictureHeight) || w != int(kLevelPictureWidth))
        findings.push_back(format(badSize, w, h));
}

}  // namespace

std::vector<std::string> checkObjects(int levelNumber) {
    std::vector<std::string> findings;
    const std::string tablePath = itemTablePath(levelNumber);
    const std::optional<std::string> table =
        engine::FileUtils::getInstance()->getContents(tablePath, false);
    if (!table)
        findings.push_back(format("MISSING MAP FILE! %s", tablePath.c_str()));

    int count = 0;
    // Without a table the loop runs over an empty list, so the count of 0 is reported too and the
    // level pictures are still checked.
    for (const ItemRecord& r : table ? parseItemTable(*table) : std::vector<ItemRecord>{}) {
        ++count;
        // Lives for one pass of the loop, so an image loaded here is dropped before the next one.
        CheckedTexture image(itemImagePath(levelNumber, r.id));
        if (!image.get()) {
            findings.push_back(format("BAD TEXTURE! %d", r.id));
            continue;
        }
        const int w = image.get()->getPixelsWide();
        const int h = image.get()->getPixelsHigh();
        // Both sides must be small: 100 x 20 at scale 0.5 is drawn 50 x 10 and passes, while 40 x
        // 40 at 0.5 is reported.
        if (float(w) * r.scale < kSmallObjectPixels && float(h) * r.scale < kSmallObjectPixels)
            findings.push_back(format("SMALL OBJECT? %dx%d (#%d)", w, h, r.id));
        // An image 100 wide may have x from -45 up to the picture width less 55.
        if (r.x < -0.45 * w || r.x > kLevelPictureWidth - 0.55 * w)
            findings.push_back(format("CHECK X POSITION FOR OBJECT? %d (#%d)", r.x, r.id));
        // For a height of 100 the range of y is -45 to 879.
        if (r.y < -0.45 * h || r.y > kSearchPanelTop - 0.55 * h)
            findings.push_back(format("CHECK Y POSITION FOR OBJECT? %d (#%d)", r.y, r.id));
    }
    if (count != kItemsPerLevel)
        findings.push_back(format("OBJECTS COUNT IN MAPS != 50 (%d)", count));

    checkPictureSize(levelBackgroundPath(levelNumber), "BAD BACKGROUND SIZE (%dx%d)",
                     "MISSING BACKGROUND! %s", findings);
    checkPictureSize(levelForegroundPath(levelNumber), "BAD FOREGROUND SIZE (%dx%d)",
                     "MISSING FOREGROUND! %s", findings);
    return findings;
}

std::vector<std::string> checkTexts(int levelNumber) {
    const std::optional<std::string> data =
        engine::FileUtils::getInstance()->getContents(levelTextsPath(levelNumber), false);
    if (!data)
        return {"BAD TEXTS!"};

    std::vector<std::string> findings;
    std::string_view rest = *data;
    int n = 1;
    // The last line is checked whether or not a line feed ends it: play reads it either way.
    while (!rest.empty()) {
        const size_t lineFeed = rest.find('\n');
        // Without a line feed the length is npos, which takes all the rest. Trimming also removes
        // the carriage return of a CRLF ending.
        const std::string_view line = trim(rest.substr(0, lineFeed));
        rest.remove_prefix(lineFeed == std::string_view::npos ? rest.size() : lineFeed + 1);
        if (line.empty()) {
            findings.push_back(format("EMPTY LINE IN TEXTS! LINE %d", n));
            // `n` does not advance on an empty line, so the next text is still expected to carry
            // the same number.
            continue;
        }
        size_t tokenLength = 0;
        while (tokenLength < line.size() && !isSpace(line[tokenLength]))
            ++tokenLength;
        const int index = leadingInteger(line.substr(0, tokenLength));
        // `n` counts on after a mismatch instead of following the file: indices 1, 3, 4 report
        // both 2 - 3 and 3 - 4.
        if (index != n)
            findings.push_back(format("BAD TEXT INDEX %d - %d", n, index));
        // A line holding nothing but its number has 0 characters of text and is reported here.
        if (characterCount(trim(line.substr(tokenLength))) < 3)
            findings.push_back(format("SHORT TEXT! LINE %d", n));
        ++n;
    }
    return findings;
}

std::vector<LevelFinding> checkAllLevels() {
    std::vector<LevelFinding> findings;
    for (int level = 1; level <= kCheckedLevels; ++level) {
        // Both rules share one signature, so findings come out level by level, objects before
        // texts.
        for (auto* rule : {&checkObjects, &checkTexts}) {
            for (std::string& text : rule(level))
                findings.push_back({level, std::move(text)});
        }
    }
    return findings;
}

}  // namespace testscene
