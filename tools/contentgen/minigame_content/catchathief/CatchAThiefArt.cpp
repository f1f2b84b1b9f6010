// Catch a thief's pictures: a cobbled hexagonal board, manholes, roadblocks, the thief in his
// three moods, bags of money, the teleport pair, the lamp over a caught thief and the icon.
#include <cmath>

#include "tools/contentgen/minigame_content/catchathief/CatchAThiefContent.h"
#include "tools/contentgen/ui/UiCanvas.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::minigames::catchathief {

using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

// Draws the pictures of Catch a thief with cairo, passes each to the asset sink, and then stores
// the generated levels beside them. Each painter works on its own canvas, so they can run in any
// order. The board is tied to the level generator: both turn a cell number into a place with the
// same formula, and the levels name cells by that number. A change to the grid here must therefore
// be made there too.
constexpr int kBoardW = 760, kBoardH = 600;

// Corners start at 30 degrees and step by 60, so one points straight down and one straight up,
// with upright sides left and right. The width is 1.73 r: radius 43 gives about 74, which fits the
// column step of 78.
void hexagon(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 6 + i * M_PI / 3;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void board(ui::AssetSink& out) {
    UiCanvas c(kBoardW, kBoardH);
    cairo_t* cr = c.cr();
    c.roundedRect(2, 2, kBoardW - 4, kBoardH - 4, 30);
    c.fillVertical(0, kBoardH, rgb(0x5D6B4A), rgb(0x3D4A30));
    cairo_new_path(cr);
    for (int cell = 0; cell < 60; ++cell) {
        // Rows alternate between 9 and 8 cells, 17 to a pair. Counting as if all had 9, one place
        // is skipped after every 17 cells: cell 16 is row 1, column 7, and cell 17 becomes k 18,
        // row 2, column 0. Cell 59 gives k 62, the last place of row 6.
        const int k = cell + cell / 17;
        const int row = k / 9, column = k % 9;
        const double x = 60 + 78 * column + 40 * (row % 2);
        // Row 0 lies at the bottom, at y 550, and row 6 at y 88. The generator counts the same
        // heights upwards, while cairo's y runs down.
        const double y = kBoardH - (50 + 77 * row);
        hexagon(cr, x, y, 43);
        c.fillRadial(x - 8, y - 10, 46, rgb(0xD9CDB0), rgb(0xA8987A));
        cairo_new_path(cr);
        hexagon(cr, x, y, 43);
        c.setColor(rgb(0x6E604A));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    out.png("minigames/catchathief/board.png", c);
}

// One shape serves the manhole and both teleport states; only the two colours tell them apart.
void hole(ui::AssetSink& out, const char* file, Rgb rim, Rgb inner) {
    UiCanvas c(76, 76);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 38, 38, 32, 0, 2 * M_PI);
    c.fillRadial(38, 38, 32, rim, ui::shade(rim, 0.6));
    cairo_new_path(cr);
    cairo_arc(cr, 38, 38, 22, 0, 2 * M_PI);
    c.fillRadial(38, 34, 22, inner, ui::shade(inner, 0.4));
    cairo_new_path(cr);
    cairo_set_line_width(cr, 3);
    c.setColor(ui::shade(rim, 0.45));
    // Bars at y 29, 38 and 47. They reach 14 to each side of the middle, and the inner disc is
    // still 20 wide to each side at the outer two, so they stay inside it.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 24, 38 + 9 * i);
        cairo_line_to(cr, 52, 38 + 9 * i);
    }
    cairo_stroke(cr);
    out.png(file, c);
}

// Saved as star.png, in line with kStar, the generator's name for a blocked cell.
void roadblock(ui::AssetSink& out) {
    UiCanvas c(76, 76);
    cairo_t* cr = c.cr();
    c.roundedRect(6, 24, 64, 28, 6);
    c.setColor(rgb(0xF2F2F2));
    cairo_fill(cr);
    cairo_save(cr);
    c.roundedRect(6, 24, 64, 28, 6);
    cairo_clip(cr);
    c.setColor(rgb(0xD8322A));
    // Stripes lean 16 to the right on their way up, so counting starts below zero: stripe -1
    // stands at -10 to -2 at the bottom but crosses the plank's top at 6 to 14. The clip trims
    // whatever runs over the ends.
    for (int i = -2; i < 6; ++i) {
        cairo_move_to(cr, 6 + 16 * i, 52);
        cairo_line_to(cr, 14 + 16 * i, 52);
        cairo_line_to(cr, 30 + 16 * i, 24);
        cairo_line_to(cr, 22 + 16 * i, 24);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // A cairo clip can only be narrowed, so restoring the saved state is what lets the legs below
    // the plank be drawn.
    cairo_restore(cr);
    c.setColor(rgb(0x333333));
    cairo_rectangle(cr, 14, 52, 6, 18);
    cairo_rectangle(cr, 56, 52, 6, 18);
    cairo_fill(cr);
    ui::paintStar(c, 38, 12, 10, true);
    out.png("minigames/catchathief/star.png", c);
}

// The thief standing; `mood` 0 running, 1 escaping (grin), 2 caught (hands up).
void thief(ui::AssetSink& out, const char* file, int mood) {
    UiCanvas c(100, 150);
    cairo_t* cr = c.cr();
    // Feet stand at the anchor (40, 15 from the bottom).
    c.setColor(rgb(0x1E1E24));
    cairo_rectangle(cr, 28, 100, 10, 34);
    cairo_rectangle(cr, 44, 100, 10, 34);
    cairo_fill(cr);
    c.roundedRect(22, 56, 40, 52, 10);
    c.fillVertical(56, 108, rgb(0x3A3A48), rgb(0x22222C));
    cairo_new_path(cr);
    c.setColor(rgb(0xEEEEEE));
    for (int i = 0; i < 3; ++i)
        cairo_rectangle(cr, 22, 66 + 14 * i, 40, 5);
    cairo_fill(cr);
    c.setColor(rgb(0x22222C));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Only the caught thief raises his hands, to y 24 from shoulders at 62; in the other moods
    // both arms hang down.
    if (mood == 2) {
        cairo_move_to(cr, 24, 62);
        cairo_line_to(cr, 10, 24);
        cairo_move_to(cr, 60, 62);
        cairo_line_to(cr, 76, 24);
    } else {
        cairo_move_to(cr, 24, 62);
        cairo_line_to(cr, 12, 92);
        cairo_move_to(cr, 60, 62);
        cairo_line_to(cr, 74, 88);
    }
    cairo_stroke(cr);
    cairo_arc(cr, 42, 38, 18, 0, 2 * M_PI);
    c.setColor(rgb(0xF0C8A0));
    cairo_fill(cr);
    c.setColor(rgb(0x111111));
    cairo_rectangle(cr, 24, 30, 36, 9);
    cairo_fill(cr);
    c.setColor(rgb(0xFFFFFF));
    // Both eyes share one path. Cairo links the arcs with a line along y 34, which encloses no
    // area and so adds nothing to the fill.
    cairo_arc(cr, 35, 34, 3, 0, 2 * M_PI);
    cairo_arc(cr, 50, 34, 3, 0, 2 * M_PI);
    cairo_fill(cr);
    c.setColor(rgb(0x111111));
    // Half a turn from left over the top to the right; the fill closes it with a straight brim at
    // y 18.
    cairo_arc(cr, 42, 18, 17, M_PI, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    // Grin below its centre, frown above its centre, otherwise a flat line. The round cap set for
    // the arms still applies, and so does the cap's black.
    if (mood == 1)
        cairo_arc(cr, 42, 44, 7, 0.1 * M_PI, 0.9 * M_PI);
    else if (mood == 2)
        cairo_arc_negative(cr, 42, 52, 6, -0.15 * M_PI, -0.85 * M_PI);
    else {
        cairo_move_to(cr, 36, 47);
        cairo_line_to(cr, 48, 47);
    }
    cairo_stroke(cr);
    // Drawn last, so the sack covers part of the right arm.
    if (mood == 0) {
        // The loot sack on his back.
        cairo_arc(cr, 72, 70, 14, 0, 2 * M_PI);
        c.setColor(rgb(0xB08850));
        cairo_fill(cr);
    }
    out.png(file, c);
}

void bag(ui::AssetSink& out) {
    UiCanvas c(76, 76);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 28, 22);
    // The two curves mirror each other about x 38 (8 and 68, 4 and 72). The neck, drawn
    // afterwards, hides the open top edge at y 22.
    cairo_curve_to(cr, 4, 40, 8, 70, 38, 70);
    cairo_curve_to(cr, 68, 70, 72, 40, 48, 22);
    cairo_close_path(cr);
    c.fillRadial(34, 44, 34, rgb(0xE8C77A), rgb(0xA67C32));
    cairo_new_path(cr);
    c.roundedRect(26, 10, 24, 14, 5);
    c.setColor(rgb(0xA67C32));
    cairo_fill(cr);
    c.text("$", 38, 48, 30, ui::FontFace::SansBold, rgb(0x2F6B22));
    out.png("minigames/catchathief/pandora.png", c);
}

void lamp(ui::AssetSink& out) {
    // The lamp hangs about x 15 and fills only the left 30 of the 50 wide canvas, so centring the
    // picture does not centre the lamp.
    UiCanvas c(50, 60);
    cairo_t* cr = c.cr();
    c.setColor(rgb(0x444444));
    cairo_rectangle(cr, 13, 0, 4, 16);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 34);
    cairo_line_to(cr, 15, 14);
    cairo_line_to(cr, 30, 34);
    cairo_close_path(cr);
    c.setColor(rgb(0x2B4E8C));
    cairo_fill(cr);
    cairo_arc(cr, 15, 38, 9, 0, 2 * M_PI);
    c.fillRadial(15, 38, 9, rgb(0xFFFFE0), rgb(0xFFD040));
    cairo_new_path(cr);
    out.png("minigames/catchathief/light.png", c);
}

void icon(ui::AssetSink& out) {
    UiCanvas c(160, 160);
    cairo_t* cr = c.cr();
    c.roundedRect(8, 8, 144, 144, 22);
    c.fillVertical(8, 152, rgb(0x7A8A60), rgb(0x3D4A30));
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        // Radius 22 makes each cell about 38 wide on a step of 40, leaving a thin line of green
        // between them.
        hexagon(cr, 40 + 40 * i, 116, 22);
        c.setColor(rgb(0xD9CDB0));
        cairo_fill(cr);
    }
    cairo_arc(cr, 80, 62, 26, 0, 2 * M_PI);
    c.setColor(rgb(0xF0C8A0));
    cairo_fill(cr);
    c.setColor(rgb(0x111111));
    cairo_rectangle(cr, 54, 52, 52, 12);
    cairo_fill(cr);
    cairo_arc(cr, 80, 44, 26, M_PI, 2 * M_PI);
    cairo_fill(cr);
    c.setColor(rgb(0xFFFFFF));
    cairo_arc(cr, 70, 58, 4, 0, 2 * M_PI);
    cairo_arc(cr, 90, 58, 4, 0, 2 * M_PI);
    cairo_fill(cr);
    out.png("minigames/catchathief/icon.png", c);
}

}  // namespace

void paintCatchAThiefArt(ui::AssetSink& out) {
    board(out);
    hole(out, "minigames/catchathief/hole.png", rgb(0x6A6A6A), rgb(0x202020));
    hole(out, "minigames/catchathief/teleport.png", rgb(0x6A48B0), rgb(0x30C8F0));
    hole(out, "minigames/catchathief/teleport-done.png", rgb(0x5A5A70), rgb(0x506070));
    roadblock(out);
    thief(out, "minigames/catchathief/thief.png", 0);
    thief(out, "minigames/catchathief/thief-win.png", 1);
    thief(out, "minigames/catchathief/thief-lose.png", 2);
    bag(out);
    lamp(out);
    icon(out);
    // The generator draws from one seeded integer sequence, so the same arguments give the same
    // file. Levels are made in order: a larger count keeps the first 720 as they are, while
    // another seed changes the sequence behind them all.
    out.text("minigames/catchathief/puzzles", makeCatchAThiefPuzzles(720, 20260105u));
}

}  // namespace contentgen::minigames::catchathief
