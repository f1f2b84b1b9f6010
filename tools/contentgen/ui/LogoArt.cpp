// The studio logo shown on white at start-up: an emblem and wordmark ("logo/label.png") whose
// lower band is left free for the word that slides in to (87, 1) of it ("logo/studios.png"),
// and a strip of meadow along the bottom of the screen ("logo/bottom.png").
#include <cmath>

#include "tools/contentgen/ui/UiArt.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::ui {

using namespace palette;

namespace {

// The cog is painted twice, a dark one at 128 and then a brass one at 122 set 2 px higher, so the
// dark one is left as an edge.
void label(AssetSink& out) {
    const int w = 460, h = 230;
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double ex = 230, ey = 66;
    // A brass cog with a sprouting leaf: things made and things grown.
    iconGear(c, ex, ey, 128, kBrassDark);
    iconGear(c, ex, ey - 2, 122, kBrass);
    cairo_arc(cr, ex, ey - 2, 40, 0, 2 * M_PI);
    c.fillRadial(ex - 10, ey - 14, 50, kMeadowLight, kMeadowDark);
    // fillRadial keeps its path, so the disc must be dropped here or the parchment fill of the two
    // leaves would cover it as well.
    cairo_new_path(cr);
    cairo_move_to(cr, ex, ey + 26);
    cairo_curve_to(cr, ex - 2, ey + 6, ex - 18, ey - 12, ex - 24, ey - 20);
    cairo_curve_to(cr, ex - 4, ey - 22, ex + 4, ey - 4, ex, ey + 26);
    cairo_move_to(cr, ex + 1, ey + 26);
    cairo_curve_to(cr, ex + 4, ey + 2, ex + 20, ey - 6, ex + 28, ey - 4);
    cairo_curve_to(cr, ex + 18, ey + 10, ex + 8, ey + 12, ex + 1, ey + 26);
    c.setColor(kParchment);
    cairo_fill(cr);
    // The outline width is 0, so kInk goes unused; the last 2 is a shadow set 1.2 px right and 2
    // px down.
    c.text("TARNWICK", w / 2.0, 160, 54, FontFace::SerifBold, kWood, 0, kInk, 2);
    out.png("logo/label.png", c);
}

void studios(AssetSink& out) {
    UiCanvas c(290, 60);
    cairo_t* cr = c.cr();
    const char* letters[] = {"S", "T", "U", "D", "I", "O", "S"};
    for (int i = 0; i < 7; ++i)
        c.text(letters[i], 22 + i * 41, 30, 34, FontFace::SerifBold, kBrass);
    cairo_move_to(cr, 4, 54);
    cairo_line_to(cr, 286, 54);
    c.setColor(kBrass, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    out.png("logo/studios.png", c);
}

void bottom(AssetSink& out) {
    const int w = 600, h = 110;
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, h);
    // The width is a multiple of the step, so the last point lands on the right edge. The crest
    // stays within 15 px of y = 62.
    for (int x = 0; x <= w; x += 10)
        cairo_line_to(cr, x, 62 + 10 * std::sin(x * 0.012) + 5 * std::sin(x * 0.05));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    c.fillVertical(50, h, kMeadowLight, kMeadow);
    cairo_new_path(cr);
    uint32_t s = 99;
    // The fixed seed, with arithmetic that wraps at 32 bits, repeats the same meadow on each run.
    // The top 24 bits over 2^24 give a value from 0 to just under 1. An added or moved call
    // changes what is drawn after it.
    auto rnd = [&s]() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0;
    };
    for (int i = 0; i < 260; ++i) {
        double x = rnd() * w, y = 70 + rnd() * 40, len = 10 + rnd() * 26;
        double lean = (rnd() - 0.5) * 14;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x, y - len * 0.5, x + lean * 0.5, y - len * 0.8, x + lean, y - len);
        c.setColor(mix(kMeadowDark, kMeadowLight, rnd()), 0.9);
        cairo_set_line_width(cr, 1.5 + rnd() * 1.5);
        cairo_stroke(cr);
    }
    // A flower reaches 7 px from its centre (4 to a petal, 3 for its radius), so the 20 px kept at
    // both sides leaves it whole.
    for (int i = 0; i < 14; ++i) {
        double x = 20 + rnd() * (w - 40), y = 62 + rnd() * 36;
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            cairo_arc(cr, x + 4 * std::cos(a), y + 4 * std::sin(a), 3, 0, 2 * M_PI);
            c.setColor(i % 2 ? rgb(0xF4E8C8) : rgb(0xF0C040));
            cairo_fill(cr);
        }
    }
    out.png("logo/bottom.png", c);
}

}  // namespace

void paintLogoArt(AssetSink& out) {
    label(out);
    studios(out);
    bottom(out);
}

}  // namespace contentgen::ui
