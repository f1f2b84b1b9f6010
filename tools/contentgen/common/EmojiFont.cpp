// FreeType CBDT loading (FT_LOAD_COLOR gives premultiplied BGRA, the byte order of Cairo's
// ARGB32 on little-endian machines) and Cairo scaling.
#include "tools/contentgen/common/EmojiFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace contentgen {

// Turns code points into colour pictures using one FreeType face. open() must succeed first;
// strike() then loads a glyph, trims it and keeps it in cache_, and draw() and render() scale and
// rotate that cached surface. mutex_ guards the face and the cache inside open(), has() and
// strike(). draw() and render() do not hold it, because they call strike() and a std::mutex cannot
// be locked twice by one thread.
EmojiFont::EmojiFont() = default;

// The cache owns its surfaces. The face goes before the library, because FT_Done_FreeType also
// frees the faces that belong to it.
EmojiFont::~EmojiFont() {
    for (auto& [cp, glyph] : cache_) {
        if (glyph.surface) {
            cairo_surface_destroy(glyph.surface);
        }
    }
    if (face_) {
        FT_Done_Face(static_cast<FT_Face>(face_));
    }
    if (library_) {
        FT_Done_FreeType(static_cast<FT_Library>(library_));
    }
}

bool EmojiFont::open(const std::filesystem::path& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Once a font is open, later calls succeed without looking at their file argument.
    if (face_) {
        return true;
    }
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        std::fprintf(stderr, "contentgen: FreeType failed to start\n");
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "contentgen: cannot open emoji font %s\n", file.c_str());
        FT_Done_FreeType(lib);
        return false;
    }
    // A bitmap strike must be selected before glyphs can be loaded; index 0 is the first one in
    // the font.
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0) != 0) {
        std::fprintf(stderr, "contentgen: emoji font %s has no bitmap strike\n", file.c_str());
        FT_Done_Face(face);
        FT_Done_FreeType(lib);
        return false;
    }
    // The members are set only after every step has worked, so a failed open() leaves the object
    // closed and can be repeated.
    library_ = lib;
    face_ = face;
    return true;
}

bool EmojiFont::has(uint32_t codepoint) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return face_ && FT_Get_Char_Index(static_cast<FT_Face>(face_), codepoint) != 0;
}

// Absent glyphs are cached as null too, so a code point requested before open() stays null
// afterwards. The caller must not destroy the surface.
cairo_surface_t* EmojiFont::strike(uint32_t codepoint) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = cache_.find(codepoint);
    if (found != cache_.end()) {
        return found->second.surface;
    }
    Glyph glyph;
    FT_Face face = static_cast<FT_Face>(face_);
    FT_UInt index = face ? FT_Get_Char_Index(face, codepoint) : 0;
    if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_COLOR) == 0) {
        const FT_Bitmap& bm = face->glyph->bitmap;
        if (bm.pixel_mode == FT_PIXEL_MODE_BGRA && bm.width > 0 && bm.rows > 0) {
            const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
            // Trim the transparent margin so sizes refer to what a player sees.
            int x0 = w, y0 = h, x1 = -1, y1 = -1;
            for (int y = 0; y < h; ++y) {
                const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
                for (int x = 0; x < w; ++x) {
                    // Byte 3 of a BGRA pixel is alpha; values up to 8 count as empty margin. The
                    // bounds start inverted, so x1 stays -1 when nothing is visible.
                    if (src[x * 4 + 3] > 8) {
                        x0 = std::min(x0, x);
                        x1 = std::max(x1, x);
                        y0 = std::min(y0, y);
                        y1 = std::max(y1, y);
                    }
                }
            }
            if (x1 >= 0) {
                // Both bounds are inclusive, hence the + 1.
                const int tw = x1 - x0 + 1, th = y1 - y0 + 1;
                cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
                unsigned char* dst = cairo_image_surface_get_data(s);
                const int stride = cairo_image_surface_get_stride(s);
                for (int y = 0; y < th; ++y) {
                    // Copied row by row because pitch and stride may differ. A copy is needed at
                    // all because FreeType reuses the glyph slot on the next load.
                    std::memcpy(dst + static_cast<ptrdiff_t>(y) * stride,
                                bm.buffer + static_cast<ptrdiff_t>(y + y0) * bm.pitch + x0 * 4,
                                static_cast<size_t>(tw) * 4);
                }
                // Cairo has to be told that the pixels were changed directly.
                cairo_surface_mark_dirty(s);
                glyph.surface = s;
            }
        }
    }
    cache_[codepoint] = glyph;
    return glyph.surface;
}

bool EmojiFont::draw(cairo_t* cr, uint32_t codepoint, double cx, double cy, double size,
                     double degrees) {
    cairo_surface_t* s = strike(codepoint);
    if (!s) {
        return false;
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // A 136 x 128 surface at size 68 gives k = 0.5 and is drawn 68 x 64.
    const double k = size / std::max(w, h);
    cairo_save(cr);
    // With the origin moved to the centre first, rotation and scaling turn about (cx, cy), and the
    // offset of minus half the surface centres the glyph there.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * M_PI / 180.0);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, s, -w / 2.0, -h / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

Canvas EmojiFont::render(uint32_t codepoint, double size, double degrees) {
    cairo_surface_t* s = strike(codepoint);
    if (!s) {
        return Canvas(nullptr);
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const double k = size / std::max(w, h);
    const double rad = degrees * M_PI / 180.0;
    const double sw = w * k, sh = h * k;
    // Bounding box of the rotated rectangle: 68 x 64 turned by 90 degrees needs 64 x 68.
    const double bw = std::fabs(sw * std::cos(rad)) + std::fabs(sh * std::sin(rad));
    const double bh = std::fabs(sw * std::sin(rad)) + std::fabs(sh * std::cos(rad));
    // Leaves room for smoothed edge pixels; the crop below removes what stays empty.
    const int pad = 2;
    Canvas big(static_cast<int>(std::ceil(bw)) + 2 * pad,
               static_cast<int>(std::ceil(bh)) + 2 * pad);
    if (!big.valid()) {
        return big;
    }
    draw(big.cr(), codepoint, big.width() / 2.0, big.height() / 2.0, size, degrees);
    int x0, y0, x1, y1;
    if (!big.visibleBounds(4, &x0, &y0, &x1, &y1)) {
        return Canvas(nullptr);
    }
    return big.crop(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace contentgen
