// Level 29: a campsite in a pine wood by a lake in the evening. A branch reaches over the top
// right corner, where the level's beetle crawls, a tent is pitched by the fire, a washing line
// hangs between the trees, and a camp table and logs stand round the fire.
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

// The tent is set out from its centre x and ground line baseY, with w the full width at the
// ground. The scene's call with x 190, baseY 640, w 240 and h 170 puts the cloth between x 70 and
// 310 with its peak at y 470, while the guy lines reach further out, to x 22 and 358.
void tent(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour cloth) {
    cairo_t* cr = c.cr();
    // The callback has to build its path on the context handed to it, not on cr.
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x - w / 2, baseY - 10, w, 16); }, 10, 10, 0,
               {0, 0, 0, 0.45});
    // Two sloping panels of canvas, the one toward the fire lit, with seams down them and a
    // faint weave, and guy lines out to their pegs.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x, baseY - h);
        cairo_line_to(cr, x + side * w / 2, baseY);
        cairo_line_to(cr, x, baseY);
        cairo_close_path(cr);
        // The left panel is darkened because the scene puts the fire at x 380, to the right of the
        // tent at 190; moving the fire across means swapping these factors.
        const Colour panel = scaleColour(cloth, side < 0 ? 0.75 : 1.05);
        linear(cr, x, baseY - h, x + side * w * 0.3, baseY, scaleColour(panel, 1.1),
               scaleColour(panel, 0.8), true);
        texture(cr, Grain::Fibre, 0.3, 0.5, side * 1.1, rng.range(0, 256), 0);
        cairo_set_line_width(cr, 1.5);
        // Both seams fan out from the peak, and t is the fraction of the half width where each
        // meets the ground.
        for (double t : {0.33, 0.66}) {
            setColour(cr, scaleColour(panel, 0.6), 0.7);
            cairo_move_to(cr, x, baseY - h);
            cairo_line_to(cr, x + side * w / 2 * t, baseY);
            cairo_stroke(cr);
        }
        cairo_set_line_width(cr, 1);
        setColour(cr, hexColour(0xE8DCC0), 0.8);
        // At 0.85 of the height the cloth is 0.075 w from the centre, so starting at 0.08 w puts
        // the line just outside the panel's edge.
        cairo_move_to(cr, x + side * w * 0.08, baseY - h * 0.85);
        cairo_line_to(cr, x + side * w * 0.7, baseY + 6);
        cairo_stroke(cr);
    }
    // The opening comes after both panels so that it covers the edge where they meet, and it stops
    // at 0.7 of the height to leave cloth above it.
    cairo_move_to(cr, x - w * 0.12, baseY);
    cairo_line_to(cr, x, baseY - h * 0.7);
    cairo_line_to(cr, x + w * 0.12, baseY);
    cairo_close_path(cr);
    c.fillRadial(x, baseY - h * 0.2, w * 0.2, hexColour(0xFFD890), hexColour(0x6A3A1A));
}

// Painted from back to front: glow, stones, crossed logs, then the flame over the logs. The glow
// is centred 30 above baseY, and the scene's light repeats that point.
void campfire(Canvas& c, double x, double baseY) {
    cairo_t* cr = c.cr();
    glow(c, x, baseY - 30, 220, hexColour(0xFF9A3A), 0.45);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        // The ring is 34 wide but only 10 deep, so it reads as a circle seen at a low angle. Each
        // stone is filled at once, which clears the path and keeps the next arc from being joined
        // to it.
        cairo_arc(cr, x + std::cos(a) * 34, baseY + std::sin(a) * 10, 9, 0, 2 * M_PI);
        setColour(cr, hexColour(0x6A6A6A));
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 8);
    setColour(cr, hexColour(0x4A2A14));
    cairo_move_to(cr, x - 26, baseY);
    cairo_line_to(cr, x + 20, baseY - 18);
    cairo_move_to(cr, x + 26, baseY);
    cairo_line_to(cr, x - 20, baseY - 18);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 20, baseY - 8);
    cairo_curve_to(cr, x - 24, baseY - 40, x - 4, baseY - 50, x, baseY - 76);
    cairo_curve_to(cr, x + 8, baseY - 50, x + 26, baseY - 40, x + 20, baseY - 8);
    cairo_close_path(cr);
    c.fillRadial(x, baseY - 20, 40, hexColour(0xFFF0A0), hexColour(0xE84A1A));
}

}  // namespace

// Paints back to front on the background, lights it, then paints the near plane and records the
// supports. The supports repeat coordinates from the painting by hand, so moving a shelf, log or
// table means changing its support too. The calls share one rng, so an added or removed draw
// changes the random details after it.
void paintCampsite(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour bark = hexColour(0x5A4030), needles = hexColour(0x2E5A3A);

    // Far plane: the evening sky, the lake, the far shore's pines.
    sky(c, rng, 0, 420, hexColour(0x3A4A8A), hexColour(0xF4B888));
    cloud(c, rng, 200, 150, 200, hexColour(0xF8C8A8), hexColour(0x8A6A8A), 0.85);
    ridge(c, rng, 380, 30, 430, hexColour(0x5A5A7A), 0.6);
    for (int k = 0; k < 16; ++k) {
        // The far pines stand at 424, the top edge of the water painted next.
        pine(c, rng, rng.range(0, 600), 424, rng.range(50, 90), hexColour(0x2A3A44),
             hexColour(0x2A2A2A), 0);
    }
    water(c, rng, {0, 424, 600, 500}, hexColour(0xC89A8A), hexColour(0x6A6A8A),
          hexColour(0xFFE0C0));
    // The clearing.
    grass(c, rng, 500, 1024, hexColour(0x5A6A3A), hexColour(0x3A4A24), 800);
    for (int k = 0; k < 200; ++k) {
        const double x = rng.range(0, 600), y = rng.range(520, 1024);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-6, 6), y + rng.range(-2, 2));
        cairo_set_line_width(cr, 1.2);
        setColour(cr, hexColour(0xA87A4A), 0.5);
        cairo_stroke(cr);
    }
    // Pines framing the site, the branch over the top right.
    // Tall trunks at both edges, their crowns above the picture, and younger pines between.
    for (double tx : {22.0, 590.0}) {
        softShadow(c, [tx](cairo_t* k) { cairo_rectangle(k, tx - 40, 690, 80, 16); }, 8, 0, 0,
                   {0, 0, 0, 0.45});
        // The trunk widens from 44 at the top to 52 at y 660, then flares to 100 at the roots.
        cairo_move_to(cr, tx - 22, 0);
        cairo_line_to(cr, tx + 22, 0);
        cairo_line_to(cr, tx + 26, 660);
        cairo_curve_to(cr, tx + 30, 690, tx + 44, 700, tx + 50, 704);
        cairo_line_to(cr, tx - 50, 704);
        cairo_curve_to(cr, tx - 44, 700, tx - 30, 690, tx - 26, 660);
        cairo_close_path(cr);
        linear3(cr, tx - 22, 0, tx + 22, 0, scaleColour(bark, 1.3), bark, 0.35,
                scaleColour(bark, 0.5), true);
        // The quarter turn runs the fibre up the trunk; the lying logs further down pass 0
        // instead.
        texture(cr, Grain::Fibre, 0.9, 0.6, M_PI / 2, tx, 1);
    }
    pine(c, rng, 90, 560, 330, needles, bark, 0);
    pine(c, rng, 520, 540, 300, scaleColour(needles, 1.1), bark, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 16);
    setColour(cr, bark);
    // Both ends of the branch lie outside the picture, so no cut end shows, and the foliage goes
    // on afterwards to cover the stroke.
    cairo_move_to(cr, 620, 230);
    cairo_curve_to(cr, 560, 150, 520, 90, 470, -10);
    cairo_stroke(cr);
    foliage(c, rng, {430, 0, 600, 220}, 12, 40, hexColour(0x1E4A2A), hexColour(0x4A7A4A));
    // The washing line between the two pines.
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.9, 0.9, 0.85, 0.9);
    cairo_move_to(cr, 60, 220);
    // The curve's midpoint is x 300, y 248.75, which is why the Hook support below runs level at
    // 248 between 200 and 400.
    cairo_curve_to(cr, 200, 260, 400, 260, 540, 210);
    cairo_stroke(cr);
    // Boards hung on ropes from the boughs: the camp's larder shelves, out of reach of animals.
    for (double x0 : {110.0, 320.0}) {
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 0.85, 0.78, 0.6, 0.9);
        cairo_move_to(cr, x0 + 6, 290);
        cairo_line_to(cr, x0 + 20, 0);
        cairo_move_to(cr, x0 + 124, 290);
        cairo_line_to(cr, x0 + 110, 0);
        cairo_stroke(cr);
        // The board is drawn after its ropes and hides their lower ends. Its support below is
        // inset by 4 at each end: 110 to 240 becomes 114 to 236.
        shelf(c, rng, x0, x0 + 130, 290, 8, hexColour(0x9A7A54), &f, 0);
    }
    // The tent, the fire, a camp table, logs to sit on.
    tent(c, rng, 190, 640, 240, 170, hexColour(0xD86A3A));
    campfire(c, 380, 720);
    table(c, rng, 430, 580, 640, 12, 740, hexColour(0xB89A70), false);
    for (double lx : {250.0, 470.0}) {
        // The log's top is ly - 26, giving 774 and 794, the heights of the two matching Table
        // supports.
        const double ly = lx < 300 ? 800 : 820;
        cairo_rectangle(cr, lx - 70, ly - 26, 140, 26);
        linear(cr, 0, ly - 26, 0, ly, hexColour(0x8A6A4A), hexColour(0x3A2818), true);
        texture(cr, Grain::Fibre, 0.8, 0.6, 0, lx, 1);
        // The scaling turns a unit circle into an ellipse 6 by 13 for the sawn end. Restoring
        // before the fill is safe for the shape, since cairo keeps the path across a restore, and
        // the gradient then works in unscaled coordinates.
        cairo_save(cr);
        cairo_translate(cr, lx + 70, ly - 13);
        cairo_scale(cr, 6, 13);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        c.fillRadial(lx + 70, ly - 13, 12, hexColour(0xD8B080), hexColour(0x8A5A30));
    }
    ropeCoil(c, 520, 900, 70, hexColour(0xC8A870));
    // A picnic blanket spread on the grass.
    cairo_move_to(cr, 40, 850);
    cairo_line_to(cr, 300, 846);
    cairo_line_to(cr, 320, 922);
    cairo_line_to(cr, 24, 928);
    cairo_close_path(cr);
    cairo_save(cr);
    // Preserving the path lets the same outline serve for the red fill, while the clip trims the
    // stripes and weave, which overrun the blanket.
    cairo_clip_preserve(cr);
    setColour(cr, hexColour(0xC83A3A));
    cairo_fill(cr);
    // All the stripes go into one path and are filled once, so the crossings get no second coat of
    // the translucent colour.
    for (int k = 0; k < 12; ++k) {
        cairo_rectangle(cr, 24 + k * 26, 840, 12, 90);
        cairo_rectangle(cr, 20, 848 + k * 8, 300, 4);
    }
    cairo_set_source_rgba(cr, 1, 0.95, 0.9, 0.45);
    cairo_fill(cr);
    cairo_rectangle(cr, 20, 840, 310, 90);
    texture(cr, Grain::Fine, 0.8, 0.6, 0, 1, 2);
    cairo_restore(cr);

    s.light.map.fill({0.78, 0.74, 0.8, 1});
    s.light.map.addPool(380, 700, 320, {1, 0.7, 0.4, 1}, 0.55);
    s.light.map.addPool(300, 420, 400, {1, 0.8, 0.6, 1}, 0.15);
    s.light.map.vignette(0.3);
    // The map must be complete before this call, and everything on the background painted. The
    // glow follows it so that the map does not dim it.
    s.light.map.apply(c);
    glow(c, 380, 690, 160, hexColour(0xFF9A3A), 0.25);
    s.light.colour = hexColour(0xFFD8B0);
    s.light.tint = 0.16;
    s.light.reach = 0.7;
    // The same point as the glow above and the one inside campfire, 720 - 30; keep them together
    // if the fire moves.
    s.light.source = {380, 690};

    // Near plane: ferns at the bottom, a pine bough at the top left.
    foliage(f, rng, {0, 920, 600, 1024}, 12, 50, hexColour(0x142E16), hexColour(0x3A5A30));
    grassTufts(f, rng, 20, 580, 560, 920, 30, 24, hexColour(0x2A3A1E), hexColour(0x6A7A3A));
    foliage(f, rng, {0, 0, 150, 80}, 6, 40, hexColour(0x142E16), hexColour(0x3A5A30));

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Sky, 150, 420, 60, 44, 150, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Branch, 470, 590, 276, 42, 0, 0, 0.6));
    // Built by hand because the washing line sags through four points, where flatSupport takes a
    // single height.
    Support line;
    line.kind = SupportKind::Hook;
    line.line = {{80, 226}, {200, 248}, {400, 248}, {520, 218}};
    line.sizeFar = line.sizeNear = 44;
    line.weight = 1.4;
    s.supports.push_back(line);
    s.supports.push_back(flatSupport(SupportKind::Water, 30, 560, 440, 40, 40, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 114, 236, 290, 42, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 324, 446, 290, 42, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Table, 436, 574, 642, 46, 8, 48, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Table, 184, 316, 774, 46, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Table, 404, 536, 794, 46, 0, 0, 0.5));
    // Starting at 854 with a depth of 66, this reaches 920 and stays within the blanket's lower
    // edge.
    s.supports.push_back(flatSupport(SupportKind::Table, 40, 300, 854, 50, 66, 58, 1.0));
    // The clearing carries the largest weight in this scene.
    s.supports.push_back(flatSupport(SupportKind::Ground, 20, 580, 520, 44, 405, 66, 2.6));
}

}  // namespace contentgen::scenes
