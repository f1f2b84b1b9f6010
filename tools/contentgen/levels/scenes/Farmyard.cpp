// Level 9: a farmyard on a summer day. Fields roll away to the hills where the level's bird
// flies, an old oak spreads its boughs over the left, the red barn with its loft door and
// hoist stands on the right, and the yard holds a hay wagon, a trough and the fence.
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

// The bale stands on baseY, is centred on x and grows upwards by h, so stacking one on another
// means passing the lower one's top as the next baseY. Its shadow goes down first and the straps
// last.
void hayBale(Canvas& c, Rng& rng, double x, double baseY, double w, double h) {
    cairo_t* cr = c.cr();
    // The shadow strip starts at the bale's left edge but runs 10 past its right one, and reaches
    // from 6 above baseY to 4 below it, so a little shows beneath the bale.
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x - w / 2, baseY - 6, w + 10, 10); }, 6, 0,
               0, {0, 0, 0, 0.35});
    c.roundedRect(x - w / 2, baseY - h, w, h, 6);
    linear(cr, 0, baseY - h, 0, baseY, hexColour(0xE8C870), hexColour(0x9A7A30), true);
    // This takes one draw from the shared generator to vary the straw, so adding or moving a bale
    // shifts the random detail painted after it.
    texture(cr, Grain::Fibre, 0.9, 0.4, 0.1, rng.range(0, 256), 0);
    cairo_set_line_width(cr, 2);
    setColour(cr, hexColour(0x7A5A20), 0.7);
    for (double t : {0.3, 0.7}) {
        // Straps sit at 30% and 70% of the width: a bale 60 wide at x 470 starts at 440 and has
        // them at 458 and 482.
        cairo_move_to(cr, x - w / 2 + w * t, baseY - h);
        cairo_line_to(cr, x - w / 2 + w * t, baseY);
    }
    cairo_stroke(cr);
}

}  // namespace

void paintFarmyard(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour barnRed = hexColour(0xA8382A);

    // Far plane: sky, hills, fields in stripes, a far farmhouse.
    sky(c, rng, 0, 360, hexColour(0x4A8ED8), hexColour(0xD8ECF4));
    cloud(c, rng, 200, 200, 200, hexColour(0xFFFFFF), hexColour(0xC8D4E2));
    cloud(c, rng, 470, 80, 150, hexColour(0xFFFFFF), hexColour(0xC8D4E2), 0.9);
    ridge(c, rng, 330, 40, 400, hexColour(0x8AAA7A), 0.6);
    for (int k = 0; k < 5; ++k) {
        // Strips start 26 apart but are 30 deep, so neighbours overlap by 4 and no sky shows
        // between them. The last starts at 464 and ends at 494, below 480 where the grass begins.
        const double y = 360 + k * 26;
        cairo_move_to(cr, 0, y);
        // Both control points stay at or below the line y - 14, so the wavy top edge cannot rise
        // above the point where the gradient starts.
        cairo_curve_to(cr, 200, y - 14, 400, y + 10, 600, y - 6);
        cairo_line_to(cr, 600, y + 30);
        cairo_line_to(cr, 0, y + 30);
        cairo_close_path(cr);
        const Colour field = k % 2 ? hexColour(0xC8B860) : hexColour(0x7AA04A);
        // Here the last argument is true because texture follows without a new path: the same
        // outline takes first the gradient and then the grain.
        linear(cr, 0, y - 14, 0, y + 30, scaleColour(field, 1.05), scaleColour(field, 0.9), true);
        texture(cr, Grain::Fibre, 0.6, 0.8, 0.05, rng.range(0, 256), 0);
    }
    cairo_rectangle(cr, 200, 330, 50, 30);
    setColour(cr, hexColour(0xE8E0D0));
    cairo_fill(cr);
    // Three points are enough for the roof, since cairo_fill closes an open outline by itself. The
    // eaves overhang the wall by 5 on either side.
    cairo_move_to(cr, 195, 330);
    cairo_line_to(cr, 225, 312);
    cairo_line_to(cr, 255, 330);
    setColour(cr, hexColour(0x8A3A2A));
    cairo_fill(cr);

    // The yard.
    grass(c, rng, 480, 1024, hexColour(0x8AAA5A), hexColour(0x5A7A34), 900);
    // One edge is traced downwards and the other back up. The strip is 160 wide at the top (140 to
    // 300) and 320 at the bottom (200 to 520), which gives it depth.
    cairo_move_to(cr, 140, 480);
    cairo_curve_to(cr, 260, 600, 140, 800, 200, 1024);
    cairo_line_to(cr, 520, 1024);
    cairo_curve_to(cr, 420, 800, 420, 600, 300, 480);
    cairo_close_path(cr);
    linear(cr, 0, 480, 0, 1024, hexColour(0xB89A6A), hexColour(0x8A6A44), true);
    texture(cr, Grain::Fine, 0.9, 0.8, 0, 3, 4);

    // The barn on the right.
    const double bx0 = 330, bx1 = 610, eave = 250, ground = 600;
    plankWall(c, rng, {bx0, eave, bx1, ground}, 22, barnRed);
    // The roof outline and the gable triangle inside it form one path. Both run in the same
    // direction, so cairo's default winding rule fills them as one solid shape; reversing either
    // would cut the triangle out as a hole.
    cairo_move_to(cr, bx0 - 16, eave + 6);
    cairo_line_to(cr, (bx0 + bx1) / 2, 110);
    cairo_line_to(cr, bx1 + 16, eave + 6);
    cairo_line_to(cr, bx1, eave + 6);
    cairo_line_to(cr, bx1, eave);
    cairo_line_to(cr, bx0, eave);
    cairo_close_path(cr);
    cairo_move_to(cr, bx0, eave);
    cairo_line_to(cr, (bx0 + bx1) / 2, 126);
    cairo_line_to(cr, bx1, eave);
    cairo_close_path(cr);
    linear(cr, 0, 126, 0, eave, scaleColour(barnRed, 1.05), scaleColour(barnRed, 0.8), true);
    texture(cr, Grain::Fibre, 0.7, 0.5, M_PI / 2, 5, 6);
    // The two roof boards each run 4 past the ridge line, to 474 and from 466, so they overlap at
    // the peak and leave no notch.
    beam(c, rng, bx0 - 20, eave + 10, (bx0 + bx1) / 2 + 4, 104, 16, hexColour(0xE8E0D0));
    beam(c, rng, (bx0 + bx1) / 2 - 4, 104, bx1 + 20, eave + 10, 16, hexColour(0xE8E0D0));
    // Loft door open on hay, a hoist beam above it.
    cairo_rectangle(cr, 430, 180, 80, 80);
    linear(cr, 0, 180, 0, 260, hexColour(0x3A2418), hexColour(0x5A3A24));
    // The bale spans 440 to 500 inside an opening of 430 to 510, and its base at 258 keeps it just
    // above the lower edge at 260.
    hayBale(c, rng, 470, 258, 60, 34);
    beam(c, rng, 420, 160, 540, 160, 14, hexColour(0x6A4A30));
    // The big doors and a window with a sill.
    cairo_rectangle(cr, 400, 400, 140, 200);
    linear(cr, 0, 400, 0, 600, hexColour(0x2A1A12), hexColour(0x4A3020));
    for (double dx : {380.0, 540.0}) {
        plankWall(c, rng, {dx, 400, dx + 20, 600}, 20, scaleColour(barnRed, 0.9));
    }
    cairo_set_line_width(cr, 6);
    setColour(cr, hexColour(0xE8E0D0));
    // The crossed lines span the whole dark opening and are painted before the bales, which then
    // stand in front of them.
    cairo_move_to(cr, 400, 400);
    cairo_line_to(cr, 540, 600);
    cairo_move_to(cr, 540, 400);
    cairo_line_to(cr, 400, 600);
    cairo_stroke(cr);
    window(c, rng, {346, 300, 396, 350}, hexColour(0x4A4A4A), hexColour(0x2A2A2A),
           hexColour(0xE8E0D0), 2, 2, false);
    // The lower bale is 50 high on the ground at 600, so its top is at 550, the base of the next.
    // It must be painted first, because the upper bale's shadow falls across it.
    hayBale(c, rng, 450, 600, 90, 50);
    hayBale(c, rng, 450, 550, 80, 44);

    // The oak on the left, its boughs across the top.
    tree(c, rng, 70, 640, 620, 420, hexColour(0x4A7A34), hexColour(0x5A4430), -0.6, -1);

    // Middle: the fence, the hay wagon, the trough.
    fence(c, rng, 0, 330, 600, 70, hexColour(0x8A7050), false);
    cairo_rectangle(cr, 150, 640, 170, 20);
    linear(cr, 0, 640, 0, 660, hexColour(0xA07A50), hexColour(0x5A3A20));
    for (double wx : {170.0, 300.0}) {
        // The wheels have their centres at 690 and a radius of 30, so their tops meet the
        // underside of the wagon bed at 660.
        cairo_arc(cr, wx, 690, 30, 0, 2 * M_PI);
        cairo_set_line_width(cr, 6);
        setColour(cr, hexColour(0x4A3020));
        cairo_stroke(cr);
        // Six spokes 60 degrees apart are gathered into one path. The rim was already stroked,
        // which cleared the path, so the thinner spoke stroke does not go over it again; the
        // colour carries over from the rim.
        for (int k = 0; k < 6; ++k) {
            cairo_move_to(cr, wx, 690);
            cairo_line_to(cr, wx + 30 * std::cos(k * M_PI / 3), 690 + 30 * std::sin(k * M_PI / 3));
        }
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    hayBale(c, rng, 200, 640, 60, 30);
    cairo_rectangle(cr, 20, 760, 120, 40);
    linear(cr, 0, 760, 0, 800, hexColour(0x8A8A8A), hexColour(0x4A4A4A), true);
    texture(cr, Grain::Fine, 0.6, 0.6, 0, 7, 8);
    // The water is inset by 6 at either end and starts 2 below the top, leaving the stone showing
    // as a rim.
    cairo_rectangle(cr, 26, 762, 108, 8);
    setColour(cr, hexColour(0x5A8AA8));
    cairo_fill(cr);
    sack(c, rng, 560, 700, 50, 60, hexColour(0xC8B080));
    // A trestle table of the farm's produce and a bench by the barn.
    table(c, rng, 20, 170, 860, 14, 930, hexColour(0x9A7A54), false);
    table(c, rng, 336, 396, 560, 10, 600, hexColour(0x8A6A48), false);

    s.light.map.fill({1.0, 0.98, 0.94, 1});
    // The ramp goes from slightly dim on the oak's side to slightly above full on the barn's side.
    s.light.map.rampHorizontal(0, 600, {0.92, 0.92, 0.9, 1}, {1.04, 1.02, 0.98, 1});
    s.light.map.vignette(0.18);
    // The map is applied once the background is finished; anything added to that canvas after this
    // call would miss the lighting. The foreground is painted later and does not pass through it.
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFF0D0);
    s.light.tint = 0.1;
    s.light.reach = 0.6;
    s.light.shadowDx = -0.26;
    s.light.shadowAlpha = 0.32;

    // Near plane: tall grass and a fence post at the bottom.
    grassTufts(f, rng, 0, 600, 950, 1012, 46, 60, hexColour(0x3A5A24), hexColour(0x9AB85A));
    grassTufts(f, rng, 20, 580, 660, 920, 30, 24, hexColour(0x3A5A24), hexColour(0x9AB85A));
    cairo_t* fc = f.cr();
    // The post is painted after the tufts, so it covers those behind it, and it runs to 1024 to
    // leave no gap at the bottom edge.
    cairo_rectangle(fc, 560, 840, 30, 184);
    linear(fc, 560, 0, 590, 0, hexColour(0x7A5A3A), hexColour(0x3A2414), true);
    texture(fc, Grain::Fibre, 0.7, 0.5, M_PI / 2, 1, 2);

    // Supports.
    Support bough;
    bough.kind = SupportKind::Branch;
    bough.line = {{20, 240}, {140, 200}, {270, 230}};
    bough.sizeFar = bough.sizeNear = 44;
    s.supports.push_back(bough);
    // The copy keeps the kind and both sizes, so only the line has to be replaced.
    Support bough2 = bough;
    bough2.line = {{20, 120}, {150, 90}, {250, 120}};
    s.supports.push_back(bough2);
    s.supports.push_back(flatSupport(SupportKind::Sky, 120, 560, 40, 44, 50, 0, 0.5));
    // From here the numbers repeat the painted props by hand: this one spans 430 to 530 under a
    // hoist beam that runs from 420 to 540. If a prop moves, its support has to move with it.
    s.supports.push_back(flatSupport(SupportKind::Hook, 430, 530, 176, 44, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Floor, 434, 506, 240, 42, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Sill, 340, 402, 352, 40, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Sill, 10, 320, 556, 44, 0, 0, 1.0));
    // This is the top of the stacked bales. The upper one spans 410 to 490 and its top is at 506,
    // so the support is 2 in from either end and 2 above it.
    s.supports.push_back(flatSupport(SupportKind::Table, 412, 488, 504, 44, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Table, 156, 316, 642, 46, 0, 0, 0.6));
    // The produce table runs from 20 to 170, so the support stops 6 short of both ends.
    s.supports.push_back(flatSupport(SupportKind::Table, 26, 164, 862, 50, 6, 0, 0.9));
    s.supports.push_back(flatSupport(SupportKind::Table, 340, 392, 562, 42, 4, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Ground, 20, 580, 620, 48, 300, 68, 2.6));
}

}  // namespace contentgen::scenes
