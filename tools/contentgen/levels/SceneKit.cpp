// Painting primitives of the level scenes.
#include "tools/contentgen/levels/SceneKit.h"

#include <algorithm>
#include <cmath>

namespace contentgen::kit {

namespace {

// Paints the pieces of a scene, from skies, plants and buildings to furniture, weather and
// finishing layers, onto a Canvas through its cairo context. Each painter traces a path, then
// fills or strokes it, working from back to front because later paint covers earlier. The context
// is shared: line width, line cap and source outlive a call, while clips and transforms are kept
// inside save and restore. Variation comes from the caller's Rng, so adding, dropping or
// reordering a draw changes what later painters get from it. Small helpers set colours, vary their
// brightness and trace wobbly outlines.
void set(cairo_t* cr, Colour c, double alpha = -1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha < 0 ? c.a : alpha);
}

// One factor scales all three channels, so the brightness varies but the hue holds, apart from
// channels clamped at 1. An amount of 0.25 gives factors from 0.75 to 1.25; alpha is kept.
Colour jitter(Rng& rng, Colour c, double amount) {
    double k = 1.0 + rng.range(-amount, amount);
    return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0),
            std::clamp(c.b * k, 0.0, 1.0), c.a};
}

// A wobbly closed blob around (cx, cy).
void blob(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, double wobble) {
    // Ten points are set around the ellipse, each pushed in or out by up to `wobble`. Only the
    // path is left behind; the caller fills or clips it.
    const int n = 10;
    double px[n], py[n];
    for (int i = 0; i < n; ++i) {
        double a = 2 * M_PI * i / n;
        double k = 1.0 + rng.range(-wobble, wobble);
        px[i] = cx + std::cos(a) * rx * k;
        py[i] = cy + std::sin(a) * ry * k;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, (px[0] + px[n - 1]) / 2, (py[0] + py[n - 1]) / 2);
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        // Each point serves as both control points of a curve that runs between the midpoints of
        // its two edges. Neighbouring curves share a tangent at the midpoint, so the outline has
        // no corners, and it stays slightly inside the points themselves.
        cairo_curve_to(cr, px[i], py[i], px[i], py[i], (px[i] + px[j]) / 2, (py[i] + py[j]) / 2);
    }
    cairo_close_path(cr);
}

}  // namespace

// The middle colour sits at 55% of the band, not halfway: from y 0 to 400 it is reached at 220.
// Only the band itself is painted, over the full width.
void skyGradient(Canvas& c, double y0, double y1, Colour top, Colour middle, Colour bottom) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, y0, c.width(), y1 - y0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void stars(Canvas& c, Rng& rng, double yMax, int count) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        double x = rng.range(0, c.width()), y = rng.range(0, yMax);
        double r = rng.range(0.5, 1.7);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        // Stars fade toward the horizon: the factor falls from 1 at the top to 0.4 at yMax, which
        // must be above 0 because it divides.
        cairo_set_source_rgba(cr, 1, 1, 0.92, rng.range(0.4, 0.95) * (1 - y / yMax * 0.6));
        cairo_fill(cr);
    }
}

void moon(Canvas& c, double cx, double cy, double r, Colour glow) {
    cairo_t* cr = c.cr();
    // The halo goes down before the disc and fades to nothing at its own rim, four radii out, so
    // that no edge shows against the sky.
    cairo_arc(cr, cx, cy, r * 4, 0, 2 * M_PI);
    c.fillRadial(cx, cy, r * 4, {glow.r, glow.g, glow.b, 0.35}, {glow.r, glow.g, glow.b, 0});
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The gradient's centre is moved up and to the left, which makes the flat disc look round.
    c.fillRadial(cx - r * 0.3, cy - r * 0.3, r * 1.3, {1, 1, 0.95, 1}, {0.85, 0.86, 0.8, 1});
    cairo_set_source_rgba(cr, 0.6, 0.62, 0.6, 0.25);
    cairo_arc(cr, cx + r * 0.3, cy + r * 0.1, r * 0.22, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, cx - r * 0.25, cy + r * 0.35, r * 0.14, 0, 2 * M_PI);
    cairo_fill(cr);
}

void sun(Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    // The wide halo comes first so that the disc covers its strongest part; its alpha reaches 0 at
    // five radii, hiding the rim.
    cairo_arc(cr, cx, cy, r * 5, 0, 2 * M_PI);
    c.fillRadial(cx, cy, r * 5, {1, 0.97, 0.8, 0.55}, {1, 0.95, 0.8, 0});
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    c.fillRadial(cx, cy, r, {1, 1, 0.92, 1}, {1, 0.9, 0.55, 1});
}

void cloud(Canvas& c, Rng& rng, double cx, double cy, double w, Colour colour, double alpha) {
    cairo_t* cr = c.cr();
    // The puffs overlap, so they are gathered in a group and laid down once with `alpha`. Painted
    // one by one with that alpha, each overlap would show as a denser patch.
    cairo_push_group(cr);
    int puffs = 5 + rng.intRange(0, 3);
    for (int i = 0; i < puffs; ++i) {
        // The half step keeps the puffs' centres inside the width: with five puffs t runs from 0.1
        // to 0.9.
        double t = (i + 0.5) / puffs;
        double px = cx - w / 2 + t * w;
        // Puffs swell toward the middle: for w = 100 the radius before the random factor is 26 at
        // the centre and about 18 at t = 0.1.
        double r = w * (0.14 + 0.12 * std::sin(t * M_PI)) * rng.range(0.85, 1.15);
        cairo_arc(cr, px, cy - r * 0.4, r, 0, 2 * M_PI);
        c.fillRadial(px - r * 0.2, cy - r * 0.7, r * 1.4, colour, scaleColour(colour, 0.82));
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void hills(Canvas& c, Rng& rng, double y, double amplitude, double bottom, Colour top, Colour low) {
    cairo_t* cr = c.cr();
    // The ridge is a sum of two sine waves, a long one and a short one at 35% of its height. The
    // random phases cover a full turn, so repeated calls give different ridges.
    const double phase1 = rng.range(0, 6.3), phase2 = rng.range(0, 6.3);
    const double f1 = rng.range(0.006, 0.012), f2 = rng.range(0.015, 0.03);
    cairo_move_to(cr, 0, bottom);
    // The ridge is sampled every 6 pixels. The 600-pixel scene width is a multiple of 6, so the
    // last point lands exactly on the right edge before the outline drops to `bottom`.
    for (int x = 0; x <= c.width(); x += 6) {
        double h =
            std::sin(x * f1 + phase1) * amplitude + std::sin(x * f2 + phase2) * amplitude * 0.35;
        cairo_line_to(cr, x, y - h);
    }
    cairo_line_to(cr, c.width(), bottom);
    cairo_close_path(cr);
    c.fillVertical(y - amplitude, bottom, top, low);
}

void ground(Canvas& c, Rng& rng, double y0, double y1, Colour far, Colour near, Colour stroke,
            int strokes) {
    // Paints the ground as a vertical blend from the far to the near colour, then breaks it up
    // with short, nearly level strokes. y1 must differ from y0, since the strokes' scale divides
    // by the difference.
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, y0, c.width(), y1 - y0);
    c.fillVertical(y0, y1, far, near);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < strokes; ++i) {
        double t = rng.uniform();
        double y = y0 + (y1 - y0) * t * t;  // more strokes near the viewer
        // Starting up to 10 pixels outside the picture keeps the side edges from looking bare.
        double x = rng.range(-10, c.width() + 10);
        // Strokes grow toward the lower edge to suggest distance: 4 long and 1 thick at y0, 15 and
        // 2.5 halfway, 26 and 4 at y1.
        double len = 4 + 22 * (y - y0) / (y1 - y0);
        set(cr, jitter(rng, stroke, 0.25), rng.range(0.08, 0.28));
        cairo_set_line_width(cr, 1 + 3 * (y - y0) / (y1 - y0));
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y + rng.range(-1.5, 1.5));
        cairo_stroke(cr);
    }
}

void grassTufts(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, int count,
                Colour dark, Colour light, double height) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), y = rng.range(y0, y1);
        // Tufts at y0 get half the height of those at y1, as if farther off. The max keeps the
        // division valid when y0 equals y1; the scale is then 0.5 throughout.
        double h = height * rng.range(0.6, 1.3) * (0.5 + 0.5 * (y - y0) / std::max(1.0, y1 - y0));
        int blades = 4 + rng.intRange(0, 4);
        for (int b = 0; b < blades; ++b) {
            double lean = rng.range(-0.5, 0.5);
            set(cr, mixColour(dark, light, rng.uniform()));
            cairo_set_line_width(cr, std::max(1.0, h * 0.09));
            // Only the root is shifted by the blade's number; the bend and the tip are measured
            // from x, so the blades fan out of a narrow foot. Four blades have their roots at -3,
            // -1.5, 0 and 1.5 pixels.
            cairo_move_to(cr, x + b * 1.5 - blades * 0.75, y);
            cairo_curve_to(cr, x + lean * h * 0.3, y - h * 0.5, x + lean * h * 0.7, y - h * 0.8,
                           x + lean * h, y - h);
            cairo_stroke(cr);
        }
    }
}

void flowers(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, int count) {
    cairo_t* cr = c.cr();
    static const Colour kPetals[] = {hexColour(0xF4E04D), hexColour(0xF7F7F2), hexColour(0xE86A8A),
                                     hexColour(0xA77BDB), hexColour(0xF29C38)};
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), y = rng.range(y0, y1);
        // The petal radius grows from 1.5 at y0 to 5 at y1, so lower flowers look nearer.
        double r = 1.5 + 3.5 * (y - y0) / std::max(1.0, y1 - y0);
        Colour p = kPetals[rng.intRange(0, 4)];
        // All five petals go into one path and are filled once, so the 0.9 alpha does not build up
        // where they overlap.
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            cairo_arc(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.8, 0, 2 * M_PI);
        }
        set(cr, p, 0.9);
        cairo_fill(cr);
        cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
        set(cr, hexColour(0xD9A21B));
        cairo_fill(cr);
    }
}

void tree(Canvas& c, Rng& rng, double x, double baseY, double height, Colour leaves, Colour trunk,
          bool pine) {
    cairo_t* cr = c.cr();
    // This is half the trunk's width at the foot; it narrows to 0.3 of that at 80% of the height.
    // The trunk is painted first so that the foliage hides its cut top.
    const double tw = height * 0.08;
    // Trunk.
    cairo_move_to(cr, x - tw, baseY);
    cairo_curve_to(cr, x - tw * 0.6, baseY - height * 0.3, x - tw * 0.5, baseY - height * 0.6,
                   x - tw * 0.3, baseY - height * 0.8);
    cairo_line_to(cr, x + tw * 0.3, baseY - height * 0.8);
    cairo_curve_to(cr, x + tw * 0.5, baseY - height * 0.6, x + tw * 0.6, baseY - height * 0.3,
                   x + tw, baseY);
    cairo_close_path(cr);
    // The gradient runs across the trunk, brightest left of the middle and dark at both sides, so
    // the trunk looks round.
    cairo_pattern_t* p = cairo_pattern_create_linear(x - tw, 0, x + tw, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, trunk.r * 0.7, trunk.g * 0.7, trunk.b * 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0.4, trunk.r, trunk.g, trunk.b);
    cairo_pattern_add_color_stop_rgb(p, 1, trunk.r * 0.55, trunk.g * 0.55, trunk.b * 0.55);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (pine) {
        for (int k = 0; k < 5; ++k) {
            // Tiers rise by 0.15 of the height but are 0.3 tall, so each covers the upper half of
            // the one below. For a height of 100 the lowest spans 25 to 55 above the ground and
            // the topmost 85 to 115, so a pine stands 15% taller than `height`.
            double ty = baseY - height * (0.25 + 0.15 * k);
            double w = height * (0.36 - 0.06 * k);
            cairo_move_to(cr, x - w, ty);
            cairo_line_to(cr, x, ty - height * 0.3);
            cairo_line_to(cr, x + w, ty);
            cairo_close_path(cr);
            c.fillVertical(ty - height * 0.3, ty, scaleColour(leaves, 1.15),
                           scaleColour(leaves, 0.7));
        }
        // A pine uses no random draws, so the `pine` flag also changes what the same Rng yields to
        // later painters.
        return;
    }
    // Canopy: overlapping blobs, darker below and lighter where the light comes from.
    const double cy = baseY - height * 0.72, r = height * 0.3;
    for (int k = 0; k < 9; ++k) {
        double bx = x + rng.range(-r, r), by = cy + rng.range(-r * 0.7, r * 0.6);
        double br = r * rng.range(0.45, 0.75);
        blob(cr, rng, bx, by, br, br * 0.9, 0.12);
        // Blobs centred in the lower part of the canopy take a darker base colour, on top of the
        // light and dark sides each gets from its own gradient.
        Colour shade = by > cy ? scaleColour(leaves, 0.78) : leaves;
        c.fillRadial(bx - br * 0.3, by - br * 0.4, br * 1.5, scaleColour(shade, 1.2),
                     scaleColour(shade, 0.75));
    }
}

void bush(Canvas& c, Rng& rng, double cx, double baseY, double w, double h, Colour leaves) {
    cairo_t* cr = c.cr();
    for (int k = 0; k < 7; ++k) {
        double bx = cx + rng.range(-w * 0.38, w * 0.38);
        double by = baseY - h * 0.45 + rng.range(-h * 0.25, h * 0.2);
        // The size follows the smaller side, so a low, wide bush becomes a row of small clumps and
        // not a few that tower over its height.
        double br = std::min(w, h) * rng.range(0.32, 0.5);
        blob(cr, rng, bx, by, br * 1.1, br, 0.15);
        c.fillRadial(bx - br * 0.3, by - br * 0.5, br * 1.6, scaleColour(leaves, 1.25),
                     scaleColour(leaves, 0.68));
    }
}

void rock(Canvas& c, Rng& rng, double cx, double baseY, double w, double h, Colour colour) {
    cairo_t* cr = c.cr();
    // The centre lies at 0.45 of the height with a radius of half the height, so the rock sinks
    // about 5% below baseY and does not seem to balance on it.
    blob(cr, rng, cx, baseY - h * 0.45, w / 2, h / 2, 0.12);
    c.fillRadial(cx - w * 0.2, baseY - h * 0.8, w * 0.9, scaleColour(colour, 1.3),
                 scaleColour(colour, 0.6));
}

void pond(Canvas& c, Rng& rng, double cx, double cy, double rx, double ry, Colour deep,
          Colour shallow, Colour shine) {
    // Lays a slightly larger bank under the water, then the water and its glints. The two outlines
    // wobble separately, so the strip of bank varies in width.
    cairo_t* cr = c.cr();
    // Muddy bank.
    blob(cr, rng, cx, cy, rx * 1.06, ry * 1.12, 0.04);
    set(cr, scaleColour(shallow, 0.55));
    cairo_fill(cr);
    blob(cr, rng, cx, cy, rx, ry, 0.03);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, rx);
    cairo_pattern_add_color_stop_rgb(p, 0, deep.r, deep.g, deep.b);
    cairo_pattern_add_color_stop_rgb(p, 1, shallow.r, shallow.g, shallow.b);
    cairo_save(cr);
    // The clip keeps the path for the fill that follows and stays active for the ripples. Their
    // starting points come from the pond's bounding box and they run up to 30 pixels to the right,
    // so without the clip many would cross the shore.
    cairo_clip_preserve(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Ripples and glints.
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 40; ++i) {
        double x = cx + rng.range(-rx, rx), y = cy + rng.range(-ry, ry);
        double len = rng.range(8, 30);
        set(cr, shine, rng.range(0.1, 0.35));
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        cairo_stroke(cr);
    }
    // Lifts the clip; otherwise all later painting would be confined to the pond.
    cairo_restore(cr);
}

void reeds(Canvas& c, Rng& rng, double x0, double x1, double baseY, int count, double height,
           Colour colour) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // The lean is a share of the height: at 0.2 a reed 100 tall has its tip 20 pixels to the
        // right of its root.
        double x = rng.range(x0, x1), h = height * rng.range(0.6, 1.2), lean = rng.range(-0.2, 0.2);
        set(cr, jitter(rng, colour, 0.2));
        cairo_set_line_width(cr, rng.range(2, 4));
        cairo_move_to(cr, x, baseY);
        cairo_curve_to(cr, x, baseY - h * 0.5, x + lean * h * 0.5, baseY - h * 0.8, x + lean * h,
                       baseY - h);
        cairo_stroke(cr);
        if (rng.chance(0.4)) {
            // A bulrush head.
            cairo_save(cr);
            // Moves the origin close to the upper end of the stem, so the head can be drawn around
            // (0, 0) and tilted the same way as the reed.
            cairo_translate(cr, x + lean * h * 0.85, baseY - h * 0.9);
            cairo_rotate(cr, lean);
            c.roundedRect(-3.5, -14, 7, 24, 3.5);
            set(cr, hexColour(0x5A3A1E));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
}

void lilyPad(Canvas& c, double cx, double cy, double r, double rotation, Colour colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The squash applies while the path is traced, and restore undoes it before the fill. cairo
    // keeps the traced points, so the pad stays flattened while its gradient is laid out in
    // picture pixels.
    cairo_scale(cr, 1, 0.45);
    cairo_move_to(cr, 0, 0);
    // Starting at the centre and leaving 0.35 radians open on each side of `rotation` cuts a notch
    // of about 40 degrees.
    cairo_arc(cr, 0, 0, r, rotation + 0.35, rotation + 2 * M_PI - 0.35);
    cairo_close_path(cr);
    cairo_restore(cr);
    c.fillRadial(cx, cy, r, scaleColour(colour, 1.2), scaleColour(colour, 0.75));
}

void fence(Canvas& c, double x0, double x1, double baseY, double height, Colour wood) {
    cairo_t* cr = c.cr();
    // Pickets are 0.16 of the height wide and start every 0.32, so each gap equals a picket: 8 and
    // 8 pixels for a height of 50. The height must be positive or the loop would not advance, and
    // the last picket may reach past x1.
    for (double x = x0; x < x1; x += height * 0.32) {
        c.roundedRect(x, baseY - height, height * 0.16, height, 2);
        c.fillVertical(baseY - height, baseY, scaleColour(wood, 1.15), scaleColour(wood, 0.7));
    }
    for (double ry : {0.3, 0.7}) {
        // The rails are painted over the pickets and stick out 4 pixels at both ends.
        cairo_rectangle(cr, x0 - 4, baseY - height * ry - 4, x1 - x0 + 8, 8);
        c.fillVertical(baseY - height * ry - 4, baseY - height * ry + 4, scaleColour(wood, 1.1),
                       scaleColour(wood, 0.65));
    }
}

void house(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour wall,
           Colour roof, bool litWindows) {
    cairo_t* cr = c.cr();
    // The ridge height follows from the width, so wider houses get taller roofs; `h` covers the
    // wall alone.
    const double top = baseY - h, ridge = top - w * 0.45;
    // Chimney behind the roof.
    cairo_rectangle(cr, x + w * 0.68, ridge + w * 0.12, w * 0.1, w * 0.3);
    c.fillVertical(ridge, top, scaleColour(wall, 0.8), scaleColour(wall, 0.5));
    // Plaster wall with brush strokes and a shadow under the eaves.
    cairo_rectangle(cr, x, top, w, h);
    c.fillVertical(top, baseY, scaleColour(wall, 1.1), scaleColour(wall, 0.75));
    cairo_save(cr);
    cairo_rectangle(cr, x, top, w, h);
    cairo_clip(cr);
    // The number of strokes follows the wall's area, which keeps the texture equally dense: 120 by
    // 200 pixels get 200 strokes. The clip above trims those that would run over the wall's edge.
    for (int k = 0; k < static_cast<int>(w * h / 120); ++k) {
        const double sx = rng.range(x, x + w), sy = rng.range(top, baseY);
        set(cr, jitter(rng, wall, 0.2), 0.18);
        cairo_set_line_width(cr, rng.range(2, 5));
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + rng.range(6, 16), sy + rng.range(-2, 2));
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, x, top, w, 16);
    c.fillVertical(top, top + 16, {0, 0, 0, 0.35}, {0, 0, 0, 0});
    cairo_restore(cr);
    // Roof with rows of tiles.
    cairo_move_to(cr, x - w * 0.08, top);
    cairo_line_to(cr, x + w / 2, ridge);
    cairo_line_to(cr, x + w * 1.08, top);
    cairo_close_path(cr);
    c.fillVertical(ridge, top, scaleColour(roof, 1.15), scaleColour(roof, 0.7));
    cairo_save(cr);
    // The roof is traced a second time because the fill used up the first path. As a clip it trims
    // the straight tile rows to the triangle.
    cairo_move_to(cr, x - w * 0.08, top);
    cairo_line_to(cr, x + w / 2, ridge);
    cairo_line_to(cr, x + w * 1.08, top);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.5);
    for (double ty = ridge + 8; ty < top; ty += 9) {
        set(cr, scaleColour(roof, 0.55), 0.6);
        cairo_move_to(cr, x - w * 0.1, ty);
        cairo_line_to(cr, x + w * 1.1, ty);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Windows: frame, glass (lit or dark), cross bars, sill.
    const int cols = std::max(1, static_cast<int>(w / 60));
    // Walls over 200 pixels tall get a second storey of windows. The glass ends at 0.53 of the
    // height with one row and 0.62 with two, above the door's top at 0.64.
    const int rows = h > 200 ? 2 : 1;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < cols; ++i) {
            const double ww = w * 0.18, wh = h * (rows == 2 ? 0.2 : 0.28);
            // Each window is centred in its equal share of the width: three columns in 240 pixels
            // have their centres at 40, 120 and 200.
            const double wx = x + (i + 0.5) * w / cols - ww / 2;
            const double wy = top + h * (rows == 2 ? 0.12 + 0.3 * row : 0.25);
            // Frame, glass, bars and sill must follow in this order: the frame is a larger filled
            // box, and the glass leaves only 3 pixels of it showing.
            cairo_rectangle(cr, wx - 3, wy - 3, ww + 6, wh + 6);
            set(cr, scaleColour(wall, 0.45));
            cairo_fill(cr);
            cairo_rectangle(cr, wx, wy, ww, wh);
            // The draw is made only for lit houses, and about three windows in ten stay dark.
            // Changing `litWindows` therefore shifts the random values that come after.
            if (litWindows && rng.chance(0.7)) {
                c.fillRadial(wx + ww / 2, wy + wh / 2, ww, hexColour(0xFFE9A0),
                             hexColour(0xE0902A));
            } else {
                c.fillVertical(wy, wy + wh, hexColour(0x3A4A5C), hexColour(0x1E2630));
            }
            set(cr, scaleColour(wall, 0.4));
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, wx + ww / 2, wy);
            cairo_line_to(cr, wx + ww / 2, wy + wh);
            cairo_move_to(cr, wx, wy + wh * 0.45);
            cairo_line_to(cr, wx + ww, wy + wh * 0.45);
            cairo_stroke(cr);
            cairo_rectangle(cr, wx - 6, wy + wh + 2, ww + 12, 6);
            c.fillVertical(wy + wh + 2, wy + wh + 8, scaleColour(wall, 1.2),
                           scaleColour(wall, 0.55));
        }
    }
    // Door with a step.
    const double dw = w * 0.2, dh = h * 0.36, dx = x + w * 0.4;
    c.roundedRect(dx, baseY - dh, dw, dh, 4);
    c.fillVertical(baseY - dh, baseY, scaleColour(roof, 0.75), scaleColour(roof, 0.45));
    cairo_arc(cr, dx + dw * 0.8, baseY - dh * 0.45, 2.5, 0, 2 * M_PI);
    set(cr, hexColour(0xD8B050));
    cairo_fill(cr);
    // The step comes after the door and covers its lowest 6 pixels, so its foot still lies on
    // baseY.
    cairo_rectangle(cr, dx - 6, baseY - 6, dw + 12, 6);
    set(cr, hexColour(0x7A7A78));
    cairo_fill(cr);
}

// A windmill on a rise: tapered tower, cap and four sails.
void windmill(Canvas& c, double x, double baseY, double height, double sailAngle) {
    cairo_t* cr = c.cr();
    const double w = height * 0.3;
    cairo_move_to(cr, x - w / 2, baseY);
    cairo_line_to(cr, x - w * 0.3, baseY - height);
    cairo_line_to(cr, x + w * 0.3, baseY - height);
    cairo_line_to(cr, x + w / 2, baseY);
    cairo_close_path(cr);
    c.fillVertical(baseY - height, baseY, hexColour(0xE8DCC8), hexColour(0xA89880));
    cairo_move_to(cr, x - w * 0.38, baseY - height);
    cairo_line_to(cr, x, baseY - height - w * 0.4);
    cairo_line_to(cr, x + w * 0.38, baseY - height);
    cairo_close_path(cr);
    set(cr, hexColour(0x7A3A2A));
    cairo_fill(cr);
    c.roundedRect(x - w * 0.12, baseY - w * 0.5, w * 0.24, w * 0.5, 3);
    set(cr, hexColour(0x5A3A22));
    cairo_fill(cr);
    // The hub sits just below the tower's top. For a height of 100 it is 98.5 above the base and
    // the arms reach 75, so the sails clear the ground by about 23 pixels whatever their angle.
    const double hubY = baseY - height + w * 0.05;
    for (int k = 0; k < 4; ++k) {
        // Each arm gets its own translated and rotated frame with x running outward along it;
        // without the save and restore the turns would add up.
        cairo_save(cr);
        cairo_translate(cr, x, hubY);
        cairo_rotate(cr, sailAngle + k * M_PI / 2);
        cairo_rectangle(cr, 0, -3, height * 0.75, 6);
        set(cr, hexColour(0x5A4030));
        cairo_fill(cr);
        // The cloth hangs on one side of the arm and begins some way out from the hub, which gives
        // all four sails the same sense of rotation.
        cairo_rectangle(cr, height * 0.15, 3, height * 0.58, height * 0.12);
        set(cr, hexColour(0xF4EEE0), 0.9);
        cairo_fill_preserve(cr);
        set(cr, hexColour(0x8A7A68));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The hub comes last, to hide where the four arms meet.
    cairo_arc(cr, x, hubY, 6, 0, 2 * M_PI);
    set(cr, hexColour(0x3A2A1A));
    cairo_fill(cr);
}

void lamp(Canvas& c, double x, double baseY, double height, bool lit) {
    cairo_t* cr = c.cr();
    // The glow lies behind the post and lantern, centred on the post's top, and fades out at half
    // the lamp's height.
    if (lit) {
        cairo_arc(cr, x, baseY - height, height * 0.5, 0, 2 * M_PI);
        c.fillRadial(x, baseY - height, height * 0.5, {1, 0.9, 0.6, 0.5}, {1, 0.85, 0.5, 0});
    }
    cairo_rectangle(cr, x - 3, baseY - height, 6, height);
    set(cr, hexColour(0x23272B));
    cairo_fill(cr);
    // The lantern rises 24 pixels above `height` and overlaps the post by 2, so no gap shows
    // between them.
    c.roundedRect(x - 10, baseY - height - 24, 20, 26, 4);
    set(cr, lit ? hexColour(0xFFE3A0) : hexColour(0x57606A));
    cairo_fill_preserve(cr);
    set(cr, hexColour(0x23272B));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void planks(Canvas& c, Rng& rng, double x0, double y0, double x1, double y1, double width,
            Colour wood, bool vertical) {
    cairo_t* cr = c.cr();
    // Vertical boards are laid side by side along x, the others along y; `s` is the distance
    // covered so far. `width` must be positive for the loop to end.
    const double span = vertical ? x1 - x0 : y1 - y0;
    // The last board keeps its full width: a span of 100 with boards of 30 starts them at 0, 30,
    // 60 and 90 and ends 20 pixels past the edge. A flush edge needs a whole number of widths.
    for (double s = 0; s < span; s += width) {
        Colour w = jitter(rng, wood, 0.12);
        double a0 = vertical ? x0 + s : y0 + s;
        if (vertical) {
            cairo_rectangle(cr, a0, y0, width, y1 - y0);
        } else {
            cairo_rectangle(cr, x0, a0, x1 - x0, width);
        }
        set(cr, w);
        cairo_fill(cr);
        // Grain lines.
        cairo_set_line_width(cr, 1);
        for (int g = 0; g < 4; ++g) {
            // Grain stays between 15% and 85% of the board, clear of the seams, and each line may
            // bow by up to 3 pixels between its ends.
            double off = rng.range(0.15, 0.85) * width;
            set(cr, scaleColour(w, 0.72), 0.5);
            if (vertical) {
                cairo_move_to(cr, a0 + off, y0);
                cairo_curve_to(cr, a0 + off + rng.range(-3, 3), y0 + (y1 - y0) * 0.3,
                               a0 + off + rng.range(-3, 3), y0 + (y1 - y0) * 0.7, a0 + off, y1);
            } else {
                cairo_move_to(cr, x0, a0 + off);
                cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, a0 + off + rng.range(-3, 3),
                               x0 + (x1 - x0) * 0.7, a0 + off + rng.range(-3, 3), x1, a0 + off);
            }
            cairo_stroke(cr);
        }
        // Seam.
        set(cr, scaleColour(wood, 0.4), 0.9);
        // The seam is centred on the board's leading edge, half of it on the previous board. Drawn
        // at the trailing edge instead, that half would be covered by the next board.
        cairo_set_line_width(cr, 2);
        if (vertical) {
            cairo_move_to(cr, a0, y0);
            cairo_line_to(cr, a0, y1);
        } else {
            cairo_move_to(cr, x0, a0);
            cairo_line_to(cr, x1, a0);
        }
        cairo_stroke(cr);
    }
}

void bricks(Canvas& c, Rng& rng, double x0, double y0, double x1, double y1, Colour brick,
            Colour mortar) {
    // The mortar is one filled rectangle, and the bricks laid over it leave it visible in the
    // joints.
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    set(cr, mortar);
    cairo_fill(cr);
    const double bw = 46, bh = 20;
    int row = 0;
    for (double y = y0; y < y1; y += bh, ++row) {
        // Odd rows start half a brick, 23 pixels, to the left, so the upright joints alternate.
        // Nothing clips the bricks, so they may pass the rectangle's sides and bottom; whatever
        // borders the wall should be painted afterwards.
        for (double x = x0 - (row % 2) * bw / 2; x < x1; x += bw) {
            // An inset of 1.5 on each side gives joints 3 pixels wide.
            c.roundedRect(x + 1.5, y + 1.5, bw - 3, bh - 3, 2);
            set(cr, jitter(rng, brick, 0.15));
            cairo_fill(cr);
        }
    }
}

void stoneWall(Canvas& c, Rng& rng, double x0, double y0, double x1, double y1, Colour stone) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    set(cr, scaleColour(stone, 0.45));
    cairo_fill(cr);
    for (double y = y0; y < y1; y += 34) {
        // A random start for each row keeps the joints from lining up. It is at most 40 pixels
        // outside, and stones are at least 40 wide, so the first one always reaches x0.
        double x = x0 - rng.range(0, 40);
        while (x < x1) {
            double w = rng.range(40, 80);
            // A half-height of 15 with 8% wobble gives at most 16.2, which keeps each stone inside
            // its 34-pixel row and leaves dark mortar around it.
            blob(cr, rng, x + w / 2, y + 17, w / 2 - 2, 15, 0.08);
            Colour s = jitter(rng, stone, 0.18);
            c.fillRadial(x + w * 0.35, y + 10, w * 0.7, scaleColour(s, 1.15), scaleColour(s, 0.7));
            x += w;
        }
    }
}

// `y` is the board's upper edge, the line on which things stand; the board, its shadow and the
// brackets all lie below it.
void shelf(Canvas& c, double x0, double x1, double y, Colour wood) {
    cairo_t* cr = c.cr();
    // Shadow under the board.
    cairo_rectangle(cr, x0, y + 12, x1 - x0, 14);
    c.fillVertical(y + 12, y + 26, {0, 0, 0, 0.35}, {0, 0, 0, 0});
    cairo_rectangle(cr, x0, y, x1 - x0, 12);
    c.fillVertical(y, y + 12, scaleColour(wood, 1.2), scaleColour(wood, 0.6));
    // Both brackets are 10 wide and end 25 pixels from the shelf's ends: for 100 to 300 they cover
    // 125 to 135 and 265 to 275.
    for (double bx : {x0 + 25, x1 - 35}) {
        cairo_move_to(cr, bx, y + 12);
        cairo_line_to(cr, bx + 10, y + 12);
        cairo_line_to(cr, bx + 10, y + 40);
        cairo_close_path(cr);
        set(cr, scaleColour(wood, 0.5));
        cairo_fill(cr);
    }
}

void beam(Canvas& c, double x0, double y0, double x1, double y1, double thickness, Colour wood) {
    cairo_t* cr = c.cr();
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    // This is the beam's normal scaled to half the thickness; adding and subtracting it at both
    // ends gives the four corners. The end points must differ, as their distance divides.
    double nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
    cairo_move_to(cr, x0 + nx, y0 + ny);
    cairo_line_to(cr, x1 + nx, y1 + ny);
    cairo_line_to(cr, x1 - nx, y1 - ny);
    cairo_line_to(cr, x0 - nx, y0 - ny);
    cairo_close_path(cr);
    // The gradient runs across the beam, whatever its slope. For a beam drawn from left to right
    // it starts at the lower edge, so the bright line lies a little below the middle; swapping the
    // end points moves it above.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0 + nx, y0 + ny, x0 - nx, y0 - ny);
    cairo_pattern_add_color_stop_rgb(p, 0, wood.r * 0.55, wood.g * 0.55, wood.b * 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.35, wood.r * 1.05, wood.g * 1.05, wood.b * 1.05);
    cairo_pattern_add_color_stop_rgb(p, 1, wood.r * 0.5, wood.g * 0.5, wood.b * 0.5);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void window(Canvas& c, double x, double y, double w, double h, Colour glass, Colour frame,
            bool arched) {
    cairo_t* cr = c.cr();
    // Traces the outline shrunk by `inset`, so that frame and glass keep the same shape. An arched
    // top is a half circle as wide as the window, so `h` must exceed half of `w`.
    auto path = [&](double inset) {
        if (arched) {
            cairo_move_to(cr, x + inset, y + h - inset);
            cairo_line_to(cr, x + inset, y + w / 2);
            cairo_arc(cr, x + w / 2, y + w / 2, w / 2 - inset, M_PI, 2 * M_PI);
            cairo_line_to(cr, x + w - inset, y + h - inset);
            cairo_close_path(cr);
        } else {
            cairo_rectangle(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset);
        }
    };
    path(0);
    set(cr, frame);
    cairo_fill(cr);
    // An inset of 8 leaves that much frame around the glass; the bars are then drawn over the
    // pane.
    path(8);
    c.fillVertical(y, y + h, scaleColour(glass, 1.2), glass);
    set(cr, frame);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, x + w / 2, y + 8);
    cairo_line_to(cr, x + w / 2, y + h - 8);
    cairo_move_to(cr, x + 8, y + h * 0.55);
    cairo_line_to(cr, x + w - 8, y + h * 0.55);
    cairo_stroke(cr);
    // Sill.
    cairo_rectangle(cr, x - 10, y + h - 4, w + 20, 12);
    c.fillVertical(y + h - 4, y + h + 8, scaleColour(frame, 1.2), scaleColour(frame, 0.6));
}

void rug(Canvas& c, double cx, double cy, double rx, double ry, Colour colour, Colour border) {
    cairo_t* cr = c.cr();
    c.ellipse(cx, cy, rx, ry);
    set(cr, border);
    cairo_fill(cr);
    // The border is in proportion to each radius, so it looks foreshortened: a rug of 100 by 40
    // shows 10 pixels at the sides and 5.6 at the front.
    c.ellipse(cx, cy, rx * 0.9, ry * 0.86);
    c.fillRadial(cx, cy, rx, scaleColour(colour, 1.15), scaleColour(colour, 0.75));
    c.ellipse(cx, cy, rx * 0.6, ry * 0.55);
    set(cr, border, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void table(Canvas& c, double x0, double x1, double topY, double legBottom, Colour wood) {
    cairo_t* cr = c.cr();
    for (double lx : {x0 + 14, x1 - 30}) {
        // The legs start 4 pixels above the underside of the 18-pixel top, which is painted over
        // them, so the joint stays closed.
        cairo_rectangle(cr, lx, topY + 14, 16, legBottom - topY - 14);
        c.fillVertical(topY, legBottom, scaleColour(wood, 0.8), scaleColour(wood, 0.45));
    }
    cairo_rectangle(cr, x0, topY, x1 - x0, 18);
    c.fillVertical(topY, topY + 18, scaleColour(wood, 1.25), scaleColour(wood, 0.6));
}

void chest(Canvas& c, double x, double baseY, double w, double h, Colour wood, Colour metal,
           bool open) {
    cairo_t* cr = c.cr();
    // The raised lid and the gold go first, because the body must cover their lower edges. With h
    // = 50 the lid spans 80 to 47.5 above the base, and just 4 pixels of the gold show over the
    // body's rim.
    if (open) {
        c.roundedRect(x, baseY - h - h * 0.6, w, h * 0.65, 8);
        c.fillVertical(baseY - h - h * 0.6, baseY - h, scaleColour(wood, 0.7),
                       scaleColour(wood, 0.45));
        cairo_rectangle(cr, x + 6, baseY - h - 4, w - 12, 12);
        c.fillRadial(x + w / 2, baseY - h, w / 2, hexColour(0xFFE680), hexColour(0xC08A20));
    }
    c.roundedRect(x, baseY - h, w, h, 6);
    c.fillVertical(baseY - h, baseY, scaleColour(wood, 1.1), scaleColour(wood, 0.6));
    for (double bx : {x + w * 0.15, x + w * 0.8}) {
        cairo_rectangle(cr, bx, baseY - h, w * 0.06, h);
        set(cr, metal);
        cairo_fill(cr);
    }
    c.roundedRect(x + w * 0.44, baseY - h * 0.75, w * 0.12, h * 0.22, 3);
    set(cr, metal);
    cairo_fill(cr);
}

void barrel(Canvas& c, double cx, double baseY, double w, double h, Colour wood) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - w * 0.42, baseY);
    // The control points lie at 0.56 of the width, but the curve gets only three quarters of the
    // way to them. The belly is thus about 0.525 on each side, slightly wider than `w` in all.
    cairo_curve_to(cr, cx - w * 0.56, baseY - h * 0.35, cx - w * 0.56, baseY - h * 0.65,
                   cx - w * 0.42, baseY - h);
    cairo_line_to(cr, cx + w * 0.42, baseY - h);
    cairo_curve_to(cr, cx + w * 0.56, baseY - h * 0.65, cx + w * 0.56, baseY - h * 0.35,
                   cx + w * 0.42, baseY);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, wood.r * 0.5, wood.g * 0.5, wood.b * 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0.4, wood.r * 1.1, wood.g * 1.1, wood.b * 1.1);
    cairo_pattern_add_color_stop_rgb(p, 1, wood.r * 0.45, wood.g * 0.45, wood.b * 0.45);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (double t : {0.18, 0.82}) {
        // The hoops are exactly `w` wide where the barrel is a little narrower, so their ends
        // stand out from the sides.
        cairo_rectangle(cr, cx - w * 0.5, baseY - h * t - 4, w, 8);
        set(cr, hexColour(0x3C3A38), 0.9);
        cairo_fill(cr);
    }
}

void crate(Canvas& c, double x, double baseY, double w, double h, Colour wood) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, x, baseY - h, w, h);
    c.fillVertical(baseY - h, baseY, scaleColour(wood, 1.1), scaleColour(wood, 0.7));
    set(cr, scaleColour(wood, 0.5));
    cairo_set_line_width(cr, 6);
    // An inset of 3, half the line width, puts the frame's outer edge on the crate's edge. The
    // brace joins the same path, so one stroke draws both.
    cairo_rectangle(cr, x + 3, baseY - h + 3, w - 6, h - 6);
    cairo_move_to(cr, x + 3, baseY - 3);
    cairo_line_to(cr, x + w - 3, baseY - h + 3);
    cairo_stroke(cr);
}

void cobweb(Canvas& c, double cx, double cy, double r, int corner) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.92, 0.92, 0.92, 0.35);
    // Each step turns the quarter circle by 90 degrees, with y pointing down: 0 spreads right and
    // down, for a top left corner, then 1 is top right, 2 bottom right and 3 bottom left.
    const double a0 = corner * M_PI / 2;
    for (int k = 0; k <= 6; ++k) {
        double a = a0 + k * (M_PI / 2) / 6;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    for (double rr = r * 0.2; rr < r; rr += r * 0.16) {
        for (int k = 0; k < 6; ++k) {
            double a = a0 + k * (M_PI / 2) / 6, b = a0 + (k + 1) * (M_PI / 2) / 6;
            double mid = (a + b) / 2;
            cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
            // Control points at 0.85 of the ring's radius pull each thread toward the corner, so
            // it sags between the spokes.
            cairo_curve_to(cr, cx + std::cos(mid) * rr * 0.85, cy + std::sin(mid) * rr * 0.85,
                           cx + std::cos(mid) * rr * 0.85, cy + std::sin(mid) * rr * 0.85,
                           cx + std::cos(b) * rr, cy + std::sin(b) * rr);
        }
    }
    // Spokes and rings are stroked as one path, so the faint threads do not grow brighter where
    // they cross.
    cairo_stroke(cr);
}

void candleGlow(Canvas& c, double cx, double cy, double r, Colour colour, double alpha) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The outer colour is the same with alpha 0, so the light thins out without changing hue or
    // showing a rim.
    c.fillRadial(cx, cy, r, {colour.r, colour.g, colour.b, alpha},
                 {colour.r, colour.g, colour.b, 0});
}

void coinPile(Canvas& c, Rng& rng, double cx, double baseY, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - w / 2, baseY);
    cairo_curve_to(cr, cx - w * 0.3, baseY - h, cx + w * 0.3, baseY - h, cx + w / 2, baseY);
    cairo_close_path(cr);
    c.fillRadial(cx - w * 0.1, baseY - h * 0.7, w * 0.6, hexColour(0xFFEB8A), hexColour(0xB07A12));
    // The number of coins follows the pile's box: 120 by 40 pixels give 26, and a box under 180
    // square pixels gives none.
    for (int i = 0; i < static_cast<int>(w * h / 180); ++i) {
        double t = rng.range(-0.45, 0.45);
        // A parabola limits how high coins may lie: with h = 40 it is 38 pixels in the middle and
        // about 7 at t = 0.45. The mound itself peaks at 30, so some coins break its smooth
        // outline.
        double top = baseY - h * (1 - 4 * t * t) * 0.95;
        double x = cx + t * w, y = rng.range(top, baseY - 3);
        c.ellipse(x, y, 6, 3);
        set(cr, rng.chance(0.5) ? hexColour(0xFFE066) : hexColour(0xD9A62A));
        cairo_fill_preserve(cr);
        set(cr, hexColour(0x8A5A0A), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

void curtain(Canvas& c, double x0, double x1, double y0, double y1, Colour colour, bool left) {
    cairo_t* cr = c.cr();
    const double w = x1 - x0;
    // Each curtain spans the full width at the top and is gathered to 45% of it at the bottom,
    // toward x0 for the left one and x1 for the right. The two branches mirror each other and must
    // be changed together.
    if (left) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y0);
        cairo_curve_to(cr, x1 - w * 0.2, y0 + (y1 - y0) * 0.4, x0 + w * 0.3, y0 + (y1 - y0) * 0.5,
                       x0 + w * 0.45, y1);
        cairo_line_to(cr, x0, y1);
    } else {
        cairo_move_to(cr, x1, y0);
        cairo_line_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + w * 0.2, y0 + (y1 - y0) * 0.4, x1 - w * 0.3, y0 + (y1 - y0) * 0.5,
                       x1 - w * 0.45, y1);
        cairo_line_to(cr, x1, y1);
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    for (int k = 0; k <= 8; ++k) {
        // Light and dark stops alternate across the width to suggest folds: four dark ones between
        // five bright ones, so both edges are bright.
        double f = k % 2 ? 0.6 : 1.1;
        cairo_pattern_add_color_stop_rgb(p, k / 8.0, colour.r * f, colour.g * f, colour.b * f);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void snowDrift(Canvas& c, Rng& rng, double x0, double x1, double y, double height) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x0, y + height);
    double x = x0;
    cairo_line_to(cr, x0, y);
    while (x < x1) {
        double step = rng.range(40, 90);
        cairo_curve_to(cr, x + step * 0.3, y - height * rng.range(0.2, 0.6), x + step * 0.7,
                       y - height * rng.range(0.2, 0.6), x + step, y + rng.range(-4, 4));
        // The steps are random, so the drift usually ends past x1, by less than 90 pixels. The
        // outline is closed at `x`, not x1, to keep that side upright.
        x += step;
    }
    cairo_line_to(cr, x, y + height);
    cairo_close_path(cr);
    c.fillVertical(y - height * 0.6, y + height, hexColour(0xFFFFFF), hexColour(0xC9D6E8));
}

void rainStreaks(Canvas& c, Rng& rng, int count, double alpha) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(-50, c.width()), y = rng.range(0, c.height());
        double len = rng.range(12, 30);
        cairo_move_to(cr, x, y);
        // All streaks slant the same way, as if in one wind: a drop of 20 pixels moves 5 to the
        // right.
        cairo_line_to(cr, x + len * 0.25, y + len);
        cairo_set_source_rgba(cr, 0.85, 0.9, 1.0, alpha * rng.range(0.4, 1));
        cairo_stroke(cr);
    }
}

void puddle(Canvas& c, double cx, double cy, double rx, double ry, Colour reflection) {
    cairo_t* cr = c.cr();
    c.ellipse(cx, cy, rx, ry);
    // The reflected colour darkens toward the near edge, losing a little less blue than red and
    // green, and stays translucent so that the ground shows through.
    c.fillVertical(cy - ry, cy + ry, {reflection.r, reflection.g, reflection.b, 0.55},
                   {reflection.r * 0.5, reflection.g * 0.5, reflection.b * 0.6, 0.6});
    c.ellipse(cx - rx * 0.2, cy - ry * 0.2, rx * 0.5, ry * 0.25);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
}

void lightRays(Canvas& c, double originX, double originY, int count, double alpha) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        // The fan is fixed, with no random draws: rays start at 0.5 radians below the horizontal
        // and turn 0.16 further each time, which suits a source at the upper left. From the eighth
        // on they point past straight down.
        double a = 0.5 + i * 0.16;
        double len = c.height() * 1.3;
        // The half-widths cycle through 0.035, 0.055 and 0.075. Neighbours add up to at most 0.13,
        // less than the 0.16 between them, so rays do not overlap.
        double spread = 0.035 + 0.02 * (i % 3);
        cairo_move_to(cr, originX, originY);
        cairo_line_to(cr, originX + std::cos(a - spread) * len,
                      originY + std::sin(a - spread) * len);
        cairo_line_to(cr, originX + std::cos(a + spread) * len,
                      originY + std::sin(a + spread) * len);
        cairo_close_path(cr);
        cairo_pattern_t* p =
            cairo_pattern_create_radial(originX, originY, 0, originX, originY, len);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.8, alpha);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.8, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

void lightning(Canvas& c, Rng& rng, double x, double y0, double y1) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x, y0);
    double px = x;
    // The bolt drops 15 to 35 pixels at a time and moves up to 18 sideways; it stops at its last
    // point above y1, not exactly on it.
    for (double y = y0; y < y1; y += rng.range(15, 35)) {
        px += rng.range(-18, 18);
        cairo_line_to(cr, px, y);
    }
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgba(cr, 0.7, 0.8, 1, 0.25);
    // The wide, faint stroke is the glow. Preserving the path lets the thin bright core follow the
    // same jagged line on top of it.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_stroke(cr);
}

void vignette(Canvas& c, double strength, Colour tint) {
    cairo_t* cr = c.cr();
    // For 600 by 1024 the centre is (300, 461): nothing changes within 307 pixels, and full
    // strength would come at 768. The farthest corners are 638 away, so they get about 72% of
    // `strength`.
    const double cx = c.width() / 2.0, cy = c.height() * 0.45;
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx, cy, c.height() * 0.3, cx, cy, c.height() * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0, tint.r, tint.g, tint.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, tint.r, tint.g, tint.b, strength);
    cairo_rectangle(cr, 0, 0, c.width(), c.height());
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void grain(Canvas& c, Rng& rng, int count, double alpha) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        double x = rng.range(0, c.width()), y = rng.range(0, c.height());
        // Specks are white or black with equal chance, so the grain roughens the picture without
        // pushing it clearly lighter or darker.
        double v = rng.chance(0.5) ? 1.0 : 0.0;
        cairo_set_source_rgba(cr, v, v, v, alpha * rng.uniform());
        cairo_rectangle(cr, x, y, rng.range(1, 3), rng.range(1, 3));
        cairo_fill(cr);
    }
}

void contactShadow(Canvas& c, double cx, double baseY, double w, double alpha) {
    // The ellipse is flat but never under 3 pixels in half-height, so small objects keep a visible
    // shadow: w = 60 gives 27 by 5.4, and w = 30 gives 13.5 by 3. It has to be painted before the
    // object that stands on it.
    c.ellipse(cx, baseY - 2, w * 0.45, std::max(3.0, w * 0.09));
    c.fillRadial(cx, baseY - 2, w * 0.45, {0, 0, 0, alpha}, {0, 0, 0, 0});
}

}  // namespace contentgen::kit
