// Level 16: on the deck of a sailing ship at sea. Sails and yards fill the sky where the level's
// bird flies, rigging runs down to the rails, a pin rail holds coiled lines, and the deck carries
// barrels, crates, the ship's wheel and a hatch.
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

// Paints the ship scene from back to front: sky and sea, then masts, yards and sails, the rigging,
// the rail, and last the deck with its props. Later shapes cover the ends of earlier ones, so the
// order of the blocks matters. The light map is applied once the background is finished, and the
// near plane then goes on its own canvas. The supports at the end reuse positions from the
// painting code, partly through rail and yards and partly as plain numbers, so a prop that moves
// needs its support moved too.
void sail(Canvas& c, Rng& rng, double x0, double y0, double x1, double y1, double belly) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y0);
    // The left side below runs the same curve backwards, so both sides bow the same way and the
    // sail keeps its width at every height. The curve stays inside its control points: the bulge
    // peaks at about 0.58 of belly, so 26 gives roughly 15 pixels.
    cairo_curve_to(cr, x1 + belly, (y0 + y1) / 2, x1 + belly * 0.5, y1, x1, y1);
    cairo_line_to(cr, x0, y1);
    cairo_curve_to(cr, x0 + belly * 0.5, y1, x0 + belly, (y0 + y1) / 2, x0, y0);
    cairo_close_path(cr);
    linear3(cr, x0, 0, x1 + belly, 0, hexColour(0xD8D0BC), hexColour(0xF8F4EA), 0.55,
            hexColour(0xA89E88), true);
    texture(cr, Grain::Fine, 0.7, 0.6, M_PI / 2, rng.range(0, 256), 0);
    cairo_set_line_width(cr, 1);
    setColour(cr, hexColour(0x8A8070), 0.6);
    // Four seams at 0.2, 0.4, 0.6 and 0.8 of the width. On a sail from x 40 to 280 they start at
    // 88, 136, 184 and 232.
    for (double t = 0.2; t < 1; t += 0.2) {
        const double x = x0 + (x1 - x0) * t;
        cairo_move_to(cr, x, y0);
        cairo_curve_to(cr, x + belly * 0.8, (y0 + y1) / 2, x + belly * 0.4, y1, x, y1);
    }
    cairo_stroke(cr);
}

void wheel(Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 5);
    setColour(cr, hexColour(0x6A4020));
    // Eight spokes, 45 degrees apart, run to 1.3 times the radius, so their ends stick out past
    // the rim as handles. With r at 38 they are 49.4 long. The rim is stroked after them and lies
    // on top.
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * r * 1.3, y + std::sin(a) * r * 1.3);
    }
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 8);
    setColour(cr, hexColour(0x8A5A30));
    cairo_stroke(cr);
    // The hub goes on last to hide the point where the spokes meet.
    cairo_arc(cr, x, y, r * 0.2, 0, 2 * M_PI);
    setColour(cr, hexColour(0xC8A050));
    cairo_fill(cr);
}

}  // namespace

void paintShipDeck(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour mast = hexColour(0x7A5434);
    const double rail = 560;

    // Far plane: sky and sea, a far island.
    sky(c, rng, 0, 470, hexColour(0x3A80CC), hexColour(0xD8ECF6));
    cloud(c, rng, 120, 330, 180, hexColour(0xFFFFFF), hexColour(0xC8D4E2), 0.9);
    cloud(c, rng, 520, 420, 150, hexColour(0xFFFFFF), hexColour(0xC8D4E2), 0.8);
    water(c, rng, {0, 470, 600, 600}, hexColour(0x1E5A8A), hexColour(0x3A7AA8),
          hexColour(0xE8F4FA));
    ridge(c, rng, 472, 12, 474, hexColour(0x6A8A7A), 0.5);

    // The masts, yards and sails.
    for (double mx : {160.0, 470.0}) {
        // The foot at 600 lies below the deck's upper edge at 580, so the deck painted later
        // covers it. The top runs past the upper edge of the picture.
        beam(c, rng, mx, 600, mx, -10, 18, mast);
    }
    const double yards[] = {40, 200, 340};
    for (int k = 0; k < 3; ++k) {
        // Yards get shorter going down: the half widths are 130, 116 and 102. The support loop at
        // the end repeats this formula, and the two must stay equal.
        const double y = yards[k], half = 130 - k * 14;
        for (double mx : {160.0, 470.0}) {
            // A sail fills the gap down to the next yard, so the lowest yard carries none; without
            // this test yards[k + 1] would read past the end of the array. The first sail on the
            // left mast spans x 40 to 280 and y 48 to 188.
            if (k < 2) {
                sail(c, rng, mx - half + 10, y + 8, mx + half - 10, yards[k + 1] - 12, 26);
            }
            // The yard is painted after its sail so that it lies over the sail's top edge.
            beam(c, rng, mx - half, y, mx + half, y, 10, mast);
        }
    }
    // Rigging down to the rails.
    cairo_set_line_width(cr, 1.5);
    setColour(cr, hexColour(0x3A3020), 0.85);
    for (double mx : {160.0, 470.0}) {
        // Three shrouds on each side fan out from y 20 on the mast to the rail, the outermost
        // ending 120 pixels away. Zero is skipped because that line would run down the mast
        // itself.
        for (int k = -3; k <= 3; ++k) {
            if (k == 0) {
                continue;
            }
            cairo_move_to(cr, mx, 20);
            cairo_line_to(cr, mx + k * 40, rail);
        }
        for (double y = 420; y < rail; y += 24) {
            // t is how far down the shrouds this rung sits, so the rung ends exactly on the two
            // outer ones. At y 420 it is 400 / 540, about 0.74, which gives a half width of 89.
            const double t = (y - 20) / (rail - 20);
            cairo_move_to(cr, mx - 120 * t, y);
            cairo_line_to(cr, mx + 120 * t, y);
        }
    }
    // Shrouds and rungs of both masts are stroked as one path. The colour is partly transparent,
    // and separate strokes would show darker spots at the crossings.
    cairo_stroke(cr);

    // The rail and the pin rail with its coils.
    cairo_rectangle(cr, 0, rail - 30, 600, 50);
    linear(cr, 0, rail - 30, 0, rail + 20, hexColour(0xA07A50), hexColour(0x5A3A20), true);
    texture(cr, Grain::Fibre, 0.7, 0.7, 0, 1, 2);
    cairo_rectangle(cr, 0, rail - 34, 600, 8);
    linear(cr, 0, rail - 34, 0, rail - 26, hexColour(0xC8A070), hexColour(0x6A4A2A));
    // The pins reach from y 512 to 534, through the rail's top board at 526 to 534, and are
    // painted after it so they show in front.
    for (double px = 20; px < 600; px += 46) {
        cairo_rectangle(cr, px - 3, rail - 48, 6, 22);
        linear(cr, px - 3, 0, px + 3, 0, hexColour(0xC8A070), hexColour(0x5A3A20));
    }
    // The deck.
    boardFloor(c, rng, rail + 20, 1024, 300, 200, hexColour(0xB08A5E), 18);
    occlusion(c, 0, rail + 22, 600, rail + 22, 26, 0.45);
    // The hatch, barrels, crates, the wheel, coiled rope.
    cairo_rectangle(cr, 200, 700, 200, 70);
    linear(cr, 0, 700, 0, 770, hexColour(0x6A4A2A), hexColour(0x3A2414), true);
    cairo_set_line_width(cr, 2);
    setColour(cr, hexColour(0x2A1A0C));
    // Ten bars, from x 210 to 390, stop 4 pixels short of the hatch's upper and lower edges.
    for (double gx = 210; gx < 400; gx += 20) {
        cairo_move_to(cr, gx, 704);
        cairo_line_to(cr, gx, 766);
    }
    cairo_stroke(cr);
    barrelTop(s, rng, 70, 700, 70, 90, hexColour(0x6A4828), 46);
    barrelTop(s, rng, 540, 690, 64, 84, hexColour(0x5A3E24), 44);
    crateTop(s, rng, 460, 760, 90, 70, hexColour(0x9A7A4A), 46);
    wheel(c, 320, 640, 38);
    ropeCoil(c, 130, 820, 80, hexColour(0xC8A870));

    // The map is applied to the background only, so it has to come after the last background prop
    // and before nothing else on that canvas. Anything added to c below would stay unlit.
    s.light.map.fill({1.0, 0.98, 0.95, 1});
    s.light.map.vignette(0.18);
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFF4E0);
    s.light.tint = 0.08;
    s.light.reach = 0.6;
    s.light.shadowDx = 0.24;
    s.light.shadowAlpha = 0.32;

    // Near plane: the rail's cap (it tucks what stands on it), a capstan top at the bottom left,
    // a shroud at the right edge, coils of line on the deck.
    cairo_t* fc = f.cr();
    // This strip covers y 520 to 527 and the rail's support lies at 524, so the strip hides the
    // lowest few pixels of what stands there. Move the two together.
    cairo_rectangle(fc, 0, rail - 40, 600, 7);
    linear(fc, 0, rail - 40, 0, rail - 33, hexColour(0xC8A070), hexColour(0x6A4A2A));
    for (int k = 0; k < 3; ++k) {
        ropeCoil(f, 160 + k * 160, 860 + (k % 2) * 40, 60, hexColour(0xB8A070));
    }
    // The outline starts 10 pixels left of the picture and runs down to its bottom, so only the
    // curved top and the right side are seen.
    cairo_move_to(fc, -10, 1024);
    cairo_line_to(fc, -10, 940);
    cairo_curve_to(fc, 40, 920, 120, 920, 170, 940);
    cairo_line_to(fc, 170, 1024);
    cairo_close_path(fc);
    linear(fc, 0, 920, 0, 1024, hexColour(0x8A6440), hexColour(0x3A2414), true);
    texture(fc, Grain::Fibre, 0.7, 0.6, 0, 3, 4);
    cairo_set_line_width(fc, 5);
    setColour(fc, hexColour(0x2A2014));
    cairo_move_to(fc, 560, 0);
    cairo_line_to(fc, 600, 900);
    cairo_stroke(fc);

    // Supports.
    for (int k = 0; k < 3; ++k) {
        // Same half width as in the painting loop, so the supports follow the yards. For the top
        // yard on the left mast the branch runs from x 38 to 282 at y 35, and the hook from 42 to
        // 278 at y 46, just below the yard.
        const double half = 130 - k * 14;
        for (double mx : {160.0, 470.0}) {
            s.supports.push_back(flatSupport(SupportKind::Branch, mx - half + 8, mx + half - 8,
                                             yards[k] - 5, 40, 0, 0, 0.5));
            // Lanterns, buckets and the like hang from the yards in front of the sails.
            s.supports.push_back(flatSupport(SupportKind::Hook, mx - half + 12, mx + half - 12,
                                             yards[k] + 6, 40, 0, 0, 0.4));
        }
    }
    // At y 536 this lies 2 pixels below the ends of the pins.
    s.supports.push_back(flatSupport(SupportKind::Hook, 30, 570, 536, 44, 0, 0, 0.9));
    s.supports.push_back(flatSupport(SupportKind::Sky, 30, 570, 390, 40, 40, 0, 0.5));
    // The sea starts at y 470 and the rail covers it from 526 down, so 490 falls in the strip that
    // stays visible.
    s.supports.push_back(flatSupport(SupportKind::Water, 20, 580, 490, 40, 20, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Sill, 10, 590, rail - 36, 44, 0, 0, 0.8));
    // The hatch, set in 8 pixels from its sides at x 200 and 400.
    s.supports.push_back(flatSupport(SupportKind::Table, 208, 392, 702, 46, 10, 0, 0.5));
    // The top of the crate: its base at 760 less its height of 70 gives 690.
    s.supports.push_back(flatSupport(SupportKind::Table, 422, 498, 690, 44, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 580, 620, 48, 300, 68, 2.4));
}

}  // namespace contentgen::scenes
