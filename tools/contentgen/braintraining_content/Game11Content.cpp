// Flick Master: a round-cornered sign with a white arrow pointing left (the game turns it), in
// blue for "swipe along" and red for "swipe against".
#include "tools/contentgen/braintraining_content/Game11Content.h"

#include "tools/contentgen/braintraining_content/CollectionPath.h"
#include "tools/contentgen/braintraining_content/HelpPanel.h"
#include "tools/contentgen/braintraining_content/Palette.h"
#include "tools/contentgen/braintraining_content/TileArt.h"

namespace contentgen::braintraining {

using ui::rgb;
using ui::Rgb;

namespace {

// Flat, without the cards' top light, since the game turns the picture.
void sign(ui::UiCanvas& c, double x, double y, double size, Rgb face, double degrees) {
    const double rim = size / 40;
    c.roundedRect(x + rim / 2, y + rim / 2, size - rim, size - rim, size / 6);
    c.setColor(face);
    cairo_fill_preserve(c.cr());
    c.setColor(ui::shade(face, 0.7));
    cairo_set_line_width(c.cr(), rim);
    cairo_stroke(c.cr());
    paintArrow(c, x + size / 2, y + size / 2, size * 0.62, size * 0.14, degrees, rgb(0xFFFFFF));
}

}  // namespace

void generateGame11Content(ui::AssetSink& out) {
    for (bool red : {false, true}) {
        ui::UiCanvas c(300, 300);
        sign(c, 4, 4, 292, red ? kSignRed : kSignBlue, 180);
        out.png(collectionPath(red ? "11/tile_red.png" : "11/tile_blue.png"), c);
    }
    // A blue sign to the left with the swipe to the left; a red sign up with the swipe down.
    ui::UiCanvas c(kHelpWidth, kHelpHeight);
    paintHelpPanel(c);
    sign(c, 60, 90, 180, kSignBlue, 180);
    paintArrow(c, 150, 360, 150, 18, 180, kInk);
    sign(c, 320, 90, 180, kSignRed, -90);
    paintArrow(c, 410, 360, 110, 18, 90, kInk);
    saveHelpPicture(out, 11, c);
}

}  // namespace contentgen::braintraining
