// Level 15: a village bakery early in the morning. Sun streams through the window in the top
// left corner, where the level's light rays fall, onto racks of loaves and the counter; the
// brick oven glows on the left, copper pans hang from a rail, flour sacks stand on the tiles.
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

void loaf(Canvas& c, double x, double baseY, double w, double h, Colour crust) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, baseY - h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_line_to(cr, 1, 0.6);
    cairo_line_to(cr, -1, 0.6);
    cairo_close_path(cr);
    cairo_restore(cr);
    linear(cr, 0, baseY - h, 0, baseY, scaleColour(crust, 1.3), scaleColour(crust, 0.65));
    cairo_set_line_width(cr, 1.5);
    setColour(cr, hexColour(0xF4E0B0), 0.7);
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, x + k * w * 0.22 - w * 0.06, baseY - h * 0.8);
        cairo_line_to(cr, x + k * w * 0.22 + w * 0.06, baseY - h * 0.55);
    }
    cairo_stroke(cr);
}

void copperPan(Canvas& c, double x, double topY, double r) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 4);
    setColour(cr, hexColour(0x6A3A1A));
    cairo_move_to(cr, x, topY);
    cairo_line_to(cr, x, topY + r * 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, x, topY + r * 1.2 + r, r, 0, 2 * M_PI);
    c.fillRadial(x - r * 0.3, topY + r * 1.9, r * 1.3, hexColour(0xF0A060), hexColour(0x8A3A14));
}

}  // namespace

void paintBakery(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour wood = hexColour(0x8A5A34), crust = hexColour(0xC8803A);
    const double floorY = 700;

    // Far plane: whitewashed walls, the window in the top left, the sun coming in.
    plasterWall(c, rng, {0, 0, 600, floorY}, hexColour(0xEADCC4));
    window(c, rng, {30, 40, 190, 250}, hexColour(0xFFF4D0), hexColour(0xF4D890),
           hexColour(0x6A4A2A), 2, 3, false);
    // Shelves of bread behind the counter.
    cairo_rectangle(cr, 250, 60, 340, 480);
    linear(cr, 250, 0, 590, 0, hexColour(0x7A5030), hexColour(0x5A3820), true);
    texture(cr, Grain::Fibre, 0.8, 0.8, M_PI / 2, 1, 2);
    const double racks[] = {170, 280, 390, 500};
    for (double y : racks) {
        shelf(c, rng, 254, 586, y, 9, wood, &f, 5);
        for (double x = 270; x < 580; x += rng.range(36, 60)) {
            if (rng.chance(0.55)) {
                loaf(c, x, y - 3, rng.range(30, 44), rng.range(16, 24),
                     mixColour(crust, hexColour(0x8A4A1A), rng.uniform()));
            }
        }
    }
    // The oven on the left: brick dome, its glowing mouth.
    brickWall(c, rng, {20, 330, 230, floorY}, hexColour(0xA85A3A), hexColour(0xC8B8A0), 15);
    cairo_move_to(cr, 60, 560);
    cairo_line_to(cr, 60, 490);
    cairo_arc(cr, 125, 490, 65, M_PI, 2 * M_PI);
    cairo_line_to(cr, 190, 560);
    cairo_close_path(cr);
    c.fillRadial(125, 540, 90, hexColour(0xFFD070), hexColour(0x8A2A0A));
    cairo_rectangle(cr, 40, 560, 170, 14);
    linear(cr, 0, 560, 0, 574, hexColour(0x9A9A9A), hexColour(0x4A4A4A));
    // A chalkboard of prices.
    cairo_rectangle(cr, 60, 290, 130, 30);
    linear(cr, 0, 290, 0, 320, hexColour(0x2A3A30), hexColour(0x1A2A20));
    cairo_set_line_width(cr, 1.5);
    setColour(cr, hexColour(0xE8E8E0), 0.7);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 70, 298 + k * 8);
        cairo_line_to(cr, 70 + rng.range(50, 110), 298 + k * 8);
    }
    cairo_stroke(cr);

    // The floor and the counter.
    tileFloor(c, rng, floorY, 1024, 300, 420, hexColour(0xD8C8A8), hexColour(0x9A5A3A), 8);
    occlusion(c, 0, floorY + 2, 600, floorY + 2, 24, 0.45);
    table(c, rng, 220, 600, 610, 16, 760, hexColour(0x9A6A40), true);
    // A glass case on the counter.
    cairo_rectangle(cr, 400, 530, 190, 80);
    cairo_set_source_rgba(cr, 0.85, 0.92, 0.95, 0.35);
    cairo_fill(cr);
    shelf(c, rng, 404, 586, 576, 4, hexColour(0xE8E0D0), nullptr, 0);
    cairo_set_line_width(cr, 3);
    setColour(cr, hexColour(0x6A4A2A));
    cairo_rectangle(cr, 400, 530, 190, 80);
    cairo_stroke(cr);
    // A small table of cakes in front, flour sacks by the counter.
    table(c, rng, 30, 190, 790, 14, 900, hexColour(0x8A5A34), false);
    cairo_rectangle(cr, 26, 786, 168, 16);
    linear(cr, 0, 786, 0, 802, hexColour(0xF4F0E8), hexColour(0xB8B0A0));
    for (int k = 0; k < 3; ++k) {
        sack(c, rng, 280 + k * 55, 860 + (k % 2) * 20, 56, 70, hexColour(0xE0D0B0));
    }
    basket(c, rng, 520, 860, 70, 44, hexColour(0xB08A50));

    // Top: the rail of copper pans.
    beam(c, rng, 200, 40, 610, 40, 10, hexColour(0x3A3A3A));
    for (double px : {250.0, 310.0, 520.0}) {
        copperPan(c, px, 44, 16);
    }

    // The sun from the window in the top left.
    for (int k = 0; k < 5; ++k) {
        const double a0 = 0.55 + k * 0.14, a1 = a0 + 0.06;
        cairo_move_to(cr, 60, 60);
        cairo_line_to(cr, 60 + std::cos(a0) * 1100, 60 + std::sin(a0) * 1100);
        cairo_line_to(cr, 60 + std::cos(a1) * 1100, 60 + std::sin(a1) * 1100);
        cairo_close_path(cr);
        linear(cr, 60, 60, 500, 700, {1, 0.95, 0.8, 0.16}, {1, 0.95, 0.8, 0});
    }
    s.light.map.fill({0.86, 0.8, 0.72, 1});
    s.light.map.addPool(110, 150, 450, {1, 0.92, 0.75, 1}, 0.35);
    s.light.map.addPool(125, 540, 180, {1, 0.7, 0.35, 1}, 0.35);
    s.light.map.vignette(0.25);
    s.light.map.apply(c);
    glow(c, 125, 530, 130, hexColour(0xFFA040), 0.3);
    s.light.colour = hexColour(0xFFE8C0);
    s.light.tint = 0.12;
    s.light.reach = 0.65;
    s.light.source = {110, 150};

    // Near plane: the counter's flap and a basket of baguettes at the bottom right.
    cairo_t* fc = f.cr();
    cairo_rectangle(fc, 200, 640, 26, 384);
    linear(fc, 200, 0, 226, 0, hexColour(0x6A4020), hexColour(0x3A2010), true);
    texture(fc, Grain::Fibre, 0.7, 0.6, M_PI / 2, 1, 2);
    for (int k = 0; k < 5; ++k) {
        cairo_save(fc);
        cairo_translate(fc, 540 + k * 12, 960);
        cairo_rotate(fc, -0.35 + k * 0.12);
        cairo_rectangle(fc, -6, -110, 12, 110);
        cairo_restore(fc);
        linear(fc, 0, 850, 0, 960, hexColour(0xE8B060), hexColour(0x9A5A20));
    }
    basket(f, rng, 566, 1020, 100, 70, hexColour(0x8A6A3A));

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Hook, 340, 480, 52, 44, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Sill, 22, 198, 252, 42, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Wall, 20, 220, 272, 40, 0, 0, 0.3));
    for (double y : racks) {
        s.supports.push_back(flatSupport(SupportKind::Shelf, 258, 582, y, 44, 0, 0, 0.9));
    }
    s.supports.push_back(flatSupport(SupportKind::Shelf, 30, 220, 332, 42, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 408, 584, 576, 42, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Table, 226, 394, 612, 46, 12, 50, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Table, 404, 586, 530, 42, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Table, 36, 184, 790, 50, 8, 52, 0.9));
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 520, 780, 52, 145, 68, 1.6));
}

}  // namespace contentgen::scenes
