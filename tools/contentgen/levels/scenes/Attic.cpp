// Level 3: an attic under the rafters. Light falls through the gable window onto the boards;
// a bookcase on the left, a chest of drawers and a wall shelf on the right, a collar beam with
// hooks across the top, trunks and boxes on the floor. The spider of the level drops from the
// rafter in the top left corner.
#include <cmath>

#include "tools/contentgen/levels/paint/Furniture.h"
#include "tools/contentgen/levels/paint/Noise.h"
#include "tools/contentgen/levels/paint/Props.h"
#include "tools/contentgen/levels/paint/Room.h"
#include "tools/contentgen/levels/paint/Shade.h"
#include "tools/contentgen/levels/scenes/ScenePainters.h"

namespace contentgen::scenes {

using namespace paint;

void paintAttic(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour wood = hexColour(0x7A5434), darkWood = hexColour(0x4A3220);
    const Colour warm = hexColour(0xFFE2A8);
    const double floorY = 660;

    // Far plane: the gable wall, the sloping roof either side of it.
    plankWall(c, rng, {0, 0, 600, floorY + 4}, 38, hexColour(0x8E6A48));
    for (int side = 0; side < 2; ++side) {
        const double sx = side == 0 ? 0 : 600;
        cairo_move_to(cr, sx, 0);
        cairo_line_to(cr, 300, 0);
        cairo_line_to(cr, 300, 40);
        cairo_line_to(cr, sx, 430);
        cairo_close_path(cr);
        linear(cr, 300, 0, sx, 430, hexColour(0x7A5636), hexColour(0x543A24), true);
        texture(cr, Grain::Fibre, 0.9, 0.8, side == 0 ? -0.95 : 0.95, rng.range(0, 256), 0);
        // Roof boards across the slope.
        cairo_save(cr);
        cairo_move_to(cr, sx, 0);
        cairo_line_to(cr, 300, 0);
        cairo_line_to(cr, 300, 40);
        cairo_line_to(cr, sx, 430);
        cairo_close_path(cr);
        cairo_clip(cr);
        cairo_set_line_width(cr, 1.5);
        for (double d = -400; d < 600; d += 26) {
            setColour(cr, hexColour(0x2A1A0E), 0.55);
            cairo_move_to(cr, 300 + (sx - 300) * 0.0, 40 + d);
            cairo_line_to(cr, sx, 430 + d);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        // Rafters running down the slope toward the viewer.
        for (int k = 0; k < 5; ++k) {
            const double t = (k + 0.5) / 5;
            const double ax = 300 + (sx - 300) * t * 0.9, ay = 40 + 390 * t * 0.9;
            beam(c, rng, ax, ay, ax + (sx - 300) * 0.35, ay - 120, 16, darkWood);
        }
    }
    // The edges of the roof slopes.
    beam(c, rng, 300, 30, -20, 450, 26, wood);
    beam(c, rng, 300, 30, 620, 450, 26, wood);

    // The gable window and the light it lets in.
    window(c, rng, {240, 218, 360, 370}, hexColour(0xCFE4F4), hexColour(0xF4E8C8),
           hexColour(0x5A3A22), 2, 3, true);
    // Collar beam and its hooks.
    beam(c, rng, -10, 172, 610, 172, 24, wood);
    occlusion(c, -10, 184, 610, 184, -14, 0.4);
    for (double hx = 60; hx < 600; hx += 70) {
        cairo_set_line_width(cr, 2.5);
        setColour(cr, hexColour(0x2A2A2A));
        cairo_move_to(cr, hx, 184);
        cairo_line_to(cr, hx, 194);
        cairo_arc_negative(cr, hx + 4, 194, 4, M_PI, 0.2);
        cairo_stroke(cr);
    }

    // Middle plane, left: a tall bookcase.
    cabinet(c, rng, {24, 232, 214, 700}, wood, hexColour(0x7A5A3C));
    const double shelves[] = {318, 410, 502, 594};
    for (double y : shelves) {
        shelf(c, rng, 38, 200, y, 9, wood, &f, 5);
        shelfClutter(c, rng, 40, 198, y - 4, 44, 0.8);
    }
    // Right: a wall shelf, a chest of drawers, a mirror above it.
    shelf(c, rng, 400, 586, 420, 10, wood, &f, 5);
    shelfClutter(c, rng, 404, 580, 416, 36, 0.7);
    frame(c, rng, 492, 500, 86, 70, hexColour(0x9A7A3A), hexColour(0x8AA0A8));
    table(c, rng, 392, 590, 588, 14, 700, hexColour(0x6A4A30), true);

    // The floor, and what stands on it.
    boardFloor(c, rng, floorY, 1024, 300, 230, hexColour(0x8A6440), 16);
    occlusion(c, 0, floorY + 2, 600, floorY + 2, 24, 0.55);
    rug(c, rng, 330, 842, 190, 58, hexColour(0x7A3A3A), hexColour(0xC8A058));
    trunk(c, rng, 118, 812, 150, 86, hexColour(0x6A3A22), hexColour(0x9A8A6A));
    crateTop(s, rng, 520, 770, 90, 70, hexColour(0xA07A4A), 46);
    box(c, rng, 250, 712, 50, 36, hexColour(0x9A8A6A));
    bookStack(c, rng, 312, 712, 44, 3);
    basket(c, rng, 560, 860, 56, 40, hexColour(0xB08A50));

    // Dust hanging in the light, and the light itself.
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 250 + k * 30, 240);
        cairo_line_to(cr, 282 + k * 30, 240);
        cairo_line_to(cr, 330 + k * 90, 900);
        cairo_line_to(cr, 220 + k * 90, 900);
        cairo_close_path(cr);
        linear(cr, 0, 240, 0, 900, {1, 0.95, 0.8, 0.12}, {1, 0.95, 0.8, 0});
    }
    for (int k = 0; k < 90; ++k) {
        const double y = rng.range(260, 860);
        const double x = rng.range(230, 340) + (y - 260) * rng.range(0.0, 0.25);
        cairo_arc(cr, x, y, rng.range(0.6, 1.5), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.97, 0.85, rng.range(0.2, 0.5));
        cairo_fill(cr);
    }
    cobweb(c, 0, 0, 110, 0, 0.35);
    cobweb(c, 600, 0, 90, 1, 0.3);

    s.light.map.fill({0.62, 0.54, 0.47, 1});
    s.light.map.addPool(300, 300, 420, {1.0, 0.9, 0.72, 1}, 0.55);
    s.light.map.addPool(300, 840, 300, {1.0, 0.88, 0.65, 1}, 0.35, 0.45);
    s.light.map.vignette(0.3);
    s.light.map.apply(c);
    glow(c, 300, 296, 150, warm, 0.35);
    s.light.colour = warm;
    s.light.tint = 0.14;
    s.light.source = {300, 300};

    // Near plane: the post on the left, a dust sheet over a chair, the corner of a crate.
    cairo_t* fc = f.cr();
    cairo_rectangle(fc, 0, 0, 22, 1024);
    linear(fc, 0, 0, 22, 0, hexColour(0x2A1C10), hexColour(0x4A3220));
    cairo_rectangle(fc, 0, 0, 22, 1024);
    texture(fc, Grain::Fibre, 0.6, 0.8, M_PI / 2, 10, 20);
    // A chair under a dust sheet: the back's hump, folds falling to the floor.
    cairo_move_to(fc, 0, 862);
    cairo_curve_to(fc, 30, 826, 78, 830, 96, 872);
    cairo_curve_to(fc, 118, 900, 136, 930, 150, 1024);
    cairo_line_to(fc, 0, 1024);
    cairo_close_path(fc);
    litFill(fc, hexColour(0xB8AC90), 1, -0.5, 0.1, 0.55, true);
    texture(fc, Grain::Fine, 0.8, 0.8, 0.4, 0, 0);
    cairo_set_line_width(fc, 3);
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(fc, 20 + k * 28, 870 + k * 6);
        cairo_curve_to(fc, 30 + k * 30, 930, 24 + k * 34, 980, 30 + k * 36, 1024);
        setColour(fc, hexColour(0x5A5040), 0.35);
        cairo_stroke(fc);
    }
    crate(f, rng, 560, 1040, 130, 110, hexColour(0x5A4028));

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Branch, 30, 590, 160, 46, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Hook, 40, 580, 198, 50, 0, 0, 1.2));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 30, 208, 224, 46, 0, 0, 0.5));
    for (double y : shelves) {
        s.supports.push_back(flatSupport(SupportKind::Shelf, 42, 196, y, 44, 0, 0, 0.7));
    }
    s.supports.push_back(flatSupport(SupportKind::Sill, 236, 364, 372, 44, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 404, 582, 420, 46, 0, 0, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Wall, 240, 380, 430, 46, 130, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Table, 396, 586, 590, 50, 10, 52, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Table, 56, 180, 728, 52, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Table, 480, 562, 702, 50, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Floor, 24, 590, 690, 52, 236, 68, 2.0));
}

}  // namespace contentgen::scenes
