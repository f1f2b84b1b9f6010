// True or False's pictures: a light quiz backdrop under a dark score band, the answer buttons,
// the statement card, the two smileys, the skip tab and the heart.
#include <cmath>

#include "minigames/MiniGameContent.h"
#include "ui/UiShapes.h"

namespace contentgen::minigames {

using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

// Draws the True or False pictures and, through a second entry point, the icons of three games:
// the 4096 puzzle, True or False and the jigsaw. Each picture gets a fresh canvas, is painted from
// back to front and goes to the sink under a fixed path. Within a canvas the colour, line width
// and any unfinished path carry over from one call to the next, so the order of the drawing steps
// matters. The answer buttons, the heart and the icons share the colours below.
constexpr Rgb kBand = rgb(0x24465C);
constexpr Rgb kGreen = rgb(0x3FA34D);
constexpr Rgb kRed = rgb(0xD2483C);

// The first gradient covers the whole canvas, as a JPEG has no transparency to leave open.
void background(ui::AssetSink& out) {
    UiCanvas c(600, 1024);
    cairo_rectangle(c.cr(), 0, 0, 600, 1024);
    c.fillVertical(0, 1024, rgb(0xFFF6DC), rgb(0xF3D9A4));
    cairo_new_path(c.cr());
    for (int i = 0; i < 9; ++i) {
        // Multiplying by 5 modulo 7 scatters the heights: i = 1 gives x = 110, y = 300 + 90 * 5 =
        // 750 and radius 30. The highest disc reaches up to 270, well below the score band.
        cairo_arc(c.cr(), 40 + 70 * i, 300 + 90 * ((i * 5) % 7), 24 + 6 * (i % 3), 0, 2 * M_PI);
        c.setColor(rgb(0xFFFFFF), 0.25);
        cairo_fill(c.cr());
    }
    cairo_rectangle(c.cr(), 0, 0, 600, 150);
    c.fillVertical(0, 150, shade(kBand, 1.2), kBand);
    cairo_new_path(c.cr());
    // The gold strip runs from 146 to 152 and so covers the band's lower edge at 150; it has to be
    // painted after the band.
    cairo_rectangle(c.cr(), 0, 146, 600, 6);
    c.setColor(ui::palette::kGold);
    cairo_fill(c.cr());
    out.jpeg("minigames/trueorfalse/game/bg.jpg", c);
}

// `face` sets only the colour while `yes` picks both the mark and the word, so the caller must
// pass a matching pair.
void answerButton(ui::AssetSink& out, const char* file, Rgb face, bool yes) {
    UiCanvas c(260, 120);
    ui::paintRaisedButton(c, 6, 6, 248, 108, 30, face, false, 10);
    if (yes)
        ui::paintCheck(c, 70, 56, 56, rgb(0xFFFFFF));
    else
        ui::paintCross(c, 70, 56, 46, rgb(0xFFFFFF), 12);
    c.text(yes ? "TRUE" : "FALSE", 170, 54, 40, ui::FontFace::SansBold, rgb(0xFFFFFF), 2,
           shade(face, 0.5));
    out.png(file, c);
}

void card(ui::AssetSink& out) {
    UiCanvas c(470, 420);
    c.roundedRect(10, 10, 450, 400, 28);
    c.setColor(rgb(0xFFFFFF));
    cairo_fill(c.cr());
    c.dropShadow(0, 6, 8, 0.35);
    // The fill used the path up, so it is laid again for the border, which reaches 2.5 beyond it
    // and stays inside the canvas.
    c.roundedRect(10, 10, 450, 400, 28);
    c.setColor(rgb(0xE0B860));
    cairo_set_line_width(c.cr(), 5);
    cairo_stroke(c.cr());
    out.png("minigames/trueorfalse/game/field.png", c);
}

// Both faces share the outline and the eyes; `happy` changes the skin colours and the mouth.
void smiley(ui::AssetSink& out, const char* file, bool happy) {
    UiCanvas c(140, 140);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 70, 70, 62, 0, 2 * M_PI);
    c.fillRadial(55, 50, 70, happy ? rgb(0xFFE66B) : rgb(0xFFB08A),
                 happy ? rgb(0xF2B72B) : rgb(0xE06A48));
    cairo_new_path(c.cr());
    cairo_arc(cr, 70, 70, 62, 0, 2 * M_PI);
    c.setColor(rgb(0x6A4A10));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Eyes and mouth keep the outline's brown. Filling each eye at once clears the path, otherwise
    // cairo would join the two arcs with a line.
    for (double x : {48.0, 92.0}) {
        cairo_arc(cr, x, 55, 8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // With y down, the smile runs through the bottom of its circle, from y = 92 at the corners to
    // 108. The sad mouth must go over the top of its circle, from about 96 up to 84, hence the
    // negative arc: a plain cairo_arc between those angles would take the long way round through
    // the bottom.
    if (happy)
        cairo_arc(cr, 70, 78, 30, 0.15 * M_PI, 0.85 * M_PI);
    else
        cairo_arc_negative(cr, 70, 112, 28, -0.2 * M_PI, -0.8 * M_PI);
    cairo_stroke(cr);
    out.png(file, c);
}

// Draws a heart about (cx, cy), scaled by `s`: from the lower tip up the left side to the notch,
// then back down the mirrored right side. The curves do not reach their control points; each lobe
// goes out about 0.4 * s, so the 44 heart needs some 17 of the 24 pixels on either side.
void heart(UiCanvas& c, double cx, double cy, double s, Rgb colour) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx, cy + 0.35 * s);
    cairo_curve_to(cr, cx - 0.6 * s, cy - 0.05 * s, cx - 0.45 * s, cy - 0.55 * s, cx,
                   cy - 0.25 * s);
    cairo_curve_to(cr, cx + 0.45 * s, cy - 0.55 * s, cx + 0.6 * s, cy - 0.05 * s, cx,
                   cy + 0.35 * s);
    cairo_close_path(cr);
    c.fillVertical(cy - 0.5 * s, cy + 0.4 * s, shade(colour, 1.4), colour);
    // Leaves no path behind for whatever the caller draws next.
    cairo_new_path(c.cr());
}

void smallPictures(ui::AssetSink& out) {
    UiCanvas h(48, 44);
    heart(h, 24, 24, 44, kRed);
    out.png("minigames/trueorfalse/game/heart-on.png", h);

    UiCanvas home(110, 90);
    ui::paintRaisedButton(home, 6, 6, 98, 78, 18, rgb(0x3C7FA8), false, 6);
    ui::iconHouse(home, 55, 42, 48, rgb(0xFFFFFF));
    out.png("minigames/trueorfalse/game/bt-home.png", home);

    UiCanvas skip(96, 80);
    ui::paintRaisedButton(skip, 2, 4, 92, 72, 16, rgb(0x8A63C9), false, 6);
    cairo_t* cr = skip.cr();
    skip.setColor(rgb(0xFFFFFF));
    // Each triangle is 13 wide and the second starts 13 further on, so the first one's tip touches
    // its base. The pair ends at x = 35, 5 short of the badge.
    for (double x : {9.0, 22.0}) {
        cairo_move_to(cr, x, 29);
        cairo_line_to(cr, x + 13, 40);
        cairo_line_to(cr, x, 51);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // The game writes the skips left at (55, 40) of the button: a dark badge keeps it readable.
    cairo_arc(cr, 55, 40, 15, 0, 2 * M_PI);
    skip.setColor(rgb(0x4A2E7A));
    cairo_fill(cr);
    out.png("minigames/trueorfalse/game/skip.png", skip);
}

}  // namespace

// The heart, the home button and the skip tab come from smallPictures; the icon is painted by
// paintMiniGameIcons.
void paintTrueOrFalseArt(ui::AssetSink& out) {
    background(out);
    answerButton(out, "minigames/trueorfalse/game/bt-true.png", kGreen, true);
    answerButton(out, "minigames/trueorfalse/game/bt-false.png", kRed, false);
    card(out);
    smiley(out, "minigames/trueorfalse/game/smile-win.png", true);
    smiley(out, "minigames/trueorfalse/game/smile-fail.png", false);
    smallPictures(out);
}

// Each icon sits in its own block with its own canvas, on a 144 square plate with a margin of 8.
void paintMiniGameIcons(ui::AssetSink& out) {
    {
        UiCanvas c(160, 160);
        c.roundedRect(8, 8, 144, 144, 22);
        c.setColor(rgb(0xBBADA0));
        cairo_fill(c.cr());
        const Rgb tiles[4] = {rgb(0xEEE4DA), rgb(0xF2B179), rgb(0xF65E3B), rgb(0xEDC22E)};
        const char* numbers[4] = {"2", "8", "64", "4K"};
        for (int i = 0; i < 4; ++i) {
            // i % 2 is the column and i / 2 the row, so i = 3 lands at (84, 84). A step of 66 is a
            // 58 tile and a gap of 8.
            const double x = 18 + 66 * (i % 2), y = 18 + 66 * (i / 2);
            c.roundedRect(x, y, 58, 58, 8);
            c.setColor(tiles[i]);
            cairo_fill(c.cr());
            // Only the pale first tile takes dark figures; white would hardly show on it.
            c.text(numbers[i], x + 29, y + 29, 26, ui::FontFace::SansBold,
                   i == 0 ? rgb(0x614E00) : rgb(0xFFFFFF));
        }
        out.png("minigames/puzzle4096/icon.png", c);
    }
    {
        UiCanvas c(160, 160);
        c.roundedRect(8, 8, 144, 144, 22);
        c.fillVertical(8, 152, rgb(0x3C7FA8), kBand);
        cairo_new_path(c.cr());
        ui::paintCheck(c, 56, 66, 52, kGreen);
        ui::paintCross(c, 108, 66, 40, kRed, 11);
        c.text("?", 80, 122, 44, ui::FontFace::SerifBold, ui::palette::kGold, 2);
        out.png("minigames/trueorfalse/icon.png", c);
    }
    {
        UiCanvas c(160, 160);
        c.roundedRect(8, 8, 144, 144, 22);
        c.fillVertical(8, 152, ui::palette::kMeadowLight, ui::palette::kMeadowDark);
        cairo_new_path(c.cr());
        cairo_t* cr = c.cr();
        // Two interlocking pieces.
        for (int i = 0; i < 2; ++i) {
            // The second piece starts at (82, 64), 20 lower than the first and 4 past its right
            // edge at 78.
            const double x = 30 + 52 * i, y = 44 + 20 * i;
            cairo_rectangle(cr, x, y, 48, 64);
            c.setColor(i == 0 ? ui::palette::kGold : ui::palette::kSky);
            cairo_fill(cr);
            cairo_arc(cr, x + 48, y + 32, 11, 0, 2 * M_PI);
            if (i == 0)
                cairo_fill(cr);
        }
        cairo_arc(cr, 82, 76, 11, 0, 2 * M_PI);
        c.setColor(ui::palette::kGold);
        cairo_fill(cr);
        out.png("minigames/jigsaw/icon.png", c);
    }
}

}  // namespace contentgen::minigames
