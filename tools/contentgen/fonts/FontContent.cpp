// Which face, size and glyph set each of the game's bitmap fonts is made from.
#include "tools/contentgen/fonts/FontContent.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/contentgen/fonts/BitmapFontWriter.h"

namespace contentgen::fonts {

namespace {
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/";
const char* const kDejaVuLicence = "/usr/share/doc/fonts-dejavu-core/copyright";

// Numbers and the capital letters A to Z.
std::vector<char32_t> cardCodepoints() {
    std::vector<char32_t> cps = numberCodepoints();
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        cps.push_back(c);
    return cps;
}
}  // namespace

std::vector<BitmapFontRecipe> fontRecipes() {
    const std::string dir = kDejaVu;
    return {
        // The text face: narrowed and set close so the help text (460 wide at scale 0.65) fits
        // its 785-high panel between the title and the close button.
        {"fonts/korinna-30.fnt", dir + "DejaVuSerif-Bold.ttf", "DejaVu Serif Bold", 24, true,
         textCodepoints(), 1.02, 0.78},
        // The display face for titles and messages, narrowed alike.
        {"fonts/korinna-46.fnt", dir + "DejaVuSerif-Bold.ttf", "DejaVu Serif Bold", 42, true,
         textCodepoints(), 1.1, 0.8},
        {"fonts/ubuntu-32-mono.fnt", dir + "DejaVuSansMono.ttf", "DejaVu Sans Mono", 32, false,
         textCodepoints()},
        {"fonts/ubuntu-32-mono-nums.fnt", dir + "DejaVuSansMono-Bold.ttf", "DejaVu Sans Mono Bold",
         32, true, numberCodepoints()},
        {"fonts/ubuntu-nums-100.fnt", dir + "DejaVuSansMono-Bold.ttf", "DejaVu Sans Mono Bold", 100,
         true, numberCodepoints()},
        // The brain-training games' big card numbers and letters.
        {"fonts/f120.fnt", dir + "DejaVuSans-Bold.ttf", "DejaVu Sans Bold", 120, true,
         cardCodepoints()},
    };
}

bool generateFonts(ui::AssetSink& out) {
    bool ok = true;
    // The bitmap fonts are derived from DejaVu: its licence travels with them.
    std::ifstream licence(kDejaVuLicence, std::ios::binary);
    if (licence) {
        std::ostringstream text;
        text << licence.rdbuf();
        ok = out.text("fonts/DejaVu-LICENSE.txt", text.str()) && ok;
    } else {
        std::fprintf(stderr, "contentgen: %s is missing; fonts ship without it\n", kDejaVuLicence);
    }
    for (const BitmapFontRecipe& recipe : fontRecipes()) {
        BitmapFontResult r = writeBitmapFont(recipe, out);
        char line[200];
        std::snprintf(line, sizeof line, "ui: %s: %d glyphs, %d kernings, page %dx%d",
                      recipe.file.c_str(), r.glyphs, r.kernings, r.pageWidth, r.pageHeight);
        out.context().progress(line);
        ok = ok && r.ok && r.glyphs == static_cast<int>(recipe.codepoints.size());
    }
    return ok;
}

}  // namespace contentgen::fonts
