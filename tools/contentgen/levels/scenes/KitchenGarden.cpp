// Level 5: a kitchen garden on a summer morning. A brick wall with an espalier pear and a tool
// board across the back, a vine on its trellis leaning over the top right corner where the
// level's beetle crawls, a potting bench, raised beds of vegetables and a wheelbarrow.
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

// Rows of leafy plants in a raised bed from x0 to x1, the bed's top at y.
void raisedBed(Canvas& c, Rng& rng, double x0, double x1, double y, double h, Colour leaves) {
    // The timber front goes down first, then a strip of soil that straddles its top edge by 4
    // either way, and the plants last so that they hide the join.
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, x0, y, x1 - x0, h);
    linear(cr, 0, y, 0, y + h, hexColour(0x8A6440), hexColour(0x4A3018), true);
    texture(cr, Grain::Fibre, 0.7, 0.6, 0, rng.range(0, 256), 0);
    cairo_rectangle(cr, x0 + 4, y - 4, x1 - x0 - 8, 8);
    setColour(cr, hexColour(0x4A3420));
    cairo_fill(cr);
    // The random step makes the plant count vary: a bed from 10 to 190 starts at 26, stops before
    // 180 and holds six or seven. The number of rng draws varies with it, so changing a bed's
    // width also alters what is painted after it. A bed 26 wide or less stays bare.
    for (double x = x0 + 16; x < x1 - 10; x += rng.range(22, 30)) {
        bush(c, rng, x, y + 2, 30, 26, leaves, -0.6, -1);
    }
}

// Every measure but the line width is a fraction of w, and baseY is the ground. The wheel's centre
// is one radius above it, so the wheel just touches: for w = 110 both are 15.4.
void wheelbarrow(Canvas& c, double x, double baseY, double w) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, x + w * 0.35, baseY - w * 0.14, w * 0.14, 0, 2 * M_PI);
    c.fillRadial(x + w * 0.35, baseY - w * 0.14, w * 0.14, hexColour(0x5A5A5A),
                 hexColour(0x1A1A1A));
    // The tray follows the wheel so that its lower right corner covers part of the tyre.
    cairo_move_to(cr, x - w * 0.4, baseY - w * 0.45);
    cairo_line_to(cr, x + w * 0.45, baseY - w * 0.45);
    cairo_line_to(cr, x + w * 0.3, baseY - w * 0.2);
    cairo_line_to(cr, x - w * 0.25, baseY - w * 0.2);
    cairo_close_path(cr);
    linear(cr, 0, baseY - w * 0.45, 0, baseY - w * 0.2, hexColour(0x4A8A5A), hexColour(0x2A4A30));
    cairo_set_line_width(cr, 4);
    setColour(cr, hexColour(0x6A4A2A));
    // Handle and leg share one stroke. The leg ends at baseY, level with the bottom of the wheel.
    cairo_move_to(cr, x - w * 0.3, baseY - w * 0.25);
    cairo_line_to(cr, x - w * 0.75, baseY - w * 0.3);
    cairo_move_to(cr, x - w * 0.2, baseY - w * 0.2);
    cairo_line_to(cr, x - w * 0.25, baseY);
    cairo_stroke(cr);
}

}  // namespace

// Order gives the depth here: sky, wall, bench, ground and beds, then the vine. The light map is
// applied once the background is finished, and the near plants go to the foreground after that.
void paintKitchenGarden(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour leaf = hexColour(0x4A8A3A), wood = hexColour(0x8A6A48);

    // Far plane: morning sky, a tree beyond the wall.
    sky(c, rng, 0, 240, hexColour(0x6AA8DA), hexColour(0xE8F0E0));
    sun(c, 90, 70, 26, hexColour(0xFFF2C0));
    cloud(c, rng, 330, 90, 160, hexColour(0xFFFFFF), hexColour(0xD0DAE4), 0.9);
    // The tree must precede the wall, which hides whatever falls below y = 200.
    tree(c, rng, 300, 260, 250, 300, hexColour(0x4A7A3A), hexColour(0x4A3A2A), -0.7, -1);

    // The wall: bricks, its coping, an espalier pear trained flat on it.
    brickWall(c, rng, {0, 200, 600, 540}, hexColour(0xA05A40), hexColour(0xC8B8A0), 17);
    // The coping runs from 192 to 206 and covers the raw upper edge of the bricks at 200.
    cairo_rectangle(cr, 0, 192, 600, 14);
    linear(cr, 0, 192, 0, 206, hexColour(0xB8A890), hexColour(0x6A5A4A));
    // Cairo keeps the cap style until it is changed, and this function does not set it back, so it
    // can carry over to later strokes such as the trellis.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7);
    setColour(cr, hexColour(0x5A4028));
    cairo_move_to(cr, 150, 540);
    cairo_line_to(cr, 150, 250);
    // The arms reach 110 to each side of the trunk at x = 150. Their three heights are used again
    // for the leaves and for the branch supports, so the lists must stay the same.
    for (double by : {300.0, 380.0, 460.0}) {
        cairo_move_to(cr, 40, by);
        cairo_line_to(cr, 260, by);
    }
    cairo_stroke(cr);
    // Leaves need a loop of their own: the branches are still an unstroked path during the first
    // one, and the foliage has to lie over the finished wood.
    for (double by : {300.0, 380.0, 460.0}) {
        foliage(c, rng, {40, by - 10, 260, by + 6}, 6, 22, hexColour(0x2E5A2A),
                hexColour(0x6AA04A));
    }
    // A tool board on the wall with pegs.
    cairo_rectangle(cr, 330, 260, 240, 150);
    linear(cr, 330, 0, 570, 0, hexColour(0x9A7A58), hexColour(0x6A5038), true);
    texture(cr, Grain::Fibre, 0.7, 0.6, 0, 3, 4);
    softShadow(c, [](cairo_t* k) { cairo_rectangle(k, 330, 260, 240, 150); }, 6, 4, 5,
               {0, 0, 0, 0.3});
    // A step of 34 from 350 gives seven pegs, the last at 554. The hook support spans 346 to 556
    // just beneath them, so it needs changing along with this row.
    for (double px = 350; px < 560; px += 34) {
        cairo_arc(cr, px, 278, 3.5, 0, 2 * M_PI);
        setColour(cr, hexColour(0x3A2A1A));
        cairo_fill(cr);
    }
    // The potting bench.
    shelf(c, rng, 330, 580, 460, 8, wood, &f, 4);
    table(c, rng, 330, 590, 520, 14, 620, wood, false);
    shelf(c, rng, 340, 580, 580, 6, wood, nullptr, 0);
    for (int k = 0; k < 4; ++k) {
        flowerPot(c, rng, 350 + k * 30, 577, 28, hexColour(0xB8603A), leaf, Colour{0, 0, 0, 0});
    }
    // Ground: a path of earth, the beds, grass at the edges.
    grass(c, rng, 540, 1024, hexColour(0x6A8A4A), hexColour(0x4A6A2A), 900);
    // The path widens from 200 at the wall to 340 at the bottom of the picture, which makes the
    // flat ground seem to recede.
    cairo_move_to(cr, 200, 540);
    cairo_line_to(cr, 400, 540);
    cairo_line_to(cr, 470, 1024);
    cairo_line_to(cr, 130, 1024);
    cairo_close_path(cr);
    linear(cr, 0, 540, 0, 1024, hexColour(0x9A7A58), hexColour(0x6A4A30), true);
    texture(cr, Grain::Fine, 0.9, 0.8, 0, 5, 6);
    raisedBed(c, rng, 10, 190, 640, 30, hexColour(0x5A9A3A));
    raisedBed(c, rng, 420, 600, 660, 30, hexColour(0x6AA044));
    // This bed starts at -20 so that it runs off the left edge. Being nearest, it is painted after
    // the two farther ones.
    raisedBed(c, rng, -20, 150, 800, 36, hexColour(0x4A8A34));
    wheelbarrow(c, 500, 850, 110);
    crateTop(s, rng, 250, 720, 84, 56, hexColour(0xA08050), 46);
    sack(c, rng, 560, 620, 50, 56, hexColour(0xB8A070));

    // Top right: the trellis and the vine over it, where the beetle walks.
    cairo_set_line_width(cr, 8);
    setColour(cr, hexColour(0xE8E0D0));
    cairo_move_to(cr, 470, 0);
    cairo_line_to(cr, 610, 200);
    cairo_stroke(cr);
    // Each slat starts on the diagonal post, which moves 140 across over 200 down, hence the 0.7.
    // For d = 80 the slat runs from (526, 80) to (610, 110), past the picture's right edge at 600.
    for (double d = 0; d < 200; d += 40) {
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, 470 + d * 0.7, d);
        cairo_line_to(cr, 610, d + 30);
        cairo_stroke(cr);
    }
    foliage(c, rng, {470, 0, 600, 200}, 12, 34, hexColour(0x2E6A2A), hexColour(0x7AB04A));
    for (int k = 0; k < 10; ++k) {
        // The ranges keep the grapes well inside the vine's box. Drawing gx and gy as separate
        // variables fixes which comes first from rng; as arguments of one call their order would
        // be up to the compiler.
        const double gx = rng.range(490, 590), gy = rng.range(40, 180);
        cairo_arc(cr, gx, gy, 5, 0, 2 * M_PI);
        c.fillRadial(gx - 1, gy - 1, 5, hexColour(0xA878C8), hexColour(0x4A2A6A));
    }

    s.light.map.fill({0.96, 0.95, 0.9, 1});
    // This pool is centred on the sun painted at (90, 70), so the two should move together.
    s.light.map.addPool(90, 70, 500, {1, 0.95, 0.8, 1}, 0.12);
    // The ramp supports the same direction of light, from slightly over 1 at the sunny left to 0.9
    // at the right.
    s.light.map.rampHorizontal(0, 600, {1.02, 1.02, 1, 1}, {0.9, 0.9, 0.92, 1});
    s.light.map.vignette(0.2);
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFF4DC);
    s.light.tint = 0.1;
    s.light.reach = 0.6;
    // With the sun at the left, the shadow offset is positive, towards the right.
    s.light.shadowDx = 0.28;
    s.light.shadowAlpha = 0.32;

    // Near plane: rhubarb and cabbage leaves at the bottom corners.
    foliage(f, rng, {0, 900, 150, 1020}, 6, 60, hexColour(0x2E5A22), hexColour(0x6AA04A));
    foliage(f, rng, {480, 910, 600, 1020}, 6, 56, hexColour(0x2E5A22), hexColour(0x6AA04A));
    // The tufts fill the stretch from 150 to 480 left open between the two leafy corners.
    grassTufts(f, rng, 150, 480, 960, 1010, 14, 40, hexColour(0x3A5A2A), hexColour(0x8AB05A));

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Sky, 160, 440, 40, 44, 100, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Branch, 150, 440, 150, 44, 0, 0, 0.7));
    // A height of 192 is the upper edge of the coping.
    s.supports.push_back(flatSupport(SupportKind::Sill, 10, 590, 192, 44, 0, 0, 0.9));
    for (double by : {300.0, 380.0, 460.0}) {
        // Taking 3 off lifts the support from the middle of the branch, drawn 7 thick, to about
        // its upper side.
        s.supports.push_back(flatSupport(SupportKind::Branch, 44, 256, by - 3, 40, 0, 0, 0.6));
    }
    s.supports.push_back(flatSupport(SupportKind::Hook, 346, 556, 284, 46, 0, 0, 1.1));
    s.supports.push_back(flatSupport(SupportKind::Table, 336, 584, 522, 46, 8, 48, 1.0));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 340, 574, 460, 42, 0, 0, 0.8));
    // The lower shelf's support begins at 470 because the flower pots occupy its left part, the
    // last one centred at 440.
    s.supports.push_back(flatSupport(SupportKind::Shelf, 470, 580, 580, 42, 0, 0, 0.4));
    // The height is the crate's 720 less its 56, so moving the crate means moving this too.
    s.supports.push_back(flatSupport(SupportKind::Table, 214, 286, 664, 44, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Ground, 20, 580, 600, 48, 320, 68, 2.6));
}

}  // namespace contentgen::scenes
