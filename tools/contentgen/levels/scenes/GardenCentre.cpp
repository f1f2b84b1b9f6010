// Level 10: a garden centre on a spring morning. A timber canopy with hanging baskets across the
// top, tiered staging full of pots on the left, potting tables in the middle, the shop's counter
// under its sign, and buckets of cut flowers on the right where the level's butterfly settles.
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

void hangingBasket(Canvas& c, Rng& rng, double x, double topY, double w) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0.15, 0.12, 0.1, 0.8);
    cairo_move_to(cr, x, topY);
    cairo_line_to(cr, x - w * 0.45, topY + w * 0.8);
    cairo_move_to(cr, x, topY);
    cairo_line_to(cr, x + w * 0.45, topY + w * 0.8);
    cairo_stroke(cr);
    foliage(c, rng, {x - w * 0.55, topY + w * 0.7, x + w * 0.55, topY + w * 1.1}, 4, w * 0.35,
            hexColour(0x2E6A2A), hexColour(0x7AB04A));
    static const Colour kBloom[] = {hexColour(0xE84A7A), hexColour(0xF4F0E8), hexColour(0xA878D8)};
    flowers(c, rng, x - w * 0.5, x + w * 0.5, topY + w * 0.7, topY + w * 1.0, 8, 4, kBloom, 3);
    basket(c, rng, x, topY + w * 1.25, w * 0.9, w * 0.4, hexColour(0x8A6A40));
}

void bucketOfFlowers(Canvas& c, Rng& rng, double x, double baseY, double w, Colour bloom) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 2);
    for (int k = 0; k < 9; ++k) {
        const double sx = x + rng.range(-w * 0.3, w * 0.3);
        const double top = baseY - w * rng.range(1.1, 1.6);
        setColour(cr, hexColour(0x3E6A2A));
        cairo_move_to(cr, sx, baseY - w * 0.4);
        cairo_line_to(cr, sx + rng.range(-8, 8), top);
        cairo_stroke(cr);
    }
    const Colour palette[] = {bloom, scaleColour(bloom, 1.3)};
    flowers(c, rng, x - w * 0.45, x + w * 0.45, baseY - w * 1.6, baseY - w * 1.05, 10, 7, palette,
            2);
    cairo_move_to(cr, x - w / 2, baseY - w * 0.6);
    cairo_line_to(cr, x + w / 2, baseY - w * 0.6);
    cairo_line_to(cr, x + w * 0.4, baseY);
    cairo_line_to(cr, x - w * 0.4, baseY);
    cairo_close_path(cr);
    linear3(cr, x - w / 2, 0, x + w / 2, 0, hexColour(0xB8C0C8), hexColour(0xE8EEF4), 0.35,
            hexColour(0x6A727A));
}

}  // namespace

void paintGardenCentre(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const AmbientEffect& butterfly = ambientEffect(s.level);
    const Colour timber = hexColour(0x9A7A54), leaf = hexColour(0x4A8A3A);

    // Far plane: the sky through the canopy, hedges and the shop.
    sky(c, rng, 0, 420, hexColour(0x7AB4E4), hexColour(0xE8F2E8));
    cloud(c, rng, 420, 250, 170, hexColour(0xFFFFFF), hexColour(0xD0DAE4), 0.9);
    // A lawn runs back from the gravel to the hedges.
    grass(c, rng, 418, 570, hexColour(0x8AAA5A), hexColour(0x6A8A3E), 500);
    bush(c, rng, 120, 440, 260, 120, hexColour(0x3A7A34));
    bush(c, rng, 330, 430, 220, 100, hexColour(0x4A8A3A));
    // The shop on the right: glass front, its sign.
    cairo_rectangle(cr, 400, 250, 200, 330);
    linear(cr, 400, 0, 600, 0, hexColour(0xE8E4DA), hexColour(0xB8B0A0), true);
    texture(cr, Grain::Fine, 0.6, 0.7, 0, 1, 2);
    window(c, rng, {420, 330, 580, 470}, hexColour(0xA8C8D8), hexColour(0x6A8A9A),
           hexColour(0x3A5A3A), 3, 2, false);
    cairo_rectangle(cr, 400, 268, 200, 40);
    linear(cr, 0, 268, 0, 308, hexColour(0x3A6A3A), hexColour(0x1E4A24));
    for (int k = 0; k < 7; ++k) {
        cairo_arc(cr, 430 + k * 24, 288, 6, 0, 2 * M_PI);
        setColour(cr, k % 2 ? hexColour(0xF4D84D) : hexColour(0xE8E0D0));
        cairo_fill(cr);
    }
    table(c, rng, 410, 600, 540, 12, 640, hexColour(0x8A6A48), true);

    // The ground: gravel with paving slabs.
    gravel(c, rng, 560, 1024, hexColour(0xB8B0A0), hexColour(0x9A9080));
    // Staging on the left: three tiers of pots.
    const double tiers[] = {430, 510, 590};
    for (int t = 0; t < 3; ++t) {
        const double y = tiers[t];
        shelf(c, rng, 10, 250 - t * 20, y, 10, timber, &f, 5);
        for (double px = 30; px < 230 - t * 20; px += rng.range(28, 40)) {
            if (rng.chance(0.7)) {
                flowerPot(c, rng, px, y - 2, rng.range(26, 36), hexColour(0xB8603A), leaf,
                          rng.chance(0.6) ? hexColour(0xE8A0C0) : hexColour(0xF4D84D));
            }
        }
        for (double lx : {20.0, 240.0 - t * 20}) {
            cairo_rectangle(cr, lx, y + 10, 8, 620 - y);
            linear(cr, lx, 0, lx + 8, 0, timber, scaleColour(timber, 0.5));
        }
    }
    // Potting tables in the middle.
    table(c, rng, 250, 420, 690, 14, 790, timber, false);
    for (int k = 0; k < 4; ++k) {
        flowerPot(c, rng, 270 + k * 42, 690, 32, hexColour(0xA85A3A), leaf, Colour{0, 0, 0, 0});
    }
    // The cut flowers where the butterfly settles.
    const Colour blooms[] = {hexColour(0xF4D84D), hexColour(0xE84A7A), hexColour(0xF2943A),
                             hexColour(0xA878D8)};
    for (int k = 0; k < 4; ++k) {
        bucketOfFlowers(c, rng, butterfly.x - 90 + k * 34, butterfly.y + 60 + (k % 2) * 10, 34,
                        blooms[k]);
    }

    // Top: the timber canopy and its hanging baskets.
    beam(c, rng, -10, 56, 610, 56, 28, timber);
    beam(c, rng, -10, 168, 610, 168, 20, timber);
    for (double x : {60.0, 300.0, 540.0}) {
        beam(c, rng, x, 60, x, 170, 16, scaleColour(timber, 0.85));
    }
    foliage(c, rng, {0, 30, 600, 80}, 18, 30, hexColour(0x2E6A2A), hexColour(0x8AC05A));
    for (double x : {150.0, 420.0}) {
        hangingBasket(c, rng, x, 178, 56);
    }

    s.light.map.fill({0.98, 0.97, 0.92, 1});
    s.light.map.addPool(300, 600, 400, {1, 0.95, 0.85, 1}, 0.1);
    s.light.map.vignette(0.2);
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFF6E0);
    s.light.tint = 0.1;
    s.light.reach = 0.6;
    s.light.shadowDx = 0.2;
    s.light.shadowAlpha = 0.32;

    // Near plane: leaves of big plants in pots at the bottom corners.
    foliage(f, rng, {0, 880, 170, 1020}, 7, 60, hexColour(0x1E4A1A), hexColour(0x5A9A3A));
    foliage(f, rng, {440, 900, 600, 1020}, 6, 56, hexColour(0x1E4A1A), hexColour(0x5A9A3A));

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Hook, 30, 580, 182, 46, 0, 0, 1.3));
    s.supports.push_back(flatSupport(SupportKind::Sky, 40, 380, 250, 44, 90, 0, 0.3));
    s.supports.push_back(flatSupport(SupportKind::Sill, 414, 586, 472, 42, 0, 0, 0.6));
    for (int t = 0; t < 3; ++t) {
        s.supports.push_back(
            flatSupport(SupportKind::Shelf, 20, 240 - t * 20, tiers[t], 44, 0, 0, 0.8));
    }
    s.supports.push_back(flatSupport(SupportKind::Table, 414, 596, 542, 46, 8, 48, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Table, 256, 416, 692, 48, 8, 50, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Ground, 20, 580, 640, 48, 285, 68, 2.4));
}

}  // namespace contentgen::scenes
