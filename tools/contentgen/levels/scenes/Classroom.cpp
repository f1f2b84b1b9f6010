// Level 27: a village schoolroom in the morning. Sun comes through the tall windows on the left,
// where the level's light rays fall; a blackboard and a map hang on the back wall, shelves of
// books and a globe stand beside them, pegs for coats by the door, and rows of desks face the
// teacher's table.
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

void desk(Canvas& c, Rng& rng, double x, double topY, double w, Colour wood) {
    table(c, rng, x - w / 2, x + w / 2, topY, 10, topY + w * 0.55, wood, false);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, x - w * 0.3, topY + w * 0.1, w * 0.6, w * 0.08);
    setColour(cr, scaleColour(wood, 0.7));
    cairo_fill(cr);
}

}  // namespace

void paintClassroom(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour wood = hexColour(0x9A6A40);
    const double floorY = 620;

    // Far plane: cream walls above green panelling, the windows on the left.
    plasterWall(c, rng, {0, 0, 600, 430}, hexColour(0xEAE0C4));
    // Painted matchboarding below the dado rail: its grain shows only faintly through the paint.
    plankWall(c, rng, {0, 430, 600, floorY}, 50, hexColour(0x5A7A5A), true, 0.3);
    cairo_rectangle(cr, 0, 424, 600, 10);
    linear(cr, 0, 424, 0, 434, hexColour(0x8A6A48), hexColour(0x4A3420));
    for (double wy : {40.0, 240.0}) {
        window(c, rng, {20, wy, 150, wy + 170}, hexColour(0xD8ECF8), hexColour(0xF4EAC8),
               hexColour(0xE8E4DC), 2, 3, false);
    }
    // The blackboard and its ledge; the map hanging beside it.
    cairo_rectangle(cr, 190, 120, 250, 150);
    linear(cr, 0, 120, 0, 270, hexColour(0x2E4038), hexColour(0x1E2E28), true);
    texture(cr, Grain::Soft, 0.7, 0.8, 0, 1, 2);
    cairo_set_line_width(cr, 10);
    setColour(cr, hexColour(0x7A5030));
    cairo_rectangle(cr, 190, 120, 250, 150);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    setColour(cr, hexColour(0xF4F4EC), 0.7);
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, 210, 150 + k * 26);
        for (double x = 210; x < 210 + rng.range(100, 200); x += 10) {
            cairo_line_to(cr, x, 150 + k * 26 + rng.range(-3, 3));
        }
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 186, 270, 258, 10);
    linear(cr, 0, 270, 0, 280, hexColour(0x9A7050), hexColour(0x4A3020));
    cairo_rectangle(cr, 460, 110, 110, 150);
    linear(cr, 0, 110, 0, 260, hexColour(0xE8DCB0), hexColour(0xC8B888), true);
    cairo_save(cr);
    cairo_rectangle(cr, 466, 116, 98, 138);
    cairo_clip(cr);
    for (int k = 0; k < 5; ++k) {
        cairo_save(cr);
        cairo_translate(cr, rng.range(470, 560), rng.range(120, 250));
        cairo_scale(cr, rng.range(14, 30), rng.range(10, 20));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, hexColour(0x8AA860), 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_rectangle(cr, 454, 104, 122, 8);
    setColour(cr, hexColour(0x5A3A20));
    cairo_fill(cr);
    // Shelves of books, the globe on top; coat pegs by the door at the right.
    cabinet(c, rng, {200, 300, 420, 420}, wood, hexColour(0x4A3020));
    for (double y : {350.0, 410.0}) {
        shelf(c, rng, 212, 408, y, 7, wood, &f, 4);
        bookRow(c, rng, 216, 404, y - 3, 40);
    }
    cairo_rectangle(cr, 470, 300, 120, 10);
    linear(cr, 0, 300, 0, 310, hexColour(0x9A7050), hexColour(0x4A3020));
    for (double px = 488; px < 590; px += 26) {
        cairo_rectangle(cr, px, 310, 5, 14);
        setColour(cr, hexColour(0x6A4A2A));
        cairo_fill(cr);
    }

    // The floor, the teacher's table, rows of desks.
    boardFloor(c, rng, floorY, 1024, 300, 200, hexColour(0xB08A5A), 18);
    occlusion(c, 0, floorY + 2, 600, floorY + 2, 22, 0.45);
    table(c, rng, 330, 570, 600, 14, 700, hexColour(0x7A4A2A), true);
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 3; ++k) {
            desk(c, rng, 110 + k * 180 + row * 20, 740 + row * 100, 130 + row * 20, wood);
        }
    }

    // Sunbeams through the windows.
    for (int k = 0; k < 5; ++k) {
        const double a0 = 0.5 + k * 0.13, a1 = a0 + 0.05;
        cairo_move_to(cr, 30, 60);
        cairo_line_to(cr, 30 + std::cos(a0) * 1200, 60 + std::sin(a0) * 1200);
        cairo_line_to(cr, 30 + std::cos(a1) * 1200, 60 + std::sin(a1) * 1200);
        cairo_close_path(cr);
        linear(cr, 30, 60, 500, 800, {1, 0.96, 0.82, 0.14}, {1, 0.96, 0.82, 0});
    }
    s.light.map.fill({0.86, 0.84, 0.8, 1});
    s.light.map.addPool(90, 200, 500, {1, 0.95, 0.8, 1}, 0.3);
    s.light.map.vignette(0.22);
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFF0D0);
    s.light.tint = 0.1;
    s.light.reach = 0.6;
    s.light.source = {80, 200};

    // Near plane: the back of a pupil's chair at the bottom, the door frame at the right.
    cairo_t* fc = f.cr();
    cairo_rectangle(fc, 200, 940, 140, 16);
    cairo_rectangle(fc, 210, 956, 12, 68);
    cairo_rectangle(fc, 318, 956, 12, 68);
    linear(fc, 0, 940, 0, 1024, hexColour(0x8A5A34), hexColour(0x4A2A14), true);
    texture(fc, Grain::Fibre, 0.7, 0.6, 0, 1, 2);
    cairo_rectangle(fc, 580, 0, 20, 1024);
    linear(fc, 580, 0, 600, 0, hexColour(0x7A5A3A), hexColour(0x3A2414));

    // Supports.
    for (double wy : {40.0, 240.0}) {
        s.supports.push_back(flatSupport(SupportKind::Sill, 12, 158, wy + 172, 40, 0, 0, 0.6));
    }
    s.supports.push_back(flatSupport(SupportKind::Wall, 200, 560, 40, 40, 40, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 196, 434, 270, 40, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Hook, 480, 580, 320, 42, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 206, 414, 298, 40, 0, 0, 0.5));
    for (double y : {350.0, 410.0}) {
        s.supports.push_back(flatSupport(SupportKind::Shelf, 216, 404, y, 38, 0, 0, 0.5));
    }
    s.supports.push_back(flatSupport(SupportKind::Wall, 180, 580, 460, 40, 90, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Table, 336, 564, 602, 46, 10, 48, 1.0));
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 3; ++k) {
            const double x = 110 + k * 180 + row * 20, w = 130 + row * 20;
            s.supports.push_back(flatSupport(SupportKind::Table, x - w / 2 + 6, x + w / 2 - 6,
                                             742 + row * 100, 48, 6, 0, 0.5));
        }
    }
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 320, 660, 48, 60, 54, 0.8));
}

}  // namespace contentgen::scenes
