// Prime Color: four tiles of clearly different hue and brightness, so the most frequent colour
// can be told at a glance also on the smaller 4 x 4 board.
#include "tools/contentgen/braintraining_content/Game4Content.h"

#include <cmath>
#include <cstdio>

#include "tools/contentgen/braintraining_content/HelpPanel.h"
#include "tools/contentgen/braintraining_content/Palette.h"
#include "tools/contentgen/braintraining_content/TileArt.h"

namespace contentgen::braintraining {

using ui::rgb;
using ui::Rgb;

namespace {

// Colour k of the game is kFaces[k - 1].
constexpr Rgb kFaces[4] = {rgb(0xE8434F), rgb(0x2F7FE0), rgb(0x39B54A), rgb(0xF7C325)};

}  // namespace

void generateGame4Content(ui::AssetSink& out) {
    for (int k = 1; k <= 4; ++k) {
        char file[32];
        std::snprintf(file, sizeof file, "4/tile%d.png", k);
        writeCard(out, file, 180, 180, kFaces[k - 1], ui::shade(kFaces[k - 1], 0.7));
    }
    // A board with three red tiles among fewer blue, green and yellow ones, the answer ringed.
    ui::UiCanvas c(kHelpWidth, kHelpHeight);
    paintHelpPanel(c);
    const int colours[9] = {1, 2, 1, 3, 1, 4, 2, 3, 2};
    for (int i = 0; i < 9; ++i) {
        const double x = 145 + (i % 3) * 95, y = 95 + (i / 3) * 95;
        paintCard(c, x, y, 85, 85, 14, kFaces[colours[i] - 1],
                  ui::shade(kFaces[colours[i] - 1], 0.7), 4);
    }
    cairo_arc(c.cr(), 145 + 42.5, 95 + 42.5, 54, 0, 2 * M_PI);
    c.setColor(kInk);
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
    saveHelpPicture(out, 4, c);
}

}  // namespace contentgen::braintraining
