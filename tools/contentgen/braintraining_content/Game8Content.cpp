// Buttons are 170 x 170 on a grid 190 apart: white with a blue rim, blue when selected. The
// pictures are 120 x 120, dark purple on the white face and white on the blue one, like the
// operator signs beside them.
#include "tools/contentgen/braintraining_content/Game8Content.h"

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

constexpr int kButton = 170;
constexpr int kPicture = 120;
constexpr Rgb kBlue = rgb(0x00A3E4);

void paintButton(UiCanvas& c, double x, double y, double size, bool selected) {
    const Rgb face = selected ? kBlue : rgb(0xFFFFFF);
    c.roundedRect(x + 4, y + 4, size - 8, size - 8, size / 6.0);
    c.fillVertical(y + 4, y + size - 4, ui::shade(face, 1.1), face);
    cairo_new_path(c.cr());
    c.roundedRect(x + 4, y + 4, size - 8, size - 8, size / 6.0);
    c.setColor(selected ? ui::shade(kBlue, 0.7) : kBlue);
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
}

// Picture 1 ring, 2 triangle, 3 square, 4 star, 5 moon, centred on (cx, cy) in a box `s`.
void paintPicture(UiCanvas& c, int number, double cx, double cy, double s, Rgb colour) {
    cairo_t* cr = c.cr();
    const double r = s / 2;
    c.setColor(colour);
    switch (number) {
        case 1:
            cairo_set_line_width(cr, s / 7);
            cairo_arc(cr, cx, cy, r * 0.75, 0, 2 * M_PI);
            cairo_stroke(cr);
            return;
        case 2:
            cairo_move_to(cr, cx, cy - r * 0.85);
            cairo_line_to(cr, cx + r * 0.9, cy + r * 0.7);
            cairo_line_to(cr, cx - r * 0.9, cy + r * 0.7);
            cairo_close_path(cr);
            break;
        case 3:
            c.roundedRect(cx - r * 0.7, cy - r * 0.7, r * 1.4, r * 1.4, r * 0.15);
            break;
        case 4:
            c.star(cx, cy + r * 0.05, r * 0.95, r * 0.42, 5, 0);
            break;
        default:
            // A crescent: a disc with another one wiped out of it. The picture is alone on
            // its canvas, so wiping clears nothing else.
            cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_arc(cr, cx + r * 0.4, cy - r * 0.25, r * 0.65, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_restore(cr);
            return;
    }
    cairo_fill(cr);
}

void savePicture(ui::AssetSink& out, int number, bool selected) {
    UiCanvas c(kPicture, kPicture);
    paintPicture(c, number, kPicture / 2.0, kPicture / 2.0, kPicture - 16,
                 selected ? rgb(0xFFFFFF) : kInk);
    char file[64];
    std::snprintf(file, sizeof file, "minigames/braintraining/8/s%d%s.png", number,
                  selected ? "_p" : "");
    out.png(file, c);
}

}  // namespace

void generateGame8Content(ui::AssetSink& out) {
    for (bool selected : {false, true}) {
        UiCanvas c(kButton, kButton);
        paintButton(c, 0, 0, kButton, selected);
        out.png(
            selected ? "minigames/braintraining/8/tile1.png" : "minigames/braintraining/8/tile.png",
            c);
    }
    for (int number = 1; number <= 5; ++number) {
        savePicture(out, number, false);
        savePicture(out, number, true);
    }

    // Six buttons, the two stars selected.
    UiCanvas help(kHelpWidth, kHelpHeight);
    paintHelpPanel(help);
    const char* const kLetters[] = {"K", "", "R", "", "B", "T"};
    for (int k = 0; k < 6; ++k) {
        const double x = 70 + (k % 3) * 145, y = 90 + (k / 3) * 155, size = 130;
        const bool star = kLetters[k][0] == '\0';
        paintButton(help, x, y, size, star);
        if (star)
            paintPicture(help, 4, x + size / 2, y + size / 2, 90, rgb(0xFFFFFF));
        else
            help.text(kLetters[k], x + size / 2, y + size / 2, 80, ui::FontFace::SansBold, kBlue);
    }
    saveHelpPicture(out, 8, help);
}

}  // namespace contentgen::braintraining
