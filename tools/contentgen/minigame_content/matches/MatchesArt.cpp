// The matches puzzle's pictures and levels: a match standing upright (head at the top), the
// white slot mark the game tints, and the icon.
#include <cmath>

#include "tools/contentgen/minigame_content/matches/MatchLevels.h"
#include "tools/contentgen/minigame_content/matches/MatchesContent.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::minigames {

using ui::rgb;
using ui::UiCanvas;

namespace {

// 20 x 230, so the middle the game measures from is (10, 115).
void match(UiCanvas& c, double x, double y, double scale) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    c.roundedRect(5, 20, 10, 206, 3);
    c.fillVertical(20, 226, rgb(0xF0D29A), rgb(0xC9A062));
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 10, 22);
    cairo_scale(cr, 1.0, 1.5);
    cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
    cairo_restore(cr);
    c.fillRadial(7, 16, 14, rgb(0xE8553F), rgb(0x8E1E14));
    cairo_new_path(cr);
    cairo_restore(cr);
}

// A match for the icon: thicker than to scale, so it still reads at 160 pixels, centred at
// (cx, cy) and turned clockwise by `angle` from head-up.
void iconMatch(UiCanvas& c, double cx, double cy, double angle) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, 0.6, 0.25);
    match(c, -10, -115, 1.0);
    cairo_restore(cr);
}

}  // namespace

void paintMatchesPuzzle(ui::AssetSink& out) {
    {
        UiCanvas c(20, 230);
        match(c, 0, 0, 1.0);
        out.png("minigames/matchespuzzle/match.png", c);
    }
    {
        UiCanvas c(20, 230);
        c.roundedRect(3, 6, 14, 218, 6);
        c.setColor(rgb(0xFFFFFF));
        cairo_fill(c.cr());
        out.png("minigames/matchespuzzle/line.png", c);
    }
    {
        UiCanvas c(160, 160);
        c.roundedRect(8, 8, 144, 144, 22);
        c.fillVertical(8, 152, rgb(0x3B4A5C), rgb(0x1E2733));
        cairo_new_path(c.cr());
        // A seven of three matches beside a question mark.
        iconMatch(c, 88, 30, M_PI / 2);
        iconMatch(c, 118, 60, 0);
        iconMatch(c, 118, 116, 0);
        c.text("?", 56, 92, 56, ui::FontFace::SerifBold, ui::palette::kGold, 2);
        out.png("minigames/matchespuzzle/icon.png", c);
    }
    out.text("minigames/matchespuzzle/levels", matches::matchLevelsText(201, 20260101u));
}

}  // namespace contentgen::minigames
