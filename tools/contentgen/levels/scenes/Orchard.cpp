// Level 23: an apple orchard at harvest. Boughs heavy with leaves reach across the top in front
// of the sky, so that the level's bird flies behind them; rows of trees run back to the hills, a
// ladder leans into the nearest tree, crates and baskets of apples stand on the grass beside a
// cart.
#include <cmath>

#include "tools/contentgen/levels/paint/Noise.h"
#include "tools/contentgen/levels/paint/Outdoor.h"
#include "tools/contentgen/levels/paint/Props.h"
#include "tools/contentgen/levels/paint/Room.h"
#include "tools/contentgen/levels/paint/Shade.h"
#include "tools/contentgen/levels/scenes/ScenePainters.h"

namespace contentgen::scenes {

using namespace paint;

namespace {

// Scatters apples in an ellipse about (cx, cy). The square root keeps the density even: a draw of
// 0.25 gives d = 0.5, so a quarter of the fruit falls within half the radius, a quarter of the
// area. Only centres are bound to the ellipse; a rim may stick out by up to 6.5.
void apples(Canvas& c, Rng& rng, double cx, double cy, double rx, double ry, int count) {
    cairo_t* cr = c.cr();
    for (int k = 0; k < count; ++k) {
        const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uniform());
        const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
        const double r = rng.range(4, 6.5);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        c.fillRadial(x - r * 0.3, y - r * 0.3, r * 1.3, hexColour(0xF06A4A), hexColour(0x8A1A10));
    }
}

// baseY is the ground line, with each wheel's centre one radius, 26, above it. The body follows
// the wheels because its lower edge, at baseY - 44, covers their tops at baseY - 52.
void cart(Canvas& c, Rng& rng, double x, double baseY, double w) {
    cairo_t* cr = c.cr();
    for (double wx : {x - w * 0.3, x + w * 0.3}) {
        cairo_arc(cr, wx, baseY - 26, 26, 0, 2 * M_PI);
        cairo_set_line_width(cr, 5);
        setColour(cr, hexColour(0x4A3020));
        cairo_stroke(cr);
        for (int k = 0; k < 6; ++k) {
            cairo_move_to(cr, wx, baseY - 26);
            cairo_line_to(cr, wx + 26 * std::cos(k * M_PI / 3),
                          baseY - 26 + 26 * std::sin(k * M_PI / 3));
        }
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, x - w / 2, baseY - 90, w, 46);
    linear(cr, 0, baseY - 90, 0, baseY - 44, hexColour(0xA07A50), hexColour(0x5A3A20), true);
    texture(cr, Grain::Fibre, 0.7, 0.6, 0, rng.range(0, 256), 0);
    // Centred 4 above the body's top edge with a half-height of 8, the heap straddles that edge,
    // so it must be painted after the boards.
    apples(c, rng, x, baseY - 94, w * 0.45, 8, 40);
}

}  // namespace

// Works from back to front, since later paint covers earlier: the background, the light map over
// it, the near boughs and grass on the foreground canvas, then supports set by hand to match the
// drawing. One rng is shared throughout, so adding or moving a random draw changes the random
// results after it.
void paintOrchard(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour leaf = hexColour(0x4A7A30), bark = hexColour(0x5A4430);

    // Far plane: the sky, the hills, rows of trees going back.
    sky(c, rng, 0, 400, hexColour(0x5A96D8), hexColour(0xE8F0E0));
    cloud(c, rng, 320, 190, 180, hexColour(0xFFFFFF), hexColour(0xC8D4E2), 0.9);
    ridge(c, rng, 360, 40, 420, hexColour(0x8AAA7A), 0.6);
    grass(c, rng, 400, 1024, hexColour(0x8AAA5A), hexColour(0x4A7A2A), 1100);
    // Far rows come first so that nearer ones overlap them: row 0 stands at 440 with trees 90
    // high, row 2 at 520 with trees 170 high. The middle row shifts by 60, half the tree spacing.
    for (int row = 0; row < 3; ++row) {
        const double baseY = 440 + row * 40, h = 90 + row * 40;
        for (int k = 0; k < 5; ++k) {
            const double x = 60 + k * 120 + (row % 2) * 60 + rng.range(-10, 10);
            tree(c, rng, x, baseY, h, h * 0.9, scaleColour(leaf, 1.1 - row * 0.05), bark, -0.6, -1);
            apples(c, rng, x, baseY - h * 0.75, h * 0.35, h * 0.2, 8 + row * 4);
        }
    }
    // A nearer tree on the right.
    tree(c, rng, 500, 580, 400, 300, scaleColour(leaf, 1.05), bark, -0.6, -1);
    apples(c, rng, 500, 300, 120, 70, 34);
    // The nearest tree on the left with its ladder.
    tree(c, rng, 120, 720, 520, 420, leaf, bark, -0.6, -1);
    apples(c, rng, 120, 380, 170, 100, 60);
    cairo_set_line_width(cr, 6);
    setColour(cr, hexColour(0xA07A50));
    cairo_move_to(cr, 220, 740);
    cairo_line_to(cr, 170, 420);
    cairo_move_to(cr, 262, 740);
    cairo_line_to(cr, 212, 420);
    cairo_stroke(cr);
    // Rungs follow the rails' slope, 50 left and 320 up as t goes from 0 to 1. At t = 0.08 a rung
    // spans 216 to 258 near y 714; the ninth and last is at t = 0.96.
    for (double t = 0.08; t < 1; t += 0.11) {
        cairo_move_to(cr, 220 - 50 * t, 740 - 320 * t);
        cairo_line_to(cr, 262 - 50 * t, 740 - 320 * t);
    }
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Crates, baskets and the cart on the grass.
    cart(c, rng, 450, 740, 190);
    // Each crate is 50 high and set 50 above the last, so it rests on it. The third has its top at
    // 680, where the next apples lie.
    for (int k = 0; k < 3; ++k) {
        crate(c, rng, 330 + k * 8, 830 - k * 50, 90, 50, hexColour(0xB08A5A));
    }
    apples(c, rng, 346, 684, 36, 6, 14);
    // A picnic blanket under the tree, a basket of apples at its corner.
    cairo_move_to(cr, 40, 820);
    cairo_line_to(cr, 260, 814);
    cairo_line_to(cr, 280, 900);
    cairo_line_to(cr, 24, 906);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setColour(cr, hexColour(0x3A6AB8));
    cairo_fill(cr);
    // Both sets of stripes share one path and one fill, so under cairo's default winding rule a
    // crossing is no whiter than a single stripe. The clip trims their overhang to the blanket's
    // outline.
    for (int k = 0; k < 11; ++k) {
        cairo_rectangle(cr, 24 + k * 24, 810, 10, 100);
        cairo_rectangle(cr, 20, 818 + k * 8, 270, 4);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_fill(cr);
    cairo_rectangle(cr, 20, 810, 270, 100);
    texture(cr, Grain::Fine, 0.8, 0.6, 0, 1, 2);
    cairo_restore(cr);
    basket(c, rng, 270, 916, 60, 40, hexColour(0xB08A50));
    apples(c, rng, 270, 874, 26, 6, 10);
    // Windfalls in the grass.
    apples(c, rng, 300, 900, 260, 40, 30);

    s.light.map.fill({1.0, 0.97, 0.9, 1});
    s.light.map.rampHorizontal(0, 600, {0.92, 0.92, 0.9, 1}, {1.03, 1.02, 0.98, 1});
    s.light.map.vignette(0.2);
    // Background paint added below this call would miss the light. The foreground isn't passed in
    // and keeps its own colours.
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFF0D0);
    s.light.tint = 0.1;
    s.light.reach = 0.6;
    s.light.shadowDx = 0.26;
    s.light.shadowAlpha = 0.32;

    // Near plane: boughs across the top, in front of the bird, and grass at the bottom.
    cairo_t* fc = f.cr();
    cairo_set_line_cap(fc, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(fc, 16);
    setColour(fc, hexColour(0x3A2A1A));
    // Both boughs start outside the 0 to 600 width, which hides their cut ends. Leaves come
    // afterwards to cover the wood.
    cairo_move_to(fc, -20, 40);
    cairo_curve_to(fc, 150, 70, 300, 20, 460, 60);
    cairo_stroke(fc);
    cairo_set_line_width(fc, 10);
    cairo_move_to(fc, 620, 20);
    cairo_curve_to(fc, 520, 60, 450, 80, 380, 110);
    cairo_stroke(fc);
    foliage(f, rng, {-20, -10, 470, 70}, 18, 44, hexColour(0x1E4A1A), hexColour(0x5A9A3A));
    foliage(f, rng, {380, 0, 620, 100}, 10, 44, hexColour(0x1E4A1A), hexColour(0x5A9A3A));
    apples(f, rng, 200, 60, 180, 20, 14);
    grassTufts(f, rng, 0, 600, 950, 1012, 40, 56, hexColour(0x2E5A22), hexColour(0x8AB05A));
    grassTufts(f, rng, 20, 580, 600, 920, 34, 24, hexColour(0x2E5A22), hexColour(0x8AB05A));

    // Supports.
    Support bough1, bough2;
    bough1.kind = bough2.kind = SupportKind::Branch;
    bough1.line = {{30, 300}, {120, 280}, {260, 310}};
    bough2.line = {{20, 420}, {140, 400}, {280, 430}};
    bough1.sizeFar = bough1.sizeNear = bough2.sizeFar = bough2.sizeNear = 44;
    s.supports.push_back(bough1);
    s.supports.push_back(bough2);
    s.supports.push_back(flatSupport(SupportKind::Sky, 160, 580, 140, 44, 90, 0, 0.6));
    Support far;
    far.kind = SupportKind::Branch;
    far.line = {{300, 350}, {580, 350}};
    far.sizeFar = far.sizeNear = 40;
    far.weight = 0.6;
    s.supports.push_back(far);
    Support right;
    right.kind = SupportKind::Branch;
    right.line = {{400, 250}, {500, 226}, {590, 250}};
    right.sizeFar = right.sizeNear = 42;
    right.weight = 0.8;
    s.supports.push_back(right);
    Support high;
    high.kind = SupportKind::Branch;
    // Follows the thinner foreground bough, whose curve passes about (489, 69) halfway along; move
    // the two together.
    high.line = {{400, 96}, {500, 70}, {580, 44}};
    high.sizeFar = high.sizeNear = 42;
    high.weight = 0.6;
    s.supports.push_back(high);
    // 646 is the cart's apple heap, 740 - 94, and 682 in the next line is close to the crate
    // stack's top.
    s.supports.push_back(flatSupport(SupportKind::Table, 362, 538, 646, 46, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Table, 292, 372, 682, 44, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Table, 44, 250, 826, 50, 60, 58, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Ground, 20, 580, 560, 46, 365, 68, 2.6));
}

}  // namespace contentgen::scenes
