// Level 26: afternoon tea on a garden terrace. A wisteria pergola shades the top, a rose arch
// blooms on the right where the level's butterfly settles, a stone balustrade looks over the
// garden, and the table is laid beside a serving trolley on the flagstones.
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

// Paints the tea terrace from the sky forward: garden, balustrade, flagstones, rose arch, tables
// and pots, and then the pergola across the top, which must come last to hang in front of the
// rest. The roses are placed around the level's ambient effect, while the arch and its leaves have
// fixed positions. Light is applied to the finished background, and the near plane then repeats
// the arch's posts on the foreground canvas. All random placement draws from the one Rng in
// sequence, so an extra draw early on changes everything random after it.
void wisteria(Canvas& c, Rng& rng, double x0, double x1, double y) {
    cairo_t* cr = c.cr();
    // The step itself is random, so the number of clusters varies between runs of the generator,
    // and with it the number of draws taken.
    for (double x = x0; x < x1; x += rng.range(20, 34)) {
        const double len = rng.range(30, 60);
        for (int k = 0; k < 12; ++k) {
            const double t = k / 12.0;
            // Blossoms shrink from radius 5 at the top to 2.25 at the tip, where t is 11 / 12. The
            // last one therefore sits a little short of len.
            const double r = 5 * (1 - t * 0.6);
            cairo_arc(cr, x + rng.range(-3, 3), y + t * len, r, 0, 2 * M_PI);
            setColour(cr, mixColour(hexColour(0xC8A0E8), hexColour(0x8A5AC0), rng.uniform()), 0.9);
            // Each blossom has its own colour mix, so each needs a fill of its own.
            cairo_fill(cr);
        }
    }
}

void teapot(Canvas& c, double x, double baseY) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // A unit circle under this scale becomes an ellipse 44 wide and 34 high whose lowest point is
    // 1 pixel above baseY.
    cairo_translate(cr, x, baseY - 18);
    cairo_scale(cr, 22, 17);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring undoes the scale but keeps the path, as cairo does not save the path with the
    // state. The shading below can then use plain picture coordinates and stay round.
    cairo_restore(cr);
    c.fillRadial(x - 6, baseY - 24, 26, hexColour(0xFFFFFF), hexColour(0x9AB0C8));
    cairo_set_line_width(cr, 4);
    setColour(cr, hexColour(0xE8EEF4));
    cairo_move_to(cr, x + 20, baseY - 22);
    cairo_curve_to(cr, x + 34, baseY - 26, x + 34, baseY - 34, x + 40, baseY - 36);
    cairo_stroke(cr);
}

}  // namespace

void paintTeaTerrace(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const AmbientEffect& butterfly = ambientEffect(s.level);
    const Colour stoneColour = hexColour(0xD8CCB4), wood = hexColour(0x8A6A4A);
    const double terrace = 560;

    // Far plane: sky, the garden beyond the balustrade.
    sky(c, rng, 0, 440, hexColour(0x6AA4DC), hexColour(0xF4ECD8));
    cloud(c, rng, 200, 230, 180, hexColour(0xFFFFFF), hexColour(0xD8DCE4), 0.85);
    ridge(c, rng, 400, 20, 545, hexColour(0x7AA06A), 0.6);
    // Trunks stand at x 40, 170, 300, 430 and 560, all with their base at 440, and the bushes and
    // balustrade painted next cover their feet.
    for (int k = 0; k < 5; ++k) {
        tree(c, rng, 40 + k * 130, 440, rng.range(110, 160), 130, hexColour(0x5A8A4A),
             hexColour(0x4A3A2A), -0.5, -1);
    }
    bush(c, rng, 150, 480, 300, 70, hexColour(0x4A7A3A));
    bush(c, rng, 430, 480, 260, 60, hexColour(0x4A7A3A));
    // The balustrade.
    cairo_rectangle(cr, 0, 462, 600, 18);
    linear(cr, 0, 462, 0, 480, hexColour(0xF4ECDC), scaleColour(stoneColour, 0.7));
    // Twenty balusters, each a pair of curves mirrored about bx + 9. The spaces between them are
    // left unpainted so that the garden shows through.
    for (double bx = 10; bx < 600; bx += 30) {
        cairo_move_to(cr, bx, 480);
        cairo_curve_to(cr, bx - 10, 500, bx + 6, 520, bx + 2, 540);
        cairo_line_to(cr, bx + 16, 540);
        cairo_curve_to(cr, bx + 12, 520, bx + 28, 500, bx + 18, 480);
        cairo_close_path(cr);
        linear(cr, bx - 4, 0, bx + 22, 0, hexColour(0xF4ECDC), scaleColour(stoneColour, 0.65));
    }
    // The lower rail starts 2 pixels above the balusters' ends and reaches 562, where the
    // flagstones starting at 560 cover its last 2 pixels, so no gaps open between the parts.
    cairo_rectangle(cr, 0, 538, 600, 24);
    linear(cr, 0, 538, 0, 562, stoneColour, scaleColour(stoneColour, 0.6));
    // The flagstones.
    tileFloor(c, rng, terrace, 1024, 300, 240, hexColour(0xDCC09A), hexColour(0xC8A87E), 7);
    occlusion(c, 0, terrace + 2, 600, terrace + 2, 20, 0.4);
    // The rose arch on the right.
    cairo_set_line_width(cr, 10);
    setColour(cr, hexColour(0xE8E4DC));
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle, from
    // (370, 420) over (470, 320) to (570, 420). The two posts below start at those end points.
    cairo_arc(cr, 470, 420, 100, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    for (double ax : {370.0, 570.0}) {
        cairo_move_to(cr, ax, 420);
        cairo_line_to(cr, ax, 720);
        cairo_stroke(cr);
    }
    foliage(c, rng, {360, 300, 590, 460}, 18, 30, hexColour(0x2E6A2A), hexColour(0x7AB04A));
    static const Colour kRoses[] = {hexColour(0xE8506A), hexColour(0xF4C8D0), hexColour(0xC82A4A)};
    // The roses follow the butterfly's position, but the arch does not. If the effect is moved
    // far, the arch and its leaves have to be moved by hand. The final 3 is the length of kRoses
    // and must change with it.
    flowers(c, rng, butterfly.x - 70, butterfly.x + 80, butterfly.y - 40, butterfly.y + 50, 40, 7,
            kRoses, 3);
    foliage(c, rng, {360, 460, 380, 720}, 6, 24, hexColour(0x2E6A2A), hexColour(0x7AB04A));
    foliage(c, rng, {560, 460, 580, 720}, 6, 24, hexColour(0x2E6A2A), hexColour(0x7AB04A));
    // The tea table, its cloth, the trolley, pots of herbs.
    table(c, rng, 60, 330, 690, 16, 830, wood, false);
    // The cloth starts 2 pixels above the table top and hangs 8 pixels past it on each side,
    // widening to x 46 and 344 at the hem. The hem's control points lie higher than its corners,
    // so it rises to about 752 in the middle.
    cairo_move_to(cr, 52, 688);
    cairo_line_to(cr, 338, 688);
    cairo_line_to(cr, 344, 760);
    cairo_curve_to(cr, 260, 750, 130, 750, 46, 760);
    cairo_close_path(cr);
    litFill(cr, hexColour(0xF4F0E8), -0.4, -1, 0.1, 0.75, true);
    texture(cr, Grain::Fine, 0.6, 0.6, 0, 1, 2);
    // The foot at 694 is just below the table's edge at 690, which sets the pot on the cloth and
    // not behind it.
    teapot(c, 120, 694);
    table(c, rng, 420, 560, 740, 10, 880, hexColour(0xC8C0B0), false);
    // The trolley's lower shelf gets no foreground canvas, so nothing of it appears in the near
    // plane.
    shelf(c, rng, 424, 556, 820, 6, hexColour(0xC8C0B0), nullptr, 0);
    for (double px : {40.0, 560.0}) {
        flowerPot(c, rng, px, 900, 70, hexColour(0xB8603A), hexColour(0x4A8A3A),
                  hexColour(0xF4D84D));
    }
    // A garden bench against the balustrade and a stool between the tables.
    bench(s, rng, 170, 330, 626, 658, wood, 44);
    stool(s, rng, 384, 808, 856, 56, scaleColour(wood, 1.1), 46);

    // Top: the pergola and its wisteria.
    beam(c, rng, -10, 40, 610, 40, 24, wood);
    beam(c, rng, -10, 130, 610, 130, 18, wood);
    for (double bx : {80.0, 300.0, 520.0}) {
        beam(c, rng, bx, 30, bx + 40, 140, 14, scaleColour(wood, 0.85));
    }
    foliage(c, rng, {0, 20, 600, 150}, 26, 32, hexColour(0x3A6A2A), hexColour(0x8AB05A));
    // The clusters start at 140, inside the leaves that reach down to 150, which hides where they
    // begin. The longest end near y 197.
    wisteria(c, rng, 10, 590, 140);

    s.light.map.fill({0.98, 0.96, 0.9, 1});
    // The shade under the pergola, darkest at y 120 and gone by 260. It is laid over the even
    // fill, so it must follow it.
    s.light.map.rampVertical(120, 260, {0.88, 0.88, 0.86, 1}, {1.02, 1.01, 0.98, 1});
    s.light.map.vignette(0.2);
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFF0D8);
    s.light.tint = 0.1;
    s.light.reach = 0.6;
    s.light.shadowDx = 0.22;
    s.light.shadowAlpha = 0.3;

    // Near plane: a climbing rose's leaves at the left edge and the balustrade's end post.
    foliage(f, rng, {0, 200, 50, 700}, 10, 40, hexColour(0x1E4A1A), hexColour(0x5A8A3A));
    for (double px : {150.0, 300.0, 450.0}) {
        flowerPot(f, rng, px, 1000, 90, hexColour(0xB8603A), hexColour(0x3A7A34),
                  hexColour(0xF4F0E8));
    }
    // Urns of trailing plants on the balustrade, and the rose arch's posts, near the viewer.
    for (double ux : {60.0, 250.0}) {
        flowerPot(f, rng, ux, 470, 64, hexColour(0xD8CCB4), hexColour(0x3A7A34),
                  hexColour(0xE86A9A));
    }
    cairo_t* fc2 = f.cr();
    cairo_set_line_width(fc2, 10);
    setColour(fc2, hexColour(0xE8E4DC));
    // The same posts as in the background, in the same width and colour, so that things placed
    // behind the arch are crossed by them. They start at 470, which leaves the roses above
    // uncovered.
    for (double ax : {370.0, 570.0}) {
        cairo_move_to(fc2, ax, 470);
        cairo_line_to(fc2, ax, 720);
    }
    cairo_stroke(fc2);
    cairo_t* fc = f.cr();
    cairo_rectangle(fc, 560, 900, 40, 124);
    linear(fc, 560, 0, 600, 0, hexColour(0xE8E0D0), hexColour(0x9A9280), true);
    texture(fc, Grain::Soft, 0.8, 0.6, 0, 1, 2);

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Hook, 30, 560, 146, 42, 0, 0, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Sky, 60, 340, 230, 42, 100, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Branch, 360, 590, 300, 40, 0, 0, 0.5));
    // The balustrade is split in two here to keep x 350 to 380 free, where the arch's left post
    // stands at 370. The second part ends at 560, before the right post at 570.
    s.supports.push_back(flatSupport(SupportKind::Sill, 10, 350, 462, 42, 0, 0, 0.9));
    s.supports.push_back(flatSupport(SupportKind::Sill, 380, 560, 462, 42, 0, 0, 0.4));
    // Two pixels below the table's top at 690, and inside its ends at 60 and 330. The trolley in
    // the next line is treated the same way.
    s.supports.push_back(flatSupport(SupportKind::Table, 66, 324, 692, 46, 34, 50, 1.1));
    s.supports.push_back(flatSupport(SupportKind::Table, 426, 554, 742, 44, 16, 46, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 428, 552, 820, 44, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 580, 600, 48, 325, 68, 1.3));
}

}  // namespace contentgen::scenes
