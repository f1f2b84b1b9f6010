// A bitmap font in the BMFont text format: "info", "common" (line height, base), "page" (the page
// pictures, relative to the .fnt file), "char" (where each glyph sits and how far it advances)
// and "kerning" pairs. Fonts are loaded once per path and shared.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct BitmapGlyph {
    Rect rect;  // in the page, pixels, origin top-left
    float xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

class BitmapFont : public Ref {
public:
    // The shared font of `path` (loading it the first time); null, logged once, when it cannot
    // be read or parsed or a page picture is missing.
    static BitmapFont* get(const std::string& path);
    // `path`'s font, or the built-in one when that cannot be had, so text always shows.
    static BitmapFont* getOrBuiltIn(const std::string& path);
    // Printable ASCII in a plain pixel face, made in memory; never null.
    static BitmapFont* builtIn();
    // Forgets every shared font and every failed path (tests).
    static void purgeCache();

    // Parses the text of a .fnt; `directory` is where its page files are looked up. Pages are not
    // loaded here.
    bool parse(const std::string& text, const std::string& directory);
    bool loadPages();

    float getLineHeight() const { return lineHeight_; }
    float getBase() const { return base_; }
    const BitmapGlyph* glyph(uint32_t codePoint) const;
    float kerning(uint32_t first, uint32_t second) const;
    size_t pageCount() const { return pageFiles_.size(); }
    const std::string& pageFile(size_t page) const { return pageFiles_[page]; }
    Texture2D* pageTexture(size_t page) const;
    ~BitmapFont() override;

private:
    float lineHeight_ = 0;
    float base_ = 0;
    std::unordered_map<uint32_t, BitmapGlyph> glyphs_;
    std::unordered_map<uint64_t, float> kernings_;
    std::vector<std::string> pageFiles_;
    std::vector<RefPtr<Texture2D>> pages_;
    std::string path_;
};

}  // namespace engine
