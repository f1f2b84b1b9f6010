// Level 25: a lighthouse in a storm. Thunderclouds roll over a rough sea where the level's
// lightning flashes, the tower on its rocks sweeps its beam across the top, and below it the
// keeper's cottage glows at its window and porch, with crates and gear on the jetty.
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

// Strokes one wavy line per row from y0 down to y1, with the gap, the swell and the line width all
// growing with distance below y0 so that lower rows look nearer. At y0 the gap is 10, the
// amplitude 3 and the width 1.5; 500 px lower they are 30, 23 and 6.5. The step must stay positive
// or the loop would not end.
void waves(Canvas& c, Rng& rng, double y0, double y1) {
    cairo_t* cr = c.cr();
    for (double y = y0; y < y1; y += 10 + (y - y0) * 0.04) {
        const double amp = 3 + (y - y0) * 0.04;
        cairo_move_to(cr, -10, y);
        for (double x = -10; x <= 610; x += 14) {
            // Adding y to the sine's phase shifts the crests from row to row, so they do not line
            // up in columns. The last x reached is 606, which carries the line past the right edge
            // at 600.
            cairo_line_to(cr, x, y + std::sin(x * 0.05 + y) * amp + rng.range(-1, 1));
        }
        cairo_set_line_width(cr, 1.5 + (y - y0) * 0.01);
        cairo_set_source_rgba(cr, 0.85, 0.9, 0.95, rng.range(0.15, 0.4));
        cairo_stroke(cr);
    }
}

// Walks down from (x, y0) in random steps of 16 to 34 px with up to 22 px of sideways drift, and
// stops at the first point at or below y1. The end can therefore overshoot y1 by up to 34 px. A
// 260 px drop takes between 8 and 17 segments.
void bolt(Canvas& c, Rng& rng, double x, double y0, double y1) {
    cairo_t* cr = c.cr();
    double px = x, py = y0;
    cairo_move_to(cr, px, py);
    while (py < y1) {
        px += rng.range(-22, 22);
        py += rng.range(16, 34);
        cairo_line_to(cr, px, py);
    }
    cairo_set_line_width(cr, 6);
    cairo_set_source_rgba(cr, 0.7, 0.8, 1, 0.3);
    // The preserve variant keeps the path, so the narrow white core is stroked over exactly the
    // same zigzag as the wide bluish halo.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_stroke(cr);
}

}  // namespace

// Paints back to front, since later shapes cover earlier ones: sky and sea, rocks and tower,
// cottage, jetty. The light map is then applied to the finished background, glows and rain go on
// top of the lit result, and the foreground canvas and the supports come last. The supports repeat
// the coordinates of the painted things as plain numbers, so moving a window or crate means moving
// its support too.
void paintLighthouse(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const Colour rockColour = hexColour(0x4A4E56), lamp = hexColour(0xFFD070);
    const double seaTop = 380;

    // Far plane: storm clouds, a far bolt, the sea.
    sky(c, rng, 0, seaTop, hexColour(0x262C40), hexColour(0x5A6074));
    for (int k = 0; k < 14; ++k) {
        cloud(c, rng, rng.range(-50, 650), rng.range(10, 320), rng.range(160, 300),
              hexColour(0x6A7082), hexColour(0x2A2E38), 0.9);
    }
    // Drawn after the clouds so that it shows in front of them, and before the water, which starts
    // at the same seaTop and so goes over any overshoot at the bolt's foot.
    bolt(c, rng, 150, 120, seaTop);
    water(c, rng, {0, seaTop, 600, 1024}, hexColour(0x1E2A36), hexColour(0x2E3E4A),
          hexColour(0xC8D4E0));
    waves(c, rng, seaTop + 10, 1024);

    // The rocks and the tower on the right.
    for (int k = 0; k < 6; ++k) {
        // Centres run from 330 to 580 in steps of 50, with the height alternating between 560 and
        // 590 so that the rocks form a staggered heap. They precede the tower, which is painted
        // over them.
        rock(c, rng, 330 + k * 50, 560 + (k % 2) * 30, rng.range(90, 140), rng.range(80, 120),
             rockColour);
    }
    // The tower, gallery, lantern, beam, glow and a pool in the light map are all placed from
    // these values, so the tower moves as one. The lamp sits at (tx, top + 18), which is (470,
    // 128).
    const double tx = 470, top = 110, base = 520;
    cairo_move_to(cr, tx - 40, base);
    cairo_line_to(cr, tx - 26, top + 40);
    cairo_line_to(cr, tx + 26, top + 40);
    cairo_line_to(cr, tx + 40, base);
    cairo_close_path(cr);
    // The trailing true keeps the path after the fill so that the texture call can cover the same
    // shape. Without it the fill uses the path up.
    linear3(cr, tx - 40, 0, tx + 40, 0, hexColour(0xB8B4AC), hexColour(0xF4F0E8), 0.35,
            hexColour(0x7A766E), true);
    texture(cr, Grain::Soft, 0.8, 0.6, M_PI / 2, 1, 2);
    cairo_save(cr);
    // The outline is traced again because the texture call has used it up. As a clip it trims the
    // 120 px wide red bands to the tower's taper, and the save and restore around it keep the clip
    // off everything drawn later.
    cairo_move_to(cr, tx - 40, base);
    cairo_line_to(cr, tx - 26, top + 40);
    cairo_line_to(cr, tx + 26, top + 40);
    cairo_line_to(cr, tx + 40, base);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (double y : {200.0, 320.0, 440.0}) {
        cairo_rectangle(cr, tx - 60, y, 120, 40);
        setColour(cr, hexColour(0xB83A2A));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The gallery, the lantern room, the beam.
    cairo_rectangle(cr, tx - 42, top + 34, 84, 10);
    setColour(cr, hexColour(0x2A2A2A));
    cairo_fill(cr);
    cairo_rectangle(cr, tx - 22, top, 44, 36);
    c.fillRadial(tx, top + 18, 30, hexColour(0xFFFCE0), lamp);
    cairo_move_to(cr, tx - 26, top);
    cairo_line_to(cr, tx, top - 26);
    cairo_line_to(cr, tx + 26, top);
    cairo_close_path(cr);
    setColour(cr, hexColour(0x2A2A2A));
    cairo_fill(cr);
    // The beam is a triangle with its tip at the lamp and its far side beyond the left edge, from
    // y 70 to 210. Its alpha fades from 0.35 at the lamp to 0.02 at x = 0.
    cairo_move_to(cr, tx, top + 18);
    cairo_line_to(cr, -40, top - 40);
    cairo_line_to(cr, -40, top + 100);
    cairo_close_path(cr);
    linear(cr, tx, 0, 0, 0, {1, 0.95, 0.7, 0.35}, {1, 0.95, 0.7, 0.02});
    glow(c, tx, top + 18, 120, lamp, 0.5);

    // Lobster pots on the rocks beside the tower.
    for (int k = 0; k < 3; ++k) {
        // The integer division stacks the third pot: k = 0 and 1 stand at (350, 560) and (390,
        // 560), and k = 2 stands at (350, 520), exactly one 40 px pot height above the first.
        const double px = 350 + (k % 2) * 40, py = 560 - (k / 2) * 40;
        cairo_rectangle(cr, px - 18, py - 40, 36, 40);
        linear(cr, 0, py - 40, 0, py, hexColour(0x9A7A54), hexColour(0x4A3420), true);
        cairo_save(cr);
        // Clipping uses the outline kept by the gradient fill and clears it, so the slats below
        // start a fresh path and are stroked together.
        cairo_clip(cr);
        cairo_set_line_width(cr, 1);
        for (double gx = px - 18; gx < px + 18; gx += 5) {
            cairo_move_to(cr, gx, py - 40);
            cairo_line_to(cr, gx, py);
        }
        setColour(cr, hexColour(0x2A1E12), 0.7);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The keeper's cottage below, on the rocks, and its jetty.
    stoneWall(c, rng, {60, 520, 330, 720}, hexColour(0x9A968C), 30);
    // The eaves overhang the wall by 20 px on both sides and come 6 px below its top at 520, so
    // the roof covers the wall's upper edge.
    cairo_move_to(cr, 40, 526);
    cairo_line_to(cr, 195, 430);
    cairo_line_to(cr, 350, 526);
    cairo_close_path(cr);
    linear(cr, 0, 430, 0, 526, hexColour(0x3A3A44), hexColour(0x1E1E26), true);
    texture(cr, Grain::Fine, 0.8, 0.7, 0.6, 3, 4);
    window(c, rng, {90, 570, 160, 640}, hexColour(0xFFD890), hexColour(0xE08A2A),
           hexColour(0x2A2A2A), 2, 2, false);
    window(c, rng, {240, 570, 310, 640}, hexColour(0xFFD890), hexColour(0xE08A2A),
           hexColour(0x2A2A2A), 2, 2, false);
    cairo_rectangle(cr, 175, 600, 50, 120);
    linear(cr, 0, 600, 0, 720, hexColour(0x3A4A5A), hexColour(0x1E2A36));
    cairo_rectangle(cr, 50, 540, 290, 10);
    setColour(cr, hexColour(0x4A3A2A));
    cairo_fill(cr);
    lantern(c, 200, 552, 22, lamp, true);
    boardFloor(c, rng, 720, 1024, 200, 520, hexColour(0x6A5A48), 12);
    occlusion(c, 0, 722, 600, 722, 20, 0.5);
    crateTop(s, rng, 420, 800, 90, 70, hexColour(0x8A6A44), 46);
    barrelTop(s, rng, 520, 790, 60, 80, hexColour(0x5A4028), 46);
    ropeCoil(c, 90, 860, 80, hexColour(0xB8A070));

    s.light.map.fill({0.64, 0.68, 0.8, 1});
    s.light.map.addPool(tx, top + 18, 260, {1, 0.92, 0.7, 1}, 0.5);
    s.light.map.addPool(200, 600, 260, {1, 0.8, 0.5, 1}, 0.45);
    s.light.map.vignette(0.3);
    s.light.map.apply(c);
    // These glows sit at the centres of the two cottage windows. They follow the light map's apply
    // so that its dim blue fill does not darken them.
    for (double wx : {125.0, 275.0}) {
        glow(c, wx, 605, 80, lamp, 0.25);
    }
    rainStreaks(c, rng, 520, 0.28);
    s.light.colour = hexColour(0xC0C8E0);
    s.light.tint = 0.18;
    s.light.reach = 0.75;
    // The scene's light source is set beside the porch lantern at (200, 552), not at the tower's
    // lamp.
    s.light.source = {200, 560};

    // Near plane: spray and a rock at the bottom left, the jetty's post at the right.
    rock(f, rng, 60, 1040, 180, 130, hexColour(0x2A2E34));
    grassTufts(f, rng, 330, 590, 570, 620, 14, 22, hexColour(0x2A3A2A), hexColour(0x6A7A5A));
    for (int k = 0; k < 3; ++k) {
        ropeCoil(f, 150 + k * 150, 870 + (k % 2) * 40, 60, hexColour(0x9A8A60));
    }
    // The light map was applied to the background alone, so shapes on this canvas need colours
    // that already suit the storm.
    cairo_t* fc = f.cr();
    cairo_rectangle(fc, 566, 700, 30, 324);
    linear(fc, 566, 0, 596, 0, hexColour(0x4A3A2A), hexColour(0x1A120C), true);
    texture(fc, Grain::Fibre, 0.7, 0.6, M_PI / 2, 5, 6);

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Sky, 30, 380, 40, 42, 130, 0, 0.6));
    // Nothing on the lantern gallery: anything of an object's size would dwarf the lantern.
    s.supports.push_back(flatSupport(SupportKind::Water, 20, 300, seaTop + 30, 42, 90, 48, 1.2));
    // Lobster pots stacked on the rocks by the cottage.
    s.supports.push_back(flatSupport(SupportKind::Table, 340, 420, 520, 42, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Ground, 330, 590, 560, 46, 60, 52, 0.9));
    s.supports.push_back(flatSupport(SupportKind::Hook, 60, 330, 554, 42, 0, 0, 0.8));
    // Each sill spans its window plus 8 px on both sides and lies 2 px below the window's bottom
    // edge at 640.
    s.supports.push_back(flatSupport(SupportKind::Sill, 82, 168, 642, 40, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Sill, 232, 318, 642, 40, 0, 0, 0.5));
    // The top of the crate drawn at (420, 800) with height 70 is at 730. The range stops 9 px
    // short of the crate's edges at 375 and 465.
    s.supports.push_back(flatSupport(SupportKind::Table, 384, 456, 730, 44, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 570, 750, 50, 175, 66, 1.3));
}

}  // namespace contentgen::scenes
