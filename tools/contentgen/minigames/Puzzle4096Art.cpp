// The 4096 puzzle's pictures: a cool blue-grey backdrop, the board with its sixteen wells, a
// white tile the game tints per value, score boxes, round buttons and the dialog windows.
#include <cmath>
#include <string>

#include "minigames/MiniGameContent.h"
#include "ui/UiShapes.h"

namespace contentgen::minigames {

using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

// Draws the 4096 puzzle's pictures, each on a canvas of its own that is handed to the sink under a
// fixed path. Most shapes are made the same way: lay a path, set a colour, fill, then lay the path
// again for a rim, because cairo's fill and stroke use the path up. The canvases share no drawing
// state, only the colours below, so the painters can run in any order. The board's wells and the
// tile have matching measures and must change together.
constexpr Rgb kBlue = rgb(0x4E8CA9);
constexpr Rgb kBlueDark = rgb(0x2F5E78);
constexpr Rgb kBoard = rgb(0xBBADA0);
constexpr Rgb kWell = rgb(0xCDC1B4);

void background(ui::AssetSink& out) {
    UiCanvas c(800, 1280);
    cairo_rectangle(c.cr(), 0, 0, 800, 1280);
    c.fillVertical(0, 1280, rgb(0xDCEBF2), rgb(0xA9C9D8));
    cairo_new_path(c.cr());
    // Faint discs along the foot. Multiplying by 7 modulo 11 scatters the heights, with no repeat
    // before i = 11: i = 1 gives x = 113, y = 1240 - 161 = 1079 and radius 34. The centres stay
    // between y = 1010 and 1240.
    for (int i = 0; i < 14; ++i) {
        const double x = 60 + 53.0 * i, y = 1280 - 40 - 23.0 * ((i * 7) % 11);
        cairo_arc(c.cr(), x, y, 30 + 4 * (i % 3), 0, 2 * M_PI);
        c.setColor(rgb(0xFFFFFF), 0.12);
        cairo_fill(c.cr());
    }
    out.png("minigames/puzzle4096/bg.png", c);
}

void board(ui::AssetSink& out) {
    UiCanvas c(722, 722);
    c.roundedRect(4, 4, 714, 714, 24);
    c.setColor(kBoard);
    cairo_fill(c.cr());
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            // A step of 174 is a 150 well and a 24 gap. The last well runs from 547 to 697,
            // leaving the same 25 to the canvas edge as the first.
            c.roundedRect(25 + 174 * x, 25 + 174 * y, 150, 150, 14);
            c.setColor(kWell);
            cairo_fill(c.cr());
        }
    }
    out.png("minigames/puzzle4096/game/board.png", c);
}

// The tile has the size and corner radius of a well in board, 150 and 14, so it covers one
// exactly. It goes out as cell.png; tile.png is the wider box in the board's colour.
void tile(ui::AssetSink& out) {
    UiCanvas cell(150, 150);
    cell.roundedRect(0, 0, 150, 150, 14);
    cell.setColor(rgb(0xFFFFFF));
    cairo_fill(cell.cr());
    cell.roundedRect(0, 0, 150, 150, 14);
    cell.gloss(0, 60, 0.12);
    out.png("minigames/puzzle4096/game/cell.png", cell);

    UiCanvas box(190, 110);
    box.roundedRect(2, 2, 186, 106, 14);
    box.setColor(kBoard);
    cairo_fill(box.cr());
    out.png("minigames/puzzle4096/game/tile.png", box);
}

// `icon` picks the sign: 0 a house, 1 a turning arrow, anything else a question mark.
void roundButton(ui::AssetSink& out, const char* file, int icon) {
    UiCanvas c(110, 110);
    cairo_arc(c.cr(), 55, 55, 50, 0, 2 * M_PI);
    c.fillVertical(5, 105, kBlue, kBlueDark);
    cairo_new_path(c.cr());
    // The 4 wide rim reaches radius 52, inside the canvas's half width of 55.
    cairo_arc(c.cr(), 55, 55, 50, 0, 2 * M_PI);
    c.setColor(rgb(0xFFFFFF), 0.8);
    cairo_set_line_width(c.cr(), 4);
    cairo_stroke(c.cr());
    const Rgb white = rgb(0xFFFFFF);
    if (icon == 0) {
        ui::iconHouse(c, 55, 55, 60, white);
    } else if (icon == 1) {
        cairo_t* cr = c.cr();
        cairo_set_line_width(cr, 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Angles grow clockwise here, as y points down: the arc starts at the upper right, near
        // (70, 37), and runs round to the top, leaving a gap of a tenth of the circle.
        cairo_arc(cr, 55, 57, 25, -0.3 * M_PI, 1.5 * M_PI);
        c.setColor(white);
        cairo_stroke(cr);
        // The arrowhead lies over the arc's starting end.
        cairo_move_to(cr, 68, 20);
        cairo_line_to(cr, 84, 38);
        cairo_line_to(cr, 62, 42);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else {
        ui::iconQuestion(c, 55, 55, 62, white);
    }
    out.png(file, c);
}

// The 8 wide rim is centred on the path, so it reaches 4 outwards and stays 2 clear of the canvas
// edge. It is stroked after the fill, which would otherwise hide its inner half.
void window(ui::AssetSink& out, const char* file, int w, int h) {
    UiCanvas c(w, h);
    c.roundedRect(6, 6, w - 12, h - 12, 30);
    c.setColor(rgb(0xFFFFFF));
    cairo_fill(c.cr());
    c.roundedRect(6, 6, w - 12, h - 12, 30);
    c.setColor(kBlue);
    cairo_set_line_width(c.cr(), 8);
    cairo_stroke(c.cr());
    out.png(file, c);
}

void dialogs(ui::AssetSink& out) {
    window(out, "minigames/puzzle4096/dialogs/window.png", 600, 420);
    window(out, "minigames/puzzle4096/dialogs/window-big.png", 600, 800);

    UiCanvas bt(220, 84);
    bt.roundedRect(4, 4, 212, 76, 36);
    bt.setColor(rgb(0xEAF4F9));
    cairo_fill(bt.cr());
    bt.roundedRect(4, 4, 212, 76, 36);
    bt.setColor(kBlue);
    cairo_set_line_width(bt.cr(), 5);
    cairo_stroke(bt.cr());
    out.png("minigames/puzzle4096/dialogs/bt.png", bt);

    UiCanvas close(64, 64);
    cairo_arc(close.cr(), 32, 32, 28, 0, 2 * M_PI);
    close.setColor(kBlue);
    cairo_fill(close.cr());
    ui::paintCross(close, 32, 32, 26, rgb(0xFFFFFF), 6);
    out.png("minigames/puzzle4096/dialogs/close.png", close);

    // Narrower than the window, so its rim stays in view.
    UiCanvas fade(572, 60);
    // The window's rim ends 10 in from each side, leaving 580 of its 600 clear; 572 fits between.
    cairo_rectangle(fade.cr(), 0, 0, 572, 60);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 60);
    // Both stops are white and only the opacity rises, from nothing at the top to full at the
    // bottom.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 1);
    cairo_set_source(fade.cr(), p);
    cairo_fill(fade.cr());
    // The canvas's context holds its own reference to the pattern, so this gives back only ours.
    cairo_pattern_destroy(p);
    out.png("minigames/puzzle4096/dialogs/fade.png", fade);

    // Two small boards: a swipe arrow over a row, and two tiles joining.
    for (int picture = 1; picture <= 2; ++picture) {
        UiCanvas c(520, 300);
        c.roundedRect(10, 10, 500, 280, 20);
        c.setColor(kBoard);
        cairo_fill(c.cr());
        // One row per picture, 0 being an empty well. The second row has its two 4s side by side,
        // matching the "= 8" written below.
        const int values[2][4] = {{2, 0, 4, 0}, {0, 4, 4, 0}};
        for (int i = 0; i < 4; ++i) {
            const double x = 30 + 120 * i, y = 90;
            c.roundedRect(x, y, 100, 100, 10);
            const int v = values[picture - 1][i];
            c.setColor(v == 0 ? kWell : v == 2 ? rgb(0xEEE4DA) : rgb(0xEDE0C8));
            cairo_fill(c.cr());
            if (v != 0)
                c.text(std::to_string(v), x + 50, y + 50, 54, ui::FontFace::SansBold,
                       rgb(0x614E00));
        }
        cairo_t* cr = c.cr();
        c.setColor(kBlueDark, 0.85);
        cairo_set_line_width(cr, 8);
        // The shaft stops at 420, past the head's base at 410 but short of its tip at 440, so no
        // blunt end shows.
        cairo_move_to(cr, 90, 50);
        cairo_line_to(cr, 420, 50);
        cairo_stroke(cr);
        cairo_move_to(cr, 440, 50);
        cairo_line_to(cr, 410, 32);
        cairo_line_to(cr, 410, 68);
        cairo_close_path(cr);
        cairo_fill(cr);
        if (picture == 2)
            c.text("= 8", 260, 250, 40, ui::FontFace::SansBold, kBlueDark);
        out.png("minigames/puzzle4096/dialogs/" + std::to_string(picture) + ".png", c);
    }
}

}  // namespace

// The numbers passed to roundButton must match the file names: 0 home, 1 reset, 2 help.
void paintPuzzle4096Art(ui::AssetSink& out) {
    background(out);
    board(out);
    tile(out);
    roundButton(out, "minigames/puzzle4096/home.png", 0);
    roundButton(out, "minigames/puzzle4096/reset.png", 1);
    roundButton(out, "minigames/puzzle4096/help.png", 2);
    dialogs(out);
}

}  // namespace contentgen::minigames
