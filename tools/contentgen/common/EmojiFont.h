// Colour emoji pictures from the Noto Color Emoji font. The font holds one bitmap strike
// (136 x 128 at 109 ppem); a glyph is rendered once in that strike, kept, and scaled with Cairo
// to whatever size a picture needs. Safe to use from several threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/contentgen/common/Canvas.h"

namespace contentgen {

class EmojiFont {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    EmojiFont();
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    bool open(const std::filesystem::path& file = kDefaultPath);
    bool isOpen() const { return face_ != nullptr; }

    // Whether the font has a glyph for the code point.
    bool has(uint32_t codepoint) const;

    // The glyph in its native strike, trimmed to its visible part; null when absent. The surface
    // is shared: read it, never draw into it.
    cairo_surface_t* strike(uint32_t codepoint);

    // The glyph scaled so that its longer visible side is `size` pixels, trimmed, rotated by
    // `degrees` (clockwise) when non-zero. Invalid canvas when the glyph is absent.
    Canvas render(uint32_t codepoint, double size, double degrees = 0.0);

    // Draws the glyph centred on (cx, cy) with its longer side `size`, rotated, into `cr`.
    bool draw(cairo_t* cr, uint32_t codepoint, double cx, double cy, double size,
              double degrees = 0.0);

private:
    struct Glyph {
        cairo_surface_t* surface = nullptr;  // trimmed strike bitmap, premultiplied ARGB32
    };

    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
    mutable std::mutex mutex_;
    std::map<uint32_t, Glyph> cache_;
};

}  // namespace contentgen
