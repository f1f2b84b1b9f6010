// Level 21: a clearing in old woodland with the morning sun slanting in from the top left, where
// the level's light rays fall. Great trunks frame it, boughs cross the top, a brook runs through
// ferns past a fallen log and mossy stumps, and mushrooms grow in the leaf litter.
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

// Tapers upward: the foot reaches 0.7 w to each side and the top 0.45 w, ending at y -10, above
// the picture, so no cut end shows. With x 40 and w 90 the foot runs from -23 to 103. The texture
// is turned a quarter turn to run up the bark, where the fallen log uses angle 0.
void trunk(Canvas& c, Rng& rng, double x, double w, double baseY, Colour bark) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x - w * 0.7, baseY);
    cairo_curve_to(cr, x - w * 0.5, baseY - 40, x - w * 0.5, baseY - 200, x - w * 0.45, -10);
    cairo_line_to(cr, x + w * 0.45, -10);
    cairo_curve_to(cr, x + w * 0.5, baseY - 200, x + w * 0.5, baseY - 40, x + w * 0.7, baseY);
    cairo_close_path(cr);
    linear3(cr, x - w * 0.6, 0, x + w * 0.6, 0, scaleColour(bark, 1.3), bark, 0.35,
            scaleColour(bark, 0.45), true);
    texture(cr, Grain::Fibre, 0.9, 0.6, M_PI / 2, rng.range(0, 256), 0);
    cairo_set_line_width(cr, 2);
    // Cracks start within 0.4 w of the centre, inside the 0.45 w half-width at the top, so they
    // begin on the bark. The two heights are drawn independently, so a crack may be long or almost
    // a dot.
    for (int k = 0; k < 10; ++k) {
        const double bx = x + rng.range(-w * 0.4, w * 0.4);
        setColour(cr, scaleColour(bark, 0.5), 0.5);
        cairo_move_to(cr, bx, rng.range(0, baseY - 60));
        cairo_line_to(cr, bx + rng.range(-4, 4), rng.range(0, baseY));
        cairo_stroke(cr);
    }
}

// Everything scales from size and stands on baseY. For size 20 the stalk is 4.8 wide and 12 high,
// and the cap is a half disc of radius 9 on top of it, 21 high in all.
void mushroom(Canvas& c, double x, double baseY, double size, Colour cap) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, x - size * 0.12, baseY - size * 0.6, size * 0.24, size * 0.6);
    linear(cr, x - size * 0.12, 0, x + size * 0.12, 0, hexColour(0xF4ECDC), hexColour(0xB8A890));
    // With y pointing down, the arc from pi to 2 pi is the upper half of the circle; closing the
    // path gives the cap its flat underside.
    cairo_arc(cr, x, baseY - size * 0.6, size * 0.45, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    linear(cr, 0, baseY - size, 0, baseY - size * 0.6, scaleColour(cap, 1.2),
           scaleColour(cap, 0.7));
    // Spots step 0.17 size to the right and alternate between two heights. The farthest spot
    // centre is about 0.38 size from the cap's centre, so with its radius of 0.05 it still lies
    // inside the 0.45 cap and needs no clip.
    for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, x - size * 0.25 + k * size * 0.17, baseY - size * 0.78 - (k % 2) * size * 0.1,
                  size * 0.05, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 0.95, 0.9);
        cairo_fill(cr);
    }
}

}  // namespace

// Paints strictly back to front, since later shapes cover earlier ones. The supports at the end
// repeat coordinates of the painted props by hand, so moving a prop means moving its support too.
void paintWoodland(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour bark = hexColour(0x5A4A3A);

    // Far plane: misty depths of the wood, pale trunks fading into it.
    sky(c, rng, 0, 600, hexColour(0xC8DCB0), hexColour(0xE8E8C8));
    // These trunks stop at y 620, below the line at 540 where the grass starts; the grass is
    // painted afterwards and hides their feet.
    for (int k = 0; k < 12; ++k) {
        const double x = rng.range(0, 600), w = rng.range(14, 30);
        cairo_rectangle(cr, x, 0, w, 620);
        setColour(cr, mixColour(hexColour(0x8A9A7A), hexColour(0xC8D4B0), rng.uniform()), 0.8);
        cairo_fill(cr);
    }
    bush(c, rng, 150, 560, 320, 120, hexColour(0x7A9A5A));
    bush(c, rng, 450, 570, 300, 110, hexColour(0x6A8A4A));
    // The forest floor.
    grass(c, rng, 540, 1024, hexColour(0x7A8A4A), hexColour(0x4A5A2A), 700);
    // Leaves grow towards the viewer: the radii are 4 by 2 at y 560 and about 8.6 by 4.3 at y
    // 1024. Half a turn of rotation is enough because an ellipse looks the same turned by pi.
    for (int k = 0; k < 300; ++k) {
        const double x = rng.range(0, 600), y = rng.range(560, 1024);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(0, M_PI));
        cairo_scale(cr, 4 + (y - 560) * 0.01, 2 + (y - 560) * 0.005);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Cairo keeps the path already laid when the transform is restored, so the leaf stays an
        // ellipse while the fill runs in plain picture coordinates.
        cairo_restore(cr);
        setColour(cr, mixColour(hexColour(0xA8702A), hexColour(0x6A4A1A), rng.uniform()), 0.7);
        cairo_fill(cr);
    }
    // The brook winding down from the middle.
    cairo_move_to(cr, 280, 560);
    cairo_curve_to(cr, 360, 640, 200, 760, 300, 1024);
    cairo_line_to(cr, 420, 1024);
    cairo_curve_to(cr, 320, 760, 460, 640, 320, 560);
    cairo_close_path(cr);
    cairo_save(cr);
    // The water is painted over a plain rectangle and the clip cuts it to the banks. The restore
    // after it lifts the clip; without that, all later painting would show only inside the brook.
    cairo_clip(cr);
    water(c, rng, {180, 560, 480, 1024}, hexColour(0x6A8A8A), hexColour(0x4A6A6A),
          hexColour(0xF4F8E8));
    cairo_restore(cr);
    // Stones follow a sine down the brook, growing as they come nearer. At k 7, t is 0.5, which
    // gives x about 348 give or take 40, y 800 and a size of 35 by 16.
    for (int k = 0; k < 14; ++k) {
        const double t = k / 14.0;
        rock(c, rng, 300 + std::sin(t * 5) * 80 + rng.range(-40, 40), 580 + 440 * t, 20 + 30 * t,
             10 + 12 * t, hexColour(0x8A8A80));
    }
    // The fallen log, the stumps, mushrooms, ferns.
    cairo_move_to(cr, 20, 700);
    cairo_curve_to(cr, 100, 680, 220, 690, 260, 700);
    cairo_line_to(cr, 262, 740);
    cairo_curve_to(cr, 200, 738, 100, 736, 20, 744);
    cairo_close_path(cr);
    linear(cr, 0, 680, 0, 744, hexColour(0x8A6A4A), hexColour(0x3A2A1A), true);
    texture(cr, Grain::Fibre, 0.9, 0.6, 0, 1, 2);
    // The sawn end is an ellipse 10 by 21 centred at y 720, covering 699 to 741, so it caps the
    // log's right end, which runs from 700 to 740.
    cairo_save(cr);
    cairo_translate(cr, 262, 720);
    cairo_scale(cr, 10, 21);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    c.fillRadial(262, 720, 20, hexColour(0xD8B080), hexColour(0x8A5A30));
    foliage(c, rng, {20, 686, 200, 700}, 5, 20, hexColour(0x4A7A2A), hexColour(0x8AB04A));
    // Each stump is 72 wide and 50 high, and its top ellipse has the same half-width of 36. The
    // tops lie at y 650 and 780, the heights used for the two stump supports below.
    for (double sx : {470.0, 140.0}) {
        const double sy = sx > 300 ? 700 : 830;
        cairo_rectangle(cr, sx - 36, sy - 50, 72, 50);
        linear(cr, sx - 36, 0, sx + 36, 0, hexColour(0x7A5A3A), hexColour(0x3A2818), true);
        texture(cr, Grain::Fibre, 0.8, 0.5, M_PI / 2, sx, 3);
        cairo_save(cr);
        cairo_translate(cr, sx, sy - 50);
        cairo_scale(cr, 36, 10);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        c.fillRadial(sx, sy - 50, 36, hexColour(0xD8B888), hexColour(0x8A6A40));
    }
    for (int k = 0; k < 8; ++k) {
        mushroom(c, rng.range(30, 570), rng.range(760, 920), rng.range(16, 28),
                 k % 2 ? hexColour(0xC83A2A) : hexColour(0xB88A5A));
    }
    // Great trunks either side, boughs across the top.
    trunk(c, rng, 40, 90, 620, bark);
    trunk(c, rng, 560, 80, 640, bark);
    foliage(c, rng, {0, -20, 600, 140}, 30, 60, hexColour(0x2E5A22), hexColour(0x7AAA4A));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The first bough leaves the left trunk 18 wide, the second the right trunk 12 wide. The round
    // cap set just before softens their free ends.
    for (int k = 0; k < 2; ++k) {
        cairo_set_line_width(cr, 18 - k * 6);
        setColour(cr, scaleColour(bark, 0.9));
        cairo_move_to(cr, k ? 560 : 40, 150 + k * 60);
        cairo_curve_to(cr, 200, 120 + k * 70, 380, 150 + k * 60, k ? 160 : 460, 190 + k * 70);
        cairo_stroke(cr);
    }
    foliage(c, rng, {120, 150, 480, 260}, 14, 34, hexColour(0x3A6A2A), hexColour(0x8ABA5A));

    // A bird table nailed to the right trunk, a hook in the left one.
    cairo_rectangle(cr, 470, 236, 90, 10);
    linear(cr, 0, 236, 0, 246, hexColour(0xA07A50), hexColour(0x4A3018));
    // A triangular bracket under the board; its upright side at x 520 meets the left edge of the
    // right trunk.
    cairo_move_to(cr, 470, 246);
    cairo_line_to(cr, 520, 246);
    cairo_line_to(cr, 520, 280);
    cairo_close_path(cr);
    setColour(cr, hexColour(0x5A3E26));
    cairo_fill(cr);
    // Sunbeams from the top left.
    for (int k = 0; k < 6; ++k) {
        const double a0 = 0.6 + k * 0.12, a1 = a0 + 0.05;
        cairo_move_to(cr, -60, -60);
        cairo_line_to(cr, -60 + std::cos(a0) * 1400, -60 + std::sin(a0) * 1400);
        cairo_line_to(cr, -60 + std::cos(a1) * 1400, -60 + std::sin(a1) * 1400);
        cairo_close_path(cr);
        linear(cr, 0, 0, 600, 900, {1, 0.97, 0.8, 0.18}, {1, 0.97, 0.8, 0});
    }
    s.light.map.fill({0.8, 0.84, 0.72, 1});
    s.light.map.addPool(150, 200, 600, {1, 0.95, 0.75, 1}, 0.3);
    s.light.map.vignette(0.3);
    // The map must be complete before it is applied, and the background must be fully painted. The
    // near plane is a separate canvas that this call does not receive.
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFF0C8);
    s.light.tint = 0.12;
    s.light.reach = 0.65;
    s.light.shadowDx = 0.26;
    s.light.shadowAlpha = 0.3;

    // Near plane: ferns at the bottom, a bough of leaves at the top left corner.
    foliage(f, rng, {0, 900, 600, 1020}, 14, 54, hexColour(0x1E4A1A), hexColour(0x5A8A3A));
    grassTufts(f, rng, 60, 560, 640, 920, 30, 24, hexColour(0x2E4A1A), hexColour(0x7A9A3A));
    foliage(f, rng, {0, 0, 120, 90}, 5, 50, hexColour(0x1E4A1A), hexColour(0x5A8A3A));

    // Supports.
    Support bough1, bough2;
    bough1.kind = bough2.kind = SupportKind::Branch;
    // Boughs slope, so they get three points instead of flatSupport. The line follows the bough's
    // upper edge: halfway along, its centre is at about 280, 144, and half the width of 18 puts
    // the edge near 135.
    bough1.line = {{90, 146}, {250, 134}, {440, 170}};
    bough2.line = {{180, 256}, {330, 214}, {520, 214}};
    bough1.sizeFar = bough1.sizeNear = bough2.sizeFar = bough2.sizeNear = 44;
    s.supports.push_back(bough1);
    s.supports.push_back(bough2);
    s.supports.push_back(flatSupport(SupportKind::Sky, 160, 440, 290, 42, 90, 0, 0.4));
    // The next four match painted tops: the bird table at 236, the log at about 690, and the
    // stumps at 650 and 780. Their ends are drawn in a little from the edges of the shelf and
    // stumps, such as 440 to 500 on a stump painted from 434 to 506.
    s.supports.push_back(flatSupport(SupportKind::Table, 474, 556, 236, 42, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Table, 30, 250, 690, 46, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Table, 440, 500, 650, 44, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Table, 110, 170, 780, 46, 0, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Water, 300, 360, 620, 42, 100, 48, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Ground, 90, 540, 580, 46, 345, 68, 2.6));
}

}  // namespace contentgen::scenes
