// Level 11: a country railway platform in the rain. The iron-and-glass canopy with its clock and
// lamps across the top, a train waiting at the left with its carriage windows, the booking office
// with its hatch, posters and a bench on the right, luggage on a trolley and the wet paving.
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

void stationClock(Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    cairo_move_to(cr, x, y - r - 20);
    cairo_line_to(cr, x, y - r);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    c.fillRadial(x, y, r, hexColour(0x3A4A3A), hexColour(0x1A2A1A));
    cairo_arc(cr, x, y, r * 0.84, 0, 2 * M_PI);
    c.fillRadial(x - r * 0.2, y - r * 0.2, r, hexColour(0xFFFFF4), hexColour(0xC8C4B8));
    cairo_set_line_width(cr, 1.5);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cairo_move_to(cr, x + std::cos(a) * r * 0.7, y + std::sin(a) * r * 0.7);
        cairo_line_to(cr, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + r * 0.4, y - r * 0.3);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - r * 0.1, y - r * 0.6);
    cairo_stroke(cr);
}

void poster(Canvas& c, Rng& rng, double x, double y, double w, double h, Colour a, Colour b) {
    cairo_t* cr = c.cr();
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x, y, w, h); }, 4, 2, 3, {0, 0, 0, 0.35});
    cairo_rectangle(cr, x, y, w, h);
    linear(cr, 0, y, 0, y + h, a, b, true);
    texture(cr, Grain::Fine, 0.6, 0.6, 0, rng.range(0, 256), 0);
    cairo_move_to(cr, x, y + h * 0.7);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.5, x + w * 0.6, y + h * 0.65, x + w, y + h * 0.55);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    setColour(cr, scaleColour(b, 0.6), 0.8);
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.15, y + h * 0.08, w * 0.7, h * 0.12);
    setColour(cr, hexColour(0xF4EEDC), 0.9);
    cairo_fill(cr);
}

}  // namespace

void paintRailwayPlatform(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour iron = hexColour(0x2E4A3A), cream = hexColour(0xE8DCC0);
    const double platform = 640;

    // Far plane: the grey sky beyond the canopy, far trees.
    sky(c, rng, 0, 420, hexColour(0x5A6470), hexColour(0xA8B0B8));
    for (int k = 0; k < 5; ++k) {
        cloud(c, rng, rng.range(0, 600), rng.range(140, 300), rng.range(160, 260),
              hexColour(0x9AA2AC), hexColour(0x5A626C), 0.8);
    }
    for (int k = 0; k < 8; ++k) {
        tree(c, rng, rng.range(0, 600), 420, rng.range(90, 140), 90, hexColour(0x4A5A4A),
             hexColour(0x3A3A34), -0.3, -1);
    }

    // The train on the left: a carriage with its windows.
    cairo_rectangle(cr, -10, 330, 250, 300);
    linear(cr, -10, 0, 240, 0, hexColour(0x6A2A2A), hexColour(0x4A1818), true);
    texture(cr, Grain::Fibre, 0.45, 0.8, 0, 1, 2);
    // Matchboard lining below the waist rail, panel seams and rivets on the carriage side.
    cairo_set_line_width(cr, 1);
    for (double ly = 486; ly < 600; ly += 9) {
        setColour(cr, hexColour(0x2A0E0E), 0.55);
        cairo_move_to(cr, -10, ly);
        cairo_line_to(cr, 240, ly);
        cairo_stroke(cr);
        setColour(cr, hexColour(0x8A4A40), 0.4);
        cairo_move_to(cr, -10, ly + 1.5);
        cairo_line_to(cr, 240, ly + 1.5);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 1.5);
    for (double sx = 50; sx < 240; sx += 110) {
        setColour(cr, hexColour(0x2A0E0E), 0.8);
        cairo_move_to(cr, sx + 55, 336);
        cairo_line_to(cr, sx + 55, 600);
        cairo_stroke(cr);
        for (double ry = 350; ry < 600; ry += 24) {
            cairo_arc(cr, sx + 60, ry, 1.6, 0, 2 * M_PI);
            setColour(cr, hexColour(0xA86A5A), 0.7);
            cairo_fill(cr);
        }
    }
    cairo_move_to(cr, -10, 330);
    cairo_curve_to(cr, 60, 300, 170, 300, 240, 330);
    cairo_close_path(cr);
    setColour(cr, hexColour(0x3A3A3A));
    cairo_fill(cr);
    cairo_rectangle(cr, -10, 470, 250, 10);
    setColour(cr, hexColour(0xC8A050));
    cairo_fill(cr);
    for (double wx : {10.0, 120.0}) {
        window(c, rng, {wx, 360, wx + 90, 450}, hexColour(0xFFE0A0), hexColour(0xC88A3A),
               hexColour(0x3A1A14), 1, 1, false);
    }
    cairo_rectangle(cr, -10, 600, 250, 40);
    setColour(cr, hexColour(0x1A1A1A));
    cairo_fill(cr);
    // The gangway's bellows to the next carriage, in the gap before the booking office.
    cairo_rectangle(cr, 240, 344, 30, 290);
    linear(cr, 240, 0, 270, 0, hexColour(0x2A2A2E), hexColour(0x121214));
    cairo_set_line_width(cr, 2);
    for (double gx = 244; gx < 270; gx += 6) {
        setColour(cr, hexColour(0x4A4A50), 0.8);
        cairo_move_to(cr, gx, 344);
        cairo_line_to(cr, gx, 634);
        cairo_stroke(cr);
    }

    // The booking office on the right.
    brickWall(c, rng, {270, 200, 600, platform}, hexColour(0x8A5A3E), hexColour(0xB8A890), 16);
    cairo_rectangle(cr, 300, 300, 120, 150);
    linear(cr, 0, 300, 0, 450, hexColour(0xFFE0A0), hexColour(0xC88A3A));
    shelf(c, rng, 306, 414, 390, 6, hexColour(0x6A4A2A), nullptr, 0);
    shelfClutter(c, rng, 310, 410, 387, 28, 0.6);
    cairo_set_line_width(cr, 8);
    setColour(cr, cream);
    cairo_rectangle(cr, 300, 300, 120, 150);
    cairo_stroke(cr);
    cairo_rectangle(cr, 290, 450, 140, 12);
    linear(cr, 0, 450, 0, 462, cream, scaleColour(cream, 0.6));
    poster(c, rng, 450, 290, 60, 86, hexColour(0x3A7AB8), hexColour(0xE8C868));
    poster(c, rng, 526, 290, 60, 86, hexColour(0xE8A050), hexColour(0x4A8A5A));
    // The bench.
    table(c, rng, 450, 590, 560, 10, platform, hexColour(0x6A4A2E), false);
    cairo_rectangle(cr, 450, 500, 140, 26);
    linear(cr, 0, 500, 0, 526, hexColour(0x8A6A44), hexColour(0x4A3018));

    // The platform: wet paving, the yellow edge, the rails below it.
    tileFloor(c, rng, platform, 1024, 300, 300, hexColour(0x8A8A86), hexColour(0x7A7A76), 8);
    cairo_rectangle(cr, 0, platform, 600, 12);
    setColour(cr, hexColour(0xD8B840));
    cairo_fill(cr);
    for (int k = 0; k < 9; ++k) {
        const double px = rng.range(30, 570), py = rng.range(700, 910);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, rng.range(30, 60), rng.range(5, 10));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        linear(cr, 0, py - 10, 0, py + 10, hexColour(0xB8C0CA), hexColour(0x6A7480));
    }
    // A luggage trolley with trunks.
    cairo_rectangle(cr, 260, 740, 160, 14);
    linear(cr, 0, 740, 0, 754, hexColour(0x6A5A4A), hexColour(0x3A2A1A));
    for (double wx : {280.0, 400.0}) {
        cairo_arc(cr, wx, 766, 12, 0, 2 * M_PI);
        setColour(cr, hexColour(0x1A1A1A));
        cairo_fill(cr);
    }
    trunk(c, rng, 310, 740, 80, 50, hexColour(0x5A3A2A), hexColour(0xA89A6A));
    box(c, rng, 382, 740, 56, 40, hexColour(0x9A7A5A));

    // A bench for waiting passengers on the left, a crate of parcels on the right.
    bench(s, rng, 36, 206, 782, 824, hexColour(0x6A4A2E), 46);
    crateTop(s, rng, 504, 816, 84, 58, hexColour(0x9A7A4A), 46);

    // Top: the canopy, its iron brackets and glass, lamps and the clock.
    cairo_rectangle(cr, 0, 0, 600, 150);
    linear(cr, 0, 0, 0, 150, hexColour(0x8A9AA4, 0.9), hexColour(0xB8C4CA, 0.85), true);
    texture(cr, Grain::Soft, 0.5, 1, 0, 3, 4);
    cairo_set_line_width(cr, 3);
    setColour(cr, iron);
    for (double x = 0; x <= 600; x += 50) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 150);
    }
    cairo_stroke(cr);
    beam(c, rng, -10, 150, 610, 150, 18, iron);
    for (double px : {90.0, 330.0, 560.0}) {
        cairo_rectangle(cr, px - 7, 150, 14, platform - 150);
        linear(cr, px - 7, 0, px + 7, 0, scaleColour(iron, 1.4), scaleColour(iron, 0.6));
        cairo_set_line_width(cr, 5);
        setColour(cr, iron);
        cairo_arc(cr, px - 40, 200, 40, -M_PI / 2, 0);
        cairo_stroke(cr);
        cairo_arc_negative(cr, px + 40, 200, 40, -M_PI / 2, M_PI);
        cairo_stroke(cr);
    }
    stationClock(c, 210, 210, 30);
    for (double lx : {450.0, 60.0}) {
        lantern(c, lx, 160, 30, hexColour(0xFFC060), true);
    }

    s.light.map.fill({0.8, 0.83, 0.88, 1});
    s.light.map.addPool(360, 370, 160, {1, 0.8, 0.5, 1}, 0.3);
    s.light.map.addPool(100, 400, 200, {1, 0.8, 0.5, 1}, 0.25);
    s.light.map.vignette(0.25);
    s.light.map.apply(c);
    rainStreaks(c, rng, 160, 0.22);
    s.light.colour = hexColour(0xD0D8E0);
    s.light.tint = 0.14;
    s.light.reach = 0.7;
    s.light.shadowDx = 0;
    s.light.shadowAlpha = 0.3;

    // Near plane: the canopy's nearest column at the right edge and a bin at the bottom left.
    cairo_t* fc = f.cr();
    cairo_rectangle(fc, 574, 0, 26, 1024);
    linear(fc, 574, 0, 600, 0, hexColour(0x2E4A3A), hexColour(0x0E1A12));
    cairo_move_to(fc, -10, 1024);
    cairo_line_to(fc, -10, 930);
    cairo_line_to(fc, 90, 930);
    cairo_line_to(fc, 84, 1024);
    cairo_close_path(fc);
    linear(fc, 0, 0, 90, 0, hexColour(0x3A5A4A), hexColour(0x1A2A22), true);
    cairo_save(fc);
    cairo_clip_preserve(fc);
    texture(fc, Grain::Fibre, 0.15, 0.3, M_PI / 2, 5, 6);
    // Pressed ribs down the painted metal, each with its lit and its shadowed side, and the sheen
    // of the canopy's light on the curve toward it.
    for (double rx = 2; rx < 90; rx += 14) {
        const double lean = (rx / 90) * -6;
        cairo_move_to(fc, rx, 936);
        cairo_line_to(fc, rx + lean, 1024);
        cairo_set_line_width(fc, 2.5);
        setColour(fc, hexColour(0x0E1812), 0.55);
        cairo_stroke(fc);
        cairo_move_to(fc, rx + 2.5, 936);
        cairo_line_to(fc, rx + 2.5 + lean, 1024);
        cairo_set_line_width(fc, 1.5);
        setColour(fc, hexColour(0x8AAA9A), 0.45);
        cairo_stroke(fc);
    }
    cairo_rectangle(fc, 12, 930, 16, 100);
    linear(fc, 12, 0, 28, 0, {0.8, 0.9, 0.85, 0}, {0.8, 0.9, 0.85, 0.22});
    cairo_restore(fc);
    // The bin's rim, rolled metal with a dark slot under it.
    cairo_rectangle(fc, -10, 926, 104, 10);
    linear(fc, 0, 926, 0, 936, hexColour(0x7A9A8A), hexColour(0x2A3A32));
    cairo_move_to(fc, -10, 927.5);
    cairo_line_to(fc, 94, 927.5);
    cairo_set_line_width(fc, 1.5);
    setColour(fc, hexColour(0xB8D0C4), 0.6);
    cairo_stroke(fc);
    cairo_rectangle(fc, -10, 936, 100, 4);
    setColour(fc, hexColour(0x0A120E), 0.6);
    cairo_fill(fc);

    // Supports. The canopy's girder is left bare: food or a test tube up on the roof, out of
    // anyone's reach, looked placed rather than left there.
    s.supports.push_back(flatSupport(SupportKind::Hook, 20, 580, 168, 46, 0, 0, 1.3));
    s.supports.push_back(flatSupport(SupportKind::Sill, 4, 226, 452, 42, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 310, 410, 390, 42, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Sill, 292, 428, 452, 42, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Wall, 440, 590, 400, 42, 70, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Table, 454, 586, 562, 46, 6, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Table, 266, 416, 700, 46, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 570, 668, 48, 257, 68, 1.6));
}

}  // namespace contentgen::scenes
