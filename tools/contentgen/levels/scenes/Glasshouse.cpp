// Level 18: a Victorian glasshouse. White iron ribs and panes arch overhead with the sky behind,
// palms spread their fronds, tiered staging carries pots and a flowering shrub where the level's
// butterfly settles, baskets hang from the ribs and a pool with a fountain stands on the tiles.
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

// Paints a palm leaf as pairs of leaflets along a curved midrib. The midrib is only computed, as a
// quadratic curve from the base to the tip, and never stroked. No random numbers are used, so
// equal arguments give the same frond. The round line cap stays set on the context after the call.
void frond(Canvas& c, double x, double y, double angle, double len, Colour leaf) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double ex = x + std::cos(angle) * len, ey = y + std::sin(angle) * len;
    // The control point is lifted by 15% of the length, which raises the middle of the curve by
    // half that: about 13 for a frond 170 long.
    const double mx = x + std::cos(angle) * len * 0.5,
                 my = y + std::sin(angle) * len * 0.5 - len * 0.15;
    // Counting from 1 to 15 leaves out both ends of the curve, giving 15 pairs of leaflets.
    for (int i = 1; i < 16; ++i) {
        const double t = i / 16.0;
        const double px = (1 - t) * (1 - t) * x + 2 * (1 - t) * t * mx + t * t * ex;
        const double py = (1 - t) * (1 - t) * y + 2 * (1 - t) * t * my + t * t * ey;
        // Leaflets shorten towards the tip. For a length of 170 the factor gives about 26 halfway
        // along and about 16 at the last pair.
        const double l = len * 0.22 * (1 - t * 0.6);
        for (int side = -1; side <= 1; side += 2) {
            cairo_set_line_width(cr, 3.5);
            // The colour runs from dark near the trunk to light at the tip, which keeps the
            // crowded centre of the crown in shade.
            setColour(cr, mixColour(scaleColour(leaf, 0.6), scaleColour(leaf, 1.3), t));
            cairo_move_to(cr, px, py);
            // Each leaflet leaves at 1.2 radians, about 69 degrees, to one side of the frond's
            // heading. The added l * 0.4 pulls its end down, since y grows downwards, so the
            // leaflets droop.
            cairo_line_to(cr, px + std::cos(angle + side * 1.2) * l,
                          py + std::sin(angle + side * 1.2) * l + l * 0.4);
            cairo_stroke(cr);
        }
    }
}

}  // namespace

void paintGlasshouse(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    // The scene's level must be set before this runs: it selects the effect whose position places
    // the shrub and its flowers.
    const AmbientEffect& butterfly = ambientEffect(s.level);
    const Colour iron = hexColour(0xE8ECEA), leaf = hexColour(0x3A8A3A);
    // The sky, panes, trunks and tiles all meet at this height, but the staging, pool and supports
    // have fixed heights of their own.
    const double floorY = 720;

    // Far plane: sky through the glass, the far wall of panes.
    sky(c, rng, 0, floorY, hexColour(0x8AC0E8), hexColour(0xE8F4F0));
    cloud(c, rng, 200, 160, 200, hexColour(0xFFFFFF), hexColour(0xD0DCE8), 0.8);
    cloud(c, rng, 470, 300, 160, hexColour(0xFFFFFF), hexColour(0xD0DCE8), 0.7);
    // A thin pale green film over the sky stands for the glass. It goes on before the bars so that
    // they keep their own colour.
    cairo_rectangle(cr, 0, 0, 600, floorY);
    cairo_set_source_rgba(cr, 0.85, 0.95, 0.9, 0.25);
    cairo_fill(cr);
    cairo_set_line_width(cr, 4);
    setColour(cr, iron);
    for (double x = 0; x <= 600; x += 60) {
        cairo_move_to(cr, x, 120);
        cairo_line_to(cr, x, floorY);
    }
    // The strict comparison makes 630 the last crossbar, so none is drawn along the floor line at
    // 720.
    for (double y = 180; y < floorY; y += 90) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 600, y);
    }
    cairo_stroke(cr);
    // The arched roof ribs.
    for (double r = 320; r < 700; r += 70) {
        cairo_set_line_width(cr, 6);
        setColour(cr, iron);
        // With y growing downwards, angles between pi and 2 pi form the upper half of the circle.
        // The innermost rib peaks at 140, and the one with radius 460 just touches the top edge.
        cairo_arc(cr, 300, 460, r, M_PI * 1.08, M_PI * 1.92);
        cairo_stroke(cr);
    }
    for (int k = 0; k <= 8; ++k) {
        // The nine bars share the ribs' range of angles, so the first and last meet the rib ends.
        // 0.84 * k is worked out first as a double, so the division by 8 keeps its fraction; k = 4
        // gives 1.5 pi, straight up.
        const double a = M_PI * (1.08 + 0.84 * k / 8);
        cairo_move_to(cr, 300 + std::cos(a) * 320, 460 + std::sin(a) * 320);
        cairo_line_to(cr, 300 + std::cos(a) * 700, 460 + std::sin(a) * 700);
    }
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Palms, the big leaves framing the house.
    for (int k = 0; k < 7; ++k) {
        // Seven fronds, 0.5 radians apart, fan out from just below horizontal on the left, over
        // the top, to the upper right.
        frond(c, 80, 380, -M_PI + k * 0.5 - 0.3, 170, leaf);
        frond(c, 520, 330, -M_PI + k * 0.5 - 0.3, 150, scaleColour(leaf, 1.1));
    }
    for (double px : {80.0, 520.0}) {
        // The two crowns sit at different heights, so the trunk top is picked by palm. Comparing
        // doubles exactly works here because px comes straight from the literals in the loop.
        cairo_rectangle(cr, px - 10, px == 80 ? 380 : 330, 20, floorY - (px == 80 ? 380 : 330));
        linear(cr, px - 10, 0, px + 10, 0, hexColour(0x9A7A50), hexColour(0x4A3420));
        cairo_rectangle(cr, px - 10, 330, 20, floorY - 330);
        texture(cr, Grain::Fibre, 0.8, 0.4, M_PI / 2, px, 1);
    }
    // Tiered staging of pots in the middle, the flowering shrub on top.
    for (int t = 0; t < 3; ++t) {
        // Each tier is 70 lower and 30 wider at both ends than the one above: 150 to 450, then 120
        // to 480, then 90 to 510. The support loop near the end repeats these formulas, so change
        // both together.
        const double y = 480 + t * 70, x0 = 150 - t * 30, x1 = 450 + t * 30;
        shelf(c, rng, x0, x1, y, 9, hexColour(0x6A8A6A), &f, 5);
        // Random steps and skipped pots leave uneven gaps. The number of draws varies as well, so
        // changing a tier's width also changes the random detail painted after it.
        for (double px = x0 + 20; px < x1 - 10; px += rng.range(30, 44)) {
            if (rng.chance(0.6)) {
                flowerPot(c, rng, px, y - 2, rng.range(26, 36), hexColour(0xB8603A), leaf,
                          rng.chance(0.6) ? hexColour(0xE86A9A) : hexColour(0xF4F0E8));
            }
        }
    }
    // The shrub and its blooms are placed relative to the effect's position, so they follow if it
    // moves. The blooms spread 55 to either side and are painted over the leaves.
    bush(c, rng, butterfly.x, butterfly.y + 40, 120, 70, hexColour(0x3A7A3A));
    static const Colour kBloom[] = {hexColour(0xE84A8A), hexColour(0xF4D84D), hexColour(0xF4F0E8)};
    flowers(c, rng, butterfly.x - 55, butterfly.y + 55, butterfly.y - 10, butterfly.y + 30, 18, 6,
            kBloom, 3);

    // The floor of tiles, a pool with its fountain.
    tileFloor(c, rng, floorY, 1024, 300, 400, hexColour(0xC8B8A0), hexColour(0x8A5A40), 10);
    occlusion(c, 0, floorY + 2, 600, floorY + 2, 22, 0.4);
    // A unit circle under a scale makes the ellipse. The path survives cairo_restore, so the
    // transform is undone before filling and the gradient can use scene coordinates, 800 to 900.
    cairo_save(cr);
    cairo_translate(cr, 300, 850);
    cairo_scale(cr, 150, 50);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    linear(cr, 0, 800, 0, 900, hexColour(0xD8D0C0), hexColour(0x8A8478));
    cairo_save(cr);
    // The water's ellipse is smaller and sits 4 higher than the rim's, leaving 6 of stone at the
    // back but 14 at the front, as if seen from above.
    cairo_translate(cr, 300, 846);
    cairo_scale(cr, 134, 40);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    // The clip trims the rectangle of water to the ellipse. The save and restore around it are
    // essential: a clip can only shrink, so without them everything painted later on this canvas
    // would be cut to the pool.
    cairo_save(cr);
    cairo_clip(cr);
    water(c, rng, {160, 800, 440, 890}, hexColour(0x3A8AA0), hexColour(0x5AAAB8),
          hexColour(0xF4FAFA));
    cairo_restore(cr);
    cairo_rectangle(cr, 294, 770, 12, 70);
    linear(cr, 294, 0, 306, 0, hexColour(0xE8E4DC), hexColour(0x9A948A));
    for (int k = 0; k < 14; ++k) {
        // The angle varies by up to 1.2 radians around straight up, but only its cosine is used,
        // to set how far sideways a jet falls: up to about 65. All jets leave the spout at 770 and
        // land at 830.
        const double a = -M_PI / 2 + rng.range(-1.2, 1.2);
        cairo_move_to(cr, 300, 770);
        cairo_curve_to(cr, 300 + std::cos(a) * 30, 740, 300 + std::cos(a) * 60, 760,
                       300 + std::cos(a) * 70, 830);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.5);
        cairo_stroke(cr);
    }

    // Baskets hanging from the ribs.
    for (double bx : {200.0, 400.0}) {
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 0.3, 0.3, 0.3, 0.8);
        cairo_move_to(cr, bx, 60);
        cairo_line_to(cr, bx, 180);
        cairo_stroke(cr);
        // The leaves hide the lower end of the cord, and the basket comes last so that it stands
        // in front of them.
        foliage(c, rng, {bx - 30, 170, bx + 30, 200}, 3, 24, hexColour(0x2E6A2A),
                hexColour(0x7AB04A));
        basket(c, rng, bx, 210, 54, 26, hexColour(0x8A6A40));
    }

    s.light.map.fill({1.0, 1.0, 0.97, 1});
    s.light.map.addPool(300, 200, 500, {1, 1, 0.9, 1}, 0.08);
    s.light.map.vignette(0.2);
    // This call closes the work on the background. The corner leaves below go onto the foreground
    // canvas, so the light map does not touch them.
    s.light.map.apply(c);
    s.light.colour = hexColour(0xF0FFF0);
    s.light.tint = 0.1;
    s.light.reach = 0.55;
    s.light.shadowDx = 0.1;
    s.light.shadowAlpha = 0.3;

    // Near plane: big leaves in the corners.
    foliage(f, rng, {0, 0, 140, 140}, 6, 70, hexColour(0x1E5A24), hexColour(0x5AA04A));
    foliage(f, rng, {0, 880, 150, 1020}, 6, 64, hexColour(0x1E5A24), hexColour(0x5AA04A));
    foliage(f, rng, {460, 880, 600, 1020}, 6, 64, hexColour(0x1E5A24), hexColour(0x5AA04A));

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Hook, 160, 440, 88, 44, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Branch, 140, 460, 170, 40, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Sky, 160, 440, 250, 40, 50, 0, 0.3));
    // This support and the next lie among the fronds, 90 above the left crown and 80 above the
    // right one.
    s.supports.push_back(flatSupport(SupportKind::Branch, 0, 200, 290, 44, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Branch, 420, 600, 250, 44, 0, 0, 0.7));
    for (int t = 0; t < 3; ++t) {
        const double y = 480 + t * 70, x0 = 150 - t * 30, x1 = 450 + t * 30;
        s.supports.push_back(flatSupport(SupportKind::Shelf, x0 + 6, x1 - 6, y, 42, 0, 0, 0.8));
    }
    s.supports.push_back(flatSupport(SupportKind::Sill, 170, 430, 808, 44, 0, 0, 0.5));
    // The water seen in the pool reaches from 806 to 886 and from 166 to 434, so this line lies
    // well within it.
    s.supports.push_back(flatSupport(SupportKind::Water, 200, 400, 830, 40, 20, 0, 0.3));
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 580, 740, 50, 185, 66, 1.8));
}

}  // namespace contentgen::scenes
