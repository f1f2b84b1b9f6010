// Painted props. Colours come in muted families so that the clutter reads as part of the room
// and the hidden objects, drawn in full colour, are found by looking.
#include "tools/contentgen/levels/paint/Props.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/levels/paint/Noise.h"
#include "tools/contentgen/levels/paint/Shade.h"

namespace contentgen::paint {

namespace {

// The book painters below pick an entry with intRange(0, 8), so the nine colours and that upper
// bound have to change together.
const Colour kBookColours[] = {hexColour(0x7A2E24), hexColour(0x2E4A6A), hexColour(0x3E5A32),
                               hexColour(0x8A6A2A), hexColour(0x5A3A5A), hexColour(0x6A5A4A),
                               hexColour(0x2A3A3A), hexColour(0x9A7A5A), hexColour(0x4A2A1A)};

// Lays a soft dark ellipse on the ground under a prop, centred on (x, baseY). Props call it before
// drawing their own shapes, so the body covers the part of the shadow behind it. It adds to the
// current path, so it needs to start with no path pending.
void contact(Canvas& c, double x, double baseY, double w) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, baseY);
    cairo_scale(cr, w * 0.55, std::max(2.5, w * 0.09));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Cairo transforms points as they are added, so the ellipse stays squashed after the restore
    // while the gradient below is set up in plain canvas units. With w = 100 the ellipse reaches
    // 55 to each side and 9 up and down, and the fade hits zero just at its left and right ends.
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(x, baseY, 0, x, baseY, w * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this releases just the one
    // taken at creation.
    cairo_pattern_destroy(p);
}

// Draws one upright book with its lower left corner at (x, baseY). The origin is moved there
// first, so `lean` (radians) turns the book about that corner and the bands and label turn with
// it; a negative lean tips the top to the left.
void spine(Canvas& c, Rng& rng, double x, double baseY, double w, double h, double lean) {
    cairo_t* cr = c.cr();
    const Colour col = vary(rng, kBookColours[rng.intRange(0, 8)], 0.12);
    cairo_save(cr);
    cairo_translate(cr, x, baseY);
    cairo_rotate(cr, lean);
    c.roundedRect(0, -h, w, h, 1.5);
    // The closing `true` keeps the path alive so that the grain on the next line fills the same
    // rounded shape.
    linear3(cr, 0, 0, w, 0, scaleColour(col, 1.2), col, 0.4, scaleColour(col, 0.6), true);
    texture(cr, Grain::Fine, 0.5, 0.6, M_PI / 2, rng.range(0, 256), rng.range(0, 256));
    // Bands and a label.
    const Colour gold = hexColour(0xC8A860);
    setColour(cr, gold, 0.55);
    // Both bands stop one pixel short of each side and stay at least a pixel thick. On a book 30
    // tall, 3% would be 0.9, so the band is drawn at 1.
    cairo_rectangle(cr, 1, -h + h * 0.1, w - 2, std::max(1.0, h * 0.03));
    cairo_rectangle(cr, 1, -h * 0.18, w - 2, std::max(1.0, h * 0.03));
    cairo_fill(cr);
    // Books of width 7 or less get no label, and for them the chance is not drawn at all, so the
    // number of random draws depends on the width.
    if (w > 7 && rng.chance(0.6)) {
        cairo_rectangle(cr, w * 0.2, -h * 0.62, w * 0.6, h * 0.18);
        setColour(cr, scaleColour(col, 1.5), 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace

// Fills a shelf from left to right and returns the x where the next thing may start. Books hold to
// x1, but the spacing added after the last one can carry the result past it, by up to 10 after a
// leaning book. If x0 is not below x1, nothing is drawn and x0 comes back.
double bookRow(Canvas& c, Rng& rng, double x0, double x1, double baseY, double height) {
    double x = x0;
    while (x < x1) {
        const double w = rng.range(6, 13);
        // The row ends at the first book that does not fit, without trying a thinner one, so a
        // strip narrower than 13 can stay empty at the right.
        if (x + w > x1) {
            break;
        }
        const double h = height * rng.range(0.65, 1.0);
        // A lying book takes its length h along the shelf and its thickness w upward, so the room
        // left has to be tested again with h; the test above covered just w.
        if (rng.chance(0.08) && x + h < x1) {
            // One lying on its side.
            cairo_t* cr = c.cr();
            const Colour col = vary(rng, kBookColours[rng.intRange(0, 8)], 0.1);
            c.roundedRect(x, baseY - w, h, w, 1.5);
            linear(cr, 0, baseY - w, 0, baseY, scaleColour(col, 1.2), scaleColour(col, 0.7));
            x += h + 2;
            continue;
        }
        if (rng.chance(0.07)) {
            // A gap and a book leaning into it.
            spine(c, rng, x + 4, baseY, w, h, -0.28);
            x += w + 10;
            continue;
        }
        spine(c, rng, x, baseY, w, h, 0);
        x += w + 0.5;
    }
    return x;
}

// Piles books from the ground up, with y holding the top of the pile so far. Each book is shifted
// from the same centre x, so the offsets do not add up and the pile cannot drift sideways.
// Thicknesses of 5 to 9 make three books 15 to 27 tall; a count of zero leaves just the shadow.
void bookStack(Canvas& c, Rng& rng, double x, double baseY, double width, int count) {
    cairo_t* cr = c.cr();
    contact(c, x, baseY, width);
    double y = baseY;
    for (int i = 0; i < count; ++i) {
        const double w = width * rng.range(0.8, 1.0), h = rng.range(5, 9);
        const double dx = rng.range(-4, 4);
        const Colour col = vary(rng, kBookColours[rng.intRange(0, 8)], 0.1);
        c.roundedRect(x - w / 2 + dx, y - h, w, h, 1.5);
        linear(cr, 0, y - h, 0, y, scaleColour(col, 1.25), scaleColour(col, 0.7));
        // The pale strip of page edges is 2 wide and ends one pixel inside the right edge, leaving
        // a line of cover around it.
        cairo_rectangle(cr, x - w / 2 + dx + w - 3, y - h + 1, 2, h - 2);
        setColour(cr, hexColour(0xE8E0C8), 0.8);
        cairo_fill(cr);
        y -= h;
    }
}

// Builds the jar in layers: content, glass sheen, lid, then a highlight. x is the centre and h
// includes the lid; the body takes the lower 85%.
void jar(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour glass,
         Colour content) {
    cairo_t* cr = c.cr();
    (void)rng;
    contact(c, x, baseY, w);
    c.roundedRect(x - w / 2, baseY - h * 0.85, w, h * 0.85, w * 0.2);
    setColour(cr, content, 0.9);
    cairo_fill(cr);
    // Filling cleared the path, so the same outline is built again for the glass over the content.
    c.roundedRect(x - w / 2, baseY - h * 0.85, w, h * 0.85, w * 0.2);
    // The glass gives just its red, green and blue; the alpha is fixed at 0.15 so that the content
    // shows through whatever alpha the caller passes.
    linear3(cr, x - w / 2, 0, x + w / 2, 0, {1, 1, 1, 0.35}, {glass.r, glass.g, glass.b, 0.15}, 0.3,
            {0, 0, 0, 0.3});
    // Lid.
    c.roundedRect(x - w * 0.42, baseY - h, w * 0.84, h * 0.17, 2);
    // The lid reaches down to 83% of the height while the body rises to 85%, and this small
    // overlap hides the seam.
    linear(cr, 0, baseY - h, 0, baseY - h * 0.83, hexColour(0xC8A878), hexColour(0x6A4A2A));
    cairo_rectangle(cr, x - w * 0.3, baseY - h * 0.75, w * 0.12, h * 0.55);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
}

// Derives the width from the height, 28 to 36% of it, and traces the outline up the left side,
// across the mouth and down the right in mirror image. With h = 100 and w = 30, the shoulders
// narrow between 55 and 80 above the base to a neck 9.6 wide.
void bottle(Canvas& c, Rng& rng, double x, double baseY, double h, Colour glass) {
    cairo_t* cr = c.cr();
    const double w = h * rng.range(0.28, 0.36);
    contact(c, x, baseY, w);
    cairo_move_to(cr, x - w / 2, baseY);
    cairo_line_to(cr, x - w / 2, baseY - h * 0.55);
    cairo_curve_to(cr, x - w / 2, baseY - h * 0.7, x - w * 0.18, baseY - h * 0.72, x - w * 0.16,
                   baseY - h * 0.8);
    cairo_line_to(cr, x - w * 0.16, baseY - h);
    cairo_line_to(cr, x + w * 0.16, baseY - h);
    cairo_line_to(cr, x + w * 0.16, baseY - h * 0.8);
    cairo_curve_to(cr, x + w * 0.18, baseY - h * 0.72, x + w / 2, baseY - h * 0.7, x + w / 2,
                   baseY - h * 0.55);
    cairo_line_to(cr, x + w / 2, baseY);
    cairo_close_path(cr);
    linear3(cr, x - w / 2, 0, x + w / 2, 0, scaleColour(glass, 1.5), glass, 0.35,
            scaleColour(glass, 0.45));
    cairo_rectangle(cr, x - w * 0.28, baseY - h * 0.6, w * 0.12, h * 0.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_fill(cr);
    // The stopper starts 3 above the mouth and is 4 high, so it overlaps the glass by one pixel
    // and the whole bottle stands h + 3 tall.
    cairo_rectangle(cr, x - w * 0.18, baseY - h - 3, w * 0.36, 4);
    setColour(cr, hexColour(0x8A6A4A));
    cairo_fill(cr);
}

// Draws a box in oblique view: a front face centred on x, with a top and a right side pushed back
// by `top` to the right and up. For h = 50 that offset is 9, so the front is 41 tall and the box
// reaches 9 beyond x + w / 2. Callers placing things to its right need to allow for this.
void box(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour colour) {
    cairo_t* cr = c.cr();
    contact(c, x, baseY, w * 1.1);
    const double top = h * 0.18;
    cairo_rectangle(cr, x - w / 2, baseY - h + top, w, h - top);
    linear(cr, 0, baseY - h, 0, baseY, colour, scaleColour(colour, 0.7), true);
    texture(cr, Grain::Fine, 0.5, 0.7, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_move_to(cr, x - w / 2, baseY - h + top);
    cairo_line_to(cr, x - w / 2 + top, baseY - h);
    cairo_line_to(cr, x + w / 2 + top, baseY - h);
    cairo_line_to(cr, x + w / 2, baseY - h + top);
    cairo_close_path(cr);
    setColour(cr, scaleColour(colour, 1.25));
    cairo_fill(cr);
    // The side shares its front edge with the face and its upper edge with the top, so the corner
    // points must match those above or gaps open. Its 0.55 shade against 1.25 on top puts the
    // light above and to the left.
    cairo_move_to(cr, x + w / 2, baseY - h + top);
    cairo_line_to(cr, x + w / 2 + top, baseY - h);
    cairo_line_to(cr, x + w / 2 + top, baseY - top);
    cairo_line_to(cr, x + w / 2, baseY);
    cairo_close_path(cr);
    setColour(cr, scaleColour(colour, 0.55));
    cairo_fill(cr);
}

// Stacks four slats, then covers their ends with posts and lays a diagonal brace over everything,
// so the drawing order is what joins the parts.
void crate(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour wood) {
    cairo_t* cr = c.cr();
    contact(c, x, baseY, w * 1.1);
    const int slats = 4;
    for (int i = 0; i < slats; ++i) {
        const double sy = baseY - h + i * h / slats;
        // Taking one pixel off the top and bottom of each slat leaves a 2 pixel gap between
        // neighbours. For h = 80 the slats repeat every 20 and are 18 tall.
        cairo_rectangle(cr, x - w / 2, sy + 1, w, h / slats - 2);
        const Colour s = vary(rng, wood, 0.1);
        linear(cr, 0, sy, 0, sy + h / slats, scaleColour(s, 1.15), scaleColour(s, 0.7), true);
        texture(cr, Grain::Fibre, 0.6, 0.5, 0, rng.range(0, 256), rng.range(0, 256));
    }
    for (double px : {x - w / 2, x + w / 2 - 7}) {
        cairo_rectangle(cr, px, baseY - h, 7, h);
        linear(cr, px, 0, px + 7, 0, scaleColour(wood, 0.95), scaleColour(wood, 0.55));
    }
    cairo_set_line_width(cr, 5);
    setColour(cr, scaleColour(wood, 0.8), 0.9);
    // The ends are drawn in from the corners to keep the 5 wide stroke within the crate's outline.
    cairo_move_to(cr, x - w / 2 + 5, baseY - 4);
    cairo_line_to(cr, x + w / 2 - 5, baseY - h + 4);
    cairo_stroke(cr);
}

// Paints the wood first, then clips to the same outline for seams and hoops, and adds the top
// last.
void barrel(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour wood) {
    cairo_t* cr = c.cr();
    contact(c, x, baseY, w * 1.05);
    // The outline is needed twice, once to fill and once to clip, and the first use consumes it. A
    // curve goes three quarters of the way to its controls, so the sides bulge to 0.525w from the
    // centre, not 0.56w; that matches the shadow's width of 1.05w.
    auto body = [&]() {
        cairo_move_to(cr, x - w * 0.42, baseY);
        cairo_curve_to(cr, x - w * 0.56, baseY - h * 0.35, x - w * 0.56, baseY - h * 0.65,
                       x - w * 0.42, baseY - h);
        cairo_line_to(cr, x + w * 0.42, baseY - h);
        cairo_curve_to(cr, x + w * 0.56, baseY - h * 0.65, x + w * 0.56, baseY - h * 0.35,
                       x + w * 0.42, baseY);
        cairo_close_path(cr);
    };
    body();
    linear3(cr, x - w / 2, 0, x + w / 2, 0, scaleColour(wood, 0.6), scaleColour(wood, 1.2), 0.35,
            scaleColour(wood, 0.45), true);
    texture(cr, Grain::Fibre, 0.6, 0.6, M_PI / 2, rng.range(0, 256), rng.range(0, 256));
    cairo_save(cr);
    body();
    cairo_clip(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, scaleColour(wood, 0.35), 0.6);
    for (int i = 1; i < 7; ++i) {
        // Six seams divide the width into sevenths. Each bends away from the centre in proportion
        // to its distance from it, so the outer ones curve most and follow the bulge.
        const double sx = x - w / 2 + w * i / 7.0;
        cairo_move_to(cr, sx, baseY);
        cairo_curve_to(cr, sx + (sx - x) * 0.25, baseY - h * 0.5, sx + (sx - x) * 0.25,
                       baseY - h * 0.5, sx, baseY - h);
    }
    cairo_stroke(cr);
    for (double t : {0.14, 0.32, 0.68, 0.86}) {
        // Hoops are drawn far too wide on purpose; the clip trims them to the barrel's curve at
        // each height.
        cairo_rectangle(cr, x - w, baseY - h * t - 3, 2 * w, 6);
        linear(cr, 0, baseY - h * t - 3, 0, baseY - h * t + 3, hexColour(0x8A8A8A),
               hexColour(0x3A3A3A));
    }
    // The clip has to be lifted before the top is drawn, since the far half of that ellipse lies
    // above the outline. Its half width of 0.42w meets the upper corners of the body.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, x, baseY - h);
    cairo_scale(cr, w * 0.42, h * 0.06);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, scaleColour(wood, 0.8));
    cairo_fill(cr);
}

// The sides swell and then pinch in at 86% of the height, where the cord goes; above that the
// cloth flares again, with the right corner slightly lower so the mouth looks uneven.
void sack(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour cloth) {
    cairo_t* cr = c.cr();
    contact(c, x, baseY, w);
    cairo_move_to(cr, x - w * 0.5, baseY);
    cairo_curve_to(cr, x - w * 0.62, baseY - h * 0.5, x - w * 0.35, baseY - h * 0.85, x - w * 0.12,
                   baseY - h * 0.86);
    cairo_line_to(cr, x - w * 0.18, baseY - h);
    cairo_line_to(cr, x + w * 0.2, baseY - h * 0.98);
    cairo_line_to(cr, x + w * 0.12, baseY - h * 0.86);
    cairo_curve_to(cr, x + w * 0.38, baseY - h * 0.82, x + w * 0.62, baseY - h * 0.5, x + w * 0.5,
                   baseY);
    cairo_close_path(cr);
    litFill(cr, cloth, -0.6, -1, 0.25, 0.6, true);
    texture(cr, Grain::Fine, 0.9, 0.5, 0.3, rng.range(0, 256), rng.range(0, 256));
    cairo_set_line_width(cr, 2);
    setColour(cr, scaleColour(cloth, 0.5), 0.8);
    // The cord runs to 0.14w on each side, a little past the neck's 0.12w, so it seems to wrap
    // around.
    cairo_move_to(cr, x - w * 0.14, baseY - h * 0.86);
    cairo_line_to(cr, x + w * 0.14, baseY - h * 0.86);
    cairo_stroke(cr);
}

// Fills a shape that tapers from w at the rim to 0.8w at the foot, draws the weave inside it, then
// covers the rim with a dark opening.
void basket(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour wicker) {
    cairo_t* cr = c.cr();
    contact(c, x, baseY, w);
    cairo_move_to(cr, x - w / 2, baseY - h);
    cairo_line_to(cr, x + w / 2, baseY - h);
    cairo_line_to(cr, x + w * 0.4, baseY);
    cairo_line_to(cr, x - w * 0.4, baseY);
    cairo_close_path(cr);
    linear(cr, 0, baseY - h, 0, baseY, scaleColour(wicker, 1.1), scaleColour(wicker, 0.6), true);
    cairo_save(cr);
    // The clip takes the path kept by the fill above, so the rows of weave can run well past the
    // sides and still end at the slanted edge.
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.4);
    for (double yy = baseY - h + 4; yy < baseY; yy += 5) {
        setColour(cr, scaleColour(wicker, 0.45), 0.7);
        cairo_move_to(cr, x - w, yy);
        cairo_line_to(cr, x + w, yy);
        cairo_stroke(cr);
    }
    for (double xx = x - w / 2; xx < x + w / 2; xx += 6) {
        setColour(cr, scaleColour(wicker, 1.3), 0.35);
        cairo_move_to(cr, xx, baseY - h);
        // Each upright ends at nine tenths of its starting distance from x, so the strands lean
        // inward with the basket and the middle ones stay nearly straight.
        cairo_line_to(cr, xx + (xx - x) * -0.1, baseY);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, x, baseY - h);
    // The opening is drawn after the clip is lifted because its far half rises above the rim. The
    // minimum of 3 keeps it visible on a low basket.
    cairo_scale(cr, w / 2, std::max(3.0, h * 0.12));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, scaleColour(wicker, 0.4));
    cairo_fill(cr);
    (void)rng;
}

// h covers pot and plant together. The pot takes 0.38h and the longest leaf adds 0.62h above its
// rim, so the leaves stay within h; the highest bloom, 0.55h up with radius 0.07h, ends at the
// same height.
void flowerPot(Canvas& c, Rng& rng, double x, double baseY, double h, Colour pot, Colour leaves,
               Colour bloom) {
    cairo_t* cr = c.cr();
    const double pw = h * 0.45, ph = h * 0.38;
    contact(c, x, baseY, pw);
    // Leaves first, the pot over their stems.
    for (int i = 0; i < 9; ++i) {
        // Angles are around straight up, since y grows downward, and spread about 63 degrees to
        // each side.
        const double a = -M_PI / 2 + rng.range(-1.1, 1.1);
        const double len = h * rng.range(0.35, 0.62);
        const double lx = x + std::cos(a) * len, ly = baseY - ph + std::sin(a) * len;
        cairo_move_to(cr, x, baseY - ph);
        // Each leaf is two curves from the rim to the tip and back. Bending them 0.4 radians to
        // either side gives the width, and putting the far controls on the tip itself keeps it
        // pointed.
        cairo_curve_to(cr, x + std::cos(a - 0.4) * len * 0.6,
                       baseY - ph + std::sin(a - 0.4) * len * 0.6, lx, ly, lx, ly);
        cairo_curve_to(cr, lx, ly, x + std::cos(a + 0.4) * len * 0.6,
                       baseY - ph + std::sin(a + 0.4) * len * 0.6, x, baseY - ph);
        litFill(cr, vary(rng, leaves, 0.15), -0.5, -1, 0.3, 0.6);
    }
    // A bloom colour with zero alpha asks for a plant without flowers, and no random numbers are
    // drawn for them.
    if (bloom.a > 0) {
        for (int i = 0; i < 3; ++i) {
            const double bx = x + rng.range(-h * 0.22, h * 0.22),
                         by = baseY - ph - h * rng.range(0.3, 0.55);
            cairo_arc(cr, bx, by, h * 0.07, 0, 2 * M_PI);
            litFill(cr, vary(rng, bloom, 0.1), -0.5, -1, 0.3, 0.7);
        }
    }
    cairo_move_to(cr, x - pw / 2, baseY - ph);
    cairo_line_to(cr, x + pw / 2, baseY - ph);
    cairo_line_to(cr, x + pw * 0.38, baseY);
    cairo_line_to(cr, x - pw * 0.38, baseY);
    cairo_close_path(cr);
    linear3(cr, x - pw / 2, 0, x + pw / 2, 0, scaleColour(pot, 1.2), pot, 0.4,
            scaleColour(pot, 0.55));
    cairo_rectangle(cr, x - pw * 0.56, baseY - ph - 3, pw * 1.12, 6);
    linear(cr, 0, baseY - ph - 3, 0, baseY - ph + 3, scaleColour(pot, 1.25), scaleColour(pot, 0.7));
}

// Draws the body, then the lid over it, then metal straps and a lock plate over both. The lid
// takes 35% of the height, and both parts meet at baseY - h + lid.
void trunk(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour wood,
           Colour metal) {
    cairo_t* cr = c.cr();
    contact(c, x, baseY, w);
    const double lid = h * 0.35;
    cairo_rectangle(cr, x - w / 2, baseY - h + lid, w, h - lid);
    linear(cr, 0, baseY - h, 0, baseY, wood, scaleColour(wood, 0.6), true);
    texture(cr, Grain::Fibre, 0.6, 0.7, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_move_to(cr, x - w / 2, baseY - h + lid);
    // The controls lie above the nominal top because the curve covers just three quarters of the
    // rise to them. For h = 100 they sit 7 above it and the crown comes out about 96.5 above the
    // base.
    cairo_curve_to(cr, x - w / 2, baseY - h - lid * 0.2, x + w / 2, baseY - h - lid * 0.2,
                   x + w / 2, baseY - h + lid);
    cairo_close_path(cr);
    linear(cr, 0, baseY - h - lid * 0.2, 0, baseY - h + lid, scaleColour(wood, 1.3),
           scaleColour(wood, 0.8), true);
    texture(cr, Grain::Fibre, 0.6, 0.7, 0, rng.range(0, 256), rng.range(0, 256));
    for (double bx : {x - w * 0.35, x + w * 0.3}) {
        cairo_rectangle(cr, bx, baseY - h - lid * 0.05, w * 0.06, h + lid * 0.05);
        linear(cr, bx, 0, bx + w * 0.06, 0, scaleColour(metal, 1.3), scaleColour(metal, 0.5));
    }
    // The plate sits across the seam, 5 above and 9 below, so it appears to hold lid and body
    // together.
    c.roundedRect(x - w * 0.06, baseY - h + lid - 5, w * 0.12, 14, 2);
    linear(cr, 0, baseY - h + lid - 5, 0, baseY - h + lid + 9, scaleColour(metal, 1.4),
           scaleColour(metal, 0.6));
}

// Unlike the standing props, this one is placed by its centre (x, y). The shadow goes down first,
// then the full wooden rectangle, then the picture over its middle so that a border of wood
// remains.
void frame(Canvas& c, Rng& rng, double x, double y, double w, double h, Colour wood,
           Colour picture) {
    cairo_t* cr = c.cr();
    // The shape is traced on the context handed to the callback, not on `cr`, so that softShadow
    // can choose where it is drawn.
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x - w / 2, y - h / 2, w, h); }, 5, 3, 4,
               {0, 0, 0, 0.45});
    cairo_rectangle(cr, x - w / 2, y - h / 2, w, h);
    linear(cr, x - w / 2, y - h / 2, x + w / 2, y + h / 2, scaleColour(wood, 1.3),
           scaleColour(wood, 0.55));
    // The border is 12% of the shorter side but at least 4: a 100 by 60 frame gets 7.2, a 30 by 20
    // one gets 4. Both sides need to exceed twice the border for a picture to remain.
    const double b = std::max(4.0, std::min(w, h) * 0.12);
    cairo_rectangle(cr, x - w / 2 + b, y - h / 2 + b, w - 2 * b, h - 2 * b);
    linear(cr, 0, y - h / 2, 0, y + h / 2, scaleColour(picture, 1.2), scaleColour(picture, 0.7));
    // A few soft strokes: a painted landscape, too small to name.
    cairo_save(cr);
    cairo_rectangle(cr, x - w / 2 + b, y - h / 2 + b, w - 2 * b, h - 2 * b);
    cairo_clip(cr);
    cairo_move_to(cr, x - w, y + h * 0.1);
    // A quarter step is exact in binary, so this gives nine points with both ends included. The
    // line wanders between 0.05h above the centre and 0.15h below it, and the corners outside the
    // frame are cut by the clip.
    for (double t = -1; t <= 1; t += 0.25) {
        cairo_line_to(cr, x + t * w / 2, y + h * (0.05 + 0.1 * std::sin(t * 3 + rng.range(0, 1))));
    }
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x - w, y + h);
    cairo_close_path(cr);
    setColour(cr, scaleColour(picture, 0.55), 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// y is the lower edge of the shade and topY the point the cord hangs from. The cord runs 0.05 of
// the size past the shade's upper edge, and the shade painted over it hides the join.
void hangingLamp(Canvas& c, double x, double topY, double y, double size, Colour shade) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.1, 0.08, 0.06, 0.9);
    cairo_move_to(cr, x, topY);
    cairo_line_to(cr, x, y - size * 0.4);
    cairo_stroke(cr);
    cairo_move_to(cr, x - size * 0.2, y - size * 0.45);
    cairo_line_to(cr, x + size * 0.2, y - size * 0.45);
    cairo_line_to(cr, x + size * 0.55, y);
    cairo_line_to(cr, x - size * 0.55, y);
    cairo_close_path(cr);
    linear3(cr, x - size * 0.55, 0, x + size * 0.55, 0, scaleColour(shade, 1.2), shade, 0.4,
            scaleColour(shade, 0.5));
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The bright opening is slightly narrower than the shade, 0.5 against 0.55 of the size, so a
    // rim shows at each side while its near half hangs below the edge.
    cairo_scale(cr, size * 0.5, size * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 0.92, 0.7, 1);
    cairo_fill(cr);
}

// Spins a quarter circle of web downward from the corner point (x, y). A corner of 1 opens it to
// the left; other values open it to the right.
void cobweb(Canvas& c, double x, double y, double size, int corner, double alpha) {
    cairo_t* cr = c.cr();
    const double sx = corner == 1 ? -1 : 1;
    cairo_set_line_width(cr, 0.8);
    cairo_set_source_rgba(cr, 0.92, 0.92, 0.9, alpha);
    const int spokes = 6;
    // Six sectors need seven spokes, 15 degrees apart, hence the `<=`. They are stroked as one
    // path, so a translucent web does not build up where they meet in the corner.
    for (int i = 0; i <= spokes; ++i) {
        const double a = M_PI / 2 * i / spokes;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + sx * std::cos(a) * size, y + std::sin(a) * size);
    }
    cairo_stroke(cr);
    // The rings fall at 0.2, 0.38, 0.56, 0.74 and 0.92 of the size, which leaves the spoke ends
    // free.
    for (double r = size * 0.2; r < size; r += size * 0.18) {
        for (int i = 0; i < spokes; ++i) {
            const double a0 = M_PI / 2 * i / spokes, a1 = M_PI / 2 * (i + 1) / spokes;
            // Placing the control at nine tenths of the ring's radius pulls each thread toward the
            // corner, so it sags between its two spokes.
            const double mx = x + sx * std::cos((a0 + a1) / 2) * r * 0.9;
            const double my = y + std::sin((a0 + a1) / 2) * r * 0.9;
            cairo_move_to(cr, x + sx * std::cos(a0) * r, y + std::sin(a0) * r);
            cairo_curve_to(cr, mx, my, mx, my, x + sx * std::cos(a1) * r, y + std::sin(a1) * r);
        }
    }
    cairo_stroke(cr);
}

// Stacks four rings from the bottom up, each higher by the rope's own thickness, narrower and
// lighter. For w = 100 the half widths are 50, 45, 40 and 35, and the shade climbs from 0.5 to
// about 1.
void ropeCoil(Canvas& c, double x, double baseY, double w, Colour rope) {
    cairo_t* cr = c.cr();
    contact(c, x, baseY, w);
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, x, baseY - w * 0.12 - k * w * 0.07);
        cairo_scale(cr, w * (0.5 - k * 0.05), w * 0.16);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restoring before the stroke squashes just the ring's path; stroked under the scale, the
        // rope would be thick at the sides and thin at front and back.
        cairo_restore(cr);
        cairo_set_line_width(cr, w * 0.07);
        setColour(cr, scaleColour(rope, 0.5 + k * 0.17));
        cairo_stroke(cr);
    }
}

// Walks along the shelf with x as the next free left edge, and at each step leaves a gap or places
// an item. A higher density means fewer gaps. Books and bottles scale with `height`, but jars
// reach 30, boxes about 27 and stacks 36 regardless, so low shelves need care.
void shelfClutter(Canvas& c, Rng& rng, double x0, double x1, double baseY, double height,
                  double density) {
    double x = x0 + rng.range(0, 20);
    // This tests where an item starts, not where it ends; of the items below, just the book row is
    // held to x1.
    while (x < x1 - 12) {
        const double roll = rng.uniform();
        if (roll > density) {
            x += rng.range(30, 70);  // a gap where an object may stand
            continue;
        }
        const double kind = rng.uniform();
        if (kind < 0.4) {
            // When no book fits, bookRow returns x unchanged, and the added 4 is what keeps the
            // loop moving.
            x = bookRow(c, rng, x, std::min(x1, x + rng.range(30, 70)), baseY, height) + 4;
        } else if (kind < 0.55) {
            const double w = rng.range(14, 20);
            // jar, like box and bookStack, takes its centre, so half the width is added to the
            // left edge held in x.
            jar(c, rng, x + w / 2, baseY, w, w * rng.range(1.1, 1.5), hexColour(0xC8D8D0),
                mixColour(hexColour(0x8A6A3A), hexColour(0x6A7A3A), rng.uniform()));
            x += w + 6;
        } else if (kind < 0.7) {
            bottle(c, rng, x + 6, baseY, height * rng.range(0.6, 0.9),
                   mixColour(hexColour(0x2E5A3A), hexColour(0x6A3A2A), rng.uniform()));
            x += 16;
        } else if (kind < 0.85) {
            const double w = rng.range(20, 34);
            box(c, rng, x + w / 2, baseY, w, w * rng.range(0.5, 0.8),
                mixColour(hexColour(0x8A6A4A), hexColour(0x5A4A6A), rng.uniform()));
            // The side face adds at most about 5 to the right of a box this size, so an advance of
            // w + 10 still leaves a gap.
            x += w + 10;
        } else {
            // A 30 wide stack centred at x + 16 and shifted by up to 4 ends by x + 35, inside the
            // advance of 38.
            bookStack(c, rng, x + 16, baseY, 30, rng.intRange(2, 4));
            x += 38;
        }
    }
}

}  // namespace contentgen::paint
