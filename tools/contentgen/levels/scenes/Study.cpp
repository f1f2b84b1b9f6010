// Level 7: a scholar's study by candlelight. Bookcases up to the ceiling on the left, a tall
// window with the moon over the rooftops, a mantel shelf and pictures on the panelled wall, and
// the writing desk on the right where the level's candle burns.
#include <cmath>

#include "tools/contentgen/levels/AmbientEffects.h"
#include "tools/contentgen/levels/paint/Noise.h"
#include "tools/contentgen/levels/paint/Outdoor.h"
#include "tools/contentgen/levels/paint/Props.h"
#include "tools/contentgen/levels/paint/Room.h"
#include "tools/contentgen/levels/paint/Shade.h"
#include "tools/contentgen/levels/scenes/ScenePainters.h"

namespace contentgen::scenes {

using namespace paint;

namespace {

void globe(Canvas& c, double x, double baseY, double r) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 3);
    setColour(cr, hexColour(0x8A6A2A));
    cairo_move_to(cr, x, baseY);
    cairo_line_to(cr, x, baseY - r * 0.6);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - r * 0.5, baseY - 4, r, 4);
    cairo_fill(cr);
    const double cy = baseY - r * 0.6 - r;
    cairo_arc(cr, x, cy, r, 0, 2 * M_PI);
    c.fillRadial(x - r * 0.3, cy - r * 0.3, r * 1.4, hexColour(0xC8B888), hexColour(0x5A6A5A));
    cairo_arc(cr, x, cy, r * 1.08, -2.2, 1.0);
    cairo_set_line_width(cr, 2);
    setColour(cr, hexColour(0xC8A050));
    cairo_stroke(cr);
}

void armchair(Canvas& c, Rng& rng, double x, double baseY, double w, Colour cloth) {
    cairo_t* cr = c.cr();
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x - w * 0.5, baseY - 10, w, 16); }, 10, 0, 0,
               {0, 0, 0, 0.5});
    c.roundedRect(x - w * 0.42, baseY - w * 1.05, w * 0.84, w * 0.7, w * 0.18);
    litFill(cr, cloth, 0.6, -0.6, 0.2, 0.55, true);
    texture(cr, Grain::Fine, 0.8, 0.6, 0, rng.range(0, 256), 0);
    c.roundedRect(x - w * 0.5, baseY - w * 0.5, w, w * 0.38, w * 0.12);
    litFill(cr, scaleColour(cloth, 0.9), 0.6, -0.6, 0.2, 0.55, true);
    texture(cr, Grain::Fine, 0.8, 0.6, 0, rng.range(0, 256), 0);
    for (double lx : {x - w * 0.4, x + w * 0.32}) {
        cairo_rectangle(cr, lx, baseY - w * 0.14, w * 0.08, w * 0.14);
        setColour(cr, hexColour(0x3A2010));
        cairo_fill(cr);
    }
}

}  // namespace

void paintStudy(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const AmbientEffect& candle = ambientEffect(s.level);
    const Colour wood = hexColour(0x6A3E22), panel = hexColour(0x7A4A2E);
    const Colour flame = hexColour(0xFFB050);
    const double floorY = 700;
    const double deskTop = candle.y + 56;  // the candle's foot stands on it

    // Far plane: panelled walls, a deep red paper above the dado.
    plasterWall(c, rng, {0, 0, 600, 430}, hexColour(0x6A2A2A), 14, hexColour(0x5A2020, 0.6));
    plankWall(c, rng, {0, 430, 600, floorY}, 60, panel, true);
    cairo_rectangle(cr, 0, 424, 600, 12);
    linear(cr, 0, 424, 0, 436, hexColour(0xA87A4A), hexColour(0x4A2A14));
    cairo_rectangle(cr, 0, 0, 600, 22);
    linear(cr, 0, 0, 0, 22, hexColour(0x4A2A14), hexColour(0x8A5A34));
    occlusion(c, 0, 22, 600, 22, -24, 0.45);

    // The window: night sky, the moon, a roofline.
    window(c, rng, {330, 90, 470, 380}, hexColour(0x0E1A3E), hexColour(0x3A4A7A),
           hexColour(0x3A2414), 2, 3, true);
    cairo_save(cr);
    cairo_rectangle(cr, 340, 100, 120, 270);
    cairo_clip(cr);
    moon(c, 430, 170, 16, hexColour(0xB8C8FF));
    stars(c, rng, 300, 20);
    cairo_restore(cr);
    curtain(c, rng, 300, 350, 70, 420, hexColour(0x5A1A2A));
    curtain(c, rng, 450, 500, 70, 420, hexColour(0x5A1A2A));

    // Left: the bookcase to the ceiling.
    cabinet(c, rng, {10, 40, 270, floorY}, wood, hexColour(0x4A2A18));
    const double shelves[] = {150, 260, 370, 480, 590};
    for (double y : shelves) {
        shelf(c, rng, 26, 254, y, 9, wood, &f, 5);
        shelfClutter(c, rng, 30, 250, y - 4, 58, 0.75);
    }
    // Right wall: a shelf of curios, two small pictures.
    shelf(c, rng, 500, 596, 300, 8, wood, &f, 4);
    shelfClutter(c, rng, 504, 592, 297, 30, 0.5);
    frame(c, rng, 545, 200, 70, 86, hexColour(0xA88A3A), hexColour(0x6A7A5A));
    frame(c, rng, 545, 380, 60, 50, hexColour(0xA88A3A), hexColour(0x8A6A4A));

    // Floor, rug, armchair, the globe.
    boardFloor(c, rng, floorY, 1024, 300, 300, hexColour(0x7A5032), 16);
    occlusion(c, 0, floorY + 2, 600, floorY + 2, 22, 0.5);
    rug(c, rng, 240, 860, 200, 62, hexColour(0x5A2A3A), hexColour(0xB8904A));
    armchair(c, rng, 120, 820, 150, hexColour(0x3A5A4A));
    globe(c, 300, 760, 34);
    bookStack(c, rng, 380, 740, 44, 4);
    // The desk, its top where the candle stands.
    table(c, rng, 330, 610, deskTop, 14, 1010, hexColour(0x5A3018), true);
    bookStack(c, rng, 560, deskTop + 4, 40, 3);

    s.light.map.fill({0.64, 0.56, 0.5, 1});
    s.light.map.addPool(candle.x, candle.y - 30, 420, {1.0, 0.72, 0.4, 1}, 0.75);
    s.light.map.addPool(400, 230, 180, {0.5, 0.6, 0.95, 1}, 0.3);
    s.light.map.vignette(0.3);
    s.light.map.apply(c);
    glow(c, candle.x, candle.y - 40, 260, flame, 0.18);
    s.light.colour = hexColour(0xFFC890);
    s.light.tint = 0.2;
    s.light.reach = 0.8;
    s.light.source = {candle.x, candle.y - 40};

    // Near plane: the desk's front corner and a curtain edge on the left.
    cairo_t* fc = f.cr();
    curtain(f, rng, -10, 40, 0, 1024, hexColour(0x4A1420));
    cairo_rectangle(fc, 330, deskTop + 30, 40, 1024);
    linear(fc, 330, 0, 370, 0, hexColour(0x3A1E0C), hexColour(0x1A0C04));

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Shelf, 24, 256, 40, 44, 0, 0, 0.5));
    for (double y : shelves) {
        s.supports.push_back(flatSupport(SupportKind::Shelf, 30, 250, y, 44, 0, 0, 0.8));
    }
    s.supports.push_back(flatSupport(SupportKind::Sill, 322, 478, 382, 42, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 504, 592, 300, 42, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Wall, 280, 590, 40, 44, 20, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Wall, 290, 590, 470, 44, 150, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Table, 336, 600, deskTop, 46, 10, 48, 1.1));
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 320, 740, 50, 190, 68, 1.8));
}

}  // namespace contentgen::scenes
