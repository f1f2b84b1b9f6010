// BMFont generation: FreeType rendering, shelf packing into one power-of-two page, text output.
#include "tools/contentgen/fonts/BitmapFontWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "tools/contentgen/ui/UiCanvas.h"

namespace contentgen::fonts {

namespace {

// One rendered glyph in the units of the .fnt text. The coverage is a copy because FreeType reuses
// its glyph slot on the next load; x and y stay 0 until packShelves sets them.
struct Glyph {
    char32_t id = 0;
    int width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int x = 0, y = 0;
    std::vector<unsigned char> coverage;  // width * height, 0..255
};

constexpr int kSpacing = 2;  // empty pixels between glyphs, so filtering never bleeds

// Places glyphs on shelves, tallest first; returns the page height used for a given width.
int packShelves(std::vector<Glyph*>& order, int pageWidth) {
    // With the tallest first, the first glyph on a shelf fixes its height and little room is lost.
    // The id breaks ties, so equal heights pack the same way on each run.
    std::sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) {
        if (a->height != b->height)
            return a->height > b->height;
        return a->id < b->id;
    });
    int x = kSpacing, y = kSpacing, shelf = 0;
    for (Glyph* g : order) {
        // On a 256 wide page, glyphs 100 wide land at x 2 and 104; a third at 206 would need 308,
        // so it opens a new shelf below the tallest glyph of this one.
        if (x + g->width + kSpacing > pageWidth) {
            x = kSpacing;
            y += shelf + kSpacing;
            shelf = 0;
        }
        g->x = x;
        g->y = y;
        x += g->width + kSpacing;
        shelf = std::max(shelf, g->height);
    }
    return y + shelf + kSpacing;
}

// 300 gives 512, while 256 stays 256; zero or less gives 1.
int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

}  // namespace

std::vector<char32_t> textCodepoints() {
    std::vector<char32_t> cps;
    for (char32_t c = 32; c < 127; ++c)
        cps.push_back(c);
    for (char32_t c : {U'\u00A0', U'\u00A9', U'\u00B0', U'\u00D7', U'\u2013', U'\u2014', U'\u2018',
                       U'\u2019', U'\u201C', U'\u201D', U'\u2026', U'\u2022'})
        cps.push_back(c);
    return cps;
}

std::vector<char32_t> numberCodepoints() {
    std::vector<char32_t> cps = {U' ', U':', U'.', U',', U'+', U'-', U'/', U'%', U'x', U'\u00D7'};
    for (char32_t c = U'0'; c <= U'9'; ++c)
        cps.push_back(c);
    return cps;
}

namespace {

// The font made in memory: its .fnt text and page picture, not yet written anywhere.
struct MadeFont {
    BitmapFontResult result;
    std::string fntText;
    std::string pagePath;
    std::unique_ptr<ui::UiCanvas> page;
};

// Renders the glyphs, packs them, paints the page and then writes the text, in that order because
// the page and the char lines both use the packed positions. A failed load returns early with ok
// false, no page and an empty text.
MadeFont makeBitmapFont(const BitmapFontRecipe& recipe) {
    MadeFont made;
    BitmapFontResult& result = made.result;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return made;
    FT_Face face = nullptr;
    // The size is set only on a face that loaded, so a failure can leave a face open or none; the
    // cleanup below handles both.
    if (FT_New_Face(library, recipe.ttf.c_str(), 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(recipe.pixelSize)) != 0) {
        std::fprintf(stderr, "contentgen: cannot load font %s\n", recipe.ttf.c_str());
        if (face)
            FT_Done_Face(face);
        FT_Done_FreeType(library);
        return made;
    }
    if (recipe.condense != 1.0) {
        // FreeType takes the matrix in 16.16 fixed point: 0.78 becomes 51118. Only the horizontal
        // scale changes.
        FT_Matrix narrow = {static_cast<FT_Fixed>(recipe.condense * 0x10000), 0, 0, 0x10000};
        FT_Set_Transform(face, &narrow, nullptr);  // advances are narrowed with the outlines
    }
    // Size metrics are in 1/64 pixel and are rounded up here: 1500 is 23.4 pixels and gives 24.
    // This is the distance from the top of the line to the baseline.
    const int base = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    const int lineHeight =
        recipe.lineSpacing > 0
            ? static_cast<int>(std::lround(recipe.pixelSize * recipe.lineSpacing))
            : static_cast<int>((face->size->metrics.height + 63) >> 6);

    std::vector<Glyph> glyphs;
    glyphs.reserve(recipe.codepoints.size());
    for (char32_t cp : recipe.codepoints) {
        FT_UInt index = FT_Get_Char_Index(face, cp);
        if (index == 0 && cp != U' ')
            continue;  // the face lacks it: leave it out, no box glyph
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
            continue;
        FT_GlyphSlot slot = face->glyph;
        Glyph g;
        g.id = cp;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        g.xoffset = slot->bitmap_left;
        // FreeType measures bitmap_top upward from the baseline, the .fnt downward from the line's
        // top: with base 30 and bitmap_top 22 the glyph starts 8 pixels down.
        g.yoffset = base - slot->bitmap_top;
        // Adding half a pixel rounds to the nearest: 928/64 is 14.5 and gives 15.
        g.xadvance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.coverage.resize(static_cast<size_t>(g.width) * g.height);
        // Copied row by row, since the bitmap's pitch can differ from its width while coverage is
        // packed tight.
        for (int row = 0; row < g.height; ++row)
            std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, g.width,
                        g.coverage.begin() + static_cast<std::ptrdiff_t>(row) * g.width);
        glyphs.push_back(std::move(g));
    }

    // These pointers lead into glyphs, which must not grow or be reordered from here on. Packing
    // sorts only the pointers but sets x and y in the glyphs themselves.
    std::vector<Glyph*> order;
    for (Glyph& g : glyphs)
        order.push_back(&g);
    int pageWidth = 256;
    int usedHeight = packShelves(order, pageWidth);
    // Doubles the width until the page is no taller than wide, or 4096 wide. Each pass packs again
    // from the start and overwrites all positions, so the last pass must be the one whose width is
    // kept.
    while (usedHeight > pageWidth && pageWidth < 4096) {
        pageWidth *= 2;
        usedHeight = packShelves(order, pageWidth);
    }
    const int pageHeight = nextPowerOfTwo(usedHeight);

    made.page = std::make_unique<ui::UiCanvas>(pageWidth, pageHeight);
    ui::UiCanvas& page = *made.page;
    // Cairo has to finish its own drawing before the pixels are written directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(page.surface());
    unsigned char* data = cairo_image_surface_get_data(page.surface());
    const int stride = cairo_image_surface_get_stride(page.surface());
    for (const Glyph& g : glyphs)
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col) {
                unsigned char a = g.coverage[static_cast<size_t>(row) * g.width + col];
                unsigned char* p = data + (g.y + row) * stride + (g.x + col) * 4;
                // With four equal bytes the channel order in memory makes no difference.
                p[0] = p[1] = p[2] = p[3] = a;  // premultiplied white
            }
    cairo_surface_mark_dirty(page.surface());

    std::filesystem::path fnt(recipe.file);
    std::string pageFile = fnt.stem().string() + ".png";
    std::string pagePath = (fnt.parent_path() / pageFile).generic_string();

    // Kerning pairs from the face's kern table, where it has one.
    std::ostringstream kern;
    // The count line comes before the pairs in the .fnt, so the pairs are collected apart while
    // they are counted.
    int kernCount = 0;
    if (FT_HAS_KERNING(face)) {
        // Each ordered pair is looked up, a glyph with itself included, because "AV" and "VA" may
        // kern differently. The work grows with the square of the glyph count.
        for (const Glyph& a : glyphs)
            for (const Glyph& b : glyphs) {
                FT_Vector delta;
                if (FT_Get_Kerning(face, FT_Get_Char_Index(face, a.id),
                                   FT_Get_Char_Index(face, b.id), FT_KERNING_DEFAULT, &delta) != 0)
                    continue;
                // Kerning comes untransformed from the table.
                int amount = static_cast<int>(std::lround(delta.x / 64.0 * recipe.condense));
                // The amount is in whole pixels: -96/64 at condense 0.8 is -1.2 and gives -1.
                // Pairs that round to 0 would move nothing and are left out.
                if (amount == 0)
                    continue;
                kern << "kerning first=" << static_cast<uint32_t>(a.id)
                     << " second=" << static_cast<uint32_t>(b.id) << " amount=" << amount << "\n";
                ++kernCount;
            }
    }

    std::ostringstream fntText;
    fntText << "info face=\"" << recipe.faceName << "\" size=" << recipe.pixelSize
            << " bold=" << (recipe.bold ? 1 : 0)
            << " italic=0 charset=\"\" unicode=1 stretchH=" << std::lround(recipe.condense * 100)
            << " smooth=1 aa=1 padding=0,0,0,0"
            << " spacing=" << kSpacing << "," << kSpacing << " outline=0\n";
    fntText << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << pageWidth
            << " scaleH=" << pageHeight << " pages=1 packed=0 alphaChnl=0 redChnl=4 greenChnl=4"
            << " blueChnl=4\n";
    fntText << "page id=0 file=\"" << pageFile << "\"\n";
    // Sorts pointers for the char lines, so glyphs itself keeps the recipe's order.
    std::vector<const Glyph*> byId;
    for (const Glyph& g : glyphs)
        byId.push_back(&g);
    std::sort(byId.begin(), byId.end(),
              [](const Glyph* a, const Glyph* b) { return a->id < b->id; });
    fntText << "chars count=" << byId.size() << "\n";
    for (const Glyph* g : byId) {
        fntText << "char id=" << static_cast<uint32_t>(g->id) << " x=" << g->x << " y=" << g->y
                << " width=" << g->width << " height=" << g->height << " xoffset=" << g->xoffset
                << " yoffset=" << g->yoffset << " xadvance=" << g->xadvance << " page=0 chnl=15\n";
    }
    fntText << "kernings count=" << kernCount << "\n" << kern.str();

    // The face goes first: closing the library also destroys the faces it still holds, and the
    // face was needed up to the kerning lookup.
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    made.fntText = fntText.str();
    made.pagePath = pagePath;
    result.ok = true;
    result.glyphs = static_cast<int>(glyphs.size());
    result.kernings = kernCount;
    result.pageWidth = pageWidth;
    result.pageHeight = pageHeight;
    return made;
}

}  // namespace

BitmapFontResult writeBitmapFont(const BitmapFontRecipe& recipe, ui::AssetSink& out) {
    MadeFont made = makeBitmapFont(recipe);
    if (!made.result.ok)
        return made.result;
    bool ok = out.png(made.pagePath, *made.page);
    // The text call stands left of the &&, so the .fnt is written even when the page failed; ok
    // needs both.
    ok = out.text(recipe.file, made.fntText) && ok;
    made.result.ok = ok;
    return made.result;
}

// Runs the full rendering and packing, page included, so the text matches the written one; only
// the page picture is dropped.
std::string bitmapFontText(const BitmapFontRecipe& recipe) {
    return makeBitmapFont(recipe).fntText;
}

}  // namespace contentgen::fonts
