// Reading BMFont text files. Unknown lines and keys are skipped; numbers are range-checked.
#include "engine/nodes/BitmapFont.h"

#include <charconv>
#include <map>
#include <set>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"

namespace engine {

namespace {

std::map<std::string, BitmapFont*>& cache() {
    static std::map<std::string, BitmapFont*> fonts;  // retained
    return fonts;
}

// Paths that could not be loaded: said once, not read again at every label.
std::set<std::string>& failed() {
    static std::set<std::string> paths;
    return paths;
}

// Paths the built-in font has stood in for, so that is said once too.
std::set<std::string>& standIns() {
    static std::set<std::string> paths;
    return paths;
}

// Splits `key=value key="quoted value"` pairs of one line after its tag.
std::map<std::string, std::string> fields(std::string_view line) {
    std::map<std::string, std::string> out;
    // The tag ends at the first space; a line without one gives an empty map.
    size_t i = line.find(' ');
    while (i != std::string_view::npos && i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const size_t eq = line.find('=', i);
        if (eq == std::string_view::npos)
            break;
        std::string key(line.substr(i, eq - i));
        size_t v = eq + 1;
        std::string value;
        if (v < line.size() && line[v] == '"') {
            const size_t close = line.find('"', v + 1);
            // Without a closing quote the value takes the rest of the line, and i then lands past
            // the end, which stops the loop.
            const size_t end = close == std::string_view::npos ? line.size() : close;
            value = std::string(line.substr(v + 1, end - v - 1));
            i = end + 1;
        } else {
            size_t end = v;
            // Stopping at '\r' matters for files with CRLF line ends: a number that kept it would
            // be refused by number().
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
                ++end;
            value = std::string(line.substr(v, end - v));
            i = end;
        }
        out[key] = value;
    }
    return out;
}

// Writes to out only on success, so callers can preset a default and ignore the result. The whole
// value has to be a decimal integer within lo and hi: "-3" passes, while "12px", "+3" and an empty
// value do not.
bool number(const std::map<std::string, std::string>& f, const char* key, long& out,
            long lo = -100000, long hi = 100000) {
    auto it = f.find(key);
    if (it == f.end())
        return false;
    long v = 0;
    const char* b = it->second.data();
    const char* e = b + it->second.size();
    auto [p, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || p != e || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

}  // namespace

// Looks in the cache, then among the known failures, and reads the file only when both miss. The
// cache keeps the reference that new created, so the caller receives a pointer without a reference
// of its own.
BitmapFont* BitmapFont::get(const std::string& path) {
    auto it = cache().find(path);
    if (it != cache().end())
        return it->second;
    if (failed().count(path))
        return nullptr;
    auto text = FileUtils::getInstance()->getContents(path, false);
    if (!text) {
        ENGINE_LOG_ERROR("BitmapFont: cannot read \"%s\"", path.c_str());
        failed().insert(path);
        return nullptr;
    }
    // Page names in the font file are relative to it: "fonts/a.fnt" gives "fonts/", and a path
    // without a slash gives an empty prefix.
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    auto* font = new BitmapFont();
    font->path_ = path;
    // The order matters, since loadPages() walks the page list that parse() fills.
    if (!font->parse(*text, dir) || !font->loadPages()) {
        ENGINE_LOG_ERROR("BitmapFont: \"%s\" is not a usable font", path.c_str());
        font->release();
        failed().insert(path);
        return nullptr;
    }
    cache()[path] = font;
    return font;
}

BitmapFont* BitmapFont::getOrBuiltIn(const std::string& path) {
    if (BitmapFont* font = get(path))
        return font;
    // insert() reports true just for a path not yet in the set, so the warning appears once per
    // path until purgeCache() empties it.
    if (standIns().insert(path).second)
        ENGINE_LOG_WARN("BitmapFont: the built-in font stands in for \"%s\"", path.c_str());
    // The built-in font is not entered in cache(), so purgeCache() does not release it.
    return builtIn();
}

// Gives up the cache's references; a font retained elsewhere lives on, but the next get() for its
// path loads a second object. Forgetting the failures lets a file that has since appeared be tried
// again.
void BitmapFont::purgeCache() {
    for (auto& entry : cache())
        entry.second->release();
    cache().clear();
    failed().clear();
    standIns().clear();
}

BitmapFont::~BitmapFont() = default;

// A bad "common" line fails the whole font, while a bad page, char or kerning line is just
// skipped. On false the members may be half filled, so get() drops the object.
bool BitmapFont::parse(const std::string& text, const std::string& directory) {
    size_t start = 0;
    bool haveCommon = false;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        // After a last line without a newline this is one past the size, which ends the loop.
        start = end + 1;
        const std::string_view tag = line.substr(0, line.find(' '));
        const auto f = fields(line);
        long v = 0;
        if (tag == "common") {
            if (!number(f, "lineHeight", v, 1, 4096))
                return false;
            lineHeight_ = float(v);
            base_ = number(f, "base", v, 0, 4096) ? float(v) : lineHeight_;
            haveCommon = true;
        } else if (tag == "page") {
            long id = 0;
            auto file = f.find("file");
            if (!number(f, "id", id, 0, 255) || file == f.end() || file->second.empty())
                continue;
            // Pages may come in any order, so the list grows to fit the id. Ids 0 and 2 alone
            // leave an empty name at 1, and loadPages() then rejects the font.
            if (pageFiles_.size() <= size_t(id))
                pageFiles_.resize(size_t(id) + 1);
            pageFiles_[size_t(id)] = directory + file->second;
        } else if (tag == "char") {
            long id, x, y, w, h, xo = 0, yo = 0, adv = 0, page = 0;
            if (!number(f, "id", id, 0, 0x10FFFF) || !number(f, "x", x, 0, 16384) ||
                !number(f, "y", y, 0, 16384) || !number(f, "width", w, 0, 4096) ||
                !number(f, "height", h, 0, 4096))
                continue;
            // These four are optional: a missing or out-of-range value leaves the zero set above.
            number(f, "xoffset", xo);
            number(f, "yoffset", yo);
            number(f, "xadvance", adv);
            number(f, "page", page, 0, 255);
            BitmapGlyph g;
            g.rect = Rect(float(x), float(y), float(w), float(h));
            g.xOffset = float(xo);
            g.yOffset = float(yo);
            g.xAdvance = float(adv);
            g.page = int(page);
            // A repeated id replaces the earlier glyph.
            glyphs_[uint32_t(id)] = g;
        } else if (tag == "kerning") {
            long a, b, amount;
            if (!number(f, "first", a, 0, 0x10FFFF) || !number(f, "second", b, 0, 0x10FFFF) ||
                !number(f, "amount", amount))
                continue;
            // The ordered pair is packed into one key, first character in the upper half: 65 and
            // 86 give 65 * 2^32 + 86, which differs from 86 followed by 65. kerning() has to build
            // its key the same way.
            kernings_[(uint64_t(a) << 32) | uint64_t(b)] = float(amount);
        }
    }
    if (!haveCommon || pageFiles_.empty() || glyphs_.empty())
        return false;
    // Checked after the loop because a page line may come later than the chars that use it.
    for (const auto& g : glyphs_)
        if (size_t(g.second.page) >= pageFiles_.size())
            return false;
    return true;
}

bool BitmapFont::loadPages() {
    for (const std::string& file : pageFiles_) {
        Texture2D* t = file.empty() ? nullptr : TextureCache::getInstance()->addImage(file);
        if (!t) {
            ENGINE_LOG_ERROR("BitmapFont: page \"%s\" is missing", file.c_str());
            return false;
        }
        // Pages are appended in list order without gaps, so the index in pages_ equals the page id
        // that glyphs carry.
        pages_.emplace_back(t);
    }
    return true;
}

// The result points into the font's own table and must not outlive the font. Null means the font
// lacks the character, which the label code skips.
const BitmapGlyph* BitmapFont::glyph(uint32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(uint32_t first, uint32_t second) const {
    auto it = kernings_.find((uint64_t(first) << 32) | uint64_t(second));
    return it == kernings_.end() ? 0.0f : it->second;
}

// Null can also come back for a valid index, as builtIn() stores its page even when the texture
// could not be made.
Texture2D* BitmapFont::pageTexture(size_t page) const {
    return page < pages_.size() ? pages_[page].get() : nullptr;
}

}  // namespace engine
