// Level 17: a village market on a sunny morning. Half-timbered houses with flower boxes stand
// round the square under the open sky where the level's bird flies, bunting is strung across,
// and stalls under striped awnings are heaped with crates of produce.
#include <cmath>

#include "tools/contentgen/levels/paint/Furniture.h"
#include "tools/contentgen/levels/paint/Noise.h"
#include "tools/contentgen/levels/paint/Outdoor.h"
#include "tools/contentgen/levels/paint/Props.h"
#include "tools/contentgen/levels/paint/Room.h"
#include "tools/contentgen/levels/paint/Shade.h"
#include "tools/contentgen/levels/scenes/ScenePainters.h"

namespace contentgen::scenes {

using namespace paint;

namespace {

// Builds a house front from a plaster wall, dark timbers and a gable roof, with x as the left edge
// and w as the width. The roof rises 0.55 of the width above top, so the first house, 200 wide
// with its top at 200, peaks at y 90. Callers must leave that room above top.
void timberHouse(Canvas& c, Rng& rng, double x, double w, double top, double bottom,
                 Colour plaster) {
    cairo_t* cr = c.cr();
    plasterWall(c, rng, {x, top, x + w, bottom}, plaster);
    cairo_set_line_width(cr, 7);
    setColour(cr, hexColour(0x4A2E1A));
    cairo_rectangle(cr, x, top, w, bottom - top);
    // Floor beams come every 90 px and stop short of the bottom edge. A house from 200 to 560 gets
    // them at 290, 380 and 470. They join the frame and the two corner braces in one path, stroked
    // once.
    for (double y = top + 90; y < bottom; y += 90) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
    }
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + w * 0.3, top + 90);
    cairo_move_to(cr, x + w, top);
    cairo_line_to(cr, x + w * 0.7, top + 90);
    cairo_stroke(cr);
    // The roof is painted after the timbers so that it covers the upper half of the frame's top
    // line. Its eaves reach 14 px past both walls.
    cairo_move_to(cr, x - 14, top);
    cairo_line_to(cr, x + w / 2, top - w * 0.55);
    cairo_line_to(cr, x + w + 14, top);
    cairo_close_path(cr);
    linear(cr, 0, top - w * 0.55, 0, top, hexColour(0xA84A2E), hexColour(0x6A2A1A), true);
    texture(cr, Grain::Fine, 0.7, 0.6, 0, rng.range(0, 256), 0);
}

// Layers leaves, then blooms, then the trough, whose top edge at y - 4 covers the lowest 2 px of
// the leaves so that the plants seem to grow out of it. The trailing 3 passed to flowers is the
// length of kBloom and must change with it.
void flowerBox(Canvas& c, Rng& rng, double x0, double x1, double y) {
    cairo_t* cr = c.cr();
    static const Colour kBloom[] = {hexColour(0xE84A3A), hexColour(0xF4F0E8), hexColour(0xE86AA0)};
    foliage(c, rng, {x0, y - 14, x1, y - 2}, 4, 14, hexColour(0x2E5A2A), hexColour(0x6AA04A));
    flowers(c, rng, x0, x1, y - 16, y - 4, 8, 3.5, kBloom, 3);
    cairo_rectangle(cr, x0, y - 4, x1 - x0, 12);
    linear(cr, 0, y - 4, 0, y + 8, hexColour(0x8A6A48), hexColour(0x4A3018));
}

// Heaps fruit along the rim of a crate centred on x. The count follows the width, so a 44 px crate
// gets 7 fruits, and a crate narrower than 6 px gets none.
void produceCrate(Canvas& c, Rng& rng, double x, double baseY, double w, Colour fruit) {
    crate(c, rng, x, baseY, w, w * 0.45, hexColour(0xB08A5A));
    cairo_t* cr = c.cr();
    for (int k = 0; k < static_cast<int>(w / 6); ++k) {
        // A centre may lie 0.42 of the width from the middle and the radius is 0.08 of it, so a
        // fruit reaches at most the crate's side and never past it. The heights vary from the rim
        // to 8 px above it.
        const double fx = x + rng.range(-w * 0.42, w * 0.42),
                     fy = baseY - w * 0.45 - rng.range(0, 8);
        cairo_arc(cr, fx, fy, w * 0.08, 0, 2 * M_PI);
        c.fillRadial(fx - 2, fy - 2, w * 0.09, scaleColour(fruit, 1.35), scaleColour(fruit, 0.6));
    }
}

}  // namespace

// Paints from the sky forward to the goods on the cobbles, then the bunting over all of it, before
// the light map is applied to the background. The foreground cloth and crate are drawn afterwards
// on their own canvas and so do not get that lighting. The supports at the end restate the painted
// positions and must be kept in step with them.
void paintMarket(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour wood = hexColour(0x8A6440);

    // Far plane: sky and the houses round the square.
    sky(c, rng, 0, 300, hexColour(0x4A90DA), hexColour(0xE0F0F8));
    cloud(c, rng, 300, 150, 170, hexColour(0xFFFFFF), hexColour(0xC8D4E2), 0.9);
    // The lanes between the houses, in shadow.
    cairo_rectangle(c.cr(), 0, 240, 600, 320);
    linear(c.cr(), 0, 240, 0, 560, hexColour(0x6A6A78), hexColour(0x3A3A44));
    // The three fronts leave gaps at x 180 to 200 and 390 to 410, where the dark lanes painted
    // first show through. All end at 560, where the cobbles begin.
    timberHouse(c, rng, -20, 200, 200, 560, hexColour(0xF0E6CC));
    timberHouse(c, rng, 200, 190, 240, 560, hexColour(0xE8D8B8));
    timberHouse(c, rng, 410, 210, 190, 560, hexColour(0xF4EAD4));
    for (double wx : {20.0, 100.0, 240.0, 310.0, 450.0, 530.0}) {
        // Picks the window height by house: the house tops are 200, 240 and 190, which puts the
        // windows 20, 22 and 22 px below them. The sill supports at the end use the same x list
        // and the same choice, so change both together.
        const double top = wx < 200 ? 220 : (wx < 400 ? 262 : 212);
        window(c, rng, {wx, top, wx + 50, top + 56}, hexColour(0x5A7A9A), hexColour(0x2A3A4A),
               hexColour(0x4A2E1A), 2, 2, false);
        // The box's trough starts 4 px above the y it is given, which here is top + 56, exactly
        // the bottom of the window.
        flowerBox(c, rng, wx - 4, wx + 54, top + 60);
    }
    // The square: cobbles.
    cairo_rectangle(cr, 0, 560, 600, 464);
    linear(cr, 0, 560, 0, 1024, hexColour(0xA8A094), hexColour(0x7A7468));
    // The row step is always 1 px more than the stone height, which leaves a thin joint while both
    // grow towards the viewer. Stones are about 5 px high at y 566 and about 25 px near y 1000.
    for (double y = 566; y < 1024; y += 6 + (y - 560) * 0.045) {
        const double h = 5 + (y - 560) * 0.045, w = h * 1.9;
        // The remainder is less than one stone width, so a row starts at or just left of the edge
        // without leaving a gap, and it varies with y so that the joints stagger. At y 566 the
        // width is about 10 and the row starts near -4.9.
        for (double x = -std::fmod(y * 1.3, w); x < 600; x += w + 2) {
            c.roundedRect(x, y, w, h, h * 0.35);
            linear(cr, 0, y, 0, y + h, scaleColour(hexColour(0xB8B0A4), rng.range(0.9, 1.15)),
                   hexColour(0x6A6458));
        }
    }
    // The stalls: awnings, trestles, crates of produce.
    const Colour fruits[] = {hexColour(0xE84A2A), hexColour(0xF4A030), hexColour(0x6AB040),
                             hexColour(0x8A3A8A), hexColour(0xF4D840)};
    for (int k = 0; k < 2; ++k) {
        const double x0 = k == 0 ? 10 : 320, x1 = k == 0 ? 280 : 590;
        awning(c, rng, x0, x1, 420, 40, k == 0 ? hexColour(0x2E7A4A) : hexColour(0xC83A3A),
               hexColour(0xF8F2E4));
        // Both posts stand 8 px in from the ends of the stall, as the right one is 6 px wide and
        // starts at x1 - 14.
        for (double px : {x0 + 8, x1 - 14}) {
            cairo_rectangle(cr, px, 420, 6, 240);
            linear(cr, px, 0, px + 6, 0, wood, scaleColour(wood, 0.5));
        }
        shelf(c, rng, x0 + 14, x1 - 14, 520, 8, wood, &f, 4);
        for (int i = 0; i < 4; ++i) {
            // Shifting the index by two for the second stall varies the goods: the first shows
            // fruits 0, 1, 2, 3 and the second 2, 3, 4, 0.
            produceCrate(c, rng, x0 + 40 + i * 62, 516, 44, fruits[(i + k * 2) % 5]);
        }
        table(c, rng, x0, x1, 640, 16, 740, hexColour(0x9A7A50), true);
    }
    // On the cobbles: a basket and a sack, crates and a barrel whose tops hold wares.
    basket(c, rng, 300, 820, 70, 46, hexColour(0xB08A50));
    sack(c, rng, 60, 830, 60, 70, hexColour(0xC8B080));
    crateTop(s, rng, 540, 840, 84, 60, hexColour(0xA07A4A), 46);
    barrelTop(s, rng, 175, 884, 62, 84, hexColour(0x8A6038), 46);
    crateTop(s, rng, 410, 906, 96, 58, hexColour(0x9A744A), 48);

    // Top: bunting strung across the square.
    for (int k = 0; k < 2; ++k) {
        const double y0 = 60 + k * 80, y1 = 90 + k * 70, sag = 40;
        cairo_set_line_width(cr, 1.2);
        cairo_set_source_rgba(cr, 0.2, 0.2, 0.2, 0.8);
        cairo_move_to(cr, 0, y0);
        cairo_curve_to(cr, 200, y0 + sag, 400, y1 + sag, 600, y1);
        cairo_stroke(cr);
        for (int i = 1; i < 16; ++i) {
            // The flags must hang on the string, so y is worked out from the same cubic curve that
            // was stroked above. x is simply 600 * t because the control points are evenly spaced
            // at 0, 200, 400 and 600. For the first string at t = 0.5 this gives (300, 105), 30 px
            // below the straight line between its ends.
            const double t = i / 16.0;
            const double x = 600 * t;
            const double y = (1 - t) * (1 - t) * (1 - t) * y0 +
                             3 * (1 - t) * (1 - t) * t * (y0 + sag) +
                             3 * (1 - t) * t * t * (y1 + sag) + t * t * t * y1;
            cairo_move_to(cr, x - 9, y);
            cairo_line_to(cr, x + 9, y);
            cairo_line_to(cr, x, y + 20);
            cairo_close_path(cr);
            setColour(cr, fruits[(i + k) % 5]);
            cairo_fill(cr);
        }
    }

    s.light.map.fill({1.0, 0.98, 0.94, 1});
    s.light.map.rampVertical(420, 480, {1, 1, 1, 1}, {0.9, 0.88, 0.86, 1});
    s.light.map.vignette(0.18);
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFF2D8);
    s.light.tint = 0.1;
    s.light.reach = 0.6;
    s.light.shadowDx = -0.24;
    s.light.shadowAlpha = 0.32;

    // Near plane: the corner of a stall's cloth and a crate's edge at the bottom.
    cairo_t* fc = f.cr();
    cairo_move_to(fc, 0, 880);
    cairo_line_to(fc, 120, 900);
    cairo_line_to(fc, 100, 1024);
    cairo_line_to(fc, 0, 1024);
    cairo_close_path(fc);
    // The clip confines the stripes and shading to the slanted cloth outline, so they can be drawn
    // oversized, from y 870 to 1030. The matching restore lifts it before the hem is stroked,
    // which would otherwise lose the part of its width outside the outline.
    cairo_save(fc);
    cairo_clip(fc);
    // Striped like the stalls' own valances, green on cream, hanging in soft folds: each fold
    // lit on its left and shadowed into the next.
    for (int k = 0; k < 7; ++k) {
        const double x0 = k * 18.0;
        cairo_move_to(fc, x0, 870);
        // A stripe's right edge is the left edge of the next one traced backwards, 18 px further
        // on, so neighbours meet along the same curve without gaps or overlap.
        cairo_curve_to(fc, x0 - 4, 940, x0 + 4, 980, x0 - 3, 1030);
        cairo_line_to(fc, x0 + 15, 1030);
        cairo_curve_to(fc, x0 + 22, 980, x0 + 14, 940, x0 + 18, 870);
        cairo_close_path(fc);
        setColour(fc, k % 2 ? hexColour(0xE8E0C8) : hexColour(0x2E6A4A));
        cairo_fill(fc);
    }
    // Folds are 36 px wide, two stripes each. The translucent gradient runs from a faint white to
    // a dark right side and lets the stripe colours show through.
    for (double fx : {0.0, 36.0, 72.0, 108.0}) {
        cairo_rectangle(fc, fx, 870, 36, 160);
        linear(fc, fx, 0, fx + 36, 0, {1, 1, 1, 0.12}, {0, 0, 0, 0.38});
    }
    cairo_rectangle(fc, 0, 870, 130, 160);
    linear(fc, 0, 880, 0, 1024, {0, 0, 0, 0}, {0, 0, 0, 0.3}, true);
    texture(fc, Grain::Fibre, 0.2, 0.4, M_PI / 2, 1, 2);
    cairo_restore(fc);
    // The hem along its top edge.
    cairo_move_to(fc, 0, 881);
    cairo_line_to(fc, 120, 901);
    cairo_set_line_width(fc, 4);
    setColour(fc, hexColour(0x1A4230));
    cairo_stroke(fc);
    crate(f, rng, 530, 1060, 150, 110, hexColour(0x7A5A34));

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Sky, 30, 570, 40, 44, 40, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Hook, 40, 560, 150, 42, 0, 0, 0.8));
    for (double wx : {20.0, 100.0, 240.0, 310.0, 450.0, 530.0}) {
        const double top = wx < 200 ? 220 : (wx < 400 ? 262 : 212);
        s.supports.push_back(
            flatSupport(SupportKind::Sill, wx - 2, wx + 52, top + 50, 38, 0, 0, 0.4));
    }
    s.supports.push_back(flatSupport(SupportKind::Hook, 30, 270, 466, 44, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Hook, 340, 580, 466, 44, 0, 0, 0.6));
    // The Shelf and Table supports follow the stalls drawn above, with their ends a few pixels
    // inside the stall and the heights 520 and 642 taken from the shelf and the table top.
    s.supports.push_back(flatSupport(SupportKind::Shelf, 26, 266, 520, 42, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 336, 576, 520, 42, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Table, 14, 276, 642, 46, 12, 50, 0.9));
    s.supports.push_back(flatSupport(SupportKind::Table, 324, 586, 642, 46, 12, 50, 0.9));
    s.supports.push_back(flatSupport(SupportKind::Ground, 20, 580, 760, 54, 165, 68, 1.0));
}

}  // namespace contentgen::scenes
