// Level 6: inside a boathouse at night. The big doors stand open on the moonlit lake, a rowing
// boat lies in the slip of dark water on the right where the level's frog sits on the step,
// oars, nets and life rings hang from the beams and walls, and a lantern lights the shelves
// and the workbench on the boardwalk.
#include <cmath>

#include "tools/contentgen/levels/AmbientEffects.h"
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

void lifeRing(Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    softShadow(c, [&](cairo_t* k) { cairo_arc(k, x, y, r, 0, 2 * M_PI); }, 4, 3, 4, {0, 0, 0, 0.4});
    for (int k = 0; k < 8; ++k) {
        cairo_arc(cr, x, y, r, k * M_PI / 4, (k + 1) * M_PI / 4);
        cairo_arc_negative(cr, x, y, r * 0.58, (k + 1) * M_PI / 4, k * M_PI / 4);
        cairo_close_path(cr);
        setColour(cr, k % 2 ? hexColour(0xE8E4DC) : hexColour(0xD83A2A));
        cairo_fill(cr);
    }
}

void oar(Canvas& c, double x, double y0, double y1, double angle) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y0);
    cairo_rotate(cr, angle);
    const double len = y1 - y0;
    cairo_rectangle(cr, -3, 0, 6, len * 0.7);
    linear(cr, -3, 0, 3, 0, hexColour(0xC8A070), hexColour(0x6A4A2A));
    c.roundedRect(-10, len * 0.68, 20, len * 0.32, 8);
    linear(cr, -10, 0, 10, 0, hexColour(0xC8A070), hexColour(0x6A4A2A));
    cairo_restore(cr);
}

}  // namespace

void paintBoathouse(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const AmbientEffect& frog = ambientEffect(s.level);
    const Colour wood = hexColour(0x6A4A30), lamp = hexColour(0xFFC060);
    const double floorY = 600;

    // Far plane: the walls, and the open doors on the lake at night.
    plankWall(c, rng, {0, 0, 600, floorY + 10}, 34, hexColour(0x6A5038));
    cairo_save(cr);
    cairo_rectangle(cr, 300, 150, 260, 420);
    cairo_clip(cr);
    sky(c, rng, 150, 450, hexColour(0x14204A), hexColour(0x4A5A88));
    cloud(c, rng, 370, 330, 120, hexColour(0x5A6A9A), hexColour(0x2A3460), 0.7);
    stars(c, rng, 400, 70);
    moon(c, 470, 230, 22, hexColour(0xB8C8FF));
    ridge(c, rng, 420, 24, 470, hexColour(0x1E2A3E), 0.5);
    for (int k = 0; k < 8; ++k) {
        pine(c, rng, 300 + k * 36 + rng.range(-8, 8), 446, rng.range(40, 70), hexColour(0x16202E),
             hexColour(0x16202E), 0);
    }
    water(c, rng, {300, 440, 560, 570}, hexColour(0x1A2A4A), hexColour(0x2A3A5A),
          hexColour(0xC8D8FF));
    // The moon's path on the water.
    for (int k = 0; k < 12; ++k) {
        cairo_rectangle(cr, 460 + rng.range(-12, 12) - k * 0.8, 446 + k * 10, 20 + k * 2, 2);
        cairo_set_source_rgba(cr, 0.85, 0.9, 1, 0.5);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The door frame and its leaves folded back.
    cairo_set_line_width(cr, 14);
    setColour(cr, hexColour(0x3A2818));
    cairo_rectangle(cr, 300, 150, 260, 420);
    cairo_stroke(cr);
    plankWall(c, rng, {240, 150, 296, 570}, 28, hexColour(0x5A4430));
    plankWall(c, rng, {564, 150, 600, 570}, 18, hexColour(0x5A4430));

    // Roof trusses and the beam with hooks.
    beam(c, rng, -10, 40, 610, 40, 28, hexColour(0x5A3E26));
    beam(c, rng, 0, 40, 140, 120, 14, hexColour(0x4A3220));
    beam(c, rng, 600, 40, 460, 120, 14, hexColour(0x4A3220));
    beam(c, rng, -10, 120, 610, 120, 20, hexColour(0x5A3E26));
    occlusion(c, -10, 130, 610, 130, -16, 0.45);
    for (double hx = 40; hx < 600; hx += 64) {
        cairo_set_line_width(cr, 2.5);
        setColour(cr, hexColour(0x2A2A2A));
        cairo_move_to(cr, hx, 130);
        cairo_line_to(cr, hx, 140);
        cairo_arc_negative(cr, hx + 4, 140, 4, M_PI, 0.2);
        cairo_stroke(cr);
    }
    hangingLamp(c, 200, 130, 190, 40, hexColour(0x5A5A4A));

    // The left wall: shelves, oars, a life ring, a net hung up.
    for (double y : {260.0, 360.0, 460.0}) {
        shelf(c, rng, 20, 220, y, 9, wood, &f, 5);
        shelfClutter(c, rng, 24, 216, y - 4, 34, 0.6);
    }
    oar(c, 236, 170, 420, 0.15);
    lifeRing(c, 580, 120 + 90, 26);
    // The workbench on the boardwalk.
    table(c, rng, 30, 260, 540, 14, floorY, hexColour(0x7A5A3A), false);

    // The boardwalk, and the slip of dark water running out to the doors.
    boardFloor(c, rng, floorY, 1024, 300, 200, hexColour(0x7A5A3A), 14);
    cairo_move_to(cr, 330, floorY);
    cairo_line_to(cr, 560, floorY);
    cairo_line_to(cr, 640, 1024);
    cairo_line_to(cr, 360, 1024);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    water(c, rng, {300, floorY, 640, 1024}, hexColour(0x14203A), hexColour(0x24344A),
          hexColour(0xA8B8E0));
    cairo_restore(cr);
    cairo_set_line_width(cr, 6);
    setColour(cr, hexColour(0x3A2818));
    cairo_move_to(cr, 330, floorY);
    cairo_line_to(cr, 360, 1024);
    cairo_stroke(cr);
    // A step down to the water where the frog sits, and the rowing boat.
    cairo_rectangle(cr, frog.x - 70, frog.y + 26, 110, 14);
    linear(cr, 0, frog.y + 26, 0, frog.y + 40, hexColour(0x8A6A4A), hexColour(0x3A2A1A));
    cairo_move_to(cr, 450, 660);
    cairo_curve_to(cr, 560, 640, 600, 700, 600, 720);
    cairo_line_to(cr, 600, 760);
    cairo_curve_to(cr, 540, 770, 470, 720, 450, 660);
    cairo_close_path(cr);
    linear(cr, 0, 640, 0, 770, hexColour(0xC88A4A), hexColour(0x5A3418), true);
    texture(cr, Grain::Fibre, 0.6, 0.6, 0.2, 1, 1);
    barrelTop(s, rng, 110, 700, 60, 80, hexColour(0x5A3E24), 44);
    crateTop(s, rng, 220, 690, 80, 60, hexColour(0x8A6A44), 44);
    ropeCoil(c, 80, 850, 80, hexColour(0xB8A070));

    s.light.map.fill({0.64, 0.64, 0.8, 1});
    s.light.map.addPool(200, 200, 320, {1.0, 0.78, 0.45, 1}, 0.6);
    s.light.map.addPool(200, 620, 300, {1.0, 0.78, 0.45, 1}, 0.3, 0.5);
    s.light.map.addPool(440, 360, 240, {0.6, 0.7, 1.0, 1}, 0.25);
    s.light.map.vignette(0.3);
    s.light.map.apply(c);
    glow(c, 200, 195, 160, lamp, 0.3);
    s.light.colour = hexColour(0xFFD8A0);
    s.light.tint = 0.16;
    s.light.reach = 0.75;
    s.light.source = {200, 190};

    // Near plane: a post at the right edge, a pile of net at the bottom left.
    cairo_t* fc = f.cr();
    cairo_rectangle(fc, 576, 0, 24, 1024);
    linear(fc, 576, 0, 600, 0, hexColour(0x3A2818), hexColour(0x140C06));
    cairo_move_to(fc, -10, 1024);
    cairo_curve_to(fc, 0, 930, 110, 900, 190, 960);
    cairo_line_to(fc, 220, 1024);
    cairo_close_path(fc);
    linear(fc, 0, 900, 0, 1024, hexColour(0x5A6A44), hexColour(0x243018), true);
    cairo_save(fc);
    cairo_clip(fc);
    cairo_set_line_width(fc, 1.5);
    for (double d = -200; d < 300; d += 9) {
        setColour(fc, hexColour(0x9AA870), 0.6);
        cairo_move_to(fc, d, 900);
        cairo_line_to(fc, d + 130, 1030);
        cairo_move_to(fc, d + 130, 900);
        cairo_line_to(fc, d, 1030);
    }
    cairo_stroke(fc);
    cairo_restore(fc);

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Branch, 20, 580, 106, 40, 0, 0, 0.35));
    s.supports.push_back(flatSupport(SupportKind::Hook, 30, 560, 146, 46, 0, 0, 1.3));
    for (double y : {260.0, 360.0, 460.0}) {
        s.supports.push_back(flatSupport(SupportKind::Shelf, 24, 216, y, 42, 0, 0, 0.8));
    }
    s.supports.push_back(flatSupport(SupportKind::Wall, 250, 290, 260, 40, 240, 0, 0.3));
    s.supports.push_back(flatSupport(SupportKind::Table, 34, 256, 542, 46, 8, 48, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Water, 320, 560, 470, 40, 70, 44, 0.5));
    Support slip;
    slip.kind = SupportKind::Water;
    slip.line = {{360, 640}, {560, 640}};
    slip.depth = 250;
    slip.sizeFar = 48;
    slip.sizeNear = 62;
    slip.weight = 0.9;
    s.supports.push_back(slip);
    s.supports.push_back(flatSupport(SupportKind::Table, 190, 250, 630, 44, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 320, 640, 48, 285, 68, 2.2));
}

}  // namespace contentgen::scenes
