// Level 1: a log cabin in the snow at dusk. Snow-laden pines either side, the gable window and
// the porch windows lit from inside, a porch with a bench, a shelf and hooks under its roof, a
// woodpile, a sled and a snowman in the yard while the snow of the level falls.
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

// Shared by the snow cushions and the snowman, so that both shade towards the same blue.
const Colour kSnow = hexColour(0xEEF2FA), kSnowShade = hexColour(0xA8B6D4);

// Horizontal logs with rounded ends between x0 and x1.
void logWall(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, Colour wood) {
    cairo_t* cr = c.cr();
    const double log = 24;
    // Whole logs are laid until y1 is passed, so the last one can overshoot. From 250 to 650 that
    // makes 17 logs ending at 658, and the caller paints the yard from 654 down afterwards, which
    // hides the excess. Each log draws its own shade and grain offsets from rng, so the wall's
    // height also affects all later random details.
    for (double y = y0; y < y1; y += log) {
        const Colour k = scaleColour(wood, 1 + rng.range(-0.08, 0.08));
        c.roundedRect(x0 - 8, y, x1 - x0 + 16, log, log / 2);
        linear3(cr, 0, y, 0, y + log, scaleColour(k, 1.2), k, 0.4, scaleColour(k, 0.5), true);
        texture(cr, Grain::Fibre, 0.7, 0.6, 0, rng.range(0, 256), rng.range(0, 256));
        // The end discs are centred 8 outside the wall with a radius of 11, so the painted wall is
        // 19 wider on each side than x0 and x1 say.
        for (double ex : {x0 - 8, x1 + 8}) {
            cairo_arc(cr, ex, y + log / 2, log / 2 - 1, 0, 2 * M_PI);
            c.fillRadial(ex, y + log / 2, log / 2, hexColour(0xC8A070), hexColour(0x7A5030));
            cairo_set_line_width(cr, 1);
            // Gives growth rings at radii 3, 6 and 9, since the limit is 12 - 2 = 10.
            for (double r = 3; r < log / 2 - 2; r += 3) {
                cairo_arc(cr, ex, y + log / 2, r, 0, 2 * M_PI);
                setColour(cr, hexColour(0x6A4020), 0.4);
                cairo_stroke(cr);
            }
        }
    }
}

// A white cushion of snow along a line, `depth` thick, drooping over the edge.
void snowCap(Canvas& c, Rng& rng, double x0, double y0, double x1, double y1, double depth) {
    cairo_t* cr = c.cr();
    // One seed serves both edges, and the noise is sampled on a different row and at a different
    // frequency for each, so the lower edge does not simply mirror the upper one.
    const uint32_t seed = rng.next();
    const int n = 30;
    cairo_move_to(cr, x0, y0 + depth * 0.3);
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        cairo_line_to(cr, x, y - depth * (0.7 + 0.3 * fractalNoise(t * 6, 0, 2, seed)));
    }
    // The lower edge is walked backwards so that the outline closes without crossing itself. The
    // absolute value keeps the sag at 0.35 of the depth or more, at least 7.7 for a depth of 22,
    // so the snow always laps over the edge beneath it.
    for (int i = n; i >= 0; --i) {
        const double t = static_cast<double>(i) / n;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        cairo_line_to(cr, x, y + depth * (0.35 + 0.3 * std::abs(fractalNoise(t * 9, 1, 2, seed))));
    }
    cairo_close_path(cr);
    // Taking the smaller and larger end heights lets the same shading serve slopes in either
    // direction. Both roof sides, 262 to 80 and 80 to 262 with depth 22, get a gradient from 58 to
    // 284.
    linear(cr, 0, std::min(y0, y1) - depth, 0, std::max(y0, y1) + depth, kSnow, kSnowShade, true);
    texture(cr, Grain::Fine, 0.4, 0.6, 0, rng.range(0, 256), 0);
}

void icicles(Canvas& c, Rng& rng, double x0, double x1, double y) {
    cairo_t* cr = c.cr();
    // Each icicle is 5 wide at the top and the step is at least 9, so neighbours never touch. They
    // hang down from y, and nothing is drawn when x1 is not greater than x0.
    for (double x = x0; x < x1; x += rng.range(9, 20)) {
        const double len = rng.range(6, 22);
        cairo_move_to(cr, x - 2.5, y);
        cairo_line_to(cr, x + 2.5, y);
        cairo_line_to(cr, x, y + len);
        cairo_close_path(cr);
        linear(cr, x - 3, 0, x + 3, 0, hexColour(0xF4F8FF), hexColour(0x9AB0D0));
    }
}

// Stacks three balls upwards from baseY, with every measure a fraction of size. The shadow goes
// down first so that the balls cover its near part.
void snowman(Canvas& c, Rng& rng, double x, double baseY, double size) {
    cairo_t* cr = c.cr();
    softShadow(c,
               [&](cairo_t* k) {
                   // The ellipse must be drawn on the context passed in, not on the canvas's own,
                   // because softShadow decides where the shape goes.
                   cairo_save(k);
                   cairo_translate(k, x + size * 0.2, baseY);
                   cairo_scale(k, size * 0.5, size * 0.1);
                   cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
                   cairo_restore(k);
               },
               6, 0, 0, {0.1, 0.15, 0.35, 0.35});
    const double r[] = {size * 0.36, size * 0.26, size * 0.18};
    double y = baseY;
    for (double rr : r) {
        // Climbing 0.9 of the radius before drawing and 0.8 after it makes neighbouring balls
        // overlap, and sinks the lowest one slightly into the snow. For size 120 the centres lie
        // about 39, 102 and 146 above baseY.
        y -= rr * 0.9;
        cairo_arc(cr, x, y, rr, 0, 2 * M_PI);
        c.fillRadial(x - rr * 0.3, y - rr * 0.4, rr * 1.5, hexColour(0xFFFFFF), kSnowShade);
        y -= rr * 0.8;
    }
    // The face height is a fixed fraction and is not taken from the loop. The head's centre works
    // out at 1.216 of size, so the eyes at 1.14 lie a little below it; changing the radii means
    // adjusting this and the arm heights too.
    const double hy = baseY - size * 1.14;
    cairo_arc(cr, x - size * 0.06, hy, 2.5, 0, 2 * M_PI);
    cairo_arc(cr, x + size * 0.06, hy, 2.5, 0, 2 * M_PI);
    setColour(cr, hexColour(0x202020));
    cairo_fill(cr);
    cairo_move_to(cr, x, hy + 5);
    cairo_line_to(cr, x + size * 0.16, hy + 8);
    cairo_line_to(cr, x, hy + 10);
    setColour(cr, hexColour(0xE87A2A));
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    setColour(cr, hexColour(0x5A3A20));
    // The arms start at the middle ball's radius on either side, and both are stroked as one path.
    cairo_move_to(cr, x - r[1], baseY - size * 0.8);
    cairo_line_to(cr, x - r[1] - size * 0.3, baseY - size * 0.98);
    cairo_move_to(cr, x + r[1], baseY - size * 0.8);
    cairo_line_to(cr, x + r[1] + size * 0.28, baseY - size * 1.0);
    cairo_stroke(cr);
    (void)rng;
}

void sled(Canvas& c, double x, double baseY, double w) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 4);
    setColour(cr, hexColour(0x8A2A1A));
    cairo_move_to(cr, x - w / 2, baseY);
    cairo_line_to(cr, x + w / 2, baseY);
    cairo_curve_to(cr, x + w / 2 + 14, baseY, x + w / 2 + 14, baseY - 16, x + w / 2 + 4,
                   baseY - 16);
    cairo_stroke(cr);
    // The four boards overlap, each half a unit lower than the last, and are filled together as
    // one path, so they read as a single seat from 20 to 10.5 above baseY.
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, x - w / 2 + 4, baseY - 20 + k * 0.5, w - 8, 8);
    }
    linear(cr, 0, baseY - 20, 0, baseY - 12, hexColour(0xC88A4A), hexColour(0x7A4A20));
}

}  // namespace

// Works from the far plane to the near one, each layer covering the one before. The single rng
// runs through all of it, so an extra random draw early on changes every random detail after it.
void paintWinterCabin(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour logs = hexColour(0x7A5234), warmWindow = hexColour(0xFFC870);

    // Far plane: the dusk sky, far pines, the hill.
    sky(c, rng, 0, 420, hexColour(0x33416E), hexColour(0xC8A8B8));
    moon(c, 470, 70, 18, hexColour(0xD8E0FF));
    ridge(c, rng, 300, 30, 660, hexColour(0x8A98BA), 0.5);
    for (int k = 0; k < 9; ++k) {
        pine(c, rng, rng.range(0, 600), 330 + rng.range(-10, 10), rng.range(70, 110),
             hexColour(0x3A4E62), hexColour(0x3A2E2A), 0.7);
    }
    // The tall pines either side.
    pine(c, rng, 40, 600, 520, hexColour(0x22402E), hexColour(0x3A2A1E), 0.85);
    // Both tall pines are painted before the cabin so that its walls hide their inner boughs.
    pine(c, rng, 560, 610, 500, hexColour(0x22402E), hexColour(0x3A2A1E), 0.85);

    // A birdhouse on a post by each pine.
    for (double bx : {44.0, 556.0}) {
        // The posts end at 316, where the porch beam, painted later from 300 to 320 and 40 to 560
        // across, covers their feet. The boards on top carry the two supports at 216.
        cairo_rectangle(cr, bx - 3, 226, 6, 90);
        linear(cr, bx - 3, 0, bx + 3, 0, hexColour(0x6A4A30), hexColour(0x3A2414));
        cairo_rectangle(cr, bx - 34, 216, 68, 10);
        linear(cr, 0, 216, 0, 226, hexColour(0x9A7050), hexColour(0x4A2E1A));
    }
    // Middle plane: the cabin.
    logWall(c, rng, 80, 520, 250, 650, logs);
    // Gable and roof.
    cairo_move_to(cr, 60, 252);
    cairo_line_to(cr, 300, 92);
    cairo_line_to(cr, 540, 252);
    cairo_close_path(cr);
    linear(cr, 0, 92, 0, 252, hexColour(0x8A6040), hexColour(0x5A3A24), true);
    texture(cr, Grain::Fibre, 0.8, 0.6, M_PI / 2, 5, 6);
    cairo_set_line_width(cr, 2);
    // Each seam rises from the eave to the roof's slope, so the formula must match the triangle
    // above: half-width 240, height 160. At x = 90 the factor is 1 - 210 / 240 = 0.125, giving a
    // seam 20 high that ends at 232.
    for (double x = 90; x < 520; x += 22) {
        setColour(cr, hexColour(0x3A2414), 0.6);
        cairo_move_to(cr, x, 252);
        cairo_line_to(cr, x, 252 - 160 * (1 - std::abs(x - 300) / 240));
        cairo_stroke(cr);
    }
    window(c, rng, {262, 150, 338, 212}, hexColour(0xFFD890), hexColour(0xE8902A),
           hexColour(0x4A2E1A), 2, 2, false);
    // The two beams overlap by 4 at the ridge so that no notch shows there. The snow is laid after
    // them and rests along their upper sides.
    beam(c, rng, 30, 266, 302, 84, 22, hexColour(0x5A3A24));
    beam(c, rng, 298, 84, 570, 266, 22, hexColour(0x5A3A24));
    snowCap(c, rng, 24, 262, 300, 80, 22);
    snowCap(c, rng, 300, 80, 576, 262, 22);
    icicles(c, rng, 40, 290, 272);
    // Windows, the door, the porch roof and its posts.
    for (double wx : {120.0, 390.0}) {
        window(c, rng, {wx, 370, wx + 90, 470}, hexColour(0xFFDC98), hexColour(0xE88A2A),
               hexColour(0x4A2E1A), 2, 2, false);
    }
    cairo_rectangle(cr, 250, 400, 100, 240);
    linear(cr, 250, 0, 350, 0, hexColour(0x6A3A22), hexColour(0x4A2414), true);
    texture(cr, Grain::Fibre, 0.7, 0.6, M_PI / 2, 7, 8);
    cairo_arc(cr, 300, 450, 22, 0, 2 * M_PI);
    cairo_set_line_width(cr, 9);
    setColour(cr, hexColour(0x2E5A2E));
    cairo_stroke(cr);
    // The berry sits on the wreath itself: the ring's stroke covers radii 17.5 to 26.5 and the
    // berry's centre is 20 above the middle.
    cairo_arc(cr, 300, 430, 5, 0, 2 * M_PI);
    setColour(cr, hexColour(0xC83A2A));
    cairo_fill(cr);
    cairo_rectangle(cr, 40, 300, 520, 20);
    linear(cr, 0, 300, 0, 320, hexColour(0x7A5234), hexColour(0x3A2414));
    snowCap(c, rng, 34, 300, 566, 300, 14);
    icicles(c, rng, 44, 556, 322);
    // The inner posts stand just outside the door, which spans 250 to 350. All of them fill the
    // height from the beam's underside at 320 to the deck at 640.
    for (double px : {52.0, 300.0 - 64, 300.0 + 56, 536.0}) {
        cairo_rectangle(cr, px, 320, 12, 320);
        linear(cr, px, 0, px + 12, 0, hexColour(0x8A6040), hexColour(0x3A2414));
    }
    lantern(c, 372, 330, 24, warmWindow, true);
    // The porch: a bench, a shelf, the woodpile; the deck.
    shelf(c, rng, 378, 520, 540, 8, hexColour(0x8A6040), &f, 4);
    shelfClutter(c, rng, 382, 516, 537, 30, 0.4);
    table(c, rng, 92, 232, 566, 10, 640, hexColour(0x8A6040), false);
    // Rows alternate between five and four logs, with the shorter ones shifted by half a step of 9
    // to lie in the hollows, 18 logs in all. The lowest centres are at 628 and the top row's at
    // 577, which is where the woodpile's support gets its height.
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 5 - (row % 2); ++k) {
            const double lx = 454 + k * 18 + (row % 2) * 9, ly = 628 - row * 17;
            cairo_arc(cr, lx, ly, 8.5, 0, 2 * M_PI);
            c.fillRadial(lx, ly, 9, hexColour(0xD8B080), hexColour(0x6A4020));
        }
    }
    cairo_rectangle(cr, 40, 640, 520, 14);
    linear(cr, 0, 640, 0, 654, hexColour(0x9A7050), hexColour(0x4A2E1A));
    occlusion(c, 80, 640, 520, 640, 14, 0.5);

    // The yard: snow, a path to the door, the sled, the snowman.
    cairo_rectangle(cr, 0, 654, 600, 370);
    linear(cr, 0, 654, 0, 1024, hexColour(0xDCE4F4), hexColour(0xB8C6E0), true);
    texture(cr, Grain::Soft, 0.6, 1.3, 0, 8, 9);
    // The rectangle is laid out again because the first texture has used up the path, and the
    // second needs the same area.
    cairo_rectangle(cr, 0, 654, 600, 370);
    texture(cr, Grain::Fine, 0.5, 0.8, 0, 10, 11);
    // The path widens from 80 at the deck to 240 at the bottom edge, which gives the yard its
    // depth.
    cairo_move_to(cr, 260, 654);
    cairo_line_to(cr, 340, 654);
    cairo_line_to(cr, 420, 1024);
    cairo_line_to(cr, 180, 1024);
    cairo_close_path(cr);
    linear(cr, 0, 654, 0, 1024, hexColour(0xBAC4DA), hexColour(0xA0AECA), true);
    texture(cr, Grain::Fine, 0.6, 0.7, 0, 12, 13);
    for (int k = 0; k < 40; ++k) {
        const double y = rng.range(670, 1010), x = rng.range(0, 600);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, rng.range(10, 40), rng.range(2, 5));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restoring before the fill removes the random stretch from the context, so it cannot
        // build up over the forty patches.
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    }
    snowman(c, rng, 520, 800, 120);
    sled(c, 110, 760, 90);
    fence(c, rng, -10, 140, 700, 46, hexColour(0x6A4A34), true);
    snowCap(c, rng, -10, 664, 140, 664, 6);
    fence(c, rng, 450, 610, 700, 46, hexColour(0x6A4A34), true);
    snowCap(c, rng, 450, 664, 610, 664, 6);

    s.light.map.fill({0.74, 0.78, 0.94, 1});
    // The centres 165 and 435 are the middles of the porch windows. The pools lie 20 below the
    // windows' centre height, while the glows further down sit exactly on it.
    for (double wx : {165.0, 435.0}) {
        s.light.map.addPool(wx, 440, 170, {1.0, 0.78, 0.45, 1}, 0.45);
    }
    s.light.map.addPool(300, 182, 110, {1.0, 0.78, 0.45, 1}, 0.35);
    s.light.map.addPool(372, 360, 150, {1.0, 0.8, 0.5, 1}, 0.35);
    s.light.map.vignette(0.25);
    // Everything that should take on the dusk tint has to be on the background by now. The glows
    // are added afterwards to keep their full warmth.
    s.light.map.apply(c);
    for (double wx : {165.0, 435.0}) {
        glow(c, wx, 420, 120, warmWindow, 0.25);
    }
    glow(c, 300, 180, 80, warmWindow, 0.25);
    s.light.colour = hexColour(0xC8D4F4);
    s.light.tint = 0.16;
    s.light.reach = 0.7;
    s.light.shadowDx = 0.05;
    s.light.shadowAlpha = 0.3;

    // Near plane: snowdrifts along the bottom, a pine bough hanging in at the top right.
    cairo_t* fc = f.cr();
    // The two drifts leave the bottom edge open between 250 and 380, so the path to the door stays
    // in view.
    cairo_move_to(fc, -10, 1024);
    cairo_curve_to(fc, -10, 940, 80, 920, 160, 950);
    cairo_curve_to(fc, 200, 965, 230, 990, 250, 1024);
    cairo_close_path(fc);
    linear(fc, 0, 920, 0, 1024, hexColour(0xF4F8FF), hexColour(0xA8B6D0), true);
    texture(fc, Grain::Fine, 0.5, 0.6, 0, 14, 15);
    cairo_move_to(fc, 380, 1024);
    cairo_curve_to(fc, 420, 960, 520, 930, 610, 945);
    cairo_line_to(fc, 610, 1024);
    cairo_close_path(fc);
    linear(fc, 0, 930, 0, 1024, hexColour(0xF4F8FF), hexColour(0xA8B6D0), true);
    texture(fc, Grain::Fine, 0.5, 0.6, 0, 16, 17);

    for (int k = 0; k < 10; ++k) {
        const double dx = rng.range(20, 580), dy = rng.range(720, 920);
        cairo_save(fc);
        cairo_translate(fc, dx, dy);
        cairo_scale(fc, rng.range(26, 46), rng.range(8, 14));
        // Only the upper half of the circle is drawn, and the fill closes it with a flat
        // underside. The shift of -0.3 is scaled too, so a mound 10 high in scale has its base 3
        // above dy and its top 13 above.
        cairo_arc(fc, 0, -0.3, 1, M_PI, 2 * M_PI);
        cairo_restore(fc);
        linear(fc, 0, dy - 14, 0, dy, hexColour(0xF4F8FF), hexColour(0xC8D4EA));
    }

    // Supports.
    Support boughL, boughR;
    // The boughs are not painted as separate strokes; their lines lie over the tall pines at
    // either edge. Neither sets a weight, so both keep the default of Support.
    boughL.kind = boughR.kind = SupportKind::Branch;
    boughL.line = {{10, 300}, {70, 290}};
    boughR.line = {{530, 290}, {595, 300}};
    boughL.sizeFar = boughL.sizeNear = boughR.sizeFar = boughR.sizeNear = 44;
    s.supports.push_back(boughL);
    s.supports.push_back(flatSupport(SupportKind::Table, 12, 76, 216, 40, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Table, 524, 588, 216, 40, 0, 0, 0.5));
    s.supports.push_back(boughR);
    s.supports.push_back(flatSupport(SupportKind::Sky, 30, 570, 40, 46, 110, 0, 0.8));
    // From here the heights follow the painted objects and must be changed with them. The gable
    // window ends at 212 and its sill is at 214; the porch windows end at 470 and theirs are at
    // 472, each reaching 8 or more past the frame.
    s.supports.push_back(flatSupport(SupportKind::Sill, 250, 350, 214, 42, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Hook, 70, 530, 334, 46, 0, 0, 1.4));
    s.supports.push_back(flatSupport(SupportKind::Sill, 112, 218, 472, 44, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Sill, 382, 488, 472, 44, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 382, 516, 540, 44, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Table, 96, 228, 568, 46, 6, 0, 0.8));
    // Rests on the top row of the woodpile, whose logs span about 445 to 535.
    s.supports.push_back(flatSupport(SupportKind::Table, 448, 538, 576, 44, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Floor, 50, 550, 644, 48, 8, 50, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Ground, 20, 580, 700, 50, 225, 66, 2.4));
}

}  // namespace contentgen::scenes
