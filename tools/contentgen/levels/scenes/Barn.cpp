// Level 30: inside a barn. Rafters and a hay loft run across the top, where the level's spider
// drops from the beam; harness and tools hang on the posts, a lantern lights the workbench, and
// stalls with half doors, hay bales and sacks stand on the straw.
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

// x is the centre of the bale and baseY its underside, so its top lies at baseY - h. Callers rely
// on that to stack bales and to place supports on them.
void bale(Canvas& c, Rng& rng, double x, double baseY, double w, double h) {
    cairo_t* cr = c.cr();
    // Painted before the bale, which then hides most of it. The rectangle runs 10 pixels past the
    // right side and 4 below the base, so a rim of shadow stays in view there.
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x - w / 2, baseY - 6, w + 10, 10); }, 6, 0,
               0, {0, 0, 0, 0.4});
    c.roundedRect(x - w / 2, baseY - h, w, h, 5);
    linear(cr, 0, baseY - h, 0, baseY, hexColour(0xE8C870), hexColour(0x9A7A30), true);
    texture(cr, Grain::Fibre, 0.9, 0.4, 0.1, rng.range(0, 256), 0);
    cairo_set_line_width(cr, 2);
    setColour(cr, hexColour(0x6A4A1A), 0.7);
    // The two cords sit at 30% and 70% of the width: on a bale 90 wide, 27 and 63 pixels from its
    // left side. Both go into one path and share the stroke below.
    for (double t : {0.3, 0.7}) {
        cairo_move_to(cr, x - w / 2 + w * t, baseY - h);
        cairo_line_to(cr, x - w / 2 + w * t, baseY);
    }
    cairo_stroke(cr);
}

void halfDoor(Canvas& c, Rng& rng, double x0, double x1, double top, double floorY, Colour wood) {
    plankWall(c, rng, {x0, top, x1, floorY}, 20, wood, true);
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 6);
    setColour(cr, scaleColour(wood, 0.6));
    cairo_move_to(cr, x0, top + 6);
    cairo_line_to(cr, x1, top + 6);
    cairo_move_to(cr, x0, floorY - 6);
    cairo_line_to(cr, x1, floorY - 6);
    cairo_move_to(cr, x0, floorY - 6);
    cairo_line_to(cr, x1, top + 6);
    cairo_stroke(cr);
}

}  // namespace

// Paints back to front on the background, since later shapes cover earlier ones, then applies the
// light map, paints the foreground canvas and lists the supports. The support coordinates are
// typed in by hand to match the painting, so moving a shelf, bale or door means moving its support
// as well.
void paintBarn(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour wood = hexColour(0x8A5A34), dark = hexColour(0x4A2E1A), lamp = hexColour(0xFFC060);
    const double loft = 280, floorY = 660;

    // Far plane: the back wall of boards, daylight through the gaps and a small window.
    plankWall(c, rng, {0, 0, 600, floorY + 6}, 30, hexColour(0x7A5234));
    // The step of 30 matches the 30 handed to plankWall, so the slivers of daylight fall at the
    // same spacing as the boards.
    for (double gx = 30; gx < 600; gx += 30) {
        if (rng.chance(0.35)) {
            cairo_rectangle(cr, gx - 1, rng.range(320, 500), 2, rng.range(30, 90));
            cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.6);
            cairo_fill(cr);
        }
    }
    // The big doors stand open on the sunny yard.
    cairo_save(cr);
    // The yard is clipped to the doorway, x 230 to 370 and y 300 to 660. Without the clip the sky,
    // ridge and grass could spill over the wall painted before them.
    cairo_rectangle(cr, 230, 300, 140, 360);
    cairo_clip(cr);
    sky(c, rng, 300, 520, hexColour(0x7AB4E8), hexColour(0xE8F2EC));
    ridge(c, rng, 500, 20, 560, hexColour(0x8AAA6A), 0.5);
    grass(c, rng, 540, 660, hexColour(0x9AC060), hexColour(0x7AA044), 160);
    tree(c, rng, 330, 560, 150, 110, hexColour(0x5A8A3A), hexColour(0x5A4430), -0.5, -1);
    fence(c, rng, 230, 370, 600, 36, hexColour(0xE8E0D0), true);
    cairo_restore(cr);
    // The two jambs stand just outside the opening, at 222 to 230 and 370 to 378, and go on once
    // the clip is lifted.
    for (double dx : {222.0, 370.0}) {
        cairo_rectangle(cr, dx, 300, 8, 360);
        linear(cr, dx, 0, dx + 8, 0, hexColour(0x6A4428), hexColour(0x2A180C));
    }
    // The loft across the top: its floor beam, hay up there, a ladder to it.
    cairo_rectangle(cr, 0, loft - 10, 600, 26);
    linear(cr, 0, loft - 10, 0, loft + 16, scaleColour(wood, 1.2), dark, true);
    texture(cr, Grain::Fibre, 0.8, 0.6, 0, 1, 2);
    // Drawn left to right, a positive reach would darken upward; -22 turns the shade down onto the
    // wall, from y 296 to 318.
    occlusion(c, 0, loft + 16, 600, loft + 16, -22, 0.5);
    for (int k = 0; k < 5; ++k) {
        // The row rests at y 270 and is 46 high, so its tops are at 224. That is loft - 56, the
        // base of the two bales stacked next.
        bale(c, rng, 60 + k * 110 + (k % 2) * 20, loft - 10, 90, 46);
    }
    bale(c, rng, 120, loft - 56, 80, 40);
    bale(c, rng, 520, loft - 56, 80, 40);
    cairo_set_line_width(cr, 6);
    setColour(cr, hexColour(0x9A7050));
    cairo_move_to(cr, 190, floorY);
    cairo_line_to(cr, 220, loft + 10);
    cairo_move_to(cr, 230, floorY);
    cairo_line_to(cr, 260, loft + 10);
    cairo_stroke(cr);
    // Eight rungs, from t = 0.08 to 0.92, shift right with the leaning rails: at t = 0.2 the rung
    // runs from x 196 to 236 at y 584.
    for (double t = 0.08; t < 1; t += 0.12) {
        cairo_move_to(cr, 190 + 30 * t, floorY - (floorY - loft) * t);
        cairo_line_to(cr, 230 + 30 * t, floorY - (floorY - loft) * t);
    }
    // Cairo reads the line width when it strokes, so setting it after the rungs are laid out still
    // makes them 4 wide against 6 for the rails.
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Rafters and the tie beam over the loft.
    beam(c, rng, -10, 40, 610, 40, 26, dark);
    for (double bx : {100.0, 300.0, 500.0}) {
        beam(c, rng, bx, 0, bx, loft, 20, scaleColour(dark, 1.1));
    }
    beam(c, rng, 0, 150, 300, 40, 14, dark);
    beam(c, rng, 600, 150, 300, 40, 14, dark);
    // Shelves on the back wall above the stalls.
    for (double x0 : {24.0, 380.0}) {
        shelf(c, rng, x0, x0 + 196, 470, 8, wood, &f, 4);
        shelfClutter(c, rng, x0 + 4, x0 + 192, 467, 30, 0.45);
    }
    // Stalls with half doors, the workbench and its lantern.
    halfDoor(c, rng, 20, 170, 520, floorY, hexColour(0x9A6A40));
    halfDoor(c, rng, 420, 590, 520, floorY, hexColour(0x9A6A40));
    table(c, rng, 250, 410, 560, 14, floorY, hexColour(0x9A7450), false);
    lantern(c, 330, 440, 26, lamp, true);
    for (double px : {100.0, 500.0}) {
        cairo_set_line_width(cr, 2.5);
        setColour(cr, hexColour(0x2A2A2A));
        for (double hy : {340.0, 420.0}) {
            cairo_move_to(cr, px, hy);
            cairo_line_to(cr, px + 10, hy);
        }
        cairo_stroke(cr);
    }

    // The floor of boards strewn with straw, bales and sacks.
    boardFloor(c, rng, floorY, 1024, 300, 300, hexColour(0xB8945E), 16);
    // Here the reach is positive, so the shade climbs from y 662 to 638 and darkens the foot of
    // the wall and stalls.
    occlusion(c, 0, floorY + 2, 600, floorY + 2, 24, 0.5);
    for (int k = 0; k < 900; ++k) {
        const double x = rng.range(0, 600), y = rng.range(floorY + 6, 1024);
        // Straws lengthen toward the viewer, from about 6 pixels at the wall to about 17 at y
        // 1024. The 0.4 on the vertical part below flattens them so they seem to lie on the floor.
        const double a = rng.range(0, M_PI), len = 6 + (y - floorY) * 0.03;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len * 0.4);
        cairo_set_line_width(cr, 1.2);
        setColour(cr, mixColour(hexColour(0xE8C870), hexColour(0xA88A40), rng.uniform()), 0.7);
        cairo_stroke(cr);
    }
    bale(c, rng, 90, 800, 130, 64);
    bale(c, rng, 500, 780, 120, 60);
    sack(c, rng, 330, 740, 50, 60, hexColour(0xC8B080));
    basket(c, rng, 410, 880, 70, 44, hexColour(0xB08A50));

    s.light.map.fill({0.8, 0.72, 0.6, 1});
    s.light.map.addPool(330, 480, 300, {1, 0.8, 0.5, 1}, 0.45);
    s.light.map.addPool(300, 480, 260, {1, 0.98, 0.9, 1}, 0.35);
    s.light.map.addPool(300, 760, 240, {1, 0.95, 0.85, 1}, 0.3, 0.4);
    s.light.map.vignette(0.3);
    // Applied to the background after its last object; anything painted on it later would miss
    // this lighting. The foreground canvas is not passed through the map.
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFDCA8);
    s.light.tint = 0.14;
    s.light.reach = 0.7;
    // Close to the lantern, which is painted at (330, 440).
    s.light.source = {330, 460};

    // Near plane: a post at the left edge, straw and a pitchfork handle at the bottom right.
    cairo_t* fc = f.cr();
    cairo_rectangle(fc, 0, 0, 26, 1024);
    linear(fc, 0, 0, 26, 0, hexColour(0x4A2E1A), hexColour(0x1E120A), true);
    texture(fc, Grain::Fibre, 0.7, 0.6, M_PI / 2, 1, 2);
    grassTufts(f, rng, 380, 600, 960, 1012, 26, 40, hexColour(0x9A7A30), hexColour(0xE8C870));

    // Supports.
    // The rafters' upper edges, sloping up to the ridge.
    Support rafterL, rafterR;
    // Built by hand because flatSupport takes a single y for the whole line and these two slope.
    rafterL.kind = rafterR.kind = SupportKind::Branch;
    // Follows the top of the left rafter: its centre line at x 24 is 150 - 110 * 24 / 300 = 141,
    // and half its 14 thickness brings that to 134. The right one mirrors it about x 300.
    rafterL.line = {{24, 134}, {200, 70}};
    rafterR.line = {{400, 70}, {576, 134}};
    rafterL.sizeFar = rafterL.sizeNear = rafterR.sizeFar = rafterR.sizeNear = 42;
    rafterL.weight = rafterR.weight = 0.7;
    s.supports.push_back(rafterL);
    s.supports.push_back(rafterR);
    s.supports.push_back(flatSupport(SupportKind::Hook, 30, 580, 58, 42, 0, 0, 0.9));
    s.supports.push_back(flatSupport(SupportKind::Floor, 30, 580, loft - 10, 44, 0, 0, 1.2));
    // The tops of the upper bales: base loft - 56 less their height of 40. The ends stay 4 pixels
    // inside the sides of each bale.
    s.supports.push_back(flatSupport(SupportKind::Table, 84, 156, loft - 96, 40, 0, 0, 0.3));
    s.supports.push_back(flatSupport(SupportKind::Table, 484, 556, loft - 96, 40, 0, 0, 0.3));
    s.supports.push_back(flatSupport(SupportKind::Hook, 60, 140, 344, 42, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Hook, 460, 540, 344, 42, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Table, 256, 404, 562, 46, 10, 48, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 28, 216, 470, 42, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 384, 572, 470, 42, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Sill, 24, 166, 520, 40, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Sill, 424, 586, 520, 40, 0, 0, 0.5));
    // The top of the bale standing at y 800, 64 high. The next support does the same for the one
    // at 780, 60 high.
    s.supports.push_back(flatSupport(SupportKind::Table, 34, 146, 736, 46, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Table, 448, 552, 720, 46, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 580, 700, 50, 225, 66, 2.2));
}

}  // namespace contentgen::scenes
