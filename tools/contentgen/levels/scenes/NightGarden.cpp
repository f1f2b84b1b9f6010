// Level 2: a garden on a moonlit night. A pergola with climbing roses and a string of lanterns
// across the top, a potting shed on the right, a table laid for supper on the lawn and a lily
// pond in the lower left corner, where the level's frog croaks on its pad.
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

// Draws a flattened disc with a wedge cut out. The arc leaves 0.3 radians free on both sides of
// turn, and starting the path at the centre turns that opening into a notch of 0.6 radians.
void lilyPad(Canvas& c, double cx, double cy, double r, double turn, Colour colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.42);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, r, turn + 0.3, turn + 2 * M_PI - 0.3);
    cairo_close_path(cr);
    // The path outlives the restore, so the pad stays flattened while the radial fill is measured
    // in ordinary canvas units.
    cairo_restore(cr);
    c.fillRadial(cx, cy, r, scaleColour(colour, 1.3), scaleColour(colour, 0.7));
}

// Scatters count blooms over the given area in three rose colours. The last argument must equal
// the length of kRoses.
void roses(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, int count) {
    static const Colour kRoses[] = {hexColour(0xE8607A), hexColour(0xF4E8E0), hexColour(0xC83A4A)};
    flowers(c, rng, x0, x1, y0, y1, count, 5, kRoses, 3);
}

}  // namespace

// Works from the sky to the pergola overhead, each layer covering part of the one before, then
// darkens the background through the light map. The foreground plants follow on their own canvas,
// and the supports close the function with heights taken from the painted furniture.
void paintNightGarden(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    // The level's ambient effect decides where the frog is, and its lily pad is placed from the
    // same position so that the two stay together.
    const AmbientEffect& frog = ambientEffect(s.level);
    const Colour leaf = hexColour(0x2A5A34), wood = hexColour(0x6A5040);
    const Colour lamp = hexColour(0xFFC060);

    // Far plane: night sky, the moon, trees beyond the garden wall.
    sky(c, rng, 0, 460, hexColour(0x0E1838), hexColour(0x3A4A78));
    stars(c, rng, 300, 160);
    moon(c, 470, 120, 34, hexColour(0xB8C8FF));
    // Trees stand about 110 px apart with up to 20 px of jitter. Their base at 470 falls within
    // the wall painted next, from 400 to 560, so the wall hides the feet of the trunks.
    for (int k = 0; k < 6; ++k) {
        tree(c, rng, 40 + k * 110 + rng.range(-20, 20), 470, rng.range(220, 280), 200,
             hexColour(0x1E3A34), hexColour(0x2A2420), 0.5, -1);
    }
    brickWall(c, rng, {0, 400, 600, 560}, hexColour(0x7A4A3E), hexColour(0x5A5050), 16);
    bush(c, rng, 80, 470, 200, 90, leaf, 0.5, -1);
    bush(c, rng, 300, 460, 160, 70, leaf, 0.5, -1);

    // The shed on the right: boards, a window, a potting shelf and hooks outside.
    plankWall(c, rng, {380, 300, 600, 660}, 26, hexColour(0x5A6A58));
    // The roof reaches 14 px past the shed's left and right edges and 6 px below the top of its
    // boards, covering the seam.
    cairo_move_to(cr, 366, 306);
    cairo_line_to(cr, 490, 250);
    cairo_line_to(cr, 614, 306);
    cairo_close_path(cr);
    linear(cr, 0, 250, 0, 306, hexColour(0x4A4A50), hexColour(0x2A2A30));
    window(c, rng, {450, 340, 540, 420}, hexColour(0xFFD890), hexColour(0xE0902A),
           hexColour(0x3A3A2A), 2, 2, false);
    shelf(c, rng, 392, 590, 500, 8, wood, &f, 4);
    for (int k = 0; k < 5; ++k) {
        // Odd pots get a pink bloom; even ones are passed a fully transparent colour instead.
        flowerPot(c, rng, 404 + k * 40, 497, 34, hexColour(0xB8603A), leaf,
                  k % 2 ? hexColour(0xE8A0C0) : Colour{0, 0, 0, 0});
    }
    shelf(c, rng, 392, 590, 590, 8, wood, &f, 4);
    shelfClutter(c, rng, 396, 586, 587, 30, 0.45);

    // Lawn and path.
    grass(c, rng, 560, 1024, hexColour(0x2E4E3A), hexColour(0x1E3A22), 1400);
    cairo_move_to(cr, 250, 560);
    cairo_curve_to(cr, 300, 700, 420, 760, 440, 1024);
    cairo_line_to(cr, 600, 1024);
    cairo_curve_to(cr, 560, 780, 380, 680, 330, 560);
    cairo_close_path(cr);
    linear(cr, 0, 560, 0, 1024, hexColour(0x6A6A70), hexColour(0x4A4A50), true);
    texture(cr, Grain::Fine, 0.8, 0.7, 0, 3, 4);
    for (int k = 0; k < 22; ++k) {
        const double t = k / 22.0;
        // t runs from 0 to just under 1 and drives position and size together. The first stone is
        // 26 px wide near y 580, the last about 55 px near y 990. Going from far to near lets a
        // nearer stone overlap the one behind it.
        rock(c, rng, 290 + 180 * t + rng.range(-30, 30), 580 + 430 * t, 26 + 30 * t, 8 + 8 * t,
             hexColour(0x8A8A90));
    }
    flowers(c, rng, 0, 240, 580, 700, 60, 4);
    flowers(c, rng, 300, 420, 570, 640, 20, 3);

    // The pond.
    cairo_save(cr);
    cairo_translate(cr, 180, 880);
    cairo_scale(cr, 190, 70);
    // A unit circle scaled by 190 and 70 gives the pond's ellipse. The first restore drops the
    // scaling but keeps the path, which then becomes the clip; the second save and restore limit
    // that clip to the water.
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The rectangle is larger than the ellipse, which spans x -10 to 370 and y 810 to 950, so the
    // water fills the clip completely.
    water(c, rng, {-20, 800, 380, 960}, hexColour(0x0E2038), hexColour(0x2A4A6A),
          hexColour(0xC8D8FF));
    cairo_restore(cr);
    for (int k = 0; k < 9; ++k) {
        // Nine stones 0.7 radians apart cover 5.6 radians and leave a last gap of about 0.68, so
        // the ring looks evenly closed. They come after the water to hide its hard clipped edge.
        rock(c, rng, 180 + std::cos(k * 0.7 + 3.4) * 190, 880 + std::sin(k * 0.7 + 3.4) * 70,
             rng.range(30, 50), rng.range(14, 22), hexColour(0x6A6A78));
    }
    for (int k = 0; k < 5; ++k) {
        lilyPad(c, rng.range(60, 320), rng.range(840, 900), rng.range(14, 24), rng.range(0, 6),
                hexColour(0x2E6A3A));
    }
    // Drawn after the random pads so that none of them covers it. It lies 22 px below the effect's
    // position, under the frog.
    lilyPad(c, frog.x, frog.y + 22, 50, 0.7, hexColour(0x34763E));

    // The supper table.
    table(c, rng, 60, 250, 650, 16, 760, hexColour(0x8A7A6A), false);
    // The cloth overhangs the table by 4 px at both ends and hides the upper edge of the board.
    cairo_rectangle(cr, 56, 646, 198, 20);
    linear(cr, 0, 646, 0, 666, hexColour(0xE8E0D0), hexColour(0xA8A090));
    lantern(c, 220, 612, 22, lamp, true);

    // Top: the pergola beams, roses along them, the lanterns on their line.
    beam(c, rng, -10, 70, 610, 70, 26, hexColour(0x7A6050));
    for (double bx : {40.0, 200.0, 360.0, 520.0}) {
        beam(c, rng, bx, 40, bx + 60, 100, 16, hexColour(0x6A5040));
    }
    // Leaves go over the beams, roses over the leaves and the lanterns over both, so the order of
    // these calls matters.
    foliage(c, rng, {0, 40, 600, 110}, 22, 34, hexColour(0x1A3A22), hexColour(0x4A7A44));
    roses(c, rng, 0, 600, 50, 110, 40);
    lightString(c, 0, 150, 600, 150, 40, 9, lamp);

    s.light.map.fill({0.55, 0.62, 0.86, 1});
    s.light.map.addPool(470, 120, 300, {0.6, 0.7, 1.0, 1}, 0.2);
    // The warm pools correspond to painted lights: the lantern string here, then the table lantern
    // and the shed window. The cooler one above is centred on the moon.
    s.light.map.addPool(300, 180, 380, {1.0, 0.78, 0.45, 1}, 0.3, 0.5);
    s.light.map.addPool(220, 640, 190, {1.0, 0.75, 0.4, 1}, 0.45);
    s.light.map.addPool(495, 400, 150, {1.0, 0.78, 0.45, 1}, 0.35);
    s.light.map.vignette(0.3);
    s.light.map.apply(c);
    // Added after the map has been applied, so the blue night fill does not dim the glow at the
    // centre of the shed window.
    glow(c, 495, 380, 110, lamp, 0.2);
    s.light.colour = hexColour(0xB0C0F0);
    s.light.tint = 0.2;
    s.light.reach = 0.75;
    // Lies on the level of the lantern string, halfway across, so the scene is lit from the
    // lanterns and not from the moon.
    s.light.source = {300, 150};
    s.light.shadowAlpha = 0.3;

    // Near plane: a pergola post and leaves at the left, reeds by the pond, a shrub bottom right.
    cairo_t* fc = f.cr();
    // The night lighting above touched the background alone, which is why the foreground colours
    // here are already dark.
    cairo_rectangle(fc, 0, 60, 26, 964);
    linear(fc, 0, 0, 26, 0, hexColour(0x3A2A20), hexColour(0x1A120C));
    foliage(f, rng, {0, 120, 60, 600}, 10, 40, hexColour(0x0E2214), hexColour(0x2E5A34));
    grassTufts(f, rng, 330, 380, 860, 920, 6, 80, hexColour(0x1A3A22), hexColour(0x4A6A3A));
    bush(f, rng, 570, 1000, 160, 120, hexColour(0x1A3A22), 0.5, -1);

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Branch, 30, 580, 60, 44, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Hook, 40, 560, 190, 46, 0, 0, 1.2));
    s.supports.push_back(flatSupport(SupportKind::Sky, 60, 380, 230, 46, 140, 0, 0.4));
    // This sill extends 8 px past the shed window on both sides and lies 2 px below its bottom
    // edge at 420.
    s.supports.push_back(flatSupport(SupportKind::Sill, 442, 548, 422, 42, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 396, 586, 500, 44, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 396, 586, 590, 44, 0, 0, 0.8));
    // The top of the garden wall is a ledge.
    s.supports.push_back(flatSupport(SupportKind::Sill, 10, 370, 400, 44, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Table, 64, 246, 652, 46, 8, 48, 0.9));
    s.supports.push_back(flatSupport(SupportKind::Water, 40, 320, 830, 44, 50, 50, 0.8));
    Support lawnR = flatSupport(SupportKind::Ground, 250, 590, 680, 48, 245, 66, 1.6);
    s.supports.push_back(lawnR);
    s.supports.push_back(flatSupport(SupportKind::Ground, 10, 250, 700, 48, 80, 56, 0.8));
}

}  // namespace contentgen::scenes
