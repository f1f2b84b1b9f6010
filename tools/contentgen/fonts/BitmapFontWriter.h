// Renders a TTF face with FreeType into one page PNG of white glyphs (alpha = coverage, so a
// label's colour tints them) and writes the BMFont text description beside it: info, common,
// page, chars and kernings lines. Char ids are Unicode code points; the page file name in the
// .fnt is relative to the .fnt's own folder.
#pragma once

#include <string>
#include <vector>

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::fonts {

struct BitmapFontRecipe {
    std::string file;      // asset path of the .fnt, e.g. "fonts/korinna-30.fnt"
    std::string ttf;       // absolute path of the TrueType file
    std::string faceName;  // written into the info line
    int pixelSize = 32;    // em size in pixels
    bool bold = false;
    std::vector<char32_t> codepoints;
    // Line advance in ems; 0 keeps the face's own (DejaVu's is a generous 1.16).
    double lineSpacing = 0;
    // Horizontal scale of the outlines and advances: below 1 narrows the face, so long texts
    // fit the line widths the screens give them.
    double condense = 1.0;
};

struct BitmapFontResult {
    bool ok = false;
    int glyphs = 0;
    int kernings = 0;
    int pageWidth = 0;
    int pageHeight = 0;
};

BitmapFontResult writeBitmapFont(const BitmapFontRecipe& recipe, ui::AssetSink& out);
// The .fnt text writeBitmapFont would write, made in memory (empty when the face cannot be
// loaded): what the content checks measure names with.
std::string bitmapFontText(const BitmapFontRecipe& recipe);

// Printable ASCII (32..126) plus the typographic quotes, dashes, ellipsis and a few signs the
// game's texts may carry.
std::vector<char32_t> textCodepoints();
// Digits and the signs that numbers are shown with (":", ".", ",", "+", "-", "/", "%", "x").
std::vector<char32_t> numberCodepoints();

}  // namespace contentgen::fonts
