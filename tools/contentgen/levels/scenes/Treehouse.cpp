// Level 28: a treehouse high in an old oak. Leafy boughs cross the top in front of the sky, so
// the level's bird flies behind them; the hut of planks has a window and a shelf, the platform
// has a rail and hanging lanterns, and a rope ladder drops to the meadow far below.
#include <cmath>

#include "tools/contentgen/levels/paint/Noise.h"
#include "tools/contentgen/levels/paint/Outdoor.h"
#include "tools/contentgen/levels/paint/Props.h"
#include "tools/contentgen/levels/paint/Room.h"
#include "tools/contentgen/levels/paint/Shade.h"
#include "tools/contentgen/levels/scenes/ScenePainters.h"

namespace contentgen::scenes {

using namespace paint;

void paintTreehouse(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour bark = hexColour(0x5A4430), plank = hexColour(0xA07A50);
    const double deck = 640;

    // Far plane: sky, a meadow far below with a village.
    sky(c, rng, 0, 640, hexColour(0x4A90DA), hexColour(0xE0F0F4));
    cloud(c, rng, 430, 220, 180, hexColour(0xFFFFFF), hexColour(0xC8D4E2), 0.9);
    cloud(c, rng, 150, 330, 140, hexColour(0xFFFFFF), hexColour(0xC8D4E2), 0.8);
    ridge(c, rng, 560, 30, 700, hexColour(0x8AAA7A), 0.6);
    ridge(c, rng, 610, 20, 720, hexColour(0x7AA05A), 0.5);
    // The trunk and boughs of the oak.
    cairo_move_to(cr, 380, 1024);
    cairo_curve_to(cr, 400, 800, 390, 500, 420, 0);
    cairo_line_to(cr, 560, 0);
    cairo_curve_to(cr, 540, 500, 560, 800, 600, 1024);
    cairo_close_path(cr);
    linear3(cr, 380, 0, 600, 0, scaleColour(bark, 1.3), bark, 0.35, scaleColour(bark, 0.5), true);
    texture(cr, Grain::Fibre, 0.9, 0.6, M_PI / 2, 1, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 26);
    setColour(cr, bark);
    cairo_move_to(cr, 420, 300);
    cairo_curve_to(cr, 300, 280, 180, 240, 20, 250);
    cairo_stroke(cr);
    tree(c, rng, 220, 320, 200, 460, hexColour(0x4A7A34), bark, -0.6, -1);
    // The platform, its rail, the hut.
    cairo_rectangle(cr, 0, deck, 480, 24);
    linear(cr, 0, deck, 0, deck + 24, scaleColour(plank, 1.1), scaleColour(plank, 0.5), true);
    texture(cr, Grain::Fibre, 0.7, 0.6, 0, 3, 4);
    for (double bx : {60.0, 240.0, 420.0}) {
        cairo_move_to(cr, bx, deck + 24);
        cairo_line_to(cr, bx + 40, deck + 120);
        cairo_set_line_width(cr, 10);
        setColour(cr, scaleColour(plank, 0.5));
        cairo_stroke(cr);
    }
    plankWall(c, rng, {40, 360, 330, deck}, 26, plank);
    cairo_move_to(cr, 20, 366);
    cairo_line_to(cr, 185, 290);
    cairo_line_to(cr, 350, 366);
    cairo_close_path(cr);
    linear(cr, 0, 290, 0, 366, hexColour(0x7A4A30), hexColour(0x4A2A18), true);
    texture(cr, Grain::Fibre, 0.7, 0.6, 0.4, 5, 6);
    window(c, rng, {70, 400, 170, 480}, hexColour(0xFFE8B0), hexColour(0xD8A060),
           hexColour(0x5A3A22), 2, 2, false);
    cairo_rectangle(cr, 200, 420, 110, 220);
    linear(cr, 0, 420, 0, 640, hexColour(0x3A2418), hexColour(0x5A3A24));
    shelf(c, rng, 204, 306, 520, 6, plank, &f, 3);
    shelf(c, rng, 204, 306, 590, 6, plank, &f, 3);
    shelfClutter(c, rng, 208, 302, 587, 26, 0.5);
    // A shelf on the hut's outside wall, a plank bench against it, a crate for a table.
    shelf(c, rng, 44, 186, 540, 6, plank, &f, 3);
    table(c, rng, 40, 190, 600, 10, deck, hexColour(0x8A6440), false);
    crate(c, rng, 430, deck, 70, 56, hexColour(0x9A7A4A));
    // Planks of the deck in front of the hut.
    boardFloor(c, rng, deck - 4, deck + 24, 240, -400, plank, 12);
    // The rail along the front with its lanterns.
    cairo_rectangle(cr, 0, 560, 480, 10);
    linear(cr, 0, 560, 0, 570, scaleColour(plank, 1.2), scaleColour(plank, 0.6));
    for (double px = 10; px < 480; px += 60) {
        cairo_rectangle(cr, px, 560, 8, 80);
        linear(cr, px, 0, px + 8, 0, plank, scaleColour(plank, 0.5));
    }
    // The rope ladder.
    cairo_set_line_width(cr, 3);
    setColour(cr, hexColour(0xC8A870));
    for (double rx : {350.0, 380.0}) {
        cairo_move_to(cr, rx, deck + 20);
        cairo_line_to(cr, rx + 10, 1024);
    }
    cairo_stroke(cr);
    for (double y = deck + 50; y < 1024; y += 34) {
        cairo_move_to(cr, 350 + (y - deck) / 40, y);
        cairo_line_to(cr, 380 + (y - deck) / 40, y);
    }
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Below: treetops of the wood and the meadow.
    for (int k = 0; k < 5; ++k) {
        bush(c, rng, 40 + k * 90, 1024, 160, 200, hexColour(0x3A6A2A), -0.6, -1);
    }
    grass(c, rng, 690, 1024, hexColour(0x8AAA5A), hexColour(0x5A7A34), 300);
    for (int k = 0; k < 4; ++k) {
        bush(c, rng, rng.range(20, 360), 1024, 180, 220, hexColour(0x2E5A22), -0.6, -1);
    }
    // A shelf nailed across the trunk, and the ladder's lower landing with its bench.
    shelf(c, rng, 392, 590, 880, 8, plank, &f, 4);
    cairo_rectangle(cr, 0, 900, 300, 20);
    linear(cr, 0, 900, 0, 920, scaleColour(plank, 1.1), scaleColour(plank, 0.5), true);
    texture(cr, Grain::Fibre, 0.7, 0.6, 0, 7, 8);
    table(c, rng, 30, 270, 856, 10, 900, plank, false);
    // A wide bough to sit on, below the deck on the right.
    cairo_set_line_width(cr, 30);
    setColour(cr, bark);
    cairo_move_to(cr, 560, 760);
    cairo_curve_to(cr, 480, 780, 300, 790, 160, 820);
    cairo_stroke(cr);

    s.light.map.fill({1.0, 0.98, 0.94, 1});
    s.light.map.addPool(180, 540, 200, {1, 0.9, 0.7, 1}, 0.12);
    s.light.map.vignette(0.2);
    s.light.map.apply(c);
    lantern(c, 120, 570, 20, hexColour(0xFFC060), false);
    lantern(c, 420, 570, 20, hexColour(0xFFC060), false);
    s.light.colour = hexColour(0xFFF2D8);
    s.light.tint = 0.1;
    s.light.reach = 0.6;
    s.light.shadowDx = 0.24;
    s.light.shadowAlpha = 0.3;

    // Near plane: leafy boughs across the top, in front of the bird.
    cairo_t* fc = f.cr();
    cairo_set_line_cap(fc, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(fc, 18);
    setColour(fc, hexColour(0x3A2A1A));
    cairo_move_to(fc, 620, 30);
    cairo_curve_to(fc, 450, 60, 300, 30, 160, 70);
    cairo_stroke(fc);
    foliage(f, rng, {100, -10, 620, 90}, 22, 46, hexColour(0x1E4A1A), hexColour(0x5A9A3A));
    foliage(f, rng, {0, 0, 120, 60}, 5, 40, hexColour(0x1E4A1A), hexColour(0x5A9A3A));

    // Supports.
    Support bough;
    bough.kind = SupportKind::Branch;
    bough.line = {{30, 236}, {180, 228}, {400, 272}};
    bough.sizeFar = bough.sizeNear = 44;
    s.supports.push_back(bough);
    s.supports.push_back(flatSupport(SupportKind::Sky, 40, 380, 110, 44, 60, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Sky, 240, 400, 180, 44, 80, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Wall, 440, 540, 200, 42, 180, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Sill, 62, 178, 482, 40, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 208, 302, 520, 40, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 208, 302, 590, 40, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Hook, 20, 470, 578, 42, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Table, 46, 184, 602, 44, 4, 0, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 48, 182, 540, 42, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Table, 400, 460, deck - 56, 42, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Sill, 330, 470, 560, 40, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 396, 586, 880, 46, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Table, 36, 264, 858, 48, 4, 0, 1.0));
    // The meadow under the deck, and the grass between the bench and the shelf.
    s.supports.push_back(flatSupport(SupportKind::Ground, 20, 580, 704, 40, 40, 44, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Ground, 280, 390, 850, 46, 50, 50, 0.4));
    Support low;
    low.kind = SupportKind::Branch;
    low.line = {{170, 806}, {320, 780}, {550, 752}};
    low.sizeFar = low.sizeNear = 48;
    low.weight = 1.0;
    s.supports.push_back(low);
}

}  // namespace contentgen::scenes
