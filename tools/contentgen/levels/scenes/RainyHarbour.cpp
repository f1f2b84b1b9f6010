// Level 4: a harbour in the rain. Grey clouds over the bay and the town across it, a fishing
// boat moored with its mast and rigging rising on the left, a warehouse with a hoist beam and
// lit windows on the right, and the wet quay with crates, barrels, nets and a fish stall.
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

// Lays houses side by side from just off the left edge to just past the right. The step is the
// width plus -4 to 6, so neighbours may overlap or leave a sliver of sky; with widths of at least
// 26 it is never under 22, so the loop ends.
void townSkyline(Canvas& c, Rng& rng, double baseY, Colour colour) {
    cairo_t* cr = c.cr();
    double x = -10;
    while (x < 610) {
        const double w = rng.range(26, 54), h = rng.range(30, 80);
        cairo_rectangle(cr, x, baseY - h, w, h);
        cairo_move_to(cr, x - 3, baseY - h);
        cairo_line_to(cr, x + w / 2, baseY - h - w * 0.4);
        cairo_line_to(cr, x + w + 3, baseY - h);
        cairo_close_path(cr);
        setColour(cr, scaleColour(colour, rng.range(0.9, 1.1)));
        cairo_fill(cr);
        // Three tries at even odds light one or two windows on average. The smallest house, 26 by
        // 30, still leaves offsets of 4 to 16 across and 6 to 20 down, so the ranges can't turn
        // inside out and the 4 by 5 panes stay within the wall.
        for (int k = 0; k < 3; ++k) {
            if (rng.chance(0.5)) {
                cairo_rectangle(cr, x + rng.range(4, w - 10), baseY - h + rng.range(6, h - 10), 4,
                                5);
                cairo_set_source_rgba(cr, 1, 0.85, 0.5, 0.7);
                cairo_fill(cr);
            }
        }
        x += w + rng.range(-4, 6);
    }
}

// All the proportions scale with w, and waterY is the waterline, not the keel. For w = 230 and
// waterY = 500 the hull runs from about 449 at its higher right end down to 514. The pale rail,
// 445 to 454, is painted last to cover the slanting top edge.
void boat(Canvas& c, Rng& rng, double x, double waterY, double w, Colour hull) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x - w / 2, waterY - w * 0.2);
    cairo_line_to(cr, x + w / 2, waterY - w * 0.22);
    cairo_curve_to(cr, x + w * 0.45, waterY + w * 0.02, x + w * 0.3, waterY + w * 0.06, x,
                   waterY + w * 0.06);
    cairo_curve_to(cr, x - w * 0.3, waterY + w * 0.06, x - w * 0.45, waterY, x - w / 2,
                   waterY - w * 0.2);
    cairo_close_path(cr);
    linear(cr, 0, waterY - w * 0.22, 0, waterY + w * 0.06, scaleColour(hull, 1.15),
           scaleColour(hull, 0.55), true);
    texture(cr, Grain::Fibre, 0.6, 0.5, 0, rng.range(0, 256), 0);
    cairo_rectangle(cr, x - w / 2, waterY - w * 0.24, w, w * 0.04);
    setColour(cr, hexColour(0xE8E0D0));
    cairo_fill(cr);
}

}  // namespace

// Paints the background from the far sky to the things on the quay, applies the light map, adds
// rain, then finishes the foreground and lists the supports. Some props take the whole scene or
// the foreground canvas as well as the background, so their place in the sequence matters beyond
// what they cover.
void paintRainyHarbour(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const double horizon = 300;
    const Colour stone = hexColour(0x6A6E74), wood = hexColour(0x6A5038);

    // Far plane: rain clouds, the town across the bay, the water.
    sky(c, rng, 0, horizon, hexColour(0x4A5462), hexColour(0x9AA2AC));
    for (int k = 0; k < 6; ++k) {
        cloud(c, rng, rng.range(0, 600), rng.range(40, 200), rng.range(180, 280),
              hexColour(0x8A929C), hexColour(0x4A525C), 0.85);
    }
    townSkyline(c, rng, horizon, hexColour(0x5A6470));
    water(c, rng, {0, horizon, 600, 560}, hexColour(0x3A4A58), hexColour(0x52646E),
          hexColour(0xB8C4CC));
    // A fishing boat at her mooring, mast and rigging reaching into the sky.
    boat(c, rng, 170, 500, 230, hexColour(0x2E5A7A));
    cairo_rectangle(cr, 118, 404, 90, 46);
    linear(cr, 118, 0, 208, 0, hexColour(0xE8E4DC), hexColour(0xA8A49C), true);
    texture(cr, Grain::Fine, 0.5, 0.6, 0, 1, 1);
    for (int k = 0; k < 3; ++k) {
        cairo_rectangle(cr, 126 + k * 28, 414, 18, 14);
        setColour(cr, hexColour(0x2A3440));
        cairo_fill(cr);
    }
    beam(c, rng, 170, 404, 170, 60, 10, hexColour(0x8A7A60));
    beam(c, rng, 110, 130, 240, 130, 8, hexColour(0x8A7A60));
    cairo_set_line_width(cr, 1.2);
    setColour(cr, hexColour(0x2A2A2A), 0.8);
    // The stays start 10 below the masthead. They join the yard's lines in one path and one
    // stroke, so the translucent colour doesn't darken where ropes cross.
    for (double tx : {60.0, 290.0}) {
        cairo_move_to(cr, 170, 70);
        cairo_line_to(cr, tx, 470);
    }
    cairo_move_to(cr, 110, 130);
    cairo_line_to(cr, 70, 460);
    cairo_move_to(cr, 240, 130);
    cairo_line_to(cr, 280, 460);
    cairo_stroke(cr);
    // The warehouse.
    brickWall(c, rng, {360, 40, 600, 600}, hexColour(0x7A4A3A), hexColour(0x5A5250), 17);
    // Windows repeat every 150 down the wall, with only the bottom left and middle right ones lit.
    // Writing 110.0 makes the sum a double, because a braced list rejects narrowing from a
    // non-constant int.
    for (int row = 0; row < 3; ++row) {
        window(c, rng, {400, 110.0 + row * 150, 470, 200.0 + row * 150},
               hexColour(row == 2 ? 0xFFD890 : 0x8A98A8), hexColour(row == 2 ? 0xE0902A : 0x4A5868),
               hexColour(0x3A3028), 2, 2, false);
        window(c, rng, {510, 110.0 + row * 150, 580, 200.0 + row * 150},
               hexColour(row == 1 ? 0xFFD890 : 0x8A98A8), hexColour(row == 1 ? 0xE0902A : 0x4A5868),
               hexColour(0x3A3028), 2, 2, false);
    }
    beam(c, rng, 340, 60, 600, 60, 20, hexColour(0x4A3A2A));
    cairo_set_line_width(cr, 2);
    setColour(cr, hexColour(0x2A2A2A));
    cairo_move_to(cr, 360, 70);
    cairo_line_to(cr, 360, 250);
    cairo_stroke(cr);
    // A fish stall under an awning on the quay.
    awning(c, rng, 250, 420, 560, 30, hexColour(0x3A6AA8), hexColour(0xE8E4DC));
    cairo_rectangle(cr, 262, 590, 150, 80);
    linear(cr, 0, 590, 0, 670, hexColour(0x5A4A3A), hexColour(0x3A2E24));
    shelf(c, rng, 264, 410, 632, 6, wood, &f, 3);

    // The quay: wet cobbles with the light reflected in them.
    cairo_rectangle(cr, 0, 560, 600, 464);
    linear(cr, 0, 560, 0, 1024, hexColour(0x5A5E64), hexColour(0x3A3E44));
    // Stones grow toward the viewer: at y = 566 they are 6.3 high and 13.86 wide, at y = 960 they
    // would be 26 by 57.2. The step uses y before it changes, so it equals h + 1 and leaves a gap
    // of 1. The fmod starts each row between -w and 0, which staggers the joints without baring
    // the left edge.
    for (double y = 566; y < 1024; y += 7 + (y - 560) * 0.05) {
        const double h = 6 + (y - 560) * 0.05;
        const double w = h * 2.2;
        for (double x = -std::fmod(y * 1.7, w); x < 600; x += w + 2) {
            c.roundedRect(x, y, w, h, h * 0.3);
            linear(cr, 0, y, 0, y + h, scaleColour(stone, rng.range(0.95, 1.25)),
                   scaleColour(stone, 0.65));
        }
    }
    cairo_rectangle(cr, 0, 556, 600, 10);
    linear(cr, 0, 556, 0, 566, hexColour(0x9A9EA4), hexColour(0x4A4E54));
    // Puddles with the sky in them.
    for (int k = 0; k < 7; ++k) {
        const double px = rng.range(40, 560), py = rng.range(680, 910);
        // Cairo transforms path points as they are added, so the unit circle stays a flattened
        // ellipse after the restore, while the gradient is set in plain canvas coordinates.
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, rng.range(30, 70), rng.range(6, 12));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        linear(cr, 0, py - 10, 0, py + 10, hexColour(0x8A96A4), hexColour(0x4A5664));
    }
    crate(c, rng, 80, 700, 100, 76, hexColour(0x8A6A44));
    crateTop(s, rng, 90, 624, 80, 60, hexColour(0x7A5A3A), 44);
    // The box of the lower crate: 80 give or take 50 across, and from its top at 700 - 76 = 624
    // down to its base. Change it along with that crate.
    s.obstacles.push_back({30, 624, 130, 700});
    barrelTop(s, rng, 200, 720, 64, 86, hexColour(0x6A4A2A), 46);
    barrelTop(s, rng, 520, 680, 60, 80, hexColour(0x5A4028), 44);
    ropeCoil(c, 330, 760, 70, hexColour(0xB8A070));
    // A heap of net.
    cairo_move_to(cr, 420, 800);
    cairo_curve_to(cr, 430, 740, 540, 730, 560, 800);
    cairo_close_path(cr);
    linear(cr, 0, 740, 0, 800, hexColour(0x6A7A5A), hexColour(0x3A4A30), true);
    // The clip keeps the mesh inside the heap and uses up its outline, so the stroke below draws
    // only the mesh. Lines start at 380, left of the heap, because each slants 60 sideways and the
    // lower left corner would otherwise stay bare.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1);
    for (double d = 380; d < 600; d += 7) {
        setColour(cr, hexColour(0x2A3420), 0.7);
        cairo_move_to(cr, d, 720);
        cairo_line_to(cr, d + 60, 810);
        cairo_move_to(cr, d + 60, 720);
        cairo_line_to(cr, d, 810);
    }
    cairo_stroke(cr);
    cairo_restore(cr);

    s.light.map.fill({0.8, 0.84, 0.9, 1});
    s.light.map.addPool(480, 480, 200, {1.0, 0.8, 0.5, 1}, 0.2);
    s.light.map.vignette(0.25);
    s.light.map.apply(c);
    // Rain goes on after the light map so that the map doesn't darken the streaks, and on the
    // background only.
    rainStreaks(c, rng, 260, 0.25);
    s.light.colour = hexColour(0xC8D4E0);
    s.light.tint = 0.15;
    s.light.reach = 0.7;
    s.light.shadowDx = 0;
    s.light.shadowAlpha = 0.3;

    // Near plane: a bollard with its rope at the bottom left, a lamp post at the right edge.
    cairo_t* fc = f.cr();
    cairo_move_to(fc, 20, 1024);
    cairo_line_to(fc, 26, 930);
    cairo_curve_to(fc, 20, 900, 110, 900, 104, 930);
    cairo_line_to(fc, 110, 1024);
    cairo_close_path(fc);
    linear(fc, 20, 0, 110, 0, hexColour(0x3A3E44), hexColour(0x16181C), true);
    // Sheen and collar are plain rectangles that the clip cuts to the bollard's outline; the
    // collar spans 0 to 120 but shows only from about 26 to 104.
    cairo_save(fc);
    cairo_clip_preserve(fc);
    texture(fc, Grain::Fine, 0.3, 0.2, 0, 1, 2);
    // Wet cast iron: a sheen down the side toward the light and a collar below the cap.
    cairo_rectangle(fc, 34, 900, 14, 130);
    linear(fc, 34, 0, 48, 0, {0.8, 0.85, 0.9, 0.05}, {0.8, 0.85, 0.9, 0.3});
    cairo_rectangle(fc, 0, 932, 120, 10);
    linear(fc, 0, 932, 0, 942, hexColour(0x5A5E64), hexColour(0x1A1C20));
    cairo_restore(fc);
    // The rope waits for the restore, since the clip would cut it off at the bollard's side. It
    // ends at 1030, below the canvas.
    cairo_set_line_width(fc, 9);
    setColour(fc, hexColour(0x9A8A60));
    cairo_move_to(fc, 104, 950);
    cairo_curve_to(fc, 180, 960, 240, 1000, 300, 1030);
    cairo_stroke(fc);
    cairo_rectangle(fc, 578, 0, 14, 1024);
    linear(fc, 578, 0, 592, 0, hexColour(0x3A3E44), hexColour(0x101214));

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Branch, 112, 238, 124, 40, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Hook, 350, 590, 84, 44, 0, 0, 1.2));
    s.supports.push_back(flatSupport(SupportKind::Sky, 20, 330, 40, 44, 40, 0, 0.5));
    // Uses the same spacing of 150 as the window loop, 6 below each window's lower edge: 206 for
    // the one ending at 200.
    for (int row = 0; row < 3; ++row) {
        s.supports.push_back(
            flatSupport(SupportKind::Sill, 392, 478, 206.0 + row * 150, 40, 0, 0, 0.5));
        s.supports.push_back(
            flatSupport(SupportKind::Sill, 502, 572, 206.0 + row * 150, 40, 0, 0, 0.5));
    }
    // The cabin roof, whose top edge is at 404.
    s.supports.push_back(flatSupport(SupportKind::Table, 126, 206, 402, 40, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Water, 20, 340, 320, 42, 100, 50, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 268, 406, 632, 44, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Table, 40, 130, 622, 44, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Table, 40, 126, 564, 44, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Ground, 20, 580, 690, 50, 235, 66, 2.4));
}

}  // namespace contentgen::scenes
