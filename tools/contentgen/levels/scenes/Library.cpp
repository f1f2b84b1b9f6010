// Level 22: an old library. Bookcases rise on both sides to a gallery with a rail, the cornice
// in the top left corner holds the level's spider, a tall arched window stands between the
// cases, a rolling ladder leans on the shelves and a reading table with a green lamp waits on
// the rug.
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

void ladder(Canvas& c, double x0, double y0, double x1, double y1, Colour wood) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 7);
    setColour(cr, wood);
    for (double dx : {0.0, 40.0}) {
        cairo_move_to(cr, x0 + dx, y0);
        cairo_line_to(cr, x1 + dx, y1);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    setColour(cr, scaleColour(wood, 0.8));
    for (double t = 0.06; t < 1; t += 0.085) {
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 40, y);
    }
    cairo_stroke(cr);
}

void readingLamp(Canvas& c, double x, double baseY) {
    cairo_t* cr = c.cr();
    glow(c, x, baseY - 50, 170, hexColour(0xFFD890), 0.35);
    cairo_rectangle(cr, x - 14, baseY - 6, 28, 6);
    cairo_rectangle(cr, x - 2, baseY - 44, 4, 40);
    setColour(cr, hexColour(0xC8A050));
    cairo_fill(cr);
    cairo_move_to(cr, x - 26, baseY - 40);
    cairo_line_to(cr, x + 26, baseY - 40);
    cairo_line_to(cr, x + 18, baseY - 58);
    cairo_line_to(cr, x - 18, baseY - 58);
    cairo_close_path(cr);
    linear(cr, 0, baseY - 58, 0, baseY - 40, hexColour(0x3AAA5A), hexColour(0x1A5A2A));
}

}  // namespace

void paintLibrary(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour wood = hexColour(0x5A3420), rail = hexColour(0x3A2214);
    const double floorY = 720, gallery = 300;

    // Far plane: the back wall, the arched window.
    plasterWall(c, rng, {0, 0, 600, floorY}, hexColour(0x8A6A4A));
    window(c, rng, {230, 70, 370, 420}, hexColour(0xB8CCE0), hexColour(0xE8E0D0),
           hexColour(0x3A2414), 2, 4, true);
    curtain(c, rng, 200, 246, 50, 450, hexColour(0x6A1A24));
    curtain(c, rng, 354, 400, 50, 450, hexColour(0x6A1A24));
    // Bookcases either side: upper cases above the gallery, lower below.
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 10 : 410, x1 = side == 0 ? 200 : 590;
        cabinet(c, rng, {x0, 30, x1, gallery - 14}, wood, hexColour(0x3A2014));
        for (double y : {120.0, 200.0, 276.0}) {
            shelf(c, rng, x0 + 12, x1 - 12, y, 8, wood, &f, 0);
            bookRow(c, rng, x0 + 16, x1 - 16, y - 4, 58);
        }
        cabinet(c, rng, {x0, gallery + 40, x1, floorY}, wood, hexColour(0x3A2014));
        for (double y : {430.0, 530.0, 630.0}) {
            shelf(c, rng, x0 + 12, x1 - 12, y, 8, wood, &f, 4);
            shelfClutter(c, rng, x0 + 16, x1 - 16, y - 4, 58, 0.8);
        }
    }
    // The gallery's rail across the whole room.
    cairo_rectangle(cr, 0, gallery - 14, 600, 30);
    linear(cr, 0, gallery - 14, 0, gallery + 16, scaleColour(rail, 1.4), rail, true);
    texture(cr, Grain::Fibre, 0.8, 0.6, 0, 1, 2);
    for (double bx = 8; bx < 600; bx += 22) {
        cairo_rectangle(cr, bx, gallery + 16, 6, 24);
        linear(cr, bx, 0, bx + 6, 0, scaleColour(rail, 1.3), scaleColour(rail, 0.6));
    }
    cairo_rectangle(cr, 0, gallery + 38, 600, 8);
    setColour(cr, rail);
    cairo_fill(cr);
    occlusion(c, 0, gallery + 46, 600, gallery + 46, -18, 0.45);
    // The cornice at the top.
    cairo_rectangle(cr, 0, 0, 600, 30);
    linear(cr, 0, 0, 0, 30, hexColour(0x2A180C), hexColour(0x7A5034));

    // Floor, rug, the reading table and its lamp, a chair, the ladder.
    boardFloor(c, rng, floorY, 1024, 300, 360, hexColour(0x6A4428), 18);
    occlusion(c, 0, floorY + 2, 600, floorY + 2, 24, 0.5);
    rug(c, rng, 300, 880, 240, 66, hexColour(0x2A3A5A), hexColour(0xB8904A));
    table(c, rng, 180, 420, 770, 18, 900, hexColour(0x5A3018), false);
    readingLamp(c, 380, 772);
    bookStack(c, rng, 230, 772, 50, 3);
    ladder(c, 470, 340, 430, 900, hexColour(0x8A5A30));

    s.light.map.fill({0.66, 0.58, 0.52, 1});
    s.light.map.addPool(300, 260, 380, {0.9, 0.92, 1, 1}, 0.4);
    s.light.map.addPool(380, 740, 260, {1, 0.85, 0.55, 1}, 0.4);
    s.light.map.vignette(0.28);
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFE8C8);
    s.light.tint = 0.12;
    s.light.reach = 0.72;
    s.light.source = {300, 250};

    // Near plane: a reading chair's wing at the bottom left, a pillar at the right edge.
    cairo_t* fc = f.cr();
    cairo_move_to(fc, -10, 1024);
    cairo_line_to(fc, -10, 840);
    cairo_curve_to(fc, 40, 800, 110, 820, 130, 880);
    cairo_line_to(fc, 140, 1024);
    cairo_close_path(fc);
    litFill(fc, hexColour(0x6A1A24), 0.7, -0.6, 0.25, 0.5, true);
    cairo_save(fc);
    cairo_clip_preserve(fc);
    texture(fc, Grain::Fine, 0.35, 0.2, 0, 1, 2);
    // Buttoned leather: each button sunk in its dimple, the creases running between them.
    cairo_set_line_width(fc, 1.5);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const double bx = 14 + col * 40 + (row % 2) * 20, by = 880 + row * 40;
            cairo_move_to(fc, bx - 20, by + 20);
            cairo_line_to(fc, bx, by);
            cairo_line_to(fc, bx + 20, by + 20);
            setColour(fc, hexColour(0x2A060C), 0.45);
            cairo_stroke(fc);
            cairo_arc(fc, bx, by, 6, 0, 2 * M_PI);
            setColour(fc, hexColour(0x3A0A12), 0.45);
            cairo_fill(fc);
            cairo_arc(fc, bx - 0.5, by - 0.5, 2.5, 0, 2 * M_PI);
            setColour(fc, hexColour(0xA04450));
            cairo_fill(fc);
        }
    }
    cairo_restore(fc);
    // Piping along the wing's edge.
    cairo_move_to(fc, -10, 840);
    cairo_curve_to(fc, 40, 800, 110, 820, 130, 880);
    cairo_line_to(fc, 140, 1024);
    cairo_set_line_width(fc, 4);
    setColour(fc, hexColour(0x8A2A34));
    cairo_stroke(fc);
    cairo_rectangle(fc, 578, 0, 22, 1024);
    linear(fc, 578, 0, 600, 0, hexColour(0x4A2A18), hexColour(0x1A0C06));

    // Supports.
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 10 : 410, x1 = side == 0 ? 200 : 590;
        for (double y : {120.0, 200.0, 276.0}) {
            s.supports.push_back(
                flatSupport(SupportKind::Shelf, x0 + 16, x1 - 16, y, 40, 0, 0, 0.5));
        }
        for (double y : {430.0, 530.0, 630.0}) {
            s.supports.push_back(
                flatSupport(SupportKind::Shelf, x0 + 16, x1 - 16, y, 44, 0, 0, 0.7));
        }
    }
    s.supports.push_back(flatSupport(SupportKind::Sill, 222, 378, 422, 40, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Sill, 200, 400, gallery - 15, 42, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Table, 186, 414, 772, 48, 14, 50, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 570, 760, 50, 165, 66, 1.6));
}

}  // namespace contentgen::scenes
