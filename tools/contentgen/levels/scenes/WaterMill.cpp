// Level 24: a water mill by moonlight. The mill stands with its lit windows and its great wheel
// turning in the race on the right, the moon over the roof, a cart of sacks in the yard, a
// footbridge, and the mill pond at the lower left where the level's frog sits among the lilies.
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

// Draws the rims first, then twelve spokes spaced pi/6 apart, all turned by 0.2 radians so that
// none lies exactly level or upright. The paddles reach past r: each rectangle runs from -4 to 16
// along its spoke, so with r = 110 the wheel needs 126 units of room around its centre.
void millWheel(Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 10);
    setColour(cr, hexColour(0x4A3A2A));
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 6);
    cairo_arc(cr, x, y, r * 0.7, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6 + 0.2;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // Moving the origin to the spoke's tip and turning it by the spoke's angle lets one
        // upright rectangle serve for all twelve paddles. Cairo keeps the path through the
        // restore, so the fill below still paints the turned shape.
        cairo_save(cr);
        cairo_translate(cr, x + std::cos(a) * r, y + std::sin(a) * r);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -4, -14, 20, 28);
        cairo_restore(cr);
        setColour(cr, hexColour(0x6A5038));
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y, 12, 0, 2 * M_PI);
    setColour(cr, hexColour(0x2A2A2A));
    cairo_fill(cr);
}

}  // namespace

// Paints from back to front, so the order of calls decides what hides what. Every random detail
// draws from the one rng, so adding, removing or moving a call that uses it changes the scenery
// painted after it. s.level must be set beforehand, since the lookup of the frog depends on it.
void paintWaterMill(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const AmbientEffect& frog = ambientEffect(s.level);
    const Colour stone = hexColour(0x8A8478), lamp = hexColour(0xFFC060);

    // Far plane: the night sky, the moon, wooded hills.
    sky(c, rng, 0, 420, hexColour(0x101A3C), hexColour(0x3A4A78));
    stars(c, rng, 300, 150);
    moon(c, 110, 90, 30, hexColour(0xB8C8FF));
    ridge(c, rng, 380, 40, 460, hexColour(0x1E2A40), 0.7);
    for (int k = 0; k < 10; ++k) {
        pine(c, rng, rng.range(0, 600), 430 + rng.range(-10, 10), rng.range(70, 120),
             hexColour(0x16222E), hexColour(0x16222E), 0);
    }
    grass(c, rng, 440, 1024, hexColour(0x2A3E34), hexColour(0x1A2E22), 900);
    // An old willow at the left, behind the yard.
    tree(c, rng, 60, 520, 420, 320, hexColour(0x1E3A2A), hexColour(0x2A2420), 0.5, -1);

    // The mill: stone walls, timber upper floor, roof, lit windows.
    stoneWall(c, rng, {180, 300, 470, 640}, stone, 34);
    plankWall(c, rng, {180, 180, 470, 300}, 24, hexColour(0x6A5038));
    // The roof runs from 160 to 490 over walls that span 180 to 470, an overhang of 20 on each
    // side, and its base at 186 laps 6 below the wall's top so that no sky shows between them.
    cairo_move_to(cr, 160, 186);
    cairo_line_to(cr, 325, 70);
    cairo_line_to(cr, 490, 186);
    cairo_close_path(cr);
    linear(cr, 0, 70, 0, 186, hexColour(0x4A4A5A), hexColour(0x2A2A36), true);
    texture(cr, Grain::Fine, 0.8, 0.7, 0.6, 1, 2);
    // The chimney's foot at 130 is matched to the roof slope, which has dropped to about 129.8 at
    // x = 410. A shorter chimney would leave a gap under its right corner.
    cairo_rectangle(cr, 380, 60, 30, 70);
    linear(cr, 380, 0, 410, 0, hexColour(0x7A6A5A), hexColour(0x3A2E26));
    // These windows are centred on x = 240 and 410, y = 240. The light pools and glows further
    // down repeat those centres as plain numbers and have to move with them.
    for (double wx : {210.0, 380.0}) {
        window(c, rng, {wx, 210, wx + 60, 270}, hexColour(0xFFD890), hexColour(0xE08A2A),
               hexColour(0x3A2418), 2, 2, false);
    }
    window(c, rng, {300, 360, 360, 430}, hexColour(0xFFD890), hexColour(0xE08A2A),
           hexColour(0x3A2418), 2, 2, false);
    cairo_rectangle(cr, 230, 500, 80, 140);
    linear(cr, 0, 500, 0, 640, hexColour(0x5A3A22), hexColour(0x3A2414), true);
    texture(cr, Grain::Fibre, 0.7, 0.6, M_PI / 2, 3, 4);
    lantern(c, 330, 480, 24, lamp, true);
    // The race and the wheel on the right.
    cairo_rectangle(cr, 470, 440, 130, 260);
    linear(cr, 0, 440, 0, 700, hexColour(0x3A3A42), hexColour(0x1A1A22));
    // The wheel comes after the dark race and before the plank walk and the water. The walk
    // therefore crosses in front of its top, and the water, from 620 down, covers the lowest
    // paddles, which reach 646.
    millWheel(c, 540, 520, 110);
    // The sluice's plank walk over the race, a stone ledge on the wall.
    cairo_rectangle(cr, 470, 430, 130, 14);
    linear(cr, 0, 430, 0, 444, hexColour(0x9A7A54), hexColour(0x4A3018));
    cairo_rectangle(cr, 366, 500, 100, 10);
    linear(cr, 0, 500, 0, 510, hexColour(0xB8B2A4), hexColour(0x5A564C));
    water(c, rng, {470, 620, 600, 720}, hexColour(0x1E2E4A), hexColour(0x2E4462),
          hexColour(0xC8D8FF));
    // The yard: a cart of sacks, a bench.
    cairo_rectangle(cr, 40, 560, 150, 18);
    linear(cr, 0, 560, 0, 578, hexColour(0x8A6A48), hexColour(0x4A3020));
    // A wheel of radius 22 centred at 600 has its top at 578, exactly the underside of the cart
    // bed.
    for (double wx : {60.0, 170.0}) {
        cairo_arc(cr, wx, 600, 22, 0, 2 * M_PI);
        cairo_set_line_width(cr, 5);
        setColour(cr, hexColour(0x3A2818));
        cairo_stroke(cr);
    }
    for (int k = 0; k < 3; ++k) {
        sack(c, rng, 70 + k * 45, 562, 44, 50, hexColour(0xC8B890));
    }
    table(c, rng, 360, 470, 700, 10, 760, hexColour(0x6A5038), false);
    table(c, rng, 200, 300, 600, 10, 646, hexColour(0x6A5038), false);

    // The mill pond in the lower left, its lilies and the frog's pad; the footbridge.
    cairo_save(cr);
    // The unit circle becomes an ellipse 340 wide and 128 high, covering x from -10 to 330 and y
    // from 742 to 870. The scale is undone before the path is used, but the path keeps its shape.
    cairo_translate(cr, 160, 806);
    cairo_scale(cr, 170, 64);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    // The clip holds the rectangular water inside the ellipse. Without the matching restore,
    // everything painted later on this canvas would be cut to the pond's outline.
    cairo_save(cr);
    cairo_clip(cr);
    water(c, rng, {-60, 720, 400, 920}, hexColour(0x14223E), hexColour(0x2A3E5E),
          hexColour(0xC8D8FF));
    cairo_restore(cr);
    for (int k = 0; k < 7; ++k) {
        const double px = rng.range(40, 290), py = rng.range(770, 850);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, 1, 0.42);
        // The arc leaves out 0.3 radians on either side of the rightward direction, and the line
        // to the centre turns that gap into the pad's notch. The vertical scale of 0.42 flattens
        // it to lie on the water.
        cairo_arc(cr, 0, 0, rng.range(14, 22), 0.3, 2 * M_PI - 0.3);
        cairo_line_to(cr, 0, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
        c.fillRadial(px, py, 20, hexColour(0x3A7A44), hexColour(0x1E4A28));
    }
    cairo_save(cr);
    // This pad takes its place from the level's ambient effect rather than from fixed numbers, so
    // it follows the frog if that position is changed. It is centred 24 below the frog's point.
    cairo_translate(cr, frog.x, frog.y + 24);
    cairo_scale(cr, 1, 0.42);
    cairo_arc(cr, 0, 0, 52, 0.9, 2 * M_PI + 0.3);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    c.fillRadial(frog.x, frog.y + 24, 52, hexColour(0x3A8A4A), hexColour(0x1E4A28));
    cairo_rectangle(cr, 330, 740, 160, 14);
    linear(cr, 0, 740, 0, 754, hexColour(0x9A7A54), hexColour(0x4A3018));
    for (double px : {340.0, 480.0}) {
        cairo_rectangle(cr, px, 700, 6, 54);
        setColour(cr, hexColour(0x5A3E26));
        cairo_fill(cr);
    }

    s.light.map.fill({0.58, 0.64, 0.86, 1});
    s.light.map.addPool(110, 90, 300, {0.6, 0.7, 1, 1}, 0.25);
    for (double wx : {240.0, 410.0}) {
        s.light.map.addPool(wx, 240, 150, {1, 0.78, 0.45, 1}, 0.45);
    }
    s.light.map.addPool(330, 420, 200, {1, 0.78, 0.45, 1}, 0.5);
    s.light.map.vignette(0.3);
    // The map is applied to the background once the whole scene is on it. The glows come
    // afterwards so that the night tint does not dull them, and the near plane is painted on
    // another canvas.
    s.light.map.apply(c);
    for (double wx : {240.0, 410.0}) {
        glow(c, wx, 240, 80, lamp, 0.22);
    }
    glow(c, 330, 395, 90, lamp, 0.22);
    s.light.colour = hexColour(0xB8C4F0);
    s.light.tint = 0.18;
    s.light.reach = 0.75;
    s.light.source = {330, 400};

    // Near plane: reeds by the pond, a willow's hanging leaves at the top right.
    grassTufts(f, rng, 0, 60, 880, 1010, 8, 120, hexColour(0x142A18), hexColour(0x3A5A30));
    grassTufts(f, rng, 400, 580, 760, 920, 12, 22, hexColour(0x142A18), hexColour(0x3A5A30));
    grassTufts(f, rng, 20, 180, 620, 700, 8, 20, hexColour(0x142A18), hexColour(0x3A5A30));
    grassTufts(f, rng, 360, 400, 860, 960, 5, 100, hexColour(0x142A18), hexColour(0x3A5A30));
    foliage(f, rng, {520, 0, 620, 160}, 8, 50, hexColour(0x0E2014), hexColour(0x2E4A30));

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Sky, 180, 500, 30, 42, 30, 0, 0.3));
    s.supports.push_back(flatSupport(SupportKind::Sill, 202, 278, 272, 40, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Sill, 372, 448, 272, 40, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Hook, 190, 460, 192, 42, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Sill, 292, 368, 432, 40, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Table, 476, 596, 430, 42, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Sill, 370, 462, 500, 40, 0, 0, 0.5));
    // This follows the tops of the sacks rather than the cart bed: they stand at 562 and are 50
    // high, which puts their tops near 512.
    s.supports.push_back(flatSupport(SupportKind::Table, 50, 180, 508, 42, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Wall, 190, 460, 320, 40, 20, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Table, 364, 466, 702, 46, 6, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Table, 204, 296, 602, 44, 4, 0, 0.6));
    Support willow;
    willow.kind = SupportKind::Branch;
    willow.line = {{20, 250}, {110, 230}, {200, 260}};
    willow.sizeFar = willow.sizeNear = 42;
    willow.weight = 0.8;
    s.supports.push_back(willow);
    // The footbridge, whose planks run from 330 to 490 with their top at 740.
    s.supports.push_back(flatSupport(SupportKind::Floor, 334, 486, 742, 44, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Water, 40, 300, 770, 44, 60, 48, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Ground, 20, 320, 884, 56, 40, 60, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Ground, 20, 180, 610, 46, 90, 54, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Ground, 190, 470, 650, 48, 40, 54, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Ground, 330, 400, 760, 56, 160, 64, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Ground, 400, 580, 740, 56, 185, 66, 1.0));
}

}  // namespace contentgen::scenes
