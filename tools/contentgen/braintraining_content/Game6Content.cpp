// Cards are 164 x 180 on a grid 190 apart. The symbols are mirror-symmetric, because a card
// seen at the end of its turn shows its face mirrored.
#include "tools/contentgen/braintraining_content/Game6Content.h"

#include <cmath>
#include <cstdio>

#include "tools/contentgen/braintraining_content/HelpPanel.h"
#include "tools/contentgen/braintraining_content/Palette.h"
#include "tools/contentgen/ui/UiCanvas.h"

namespace contentgen::braintraining {

using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

// Each painter takes a position and size, so the same code fills a whole asset canvas from (0, 0)
// and draws the smaller cards of the help picture. The generator writes the face, then the back,
// then the five symbols on transparent canvases of their own, and composes the help picture last.
// Within a painter the steps are order-bound: fills go down before the rims, and a Cairo path must
// be used up or dropped before the next shape is laid.
constexpr int kCardWidth = 164;
constexpr int kCardHeight = 180;
constexpr int kSymbol = 110;

// The outline sits 4 in from the card's edge and the 5-wide stroke is centred on it, so the rim
// reaches 2.5 further out and still leaves 1.5 clear. Less inset would cut the rim at the canvas
// edge.
void paintFace(UiCanvas& c, double x, double y, double w, double h) {
    c.roundedRect(x + 4, y + 4, w - 8, h - 8, 18);
    c.fillVertical(y + 4, y + h - 4, rgb(0xFFFFFF), rgb(0xEEE8FA));
    // The gradient runs between the outline's own top and bottom, y + 4 to y + h - 4, so both end
    // colours are reached inside the card.
    cairo_new_path(c.cr());
    c.roundedRect(x + 4, y + 4, w - 8, h - 8, 18);
    c.setColor(kPurple);
    cairo_set_line_width(c.cr(), 5);
    cairo_stroke(c.cr());
}

void paintBack(UiCanvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    c.roundedRect(x + 4, y + 4, w - 8, h - 8, 18);
    c.fillVertical(y + 4, y + h - 4, rgb(0x8A78D0), kInk);
    cairo_new_path(c.cr());
    // A lattice of small diamonds inside the rim.
    cairo_save(cr);
    // The clip keeps the lattice in this inner rectangle, since diamonds in the last column and
    // row may run past it. It lies inside the save and restore pair so that the rim drawn later is
    // not cut.
    c.roundedRect(x + 16, y + 16, w - 32, h - 32, 10);
    cairo_clip(cr);
    c.setColor(rgb(0xFFFFFF), 0.25);
    // Diamonds are 24 wide and high at a step of 24, so neighbours meet only at their tips. On the
    // 164 x 180 card, columns start at 16, 40 and so on to 136 and rows at 16 to 160, giving 6 x 7
    // diamonds.
    for (double dy = y + 16; dy < y + h - 16; dy += 24) {
        for (double dx = x + 16; dx < x + w - 16; dx += 24) {
            cairo_move_to(cr, dx + 12, dy);
            cairo_line_to(cr, dx + 24, dy + 12);
            cairo_line_to(cr, dx + 12, dy + 24);
            cairo_line_to(cr, dx, dy + 12);
            cairo_close_path(cr);
        }
    }
    // One fill paints the whole lattice and empties the path, which cairo_restore would not do, as
    // the path is not part of the saved state.
    cairo_fill(cr);
    cairo_restore(cr);
    c.roundedRect(x + 4, y + 4, w - 8, h - 8, 18);
    c.setColor(rgb(0xFFD773));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// Symbol 1 heart, 2 star, 3 circle, 4 diamond, 5 triangle, centred on (cx, cy) in a box `s`.
void paintSymbol(UiCanvas& c, int symbol, double cx, double cy, double s) {
    // Indexed by symbol - 1, so `symbol` must stay within 1 to 5, although the switch below takes
    // other numbers to the triangle.
    static const Rgb kColours[] = {rgb(0xE0303C), rgb(0xF5A000), rgb(0x3FA34D), rgb(0x2F7FE0),
                                   rgb(0x8A3FC8)};
    cairo_t* cr = c.cr();
    const double r = s / 2;
    switch (symbol) {
        case 1:
            // The heart starts at its bottom tip, curves up the left side to the notch at 0.45 r
            // above the centre, and comes back down with mirrored control points.
            cairo_move_to(cr, cx, cy + r * 0.85);
            cairo_curve_to(cr, cx - r * 1.3, cy - r * 0.1, cx - r * 0.6, cy - r * 1.1, cx,
                           cy - r * 0.45);
            cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.1, cx + r * 1.3, cy - r * 0.1, cx,
                           cy + r * 0.85);
            cairo_close_path(cr);
            break;
        case 2:
            c.star(cx, cy + r * 0.05, r, r * 0.45, 5, 0);
            break;
        case 3:
            cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * M_PI);
            break;
        case 4:
            cairo_move_to(cr, cx, cy - r);
            cairo_line_to(cr, cx + r * 0.7, cy);
            cairo_line_to(cr, cx, cy + r);
            cairo_line_to(cr, cx - r * 0.7, cy);
            cairo_close_path(cr);
            break;
        default:
            cairo_move_to(cr, cx, cy - r * 0.9);
            cairo_line_to(cr, cx + r, cy + r * 0.8);
            cairo_line_to(cr, cx - r, cy + r * 0.8);
            cairo_close_path(cr);
            break;
    }
    // The cases only lay a path; colour and fill are applied here once, so a new symbol needs just
    // its outline and a table entry.
    const Rgb colour = kColours[symbol - 1];
    c.fillRadial(cx, cy - r * 0.3, r * 1.2, ui::shade(colour, 1.35), colour);
    cairo_new_path(c.cr());
}

}  // namespace

void generateGame6Content(ui::AssetSink& out) {
    UiCanvas face(kCardWidth, kCardHeight);
    paintFace(face, 0, 0, kCardWidth, kCardHeight);
    out.png("minigames/braintraining/6/tile.png", face);
    UiCanvas back(kCardWidth, kCardHeight);
    paintBack(back, 0, 0, kCardWidth, kCardHeight);
    out.png("minigames/braintraining/6/tile1.png", back);
    for (int symbol = 1; symbol <= 5; ++symbol) {
        UiCanvas c(kSymbol, kSymbol);
        // The box is 102 on a canvas of 110, so r is 51 and the diamond, the tallest symbol drawn
        // here from plain lines, runs from y = 4 to y = 106.
        paintSymbol(c, symbol, kSymbol / 2.0, kSymbol / 2.0, kSymbol - 8);
        char file[64];
        std::snprintf(file, sizeof file, "minigames/braintraining/6/s%d.png", symbol);
        out.png(file, c);
    }

    // A pair of stars turned up, the other cards still face down.
    UiCanvas help(kHelpWidth, kHelpHeight);
    paintHelpPanel(help);
    for (int k = 0; k < 6; ++k) {
        const double w = 110, h = 120;
        // Three columns and two rows, centred on the panel: 3 x 110 + 2 x 20 = 370 wide leaves 95
        // at each side of 560. Card 4 is column 1, row 1, at (225, 250).
        const double x = 95 + (k % 3) * (w + 20), y = 110 + (k / 3) * (h + 20);
        if (k == 0 || k == 4) {
            paintFace(help, x, y, w, h);
            paintSymbol(help, 2, x + w / 2, y + h / 2, 76);
        } else {
            paintBack(help, x, y, w, h);
        }
    }
    saveHelpPicture(out, 6, help);
}

}  // namespace contentgen::braintraining
