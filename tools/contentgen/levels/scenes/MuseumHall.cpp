// Level 14: the great hall of a museum. Tall arched windows over a gallery with its balustrade,
// a crystal chandelier glittering where the level's sparkles are, paintings on the walls, glass
// cases and plinths of exhibits, a rope barrier and a chequered marble floor.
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

// Hangs three shrinking rings of lights and crystal drops around (x, y) from a rod that starts at
// the top of the canvas. w is the width of the largest ring and must be positive, because the
// rings are made by scaling a unit circle. The glow is painted first so that it stays behind the
// metal and glass.
void chandelier(Canvas& c, double x, double y, double w) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 2);
    setColour(cr, hexColour(0x6A5A2A));
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, y - w * 0.3);
    cairo_stroke(cr);
    glow(c, x, y, w * 1.4, hexColour(0xFFE8B0), 0.35);
    for (int tier = 0; tier < 3; ++tier) {
        // For w = 150 the rings lie at y - 30, y + 3 and y + 36, with half-widths of 75, 55.5 and
        // 36. They carry 10, 8 and 6 lights.
        const double ty = y - w * 0.2 + tier * w * 0.22, tw = w * (0.5 - tier * 0.13);
        cairo_save(cr);
        cairo_translate(cr, x, ty);
        cairo_scale(cr, tw, tw * 0.22);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The transform is undone before the stroke. The path survives the restore, while the line
        // keeps an even 3 px width instead of being squashed along with the circle.
        cairo_restore(cr);
        cairo_set_line_width(cr, 3);
        setColour(cr, hexColour(0xC8A040));
        cairo_stroke(cr);
        for (int k = 0; k < 10 - tier * 2; ++k) {
            const double a = k * 2 * M_PI / (10 - tier * 2);
            // The same 0.22 flattening is used for the drops as for the ring, which is what keeps
            // them on its outline.
            const double px = x + std::cos(a) * tw, py = ty + std::sin(a) * tw * 0.22;
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px - 3, py + 12);
            cairo_line_to(cr, px, py + 20);
            cairo_line_to(cr, px + 3, py + 12);
            cairo_close_path(cr);
            linear(cr, px - 3, 0, px + 3, 0, hexColour(0xFFFFFF), hexColour(0xA8C8E8));
            cairo_arc(cr, px, py - 6, 3, 0, 2 * M_PI);
            c.fillRadial(px, py - 6, 3, hexColour(0xFFFFF0), hexColour(0xFFC860));
        }
    }
}

// Paints a dark interior, a faint glass tint, the wooden frame and a slanting glare, in that
// order. The interior covers what is behind it, so shelves have to be added after this call, as
// paintMuseumHall does. The glare reaches 40 px from the left edge, so the case should be wider
// than that.
void glassCase(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, Colour wood) {
    cairo_t* cr = c.cr();
    // The shape is drawn on the context handed to the lambda, not on cr, so the shadow's outline
    // does not get mixed into the path being built here.
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x0 + 4, y1 - 8, x1 - x0, 14); }, 8, 0, 0,
               {0, 0, 0, 0.45});
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    linear(cr, 0, y0, 0, y1, hexColour(0x4A4038), hexColour(0x2A241E), true);
    texture(cr, Grain::Fine, 0.6, 0.8, 0, rng.range(0, 256), 0);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_set_source_rgba(cr, 0.75, 0.85, 0.9, 0.12);
    cairo_fill(cr);
    cairo_set_line_width(cr, 5);
    setColour(cr, wood);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_stroke(cr);
    cairo_move_to(cr, x0 + 10, y0);
    cairo_line_to(cr, x0 + 40, y0);
    cairo_line_to(cr, x0 + 10, y1);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
}

// Draws a column centred on x with a wider cap laid over its upper end. The cap starts at topY -
// 8, so that is the height at which an exhibit stands, not topY itself.
void plinth(Canvas& c, Rng& rng, double x, double topY, double w, double floorY) {
    cairo_t* cr = c.cr();
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x - w / 2, floorY - 8, w + 14, 14); }, 8, 0,
               0, {0, 0, 0, 0.45});
    cairo_rectangle(cr, x - w / 2, topY, w, floorY - topY);
    linear(cr, x - w / 2, 0, x + w / 2, 0, hexColour(0xF4F0E8), hexColour(0xA8A49C), true);
    texture(cr, Grain::Soft, 0.7, 0.6, 0.3, rng.range(0, 256), 0);
    cairo_rectangle(cr, x - w / 2 - 6, topY - 8, w + 12, 10);
    linear(cr, 0, topY - 8, 0, topY + 2, hexColour(0xFFFFFF), hexColour(0xB8B4AC));
}

}  // namespace

// The wall, windows, gallery, columns and paintings come first, then the floor and the pieces on
// it, and the chandelier last so that it hangs in front. The light map is applied to that finished
// background before the foreground is drawn. Supports for the shelves and plinths repeat the
// painted heights.
void paintMuseumHall(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    // The chandelier and its pool of light are placed from this level's ambient effect, so they
    // follow when the effect is moved.
    const AmbientEffect& sparkle = ambientEffect(s.level);
    const Colour wall = hexColour(0xC8B89A), gilt = hexColour(0xC8A050), wood = hexColour(0x5A3A24);
    const double gallery = 300, floorY = 680;

    // Far plane: the upper wall with its windows, the gallery.
    plasterWall(c, rng, {0, 0, 600, floorY}, wall);
    for (double wx : {40.0, 230.0, 420.0}) {
        window(c, rng, {wx, 40, wx + 140, 250}, hexColour(0xCFE4F4), hexColour(0xF4EEDC),
               hexColour(0xE8E0D0), 3, 4, true);
    }
    cairo_rectangle(cr, 0, gallery - 16, 600, 24);
    linear(cr, 0, gallery - 16, 0, gallery + 8, hexColour(0xE8E0D0), hexColour(0x8A8070));
    for (double bx = 10; bx < 600; bx += 26) {
        cairo_move_to(cr, bx, gallery + 8);
        // The two sides of a baluster are the same S-curve 10 px apart, the right one traced
        // upwards, so its thickness stays constant from rail to base.
        cairo_curve_to(cr, bx - 8, gallery + 24, bx + 8, gallery + 34, bx, gallery + 52);
        cairo_line_to(cr, bx + 10, gallery + 52);
        cairo_curve_to(cr, bx + 18, gallery + 34, bx + 2, gallery + 24, bx + 10, gallery + 8);
        cairo_close_path(cr);
        linear(cr, bx - 4, 0, bx + 14, 0, hexColour(0xF4F0E8), hexColour(0x9A9488));
    }
    cairo_rectangle(cr, 0, gallery + 52, 600, 16);
    linear(cr, 0, gallery + 52, 0, gallery + 68, hexColour(0xE8E0D0), hexColour(0x6A6050));
    occlusion(c, 0, gallery + 68, 600, gallery + 68, -20, 0.4);
    // Columns down to the floor.
    for (double px : {20.0, 300.0, 560.0}) {
        cairo_rectangle(cr, px - 18, gallery + 68, 36, floorY - gallery - 68);
        linear3(cr, px - 18, 0, px + 18, 0, hexColour(0xB8B0A0), hexColour(0xF8F4EC), 0.35,
                hexColour(0x8A8478));
        // The gradient call had no trailing true and used up the path, so the rectangle is needed
        // again for the texture. Passing px as an offset gives the columns different stretches of
        // grain.
        cairo_rectangle(cr, px - 18, gallery + 68, 36, floorY - gallery - 68);
        texture(cr, Grain::Soft, 0.8, 0.5, M_PI / 2, px, 2);
    }
    // Paintings between the columns.
    frame(c, rng, 110, 450, 120, 90, gilt, hexColour(0x5A7A8A));
    frame(c, rng, 190, 560, 70, 80, gilt, hexColour(0x8A5A3A));
    frame(c, rng, 430, 440, 130, 100, gilt, hexColour(0x6A8A5A));

    // The floor and what stands on it.
    tileFloor(c, rng, floorY, 1024, 300, 380, hexColour(0xE8E4DC), hexColour(0x3A3A40), 9);
    // Veins in the marble.
    cairo_save(cr);
    // Veins can climb up to 36 px from their starting point, so the clip keeps those that begin
    // near floorY off the wall.
    cairo_rectangle(cr, 0, floorY, 600, 1024 - floorY);
    cairo_clip(cr);
    for (int k = 0; k < 60; ++k) {
        double x = rng.range(-50, 600), y = rng.range(floorY, 1024);
        cairo_move_to(cr, x, y);
        // A vein is a walk of six steps to the right, 60 to 180 px long in all. Starting as far
        // left as -50 lets some enter from beyond the edge.
        for (int i = 0; i < 6; ++i) {
            x += rng.range(10, 30);
            y += rng.range(-6, 6);
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, rng.range(0.6, 1.6));
        cairo_set_source_rgba(cr, 0.5, 0.5, 0.52, rng.range(0.2, 0.45));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    occlusion(c, 0, floorY + 2, 600, floorY + 2, 24, 0.45);
    glassCase(c, rng, 40, 250, 580, 740, wood);
    // The shelves run 6 px inside the ends of the case, clear of the frame. Their heights, 640 and
    // 736, are used again by the Shelf supports below.
    shelf(c, rng, 46, 244, 640, 6, wood, &f, 3);
    shelf(c, rng, 46, 244, 736, 6, wood, nullptr, 0);
    // The farther plinth is drawn before the nearer one, whose foot is lower on the canvas at 860.
    plinth(c, rng, 380, 700, 90, 800);
    plinth(c, rng, 520, 760, 80, 860);
    // A bench for visitors, and a rope barrier on brass posts.
    bench(s, rng, 110, 262, 866, 912, hexColour(0x6A4428), 46);
    for (double px : {300.0, 440.0, 580.0}) {
        cairo_rectangle(cr, px - 3, 840, 6, 60);
        linear(cr, px - 3, 0, px + 3, 0, hexColour(0xE8C860), hexColour(0x8A6A20));
    }
    cairo_set_line_width(cr, 5);
    setColour(cr, hexColour(0x8A1A2A));
    // The rope hangs from the three posts at x 300, 440 and 580, fixed 6 px below their tops. Each
    // span dips 22.5 px, three quarters of the 30 px by which its control points are lowered. If a
    // post moves, its rope end must move too.
    cairo_move_to(cr, 300, 846);
    cairo_curve_to(cr, 340, 876, 400, 876, 440, 846);
    cairo_curve_to(cr, 480, 876, 540, 876, 580, 846);
    cairo_stroke(cr);

    chandelier(c, sparkle.x + 30, sparkle.y + 30, 150);

    // The pools add to the base fill, so the fill has to come first, and the vignette goes over
    // both before the result is applied to the canvas.
    s.light.map.fill({0.86, 0.84, 0.8, 1});
    s.light.map.addPool(300, 150, 420, {1, 0.97, 0.9, 1}, 0.25);
    s.light.map.addPool(sparkle.x + 30, sparkle.y + 40, 260, {1, 0.9, 0.65, 1}, 0.25);
    s.light.map.vignette(0.25);
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFF0D8);
    s.light.tint = 0.1;
    s.light.reach = 0.65;
    // Matches the centre of the large pool above, so the light's direction for the scene agrees
    // with the brightening painted under the windows.
    s.light.source = {300, 150};

    // Near plane: a velvet curtain at the right, the nearest column's base at the left.
    curtain(f, rng, 540, 610, 0, 1024, hexColour(0x6A1424));
    cairo_t* fc = f.cr();
    cairo_rectangle(fc, 0, 880, 90, 144);
    linear(fc, 0, 0, 90, 0, hexColour(0xD8D0C0), hexColour(0x7A7468), true);
    texture(fc, Grain::Soft, 0.8, 0.6, 0, 3, 4);

    // Supports.
    s.supports.push_back(flatSupport(SupportKind::Sill, 30, 530, 252, 40, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 20, 270, gallery - 16, 42, 0, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Wall, 50, 520, 370, 44, 60, 0, 0.7));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 50, 240, 640, 42, 0, 0, 0.8));
    s.supports.push_back(flatSupport(SupportKind::Shelf, 50, 240, 736, 44, 0, 0, 0.6));
    // The two Table supports lie at 692 and 752, the tops of the plinth caps, 8 px above the topY
    // values 700 and 760.
    s.supports.push_back(flatSupport(SupportKind::Table, 340, 420, 692, 46, 0, 0, 0.6));
    s.supports.push_back(flatSupport(SupportKind::Table, 484, 556, 752, 46, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Floor, 40, 520, 770, 50, 155, 68, 1.8));
}

}  // namespace contentgen::scenes
