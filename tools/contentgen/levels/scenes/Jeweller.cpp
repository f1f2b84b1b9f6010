// Level 19: a jeweller's shop. Mirrored cabinets of glass shelves behind the counter, clocks on
// the panelled wall, a bay window on the street, and on the glass counter in the lower right a
// velvet tray of gems that glitters where the level's sparkles are.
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

// The clock is stacked from large to small: a soft shadow, a wooden disc of radius r, then a face
// of radius 0.8r laid over it. The ring left uncovered is the rim, so with r = 30 the face reaches
// 24 and the rim is 6 wide.
void wallClock(Canvas& c, double x, double y, double r, Colour wood) {
    cairo_t* cr = c.cr();
    softShadow(c, [&](cairo_t* k) { cairo_arc(k, x, y, r, 0, 2 * M_PI); }, 4, 3, 4, {0, 0, 0, 0.4});
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    linear(cr, x - r, y - r, x + r, y + r, scaleColour(wood, 1.3), scaleColour(wood, 0.5));
    cairo_arc(cr, x, y, r * 0.8, 0, 2 * M_PI);
    c.fillRadial(x - r * 0.2, y - r * 0.2, r, hexColour(0xFFFCF0), hexColour(0xC8C0A8));
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
    // The hour ticks stand 30 degrees apart and gather in one path for the single stroke after the
    // loop. They run from 0.62r to 0.72r, which for r = 30 is 18.6 to 21.6, short of the face's
    // edge at 24.
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cairo_move_to(cr, x + std::cos(a) * r * 0.62, y + std::sin(a) * r * 0.62);
        cairo_line_to(cr, x + std::cos(a) * r * 0.72, y + std::sin(a) * r * 0.72);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    // The hands are fixed offsets from the centre, so each clock shows the same time. As y grows
    // downwards, the short hand points right and a little down, at four, and the long one up and
    // slightly left, just before the hour.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + r * 0.35, y + r * 0.2);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - r * 0.1, y - r * 0.55);
    cairo_stroke(cr);
}

// baseY is the tray's lower edge and the box rises 16 above it, so a caller passes the height of
// the surface the tray stands on.
void gemTray(Canvas& c, Rng& rng, double cx, double baseY, double w) {
    cairo_t* cr = c.cr();
    c.roundedRect(cx - w / 2, baseY - 16, w, 16, 4);
    // The closing true keeps the rectangle as the current path, because the texture call that
    // follows is given no shape of its own.
    linear(cr, 0, baseY - 16, 0, baseY, hexColour(0x5A1A3A), hexColour(0x2A0A1A), true);
    texture(cr, Grain::Fine, 0.8, 0.6, 0, rng.range(0, 256), 0);
    static const Colour kGems[] = {hexColour(0xE83A4A), hexColour(0x3A8AE8), hexColour(0x4AC86A),
                                   hexColour(0xF4F0FF), hexColour(0xA84AE8)};
    for (int k = 0; k < 9; ++k) {
        // Nine gems share w less a margin of 10 at either end. With w = 120 they stand 12.5 apart,
        // from cx - 50 to cx + 50. Each is 10 wide, so a tray narrower than 100 would make
        // neighbours overlap.
        const double gx = cx - w / 2 + 10 + k * (w - 20) / 8, gy = baseY - 12;
        // Five colours cycle over nine gems, so the first four appear twice and the last once.
        const Colour g = kGems[k % 5];
        cairo_move_to(cr, gx, gy - 6);
        cairo_line_to(cr, gx + 5, gy - 1);
        cairo_line_to(cr, gx, gy + 4);
        cairo_line_to(cr, gx - 5, gy - 1);
        cairo_close_path(cr);
        linear(cr, gx - 5, gy - 6, gx + 5, gy + 4, scaleColour(g, 1.5), scaleColour(g, 0.6));
        glow(c, gx, gy - 1, 10, g, 0.25);
    }
}

}  // namespace

// Painting runs from far to near, since later shapes cover earlier ones. The same rng is handed
// from call to call, so adding, dropping or reordering a call that draws from it changes the
// numbers every later one receives.
void paintJeweller(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    // The level's effect anchors the composition: counterTop, the gem tray, a light pool and the
    // counter's support are all derived from it. The counter's sides are fixed at 300 and 600, so
    // the tray, 120 wide, stays on it while sparkle.x lies between 360 and 540.
    const AmbientEffect& sparkle = ambientEffect(s.level);
    const Colour wood = hexColour(0x5A2E1E), gilt = hexColour(0xC8A050);
    const double floorY = 760, counterTop = sparkle.y + 30;

    // Far plane: a green wallpaper above panelling, a bay window on the left.
    plasterWall(c, rng, {0, 0, 600, 460}, hexColour(0x2E5A4A), 16, hexColour(0x3E6A58, 0.6));
    plankWall(c, rng, {0, 460, 600, floorY}, 75, hexColour(0x6A3A24));
    // This gilt rail spans 452 to 464 and so hides the seam at 460 where wallpaper meets planks.
    cairo_rectangle(cr, 0, 452, 600, 12);
    linear(cr, 0, 452, 0, 464, gilt, scaleColour(gilt, 0.5));
    window(c, rng, {24, 90, 190, 400}, hexColour(0xC8D8E0), hexColour(0xE8E0D0),
           hexColour(0x3A2418), 3, 4, true);
    // The clip holds the street's houses inside the window. The first one reaches down to 410 and
    // is cut at 390. Cairo clips can only shrink, so the restore after the loop is what frees the
    // rest of the canvas for painting.
    cairo_save(cr);
    cairo_rectangle(cr, 34, 250, 146, 140);
    cairo_clip(cr);
    for (int k = 0; k < 3; ++k) {
        cairo_rectangle(cr, 40 + k * 50, 290 - k * 20, 40, 120);
        setColour(cr, hexColour(0x9A8A7A), 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Mirrored cabinets with glass shelves behind the counter.
    for (double x0 : {230.0, 420.0}) {
        cabinet(c, rng, {x0, 70, x0 + 160, 620}, wood, hexColour(0x8A9AA0));
        // These shelf heights, and the cabinets' left edges, are written out again where the
        // supports are added; change both places together or the supports will part from the
        // painted shelves.
        for (double y : {170.0, 270.0, 370.0, 470.0, 570.0}) {
            shelf(c, rng, x0 + 14, x0 + 146, y, 4, hexColour(0xD8E8F0), &f, 4);
            shelfClutter(c, rng, x0 + 18, x0 + 142, y - 3, 24, 0.35);
        }
    }
    wallClock(c, 110, 520, 30, wood);
    wallClock(c, 200, 40, 22, gilt);

    // Parquet floor, the glass counter, the gem tray on it.
    boardFloor(c, rng, floorY, 1024, 300, 420, hexColour(0x8A5A34), 20);
    occlusion(c, 0, floorY + 2, 600, floorY + 2, 22, 0.5);
    rug(c, rng, 170, 900, 150, 46, hexColour(0x5A1A2A), hexColour(0xC8A050));
    cairo_rectangle(cr, 300, counterTop, 300, 1024 - counterTop);
    linear(cr, 0, counterTop, 0, 1024, hexColour(0x4A2418), hexColour(0x2A120A), true);
    texture(cr, Grain::Fibre, 0.7, 0.6, 0, 1, 2);
    // The glass is a fill at a quarter opacity, so the wall and cabinets behind must already be
    // painted to show through. The inner shelf and gilt frame follow it and keep their full
    // colour.
    cairo_rectangle(cr, 300, counterTop - 70, 300, 70);
    cairo_set_source_rgba(cr, 0.8, 0.9, 0.95, 0.25);
    cairo_fill(cr);
    shelf(c, rng, 304, 596, counterTop - 36, 4, hexColour(0xD8E8F0), nullptr, 0);
    cairo_set_line_width(cr, 4);
    setColour(cr, gilt);
    cairo_rectangle(cr, 300, counterTop - 70, 300, 70);
    cairo_stroke(cr);
    // The ledge covers the top line of the frame. Its upper edge, counterTop - 74, is also the
    // tray's base and the height of the counter's support.
    cairo_rectangle(cr, 296, counterTop - 74, 308, 8);
    linear(cr, 0, counterTop - 74, 0, counterTop - 66, hexColour(0xF4E8C0), gilt);
    gemTray(c, rng, sparkle.x, counterTop - 74, 120);
    // A stool and a bust with a necklace.
    cairo_rectangle(cr, 120, 700, 80, 14);
    linear(cr, 0, 700, 0, 714, hexColour(0x8A1A2A), hexColour(0x4A0A14));
    for (double lx : {126.0, 186.0}) {
        cairo_rectangle(cr, lx, 714, 6, 80);
        setColour(cr, gilt);
        cairo_fill(cr);
    }

    // Top: the cornice and two small lamps.
    cairo_rectangle(cr, 0, 0, 600, 24);
    linear(cr, 0, 0, 0, 24, hexColour(0x3A2014), gilt);
    // The lamps' x positions come back twice below, for their light pools and their glows, and all
    // three lists have to agree.
    for (double lx : {310.0, 500.0}) {
        hangingLamp(c, lx, 24, 60, 30, hexColour(0xE8D8B0));
    }

    // The map has to be complete before apply, which works on the background alone. The base level
    // is below full brightness, and the pools lift it around the window, the lamps and the gems.
    s.light.map.fill({0.78, 0.74, 0.7, 1});
    s.light.map.addPool(100, 250, 300, {1, 0.96, 0.88, 1}, 0.3);
    for (double lx : {310.0, 500.0}) {
        s.light.map.addPool(lx, 200, 250, {1, 0.88, 0.62, 1}, 0.3);
    }
    s.light.map.addPool(sparkle.x, sparkle.y, 160, {1, 0.95, 0.8, 1}, 0.3);
    s.light.map.vignette(0.25);
    s.light.map.apply(c);
    // Glows come after apply so that the map does not dim them.
    for (double lx : {310.0, 500.0}) {
        glow(c, lx, 62, 90, hexColour(0xFFE0A0), 0.3);
    }
    s.light.colour = hexColour(0xFFEAC8);
    s.light.tint = 0.12;
    s.light.reach = 0.7;
    // The source sits close to the midpoint of the two lamps, which is x = 405.
    s.light.source = {400, 100};

    // Near plane: a velvet curtain at the left, a display pillar bottom left.
    curtain(f, rng, -10, 34, 0, 1024, hexColour(0x5A1424));
    cairo_t* fc = f.cr();
    cairo_rectangle(fc, 40, 920, 80, 104);
    linear(fc, 40, 0, 120, 0, hexColour(0xE8E0D4), hexColour(0x8A847A), true);
    texture(fc, Grain::Soft, 0.8, 0.6, 0, 1, 2);

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Sill, 16, 198, 402, 42, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Wall, 30, 200, 30, 40, 40, 0, 0.3));
    for (double x0 : {230.0, 420.0}) {
        // This one runs along the top of the cabinet, 10 above its upper edge at 70.
        s.supports.push_back(flatSupport(SupportKind::Shelf, x0 + 16, x0 + 144, 60, 42, 0, 0, 0.5));
        for (double y : {170.0, 270.0, 370.0, 470.0, 570.0}) {
            s.supports.push_back(
                flatSupport(SupportKind::Shelf, x0 + 18, x0 + 142, y, 40, 0, 0, 0.55));
        }
    }
    s.supports.push_back(flatSupport(SupportKind::Wall, 40, 200, 600, 40, 60, 0, 0.4));
    s.supports.push_back(flatSupport(SupportKind::Table, 124, 196, 700, 40, 0, 0, 0.3));
    s.supports.push_back(flatSupport(SupportKind::Table, 306, 594, counterTop - 74, 44, 4, 0, 0.8));
    // The floor's support ends at 290, clear of the counter that begins at 300.
    s.supports.push_back(flatSupport(SupportKind::Floor, 20, 290, 790, 50, 135, 64, 1.5));
}

}  // namespace contentgen::scenes
