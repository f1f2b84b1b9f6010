// Low furniture: each piece casts its shadow on the floor first, is shaded from above (its top
// lit, its front darker toward the floor) and gives the top it offers as a table support.
#include "tools/contentgen/levels/paint/Furniture.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/levels/paint/Noise.h"
#include "tools/contentgen/levels/paint/Props.h"
#include "tools/contentgen/levels/paint/Shade.h"

namespace contentgen::paint {

namespace {

// Adds the support along a top from x0 to x1 at y, taking `capacity` objects of `size`, and the
// piece's box from that top down to its foot.
void addTop(PaintedScene& scene, double x0, double x1, double y, double size, int capacity,
            Obstacle body) {
    Support s = flatSupport(SupportKind::Table, x0, x1, y, size, 0, 0, 0.9);
    s.capacity = capacity;
    scene.supports.push_back(s);
    scene.obstacles.push_back(body);
}

// The shadow a piece of furniture casts on the floor around its foot.
void floorShadow(Canvas& c, double x0, double x1, double floorY) {
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x0 - 4, floorY - 6, x1 - x0 + 8, 10); }, 8,
               0, 0, {0, 0, 0, 0.4});
}

// A board seen from a little above: its top face `depth` deep and its front edge `thick` high.
void board(cairo_t* cr, Rng& rng, double x0, double x1, double y, double depth, double thick,
           Colour wood) {
    cairo_move_to(cr, x0 + depth * 0.4, y - depth);
    cairo_line_to(cr, x1 - depth * 0.4, y - depth);
    cairo_line_to(cr, x1, y);
    cairo_line_to(cr, x0, y);
    cairo_close_path(cr);
    linear(cr, 0, y - depth, 0, y, scaleColour(wood, 1.05), scaleColour(wood, 1.3), true);
    texture(cr, Grain::Fibre, 0.55, 0.8, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_rectangle(cr, x0, y, x1 - x0, thick);
    linear(cr, 0, y, 0, y + thick, scaleColour(wood, 0.85), scaleColour(wood, 0.5), true);
    texture(cr, Grain::Fibre, 0.5, 0.8, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_set_line_width(cr, 1.2);
    setColour(cr, scaleColour(wood, 1.5), 0.6);
    cairo_move_to(cr, x0, y + 0.5);
    cairo_line_to(cr, x1, y + 0.5);
    cairo_stroke(cr);
}

// A square leg from y0 to y1, lit on its left.
void leg(cairo_t* cr, double x, double y0, double y1, double w, Colour wood) {
    cairo_rectangle(cr, x - w / 2, y0, w, y1 - y0);
    linear(cr, x - w / 2, 0, x + w / 2, 0, scaleColour(wood, 0.95), scaleColour(wood, 0.45));
}

}  // namespace

void crateTop(PaintedScene& s, Rng& rng, double x, double baseY, double w, double h, Colour wood,
              double size) {
    Canvas& c = s.background;
    crate(c, rng, x, baseY, w, h, wood);
    // The lid, seen from a little above.
    board(c.cr(), rng, x - w / 2, x + w / 2, baseY - h, std::max(6.0, w * 0.12), 0, wood);
    const int capacity = std::max(1, static_cast<int>(w / (size * 1.1)));
    addTop(s, x - w / 2 + 6, x + w / 2 - 6, baseY - h - 2, size, capacity,
           {x - w / 2, baseY - h, x + w / 2, baseY});
}

void barrelTop(PaintedScene& s, Rng& rng, double x, double baseY, double w, double h, Colour wood,
               double size) {
    barrel(s.background, rng, x, baseY, w, h, wood);
    addTop(s, x - w * 0.3, x + w * 0.3, baseY - h, size, 1,
           {x - w / 2, baseY - h, x + w / 2, baseY});
}

void bench(PaintedScene& s, Rng& rng, double x0, double x1, double seatY, double floorY,
           Colour wood, double size) {
    Canvas& c = s.background;
    cairo_t* cr = c.cr();
    floorShadow(c, x0 + 6, x1 - 6, floorY);
    const double lw = std::max(8.0, (floorY - seatY) * 0.16);
    for (double lx : {x0 + 14, x1 - 14}) {
        leg(cr, lx, seatY, floorY, lw, wood);
    }
    // A stretcher between the legs, in shade under the seat.
    cairo_rectangle(cr, x0 + 14, seatY + (floorY - seatY) * 0.55, x1 - x0 - 28, lw * 0.6);
    linear(cr, 0, seatY + (floorY - seatY) * 0.55, 0, seatY + (floorY - seatY) * 0.55 + lw * 0.6,
           scaleColour(wood, 0.6), scaleColour(wood, 0.35));
    occlusion(c, x0 + 4, seatY + 9, x1 - 4, seatY + 9, -18, 0.35);
    board(cr, rng, x0, x1, seatY, 12, 9, wood);
    const int capacity = std::max(1, static_cast<int>((x1 - x0) / (size * 1.2)));
    addTop(s, x0 + 8, x1 - 8, seatY - 3, size, capacity, {x0, seatY - 12, x1, floorY});
}

void stool(PaintedScene& s, Rng& rng, double x, double seatY, double floorY, double w, Colour wood,
           double size) {
    Canvas& c = s.background;
    cairo_t* cr = c.cr();
    floorShadow(c, x - w * 0.45, x + w * 0.45, floorY);
    const double lw = std::max(6.0, w * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double f : {-0.38, 0.0, 0.38}) {
        cairo_set_line_width(cr, lw * (f == 0.0 ? 0.8 : 1.0));
        setColour(cr, scaleColour(wood, f == 0.0 ? 0.45 : 0.7));
        cairo_move_to(cr, x + f * w * 0.6, seatY + 4);
        cairo_line_to(cr, x + f * w * 1.05, floorY);
        cairo_stroke(cr);
    }
    // The round seat: its top an ellipse, its rim below.
    cairo_save(cr);
    cairo_translate(cr, x, seatY + 4);
    cairo_scale(cr, w / 2, w * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, scaleColour(wood, 0.55));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, seatY);
    cairo_scale(cr, w / 2, w * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    linear(cr, x - w / 2, 0, x + w / 2, 0, scaleColour(wood, 1.3), scaleColour(wood, 0.85), true);
    texture(cr, Grain::Fibre, 0.5, 0.7, 0, rng.range(0, 256), rng.range(0, 256));
    addTop(s, x - w * 0.3, x + w * 0.3, seatY, size, 1,
           {x - w * 0.5, seatY - w * 0.12, x + w * 0.5, floorY});
}

}  // namespace contentgen::paint
