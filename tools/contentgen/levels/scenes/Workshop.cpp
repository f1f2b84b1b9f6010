// Level 20: a toymaker's workshop under the roof beams, where the level's spider drops from the
// beam on the right. A window lights the workbench, tools hang on a board of pegs, shelves hold
// toys waiting for paint, puppets hang from the beam and shavings lie on the boards.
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

// All parts are placed as fractions of size measured from x and baseY, so the horse scales as one.
// It faces right, with the neck and head on the plus x side. The rocker goes down first so that
// body and legs lie over it.
void rockingHorse(Canvas& c, Rng& rng, double x, double baseY, double size) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 6);
    setColour(cr, hexColour(0x6A3A1A));
    // The rocker is the bottom slice of a large circle. At size 90 and baseY 820 its centre is at
    // y 703 and its radius 121.5, so the lowest point comes 4.5 below baseY.
    cairo_arc(cr, x, baseY - size * 1.3, size * 1.35, M_PI * 0.32, M_PI * 0.68);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x, baseY - size * 0.55);
    cairo_scale(cr, size * 0.55, size * 0.22);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the fill drops the stretch, so the light direction and texture are not
    // squashed with the ellipse.
    cairo_restore(cr);
    litFill(cr, hexColour(0xE8E0D0), -0.5, -1, 0.2, 0.6, true);
    texture(cr, Grain::Fine, 0.6, 0.6, 0, rng.range(0, 256), 0);
    cairo_move_to(cr, x + size * 0.4, baseY - size * 0.65);
    cairo_line_to(cr, x + size * 0.6, baseY - size * 1.05);
    cairo_line_to(cr, x + size * 0.85, baseY - size * 0.95);
    cairo_line_to(cr, x + size * 0.6, baseY - size * 0.6);
    cairo_close_path(cr);
    setColour(cr, hexColour(0xD8D0C0));
    cairo_fill(cr);
    cairo_set_line_width(cr, 4);
    setColour(cr, hexColour(0xE8E0D0));
    // Both legs go into one path and are drawn by the single stroke after the loop; the move at
    // the start of each keeps them from being joined.
    for (double lx : {x - size * 0.35, x + size * 0.3}) {
        cairo_move_to(cr, lx, baseY - size * 0.5);
        cairo_line_to(cr, lx, baseY - size * 0.15);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    setColour(cr, hexColour(0x8A2A1A));
    cairo_move_to(cr, x + size * 0.55, baseY - size * 1.05);
    cairo_curve_to(cr, x + size * 0.3, baseY - size * 1.0, x + size * 0.2, baseY - size * 0.8,
                   x - size * 0.1, baseY - size * 0.75);
    cairo_stroke(cr);
}

// Hangs down from topY, 80 in all: strings to 50, a head of radius 7 centred at 44, and a coat
// from 52 to 80. It takes no random numbers, so adding or removing a puppet leaves the random
// choices of other props alone.
void puppet(Canvas& c, double x, double topY, Colour coat) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 0.8);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.7);
    cairo_move_to(cr, x - 12, topY);
    cairo_line_to(cr, x - 8, topY + 50);
    cairo_move_to(cr, x + 12, topY);
    cairo_line_to(cr, x + 8, topY + 50);
    cairo_stroke(cr);
    cairo_arc(cr, x, topY + 44, 7, 0, 2 * M_PI);
    // The light centre sits 2 left of and 2 above the head's own centre, which makes the head look
    // round and lit from the upper left.
    c.fillRadial(x - 2, topY + 42, 8, hexColour(0xF4D8B8), hexColour(0xB88A6A));
    cairo_move_to(cr, x - 9, topY + 52);
    cairo_line_to(cr, x + 9, topY + 52);
    cairo_line_to(cr, x + 12, topY + 80);
    cairo_line_to(cr, x - 12, topY + 80);
    cairo_close_path(cr);
    setColour(cr, coat);
    cairo_fill(cr);
}

}  // namespace

void paintWorkshop(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour wood = hexColour(0x8A6440), dark = hexColour(0x4A3020);
    // The line where wall meets floor, shared by the wall, the bench's feet, the boards and the
    // shavings. The wall runs 6 past it and the boards are painted later, so no gap can open
    // between them.
    const double floorY = 690;

    // Far plane: plank walls, the window with the afternoon outside.
    plankWall(c, rng, {0, 0, 600, floorY + 6}, 40, hexColour(0x9A7654), false);
    window(c, rng, {40, 150, 210, 330}, hexColour(0xBFE0F0), hexColour(0xF0E8C8),
           hexColour(0x5A3A22), 2, 2, false);
    // The board of pegs and its tools (painted outlines where tools belong).
    cairo_rectangle(cr, 250, 150, 330, 160);
    linear(cr, 250, 0, 580, 0, hexColour(0xB89A70), hexColour(0x8A6A48), true);
    texture(cr, Grain::Fine, 0.7, 0.6, 0, 1, 2);
    // The shadow's shape is given as a function that retraces the board, so its rectangle has to
    // stay the same as the one filled above.
    softShadow(c, [](cairo_t* k) { cairo_rectangle(k, 250, 150, 330, 160); }, 6, 4, 5,
               {0, 0, 0, 0.3});
    // Gives 6 rows from y 166 to 306 and 12 columns from x 262 to 570. The hook supports at 168
    // and 250 lie on or next to the first and fourth rows, so a change of spacing moves the pegs
    // away from them.
    for (double py = 166; py < 310; py += 28) {
        for (double px = 262; px < 580; px += 28) {
            cairo_arc(cr, px, py, 2.2, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 0.2, 0.14, 0.08, 0.8);
            cairo_fill(cr);
        }
    }
    // Shelves of toys waiting for paint, on the right.
    for (double y : {400.0, 480.0}) {
        shelf(c, rng, 330, 590, y, 9, wood, &f, 5);
        shelfClutter(c, rng, 334, 586, y - 4, 34, 0.55);
    }
    // The workbench under the window, its vice and a lamp.
    table(c, rng, 20, 320, 560, 18, floorY, hexColour(0x9A7450), true);
    // The vice fills x 30 to 70 and stands on the bench top at 560. The bench support starts at 80
    // to keep clear of it.
    cairo_rectangle(cr, 30, 530, 40, 30);
    linear(cr, 0, 530, 0, 560, hexColour(0x5A6A7A), hexColour(0x2A3440));
    bookStack(c, rng, 280, 560, 40, 2);
    // Floor with shavings, a rocking horse, a crate of wood.
    boardFloor(c, rng, floorY, 1024, 300, 260, hexColour(0x9A7450), 16);
    occlusion(c, 0, floorY + 2, 600, floorY + 2, 24, 0.5);
    for (int k = 0; k < 60; ++k) {
        const double x = rng.range(20, 580), y = rng.range(floorY + 10, 1000);
        // The start angle is at most 3 and the end at least 3, so the arc runs forward, and at
        // most 6 radians is short of a full circle, which leaves each curl open. Stroking inside
        // the loop clears the path, so no line joins one curl to the next.
        cairo_arc(cr, x, y, rng.range(2, 5), rng.range(0, 3), rng.range(3, 6));
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 0.95, 0.85, 0.6, 0.7);
        cairo_stroke(cr);
    }
    rockingHorse(c, rng, 460, 820, 90);
    crateTop(s, rng, 110, 790, 100, 70, hexColour(0xA07A4A), 46);
    barrelTop(s, rng, 560, 760, 56, 76, hexColour(0x6A4A2A), 44);

    // Top: the roof beams, puppets hanging from the front one.
    beam(c, rng, -10, 40, 610, 40, 30, dark);
    beam(c, rng, -10, 110, 610, 110, 22, dark);
    for (double bx : {120.0, 300.0, 480.0}) {
        beam(c, rng, bx, 40, bx, 120, 18, scaleColour(dark, 0.9));
    }
    occlusion(c, -10, 121, 610, 121, -18, 0.45);
    puppet(c, 200, 121, hexColour(0xC83A3A));
    puppet(c, 380, 121, hexColour(0x3A6AC8));

    s.light.map.fill({0.74, 0.66, 0.58, 1});
    // The pool sits at the middle of the window, which spans 40 to 210 by 150 to 330, and the
    // light source below repeats the same point. Move all three together.
    s.light.map.addPool(125, 240, 380, {1, 0.92, 0.75, 1}, 0.45);
    s.light.map.addPool(200, 600, 300, {1, 0.9, 0.7, 1}, 0.3, 0.6);
    s.light.map.vignette(0.28);
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFE6C0);
    s.light.tint = 0.13;
    s.light.reach = 0.7;
    s.light.source = {125, 240};

    // Near plane: the bench's end post at the left, a stack of planks at the bottom right.
    cairo_t* fc = f.cr();
    cairo_rectangle(fc, 0, 540, 24, 484);
    linear(fc, 0, 0, 24, 0, hexColour(0x5A3A20), hexColour(0x2A180C), true);
    texture(fc, Grain::Fibre, 0.7, 0.6, M_PI / 2, 1, 2);
    // Planks stack upwards, 14 thick at steps of 16, each shifted 6 to the right: the first lies
    // at y 960, the last at 912. They extend past x 600, so their right ends are out of view.
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(fc, 430 + k * 6, 960 - k * 16, 200, 14);
        linear(fc, 0, 960 - k * 16, 0, 974 - k * 16, hexColour(0xC8A070), hexColour(0x7A5430),
               true);
        texture(fc, Grain::Fibre, 0.7, 0.6, 0, k * 9, 3);
    }

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Hook, 40, 560, 126, 44, 0, 0, 1.0));
    // Two below the window's lower edge at 330, with ends 8 outside its sides.
    s.supports.push_back(flatSupport(SupportKind::Sill, 32, 218, 332, 42, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Hook, 262, 566, 168, 44, 0, 0, 1.2));
    s.supports.push_back(flatSupport(SupportKind::Hook, 262, 566, 250, 42, 0, 0, 0.6));
    for (double y : {400.0, 480.0}) {
        s.supports.push_back(flatSupport(SupportKind::Shelf, 334, 586, y, 44, 0, 0, 0.9));
    }
    s.supports.push_back(flatSupport(SupportKind::Wall, 240, 320, 360, 40, 160, 0, 0.3));
    s.supports.push_back(flatSupport(SupportKind::Table, 80, 316, 562, 48, 14, 50, 1.1));
    // The top of the crate: it stands at y 790 and is 70 high, which gives 720, and the ends are 6
    // in from its sides.
    s.supports.push_back(flatSupport(SupportKind::Table, 66, 154, 720, 44, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 580, 720, 50, 205, 68, 2.0));
}

}  // namespace contentgen::scenes
