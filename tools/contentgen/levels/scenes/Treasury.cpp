// Level 13: a castle treasury lit by torches. A stone vault with banners hanging from its arch,
// niches and shelves of plate in the walls, a long table under a velvet cloth, and the great
// chest spilling gold in the lower right where the level's sparkles twinkle.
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

// Paints the treasury from the stone wall forward: arch, niches, shelves, torches and banners,
// then the floor, the table and the chest. The chest, its gold and one pool of light are placed
// from the level's ambient effect, so they move together when the effect moves. The map darkens
// the finished background, after which a last glow and the near plane are added. Supports repeat
// the shelf and niche positions used in painting, and both sets must be changed together.
void banner(Canvas& c, Rng& rng, double x, double y, double w, double h, Colour cloth,
            Colour trim) {
    cairo_t* cr = c.cr();
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x - w / 2, y, w, h); }, 6, 4, 5,
               {0, 0, 0, 0.4});
    cairo_move_to(cr, x - w / 2, y);
    cairo_line_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    // This point cuts the notch into the lower edge. A banner 80 wide and 150 high with its top at
    // 40 has its corners at y 190 and the notch at 166.
    cairo_line_to(cr, x, y + h - w * 0.3);
    cairo_line_to(cr, x - w / 2, y + h);
    cairo_close_path(cr);
    litFill(cr, cloth, -0.5, -1, 0.2, 0.6, true);
    texture(cr, Grain::Fine, 0.8, 0.6, M_PI / 2, rng.range(0, 256), 0);
    cairo_set_line_width(cr, 3);
    setColour(cr, trim);
    cairo_move_to(cr, x - w * 0.2, y + h * 0.3);
    cairo_line_to(cr, x, y + h * 0.2);
    cairo_line_to(cr, x + w * 0.2, y + h * 0.3);
    cairo_line_to(cr, x, y + h * 0.45);
    cairo_close_path(cr);
    cairo_stroke(cr);
    // The rod sticks out 6 pixels on each side and is painted last to cover the cloth's upper
    // edge.
    cairo_rectangle(cr, x - w / 2 - 6, y - 4, w + 12, 6);
    setColour(cr, hexColour(0x3A2A1A));
    cairo_fill(cr);
}

void torch(Canvas& c, double x, double y) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x - 8, y);
    cairo_line_to(cr, x + 8, y);
    cairo_line_to(cr, x + 4, y + 40);
    cairo_line_to(cr, x - 4, y + 40);
    cairo_close_path(cr);
    setColour(cr, hexColour(0x3A2A1A));
    cairo_fill(cr);
    // The glow comes before the flame so that the flame keeps a sharp outline on top of it.
    glow(c, x, y - 10, 130, hexColour(0xFFA040), 0.4);
    cairo_move_to(cr, x - 8, y);
    cairo_curve_to(cr, x - 10, y - 16, x - 2, y - 20, x, y - 34);
    cairo_curve_to(cr, x + 4, y - 20, x + 10, y - 14, x + 8, y);
    cairo_close_path(cr);
    c.fillRadial(x, y - 8, 20, hexColour(0xFFF0B0), hexColour(0xE8701A));
}

void goldPile(Canvas& c, Rng& rng, double cx, double baseY, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - w / 2, baseY);
    // The control points sit at the full height h, but the curve reaches only three quarters of
    // it, so a pile with h at 40 has a body 30 high. Coins can lie up to 0.95 of h above the base,
    // which breaks up the smooth outline.
    cairo_curve_to(cr, cx - w * 0.3, baseY - h, cx + w * 0.3, baseY - h, cx + w / 2, baseY);
    cairo_close_path(cr);
    linear(cr, 0, baseY - h, 0, baseY, hexColour(0xF8D860), hexColour(0x9A6A10));
    // The number of coins grows with the area: 160 by 40 gives 106 after the fraction is dropped.
    for (int k = 0; k < static_cast<int>(w * h / 60); ++k) {
        const double t = rng.uniform();
        // The higher the coin, the closer it is drawn to the middle, down to half the spread when
        // t is 1.
        const double x = cx + rng.range(-w / 2, w / 2) * (1 - t * 0.5);
        // The squared term brings the height to zero at both ends of the pile, and since x never
        // leaves the pile no coin drops below the base. With w 160, h 40, t 0.5 and a first offset
        // of 80, the coin lies 60 from the middle and about 8 above the base. A width of zero
        // would divide by zero.
        const double y = baseY - h * t * (1 - std::pow((x - cx) / (w / 2), 2)) * 0.95;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 5, 2.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The flattening is undone before the fill, while the path stays in place, so the shading
        // is not squashed along with the coin.
        cairo_restore(cr);
        c.fillRadial(x - 1, y - 1, 5, hexColour(0xFFF0A0), hexColour(0xB08018));
    }
}

}  // namespace

void paintTreasury(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const AmbientEffect& sparkle = ambientEffect(s.level);
    const Colour stone = hexColour(0x8A7E6A), wood = hexColour(0x6A3E22);
    const double floorY = 660;

    // Far plane: the vault's stone, its arch, niches in the back wall.
    stoneWall(c, rng, {0, 0, 600, floorY + 10}, stone, 44);
    cairo_set_line_width(cr, 34);
    setColour(cr, scaleColour(stone, 0.8));
    cairo_arc(cr, 300, 330, 330, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    setColour(cr, scaleColour(stone, 1.3), 0.6);
    // The arch stroke is 34 wide on a radius of 330, so its inner edge is at 313. A thin light
    // line at 314 picks out that edge.
    cairo_arc(cr, 300, 330, 314, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    occlusion(c, 0, 0, 600, 0, -60, 0.5);
    for (double nx : {150.0, 450.0}) {
        cairo_move_to(cr, nx - 60, 480);
        cairo_line_to(cr, nx - 60, 300);
        // The arc continues from the end of the left side and finishes above the right one, giving
        // a round top at y 240. The gradient below starts at the same height.
        cairo_arc(cr, nx, 300, 60, M_PI, 2 * M_PI);
        cairo_line_to(cr, nx + 60, 480);
        cairo_close_path(cr);
        linear(cr, 0, 240, 0, 480, hexColour(0x3A2E22), hexColour(0x5A4A38));
        // This shelf also gets the foreground canvas, whereas the niche's sill below passes none
        // and stays wholly in the background.
        shelf(c, rng, nx - 58, nx + 58, 400, 8, wood, &f, 4);
        shelf(c, rng, nx - 58, nx + 58, 478, 10, scaleColour(stone, 0.9), nullptr, 0);
    }
    // Shelves of plate either side of the niches.
    for (double y : {230.0, 560.0}) {
        shelf(c, rng, 230, 370, y, 8, wood, &f, 4);
        shelfClutter(c, rng, 234, 366, y - 3, 30, 0.4);
    }
    torch(c, 30, 270);
    torch(c, 570, 270);
    banner(c, rng, 300, 40, 80, 150, hexColour(0x8A1A2A), hexColour(0xE8C050));
    banner(c, rng, 90, 80, 60, 120, hexColour(0x1A3A7A), hexColour(0xE8C050));
    banner(c, rng, 510, 80, 60, 120, hexColour(0x1A3A7A), hexColour(0xE8C050));

    // Floor of flagstones, a long rug.
    tileFloor(c, rng, floorY, 1024, 300, 420, hexColour(0x7A6E5E), hexColour(0x6A5E50), 7);
    occlusion(c, 0, floorY + 2, 600, floorY + 2, 26, 0.5);
    rug(c, rng, 300, 870, 260, 70, hexColour(0x7A1A24), hexColour(0xD8A840));
    // The table under velvet, a throne-like chair.
    table(c, rng, 20, 260, 640, 14, 760, hexColour(0x5A2A18), true);
    // The velvet starts level with the table top and hangs 4 pixels past each end, widening
    // towards a hem that curves up in the middle.
    cairo_move_to(cr, 16, 640);
    cairo_line_to(cr, 264, 640);
    cairo_line_to(cr, 270, 700);
    cairo_curve_to(cr, 200, 690, 80, 690, 10, 700);
    cairo_close_path(cr);
    litFill(cr, hexColour(0x5A1A4A), 0.5, -1, 0.3, 0.6, true);
    texture(cr, Grain::Fine, 0.8, 0.5, 0, 1, 2);
    // The chest of gold where the sparkles are.
    const double cx = sparkle.x + 10, cb = sparkle.y + 70;
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, cx - 90, cb - 12, 190, 20); }, 10, 0, 0,
               {0, 0, 0, 0.55});
    // This heap spans cx - 165 to cx - 75 and is painted before the chest, whose left side at cx -
    // 84 covers its right end.
    goldPile(c, rng, cx - 120, cb + 10, 90, 34);
    cairo_move_to(cr, cx - 84, cb - 70);
    cairo_line_to(cr, cx - 70, cb - 150);
    cairo_line_to(cr, cx + 70, cb - 150);
    cairo_line_to(cr, cx + 84, cb - 70);
    cairo_close_path(cr);
    linear(cr, 0, cb - 150, 0, cb - 70, hexColour(0x8A4A22), hexColour(0x4A2410), true);
    texture(cr, Grain::Fibre, 0.7, 0.6, 0, 3, 4);
    cairo_rectangle(cr, cx - 84, cb - 72, 168, 72);
    linear(cr, 0, cb - 72, 0, cb, hexColour(0x8A4A22), hexColour(0x3A1A08), true);
    texture(cr, Grain::Fibre, 0.7, 0.6, 0, 5, 6);
    // Two metal bands, 14 wide, at equal distances from the middle: cx - 70 to cx - 56 and cx + 56
    // to cx + 70.
    for (double bx : {cx - 70, cx + 56}) {
        cairo_rectangle(cr, bx, cb - 72, 14, 72);
        linear(cr, bx, 0, bx + 14, 0, hexColour(0xE8C060), hexColour(0x8A6A20));
    }
    // The base is 6 pixels below the front's upper edge at cb - 72, and the gold is painted after
    // the front, so it seems to spill over the rim.
    goldPile(c, rng, cx, cb - 66, 160, 40);

    s.light.map.fill({0.6, 0.52, 0.44, 1});
    // The two pools repeat the torches' x positions and sit 10 above their y of 270, at the centre
    // of their glow. Moving a torch means changing these as well.
    s.light.map.addPool(30, 260, 300, {1.0, 0.7, 0.35, 1}, 0.55);
    s.light.map.addPool(570, 260, 300, {1.0, 0.7, 0.35, 1}, 0.55);
    s.light.map.addPool(sparkle.x, sparkle.y, 220, {1.0, 0.85, 0.4, 1}, 0.35);
    s.light.map.vignette(0.25);
    s.light.map.apply(c);
    // Added after the map is applied, so the map does not dim this glow.
    glow(c, sparkle.x, sparkle.y - 10, 140, hexColour(0xFFD860), 0.22);
    s.light.colour = hexColour(0xFFD098);
    s.light.tint = 0.16;
    s.light.reach = 0.75;
    // A single source stands in for both torches: halfway between them, at the height of their
    // pools.
    s.light.source = {300, 260};

    // Near plane: pillars at both edges, a heap of coins at the bottom left.
    cairo_t* fc = f.cr();
    // The pillars fill x 0 to 34 and 566 to 600. Passing px on to the texture gives the two a
    // different grain.
    for (double px : {0.0, 566.0}) {
        cairo_rectangle(fc, px, 0, 34, 1024);
        linear(fc, px, 0, px + 34, 0, hexColour(0x5A5040), hexColour(0x2A241C), true);
        texture(fc, Grain::Fine, 0.8, 0.8, 0, px, 1);
    }
    goldPile(f, rng, 120, 1000, 220, 70);

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Hook, 150, 450, 34, 44, 0, 0, 0.4));
    // The same heights as in the painting loop, set in 4 pixels from the shelves' ends at 230 and
    // 370.
    for (double y : {230.0, 560.0}) {
        s.supports.push_back(flatSupport(SupportKind::Shelf, 234, 366, y, 42, 0, 0, 0.8));
    }
    for (double nx : {150.0, 450.0}) {
        // Each niche offers two places to stand things, 4 pixels in from the ends of its shelves:
        // x 96 to 204 for the left one.
        s.supports.push_back(flatSupport(SupportKind::Shelf, nx - 54, nx + 54, 400, 42, 0, 0, 0.8));
        s.supports.push_back(flatSupport(SupportKind::Shelf, nx - 54, nx + 54, 478, 42, 0, 0, 0.7));
    }
    s.supports.push_back(flatSupport(SupportKind::Wall, 60, 540, 150, 42, 60, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Wall, 40, 560, 520, 42, 80, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Table, 26, 254, 642, 48, 8, 50, 1.0));
    // Tied to cx and cb, so it follows the chest. At cb - 100 it lies just above the body of the
    // gold, which peaks at cb - 96.
    s.supports.push_back(
        flatSupport(SupportKind::Table, cx - 76, cx + 76, cb - 100, 44, 0, 0, 0.5));
    // Starts 60 below the floor line at 660, leaving the strip next to the wall free.
    s.supports.push_back(flatSupport(SupportKind::Floor, 40, 560, 720, 50, 205, 68, 2.2));
}

}  // namespace contentgen::scenes
