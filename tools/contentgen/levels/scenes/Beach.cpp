// Level 8: a beach on a bright afternoon. Kites and gulls in the sky where the level's bird
// flies, sailing boats on the sea, a palm leaning in from the left, striped bathing huts and a
// kiosk under its awning, towels and a sandcastle on the sand.
#include <cmath>

#include "tools/contentgen/levels/paint/Noise.h"
#include "tools/contentgen/levels/paint/Outdoor.h"
#include "tools/contentgen/levels/paint/Props.h"
#include "tools/contentgen/levels/paint/Shade.h"
#include "tools/contentgen/levels/scenes/ScenePainters.h"

namespace contentgen::scenes {

using namespace paint;

namespace {

// The lambda gives the trunk's centre line: a straight run from base to crown plus a sideways
// bulge that is 30 pixels at half height and zero at both ends. For a base at (70, 650) and a
// crown at (120, 150), t = 0.5 gives (125, 400). Outline and rings both use it, so they stay
// aligned.
void palm(Canvas& c, Rng& rng, double baseX, double baseY, double topX, double topY) {
    cairo_t* cr = c.cr();
    // A trunk curving up to the crown, ringed where old fronds fell.
    auto at = [&](double t, double* x, double* y) {
        *x = baseX + (topX - baseX) * t + std::sin(t * M_PI) * 30;
        *y = baseY + (topY - baseY) * t;
    };
    const int steps = 40;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i <= steps; ++i) {
            // The first side is walked from base to crown and the second back down, which makes
            // one closed outline. Walking both upward would cross the trunk over itself.
            const int k = side == 0 ? i : steps - i;
            const double t = static_cast<double>(k) / steps;
            double x, y;
            at(t, &x, &y);
            // Half the trunk's width, signed by side: the full width shrinks from 20 at the base
            // to 11 at the crown.
            const double w = (20 - 9 * t) * (side == 0 ? -0.5 : 0.5);
            (i == 0 && side == 0) ? cairo_move_to(cr, x + w, y) : cairo_line_to(cr, x + w, y);
        }
    }
    cairo_close_path(cr);
    linear(cr, baseX - 16, 0, baseX + 16, 0, hexColour(0xB89262), hexColour(0x5A4020), true);
    texture(cr, Grain::Fibre, 0.7, 0.4, M_PI / 2, rng.range(0, 256), 0);
    // Clears the path before the rings, so that no trunk outline is stroked along with the first
    // of them.
    cairo_new_path(cr);
    cairo_set_line_width(cr, 2);
    for (int i = 1; i < 18; ++i) {
        // Dividing by 18 while i runs from 1 to 17 leaves out both ends, where a ring would lie on
        // the edge of the trunk.
        const double t = i / 18.0;
        double x, y;
        at(t, &x, &y);
        const double w = (20 - 9 * t) * 0.5;
        setColour(cr, hexColour(0x4A3418), 0.7);
        cairo_move_to(cr, x - w, y);
        // Both control points are 4 lower than the ends, so the ring sags by 3 pixels at its
        // middle and the trunk looks round.
        cairo_curve_to(cr, x - w * 0.3, y + 4, x + w * 0.3, y + 4, x + w, y);
        cairo_stroke(cr);
    }
    // Fronds.
    for (int k = 0; k < 9; ++k) {
        // Nine fronds fan over the upper half circle from -pi to 0, 22.5 degrees apart with a
        // little jitter. Upward is negative because y grows downward.
        const double a = -M_PI + k * M_PI / 8 + rng.range(-0.1, 0.1);
        const double len = rng.range(120, 170);
        // The added 0.35 of the length makes the tips droop: at length 150 a sideways frond ends
        // 52.5 pixels below the crown, while one pointing straight up ends just 22.5 above it.
        const double ex = topX + std::cos(a) * len,
                     ey = topY + std::sin(a) * len * 0.5 + len * 0.35;
        // The bend point lies at least 30 pixels above the crown, so each frond rises before it
        // falls.
        const double mx = topX + std::cos(a) * len * 0.5, my = topY - 30 + std::sin(a) * len * 0.2;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 18; ++i) {
            const double t = (i + 1) / 19.0;
            // A point on the quadratic curve from the crown through the pull of (mx, my) to the
            // tip. Since t runs from 1/19 to 18/19, neither end gets leaflets.
            const double px = (1 - t) * (1 - t) * topX + 2 * (1 - t) * t * mx + t * t * ex;
            const double py = (1 - t) * (1 - t) * topY + 2 * (1 - t) * t * my + t * t * ey;
            // Leaflets shorten along the frond, from about 33 at the crown to about 11 near the
            // tip.
            const double leaf = 34 * (1 - t * 0.7);
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, px, py);
                cairo_line_to(cr, px + side * leaf * 0.35, py + leaf * 0.8);
                cairo_set_line_width(cr, 4);
                // Blends toward the light green along the frond, with an extra 0.2 on the
                // right-hand leaflets to set the two sides apart.
                setColour(cr, mixColour(hexColour(0x2E6A2A), hexColour(0x7AB04A),
                                        t * 0.6 + (side > 0 ? 0.2 : 0)));
                cairo_stroke(cr);
            }
        }
        cairo_set_line_width(cr, 3);
        setColour(cr, hexColour(0x3A5A2A));
        cairo_move_to(cr, topX, topY);
        // The rib goes on after the leaflets and covers the points where they meet. The round line
        // cap set above is still in force when palm returns.
        cairo_curve_to(cr, mx, my, mx, my, ex, ey);
        cairo_stroke(cr);
    }
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, topX - 12 + k * 12, topY + 10, 9, 0, 2 * M_PI);
        // The light centre sits 3 pixels left of and 4 above each nut's own centre, which gives a
        // ball its highlight.
        c.fillRadial(topX - 15 + k * 12, topY + 6, 10, hexColour(0x8A6A3A), hexColour(0x3A2A10));
    }
}

// Here x is the left edge, not the centre, and baseY the ground line. The shadow reaches further
// to the right than to the left and is painted first, so the boards cover its middle.
void hut(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour stripe) {
    cairo_t* cr = c.cr();
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x - 6, baseY - 6, w + 30, 14); }, 8, 0, 0,
               {0, 0, 0, 0.35});
    // Striped boards.
    for (double sx = x; sx < x + w; sx += 12) {
        // Each board keeps its full 12 pixels: a width of 84 takes seven exactly, while 76 also
        // takes seven and is painted 84 wide.
        cairo_rectangle(cr, sx, baseY - h, 12, h);
        // Even boards are cream and odd ones take the stripe colour, so a hut of seven boards has
        // cream at both edges.
        const Colour k = (static_cast<int>((sx - x) / 12) % 2) ? stripe : hexColour(0xF2EEE4);
        linear(cr, sx, 0, sx + 12, 0, scaleColour(k, 1.05), scaleColour(k, 0.85), true);
        texture(cr, Grain::Fibre, 0.5, 0.5, M_PI / 2, rng.range(0, 256), 0);
    }
    // Roof.
    cairo_move_to(cr, x - 10, baseY - h);
    // The ridge rises 0.42 of the width above the eaves, about 35 pixels on a hut 84 wide. The
    // eaves overhang by 10 on each side.
    cairo_line_to(cr, x + w / 2, baseY - h - w * 0.42);
    cairo_line_to(cr, x + w + 10, baseY - h);
    cairo_close_path(cr);
    linear(cr, x, baseY - h - w * 0.4, x + w, baseY - h, hexColour(0xE8E2D4), hexColour(0x9A9080));
    // The negative reach sends the shade down from the eaves onto the boards.
    occlusion(c, x, baseY - h + 1, x + w, baseY - h + 1, -12, 0.4);
    // The door, open a crack.
    cairo_rectangle(cr, x + w * 0.28, baseY - h * 0.72, w * 0.44, h * 0.72);
    linear(cr, 0, baseY - h * 0.72, 0, baseY, hexColour(0x2A2420), hexColour(0x4A3A30));
    // The deck it stands on.
    cairo_rectangle(cr, x - 8, baseY - 4, w + 16, 10);
    // Painted last so that it covers the foot of the boards and the door.
    linear(cr, 0, baseY - 4, 0, baseY + 6, hexColour(0xC8A878), hexColour(0x6A5030));
}

// Cloth, tail and bows are drawn in the kite's own coordinates, with the origin at its centre and
// its nose at -size, so one tilt turns them together.
void kite(Canvas& c, Rng& rng, double x, double y, double size, Colour a, Colour b) {
    cairo_t* cr = c.cr();
    const double tilt = rng.range(-0.4, 0.4);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_move_to(cr, 0, -size);
    cairo_line_to(cr, size * 0.6, -size * 0.2);
    cairo_line_to(cr, 0, size);
    cairo_line_to(cr, -size * 0.6, -size * 0.2);
    cairo_close_path(cr);
    setColour(cr, a);
    // The outline is kept so that the darker edge can be stroked around the same shape.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, scaleColour(a, 0.5));
    cairo_stroke(cr);
    // Covers the part left of the spine with the second colour. At 0.9 alpha a little of the first
    // still shows through.
    cairo_move_to(cr, 0, -size);
    cairo_line_to(cr, 0, size);
    cairo_line_to(cr, -size * 0.6, -size * 0.2);
    cairo_close_path(cr);
    setColour(cr, b, 0.9);
    cairo_fill(cr);
    // Tail with bows, and the line down toward the beach.
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.2, 0.2, 0.2, 0.6);
    cairo_move_to(cr, 0, size);
    cairo_curve_to(cr, 10, size * 2, -10, size * 3, 5, size * 4);
    cairo_stroke(cr);
    for (int k = 1; k <= 3; ++k) {
        // The bows alternate 4 pixels right and left of the tail's axis. For size 26 they sit at
        // about 47, 68 and 88 below the centre, on a tail that ends at 104.
        cairo_arc(cr, (k % 2 ? 4 : -4), size * (1 + k * 0.8), 3, 0, 2 * M_PI);
        setColour(cr, k % 2 ? a : b);
        cairo_fill(cr);
    }
    // Restored before the string is drawn, so the string hangs the same way whatever the tilt.
    // From a kite at (420, 150) it ends at (500, 710).
    cairo_restore(cr);
    cairo_set_line_width(cr, 0.6);
    cairo_set_source_rgba(cr, 0.25, 0.25, 0.25, 0.4);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 40, y + 200, x + 60, y + 400, x + 80, y + 560);
    cairo_stroke(cr);
}

// Everything scales with size, and waterY is the bottom of the hull. A size of 40 gives a hull 48
// wide at the deck, 36 at the water and 4.8 high, with the mainsail's tip 44 above the water.
void sailboat(Canvas& c, double x, double waterY, double size, Colour sail) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x - size * 0.6, waterY - size * 0.12);
    cairo_line_to(cr, x + size * 0.6, waterY - size * 0.12);
    cairo_line_to(cr, x + size * 0.45, waterY);
    cairo_line_to(cr, x - size * 0.45, waterY);
    cairo_close_path(cr);
    setColour(cr, hexColour(0x5A3A2A));
    cairo_fill(cr);
    cairo_move_to(cr, x, waterY - size * 0.14);
    cairo_line_to(cr, x, waterY - size * 1.1);
    cairo_line_to(cr, x + size * 0.5, waterY - size * 0.2);
    cairo_close_path(cr);
    linear(cr, x, 0, x + size * 0.5, 0, scaleColour(sail, 1.1), scaleColour(sail, 0.8));
    // The foresail starts 2 pixels left of the mast line, leaving a thin gap, and takes a flat,
    // duller shade so it reads apart from the mainsail.
    cairo_move_to(cr, x - 2, waterY - size * 0.2);
    cairo_line_to(cr, x - 2, waterY - size * 0.9);
    cairo_line_to(cr, x - size * 0.35, waterY - size * 0.22);
    cairo_close_path(cr);
    setColour(cr, scaleColour(sail, 0.85));
    cairo_fill(cr);
}

void umbrella(Canvas& c, double x, double baseY, double size, Colour a, Colour b) {
    cairo_t* cr = c.cr();
    const double topY = baseY - size * 1.1;
    softShadow(c,
               [&](cairo_t* k) {
                   // A unit circle squashed into an ellipse. The points are fixed under the scale
                   // in force when they are added, so the restore brings back the matrix without
                   // changing the shape. Size 120 gives a shadow 168 wide, centred 42 pixels left
                   // of the pole's foot.
                   cairo_save(k);
                   cairo_translate(k, x - size * 0.35, baseY - 4);
                   cairo_scale(k, size * 0.7, size * 0.14);
                   cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
                   cairo_restore(k);
               },
               8, 0, 0, {0, 0, 0, 0.3});
    cairo_set_line_width(cr, 3);
    setColour(cr, hexColour(0xE8E0D0));
    cairo_move_to(cr, x, baseY);
    // The pole leans right by 0.08 of the size, about 10 pixels at size 120. The canopy below adds
    // the same offset so that it stays on the pole's tip.
    cairo_line_to(cr, x + size * 0.08, topY);
    cairo_stroke(cr);
    const int panels = 8;
    for (int i = 0; i < panels; ++i) {
        // Eight slices of 22.5 degrees run from pi to 2 pi, the upper half of an ellipse 0.8 of
        // the size to each side and 0.3 high.
        const double a0 = M_PI + M_PI * i / panels, a1 = M_PI + M_PI * (i + 1) / panels;
        cairo_move_to(cr, x + size * 0.08, topY - size * 0.02);
        cairo_line_to(cr, x + size * 0.08 + std::cos(a0) * size * 0.8,
                      topY + size * 0.12 + std::sin(a0) * size * 0.3);
        cairo_line_to(cr, x + size * 0.08 + std::cos(a1) * size * 0.8,
                      topY + size * 0.12 + std::sin(a1) * size * 0.3);
        cairo_close_path(cr);
        // Every panel uses the same vertical gradient range, so the light runs evenly over the
        // whole canopy and only the two colours alternate.
        linear(cr, 0, topY - size * 0.3, 0, topY + size * 0.12, scaleColour(i % 2 ? a : b, 1.15),
               scaleColour(i % 2 ? a : b, 0.75));
    }
}

// cx and cy mark the centre, so the small random turn spins the towel about its middle.
void towel(Canvas& c, Rng& rng, double cx, double cy, double w, double h, Colour a, Colour b) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rng.range(-0.12, 0.12));
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, -w / 2 + i * w / 6, -h / 2, w / 6, h);
        setColour(cr, i % 2 ? a : b);
        cairo_fill(cr);
    }
    // The whole towel is outlined again, so one grain runs across all six stripes instead of
    // starting afresh on each.
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    texture(cr, Grain::Fine, 0.8, 0.6, 0, rng.range(0, 256), 0);
    cairo_restore(cr);
}

void sandcastle(Canvas& c, Rng& rng, double x, double baseY, double size) {
    cairo_t* cr = c.cr();
    const Colour s = hexColour(0xD8B878);
    for (int k = -1; k <= 1; ++k) {
        // The middle tower is 0.9 of the size high and the outer two 0.6.
        const double tx = x + k * size * 0.42, th = size * (k == 0 ? 0.9 : 0.6);
        cairo_rectangle(cr, tx - size * 0.16, baseY - th, size * 0.32, th);
        linear(cr, tx - size * 0.16, 0, tx + size * 0.16, 0, scaleColour(s, 1.2),
               scaleColour(s, 0.7));
        for (int m = 0; m < 3; ++m) {
            // Three merlons of 0.08 at steps of 0.12 span 0.32, exactly the tower's width. They
            // reach 0.01 below the tower's top, so no seam shows between them.
            cairo_rectangle(cr, tx - size * 0.16 + m * size * 0.12, baseY - th - size * 0.07,
                            size * 0.08, size * 0.08);
        }
        // The merlons have only been added to the path so far; this colour and the fill below
        // paint all three of that tower together.
        setColour(cr, scaleColour(s, 1.05));
        cairo_fill(cr);
    }
    // The front wall comes after the towers and hides their lower parts.
    cairo_rectangle(cr, x - size * 0.55, baseY - size * 0.35, size * 1.1, size * 0.35);
    linear(cr, 0, baseY - size * 0.35, 0, baseY, scaleColour(s, 1.1), scaleColour(s, 0.75), true);
    texture(cr, Grain::Fine, 0.9, 0.5, 0, rng.range(0, 256), 0);
}

}  // namespace

// Works from the sky down to the sand and from far to near on the background, lights it once, then
// paints the near grass on the foreground and lists the supports. Those repeat the positions used
// for painting by hand, so the two must be changed together.
void paintBeach(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const double horizon = 330;

    // Far plane: sky, clouds, the sea, a headland with its lighthouse, sails.
    sky(c, rng, 0, horizon, hexColour(0x3C86D2), hexColour(0xCFE8F6));
    sun(c, 500, 96, 30, hexColour(0xFFF2C0));
    cloud(c, rng, 150, 120, 220, hexColour(0xFFFFFF), hexColour(0xC8D6E6));
    cloud(c, rng, 420, 220, 180, hexColour(0xFFFFFF), hexColour(0xC8D6E6));
    cloud(c, rng, 300, 60, 140, hexColour(0xFFFFFF), hexColour(0xD0DCEA), 0.9);
    ridge(c, rng, horizon - 6, 26, horizon + 2, hexColour(0x8AA6A8), 0.6);
    cairo_rectangle(cr, 540, horizon - 70, 14, 58);
    linear(cr, 540, 0, 554, 0, hexColour(0xF4F0E8), hexColour(0xB0A8A0));
    // A red band on the lighthouse, painted over the tower from y 278 to 286.
    cairo_rectangle(cr, 540, horizon - 52, 14, 8);
    setColour(cr, hexColour(0xC83A2A));
    cairo_fill(cr);
    // The water runs on to y 520 although the sand starts at 500. The sand is painted over the
    // overlap, so no gap can open at the shore.
    water(c, rng, {0, horizon, 600, 520}, hexColour(0x2A7AA8), hexColour(0x5ABCC8),
          hexColour(0xE8F6FA));
    sailboat(c, 120, horizon + 30, 40, hexColour(0xF4F0E8));
    sailboat(c, 330, horizon + 20, 26, hexColour(0xF4C8B0));
    // Surf where the sea meets the sand.
    sand(c, rng, 500, 1024, hexColour(0xE8D2A0), hexColour(0xD2B072));
    cairo_move_to(cr, 0, 500);
    for (int x = 0; x <= 600; x += 20) {
        // The foam's lower edge swings by 8 around y 506, between 498 and 514. The path then
        // closes along y 490, which lays the foam over the join of sea and sand.
        cairo_line_to(cr, x, 500 + 8 * std::sin(x * 0.05) + 6);
    }
    cairo_line_to(cr, 600, 490);
    cairo_line_to(cr, 0, 490);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 512);
    for (int x = 0; x <= 600; x += 20) {
        // The wet strip follows the same wave 12 pixels lower and shifted by a phase of 1, so its
        // edge does not simply copy the foam's.
        cairo_line_to(cr, x, 512 + 8 * std::sin(x * 0.05 + 1) + 6);
    }
    cairo_line_to(cr, 600, 500);
    cairo_line_to(cr, 0, 500);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.75, 0.62, 0.42, 0.35);
    cairo_fill(cr);

    // Kites, high where the objects that fly are.
    kite(c, rng, 420, 150, 26, hexColour(0xE84A3A), hexColour(0xF4D84D));
    // The kites come before the huts and kiosk, so their strings pass behind whatever is painted
    // later.
    kite(c, rng, 250, 250, 20, hexColour(0x3A7AD8), hexColour(0xF4F0E8));

    // Middle plane: bathing huts on the left, the kiosk on the right.
    hut(c, rng, 20, 610, 84, 120, hexColour(0x3A7AC8));
    // The huts' base lines rise from 610 to 600 to 592 and their heights shrink along the row,
    // which makes it recede to the right.
    hut(c, rng, 124, 600, 84, 116, hexColour(0xE85A5A));
    hut(c, rng, 228, 592, 76, 108, hexColour(0x4AA86A));
    // Kiosk.
    cairo_rectangle(cr, 372, 420, 220, 240);
    linear(cr, 372, 0, 592, 0, hexColour(0xF4EAD8), hexColour(0xC8B89A), true);
    texture(cr, Grain::Fibre, 0.5, 0.5, M_PI / 2, 1, 2);
    // The open front lies inside the kiosk's body, leaving 16 pixels of frame at the left and 14
    // at the right.
    plankWall(c, rng, {388, 440, 578, 590}, 19, hexColour(0x8A6A50));
    // The reach of -26 darkens downward from the top of the opening, as if the roof shaded the
    // inside.
    occlusion(c, 388, 440, 578, 440, -26, 0.5);
    shelf(c, rng, 392, 574, 470, 7, hexColour(0xC8A070), &f, 4);
    shelfClutter(c, rng, 396, 570, 467, 30, 0.4);
    shelf(c, rng, 392, 574, 540, 7, hexColour(0xC8A070), &f, 4);
    shelfClutter(c, rng, 396, 570, 537, 30, 0.4);
    // Painted after the shelves so that it can hang in front of them; the counter follows for the
    // same reason.
    awning(c, rng, 360, 600, 404, 36, hexColour(0xE84A4A), hexColour(0xF8F2E8));
    table(c, rng, 378, 592, 594, 10, 664, hexColour(0xB07A4A), true);

    // The lifeguard's tower on the right, its platform high over the sand.
    for (double lx : {490.0, 580.0}) {
        // Each leg is 8 wide and centred on lx, running from y 300 to 620. Its top is tucked under
        // the platform, which is painted later and spans 290 to 304.
        cairo_rectangle(cr, lx - 4, 300, 8, 320);
        linear(cr, lx - 4, 0, lx + 4, 0, hexColour(0xE8E0D0), hexColour(0x8A8070));
    }
    cairo_set_line_width(cr, 4);
    setColour(cr, hexColour(0xC8C0B0));
    // Two crossing braces between the leg centres, gathered in one path for a single stroke.
    cairo_move_to(cr, 490, 360);
    cairo_line_to(cr, 580, 470);
    cairo_move_to(cr, 580, 360);
    cairo_line_to(cr, 490, 470);
    cairo_stroke(cr);
    cairo_rectangle(cr, 470, 290, 130, 14);
    linear(cr, 0, 290, 0, 304, hexColour(0xF4EEE4), hexColour(0x9A9080));
    // The front panel ends at the platform's upper edge, y 290. Its own top at 256 is also the
    // height of a support listed below.
    cairo_rectangle(cr, 476, 256, 118, 34);
    linear(cr, 476, 0, 594, 0, hexColour(0xE84A3A), hexColour(0x9A2A1A));
    cairo_move_to(cr, 466, 232);
    cairo_line_to(cr, 535, 200);
    cairo_line_to(cr, 604, 232);
    cairo_close_path(cr);
    linear(cr, 0, 200, 0, 232, hexColour(0xF4F0E8), hexColour(0xB8B0A0));
    // Two posts carry the roof from y 232 to 258, overlapping the panel by 2 pixels so that no
    // background shows between them.
    cairo_rectangle(cr, 480, 232, 6, 26);
    cairo_rectangle(cr, 586, 232, 6, 26);
    setColour(cr, hexColour(0xC8C0B0));
    cairo_fill(cr);
    // Near the water line and on the sand: an umbrella, towels, a sandcastle, shells.
    umbrella(c, 470, 800, 120, hexColour(0xF4D84D), hexColour(0x3A9AD8));
    table(c, rng, 310, 450, 740, 12, 800, hexColour(0xE8E0D0), false);
    towel(c, rng, 150, 770, 150, 54, hexColour(0x3A7AC8), hexColour(0xF4F0E8));
    towel(c, rng, 420, 860, 160, 56, hexColour(0xE85A5A), hexColour(0xF4E8C8));
    sandcastle(c, rng, 270, 720, 70);
    for (int k = 0; k < 14; ++k) {
        // The shells are small rocks scattered over the sand, between y 640 and 920.
        rock(c, rng, rng.range(20, 580), rng.range(640, 920), rng.range(8, 18), rng.range(5, 10),
             hexColour(0xC8B8A0));
    }
    // Gulls far off.
    cairo_set_line_width(cr, 2);
    setColour(cr, hexColour(0x4A4A4A), 0.7);
    for (int k = 0; k < 4; ++k) {
        const double gx = rng.range(60, 540), gy = rng.range(180, 300);
        // A gull is two curves that meet at its body (gx, gy), with wing tips 8 pixels to either
        // side.
        cairo_move_to(cr, gx - 8, gy);
        cairo_curve_to(cr, gx - 4, gy - 5, gx - 2, gy - 4, gx, gy);
        cairo_curve_to(cr, gx + 2, gy - 4, gx + 4, gy - 5, gx + 8, gy);
        cairo_stroke(cr);
    }
    // The last object on the background, so its trunk and fronds lie over the huts and the sky.
    palm(c, rng, 70, 650, 120, 150);

    // The base is close to white, so the scene stays bright and the pool around the sun adds just
    // a little warmth.
    s.light.map.fill({0.98, 0.97, 0.94, 1});
    s.light.map.addPool(500, 100, 500, {1, 0.95, 0.8, 1}, 0.12);
    s.light.map.vignette(0.18);
    // Must follow the palm and everything else on the background, or those parts would stay unlit.
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFF4DC);
    s.light.tint = 0.1;
    s.light.reach = 0.6;
    // The sun is painted on the right, at x 500, and the negative value fits shadows that fall to
    // the left. light.source is not set in this scene.
    s.light.shadowDx = -0.3;
    s.light.shadowDy = 0.04;
    s.light.shadowAlpha = 0.32;

    // Near plane: dune grass in the corners.
    grassTufts(f, rng, 0, 130, 940, 1010, 26, 70, hexColour(0x4A5A2A), hexColour(0xA8A858));
    grassTufts(f, rng, 480, 600, 940, 1010, 24, 64, hexColour(0x4A5A2A), hexColour(0xA8A858));

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Sky, 200, 440, 130, 50, 150, 0, 1.4));
    // The top of the lifeguard tower's front panel.
    s.supports.push_back(flatSupport(SupportKind::Table, 478, 592, 256, 44, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Sky, 30, 200, 250, 48, 40, 0, 0.5));
    Support frond;
    frond.kind = SupportKind::Branch;
    // Three points trace the drooping crown: the palm's top is at (120, 150), and sideways fronds
    // 120 to 170 long end about 42 to 60 below it. If the palm moves, this line has to move with
    // it.
    frond.line = {{30, 200}, {110, 180}, {210, 205}};
    frond.sizeFar = frond.sizeNear = 46;
    frond.weight = 0.8;
    s.supports.push_back(frond);
    // Tied to the horizon, so it shifts with the sea, 40 pixels below the skyline.
    s.supports.push_back(flatSupport(SupportKind::Water, 20, 580, horizon + 40, 44, 110, 52, 1.4));
    // The two kiosk shelves at y 470 and 540, kept 4 pixels inside their ends.
    s.supports.push_back(flatSupport(SupportKind::Shelf, 396, 570, 470, 42, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 396, 570, 540, 42, 0, 0, 0.8));
    // The small beach table, 2 pixels below its painted top at 740 and 6 in from each end. The
    // kiosk counter next is also set 2 below its top of 594.
    s.supports.push_back(flatSupport(SupportKind::Table, 316, 444, 742, 48, 6, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Table, 382, 588, 596, 48, 8, 50, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Hook, 380, 590, 446, 46, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Floor, 14, 310, 610, 48, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Ground, 20, 580, 650, 50, 275, 72, 2.4));
}

}  // namespace contentgen::scenes
