// Outdoor painting.
#include "tools/contentgen/levels/paint/Outdoor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/contentgen/levels/paint/Noise.h"
#include "tools/contentgen/levels/paint/Shade.h"

namespace contentgen::paint {

namespace {

// Paints the outdoor pieces of a scene straight onto the canvas's cairo context, from sky and
// ground to trees, rocks and lanterns. Depth comes only from painting order, so callers paint far
// things first and near things over them. The ground and sky painters lay a gradient, work a grain
// into it with texture(), then add strokes or stones; wobblyBlob() gives clouds, leaf masses and
// rocks their outlines, and leafClump() builds the crowns of trees and bushes. The random pieces
// draw from the caller's Rng, so adding, dropping or reordering a draw changes what is painted
// after it. Line width and cap set here can stay set on the shared context after a call.
struct Pt2 {
    double x, y;
};

// A closed shape around (cx, cy) whose edge wanders by `rough` of its radius.
void wobblyBlob(cairo_t* cr, double cx, double cy, double rx, double ry, double rough,
                uint32_t seed, int points = 28) {
    // The loop runs to i == points inclusive: the last angle is a full turn, where the noise is
    // read at the same place as at angle 0, so the outline meets itself without a step. Reading
    // the noise around a circle rather than along a line is what makes that work. With `rough`
    // 0.14 the radius stays within roughly 0.86 to 1.14 of the nominal one.
    for (int i = 0; i <= points; ++i) {
        const double a = 2 * M_PI * i / points;
        const double n = fractalNoise(std::cos(a) * 1.7 + seed * 0.37, std::sin(a) * 1.7, 3, seed);
        const double k = 1 + rough * n;
        const double x = cx + std::cos(a) * rx * k, y = cy + std::sin(a) * ry * k;
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// One leaf of `len` along `angle` from (x, y), added to the current path.
void leafPath(cairo_t* cr, double x, double y, double len, double angle) {
    // The transform acts on points as they are added, and cairo's save and restore cover the
    // matrix but not the path. The turned leaf therefore stays in the path after the restore, and
    // callers can gather many leaves before a single fill.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.32, len * 0.75, -len * 0.26, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.26, len * 0.3, len * 0.32, 0, 0);
    cairo_restore(cr);
}

// A clump of leaves filling the ellipse (cx, cy, rx, ry): a shaded mass behind, then leaves in
// four tones, the lit ones toward the light (lx, ly) and on top, so the clump is rounded by the
// light rather than mottled.
void leafClump(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, Colour base,
               double lx, double ly, double leaf) {
    // Only the direction of the light counts, not its length. A zero vector gives ux = uy = 0
    // instead of a division by zero, and the tones are then spread by the random part alone.
    const double len = std::max(1e-6, std::hypot(lx, ly));
    const double ux = lx / len, uy = ly / len;
    wobblyBlob(cr, cx, cy, rx * 0.92, ry * 0.92, 0.14, static_cast<uint32_t>(rng.next()));
    setColour(cr, scaleColour(base, 0.5));
    cairo_fill(cr);
    // The count follows the ratio of clump area to leaf area, so clumps look equally dense at any
    // size. For rx 30, ry 25.5 and leaf 6.6 it is 765 / 43.56 * 2.2 = 38 leaves. The limits keep a
    // tiny clump from looking bare and a huge one from costing too much.
    const int leaves = std::clamp(static_cast<int>(rx * ry / (leaf * leaf) * 2.2), 8, 160);
    constexpr int kTones = 4;
    const double tones[kTones] = {0.62, 0.85, 1.08, 1.4};
    // Leaves are placed first and painted later, because they go down tone by tone while their
    // tones come out of the draws in mixed order.
    std::vector<int> toneOf(static_cast<size_t>(leaves));
    std::vector<double> xs(static_cast<size_t>(leaves)), ys(xs.size()), as(xs.size()),
        ls(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        // The square root spreads the leaves evenly over the area; a plain uniform radius would
        // crowd them in the middle.
        const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uniform());
        const double ex = std::cos(a) * d, ey = std::sin(a) * d;
        xs[i] = cx + ex * rx;
        ys[i] = cy + ey * ry;
        // Lit where the clump faces the light, and a little at random.
        const double lit = (ex * ux + ey * uy) * 0.8 + rng.range(-0.35, 0.35);
        // `lit` runs from -1.15 to 1.15 and is mapped to a tone index: 0.5 gives 1.5 / 2 * 4 = 3,
        // the lightest. The extremes fall outside the table (1.15 gives 4), hence the clamp.
        toneOf[i] = std::clamp(static_cast<int>((lit + 1) / 2 * kTones), 0, kTones - 1);
        as[i] = rng.range(0, 2 * M_PI);
        ls[i] = leaf * rng.range(0.7, 1.2);
    }
    // Darkest tone first, so lit leaves end up on top. The leaves of one tone share a single path
    // and fill, which is cheap and merges those that overlap into one flat shape.
    for (int tone = 0; tone < kTones; ++tone) {
        for (size_t i = 0; i < xs.size(); ++i) {
            if (toneOf[i] == tone) {
                leafPath(cr, xs[i], ys[i], ls[i], as[i]);
            }
        }
        setColour(cr, vary(rng, scaleColour(base, tones[tone]), 0.04));
        cairo_fill(cr);
    }
}

}  // namespace

void sky(Canvas& c, Rng& rng, double y0, double y1, Colour top, Colour horizon) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, y0, c.width(), y1 - y0);
    // The fill has to leave the path in place, because texture() clips to the current path and
    // then consumes it. The same pairing of a fill and a grain recurs in the other painters below.
    linear3(cr, 0, y0, 0, y1, top, mixColour(top, horizon, 0.55), 0.6, horizon, true);
    texture(cr, Grain::Soft, 0.35, 2.5, 0, rng.range(0, 256), rng.range(0, 256));
    // Brush strokes: a painted sky, not a screen gradient.
    cairo_save(cr);
    // The rectangle is laid again since texture() used up the first one. As a clip it keeps
    // strokes near y0 and y1, with their width and round caps, from running over what lies above
    // or below the sky.
    cairo_rectangle(cr, 0, y0, c.width(), y1 - y0);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One stroke per 260 square units, so the cover does not depend on the size of the sky: 800 by
    // 400 gives 1230 strokes.
    const int strokes = static_cast<int>(c.width() * (y1 - y0) / 260);
    for (int i = 0; i < strokes; ++i) {
        const double x = rng.range(-30, c.width()), y = rng.range(y0, y1);
        const double t = (y - y0) / std::max(1.0, y1 - y0);
        // Works out the gradient's own colour at the stroke's height, with the same middle colour
        // and the same stop at 0.6 as the fill above. A stroke then differs from its surroundings
        // only by the slight lightening or darkening below. Change the stops in both places
        // together.
        const Colour base =
            t < 0.6 ? mixColour(top, mixColour(top, horizon, 0.55), t / 0.6)
                    : mixColour(mixColour(top, horizon, 0.55), horizon, (t - 0.6) / 0.4);
        const double len = rng.range(18, 60);
        setColour(cr, scaleColour(base, rng.chance(0.5) ? 1.07 : 0.94), rng.range(0.2, 0.45));
        cairo_set_line_width(cr, rng.range(3, 9));
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 2, x + len * 0.7, y + 2, x + len,
                       y + rng.range(-3, 3));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_rectangle(cr, 0, y0, c.width(), y1 - y0);
    texture(cr, Grain::Fine, 0.35, 1.4, 0.2, rng.range(0, 256), rng.range(0, 256));
}

// The cloud is built opaque in a group of its own, and `alpha` is applied once when the group is
// painted. Painting translucent puffs straight onto the sky would show a denser patch wherever two
// overlap. `cy` is about the level of the flat underside, and the puffs rise above it.
void cloud(Canvas& c, Rng& rng, double cx, double cy, double w, Colour lit, Colour shade,
           double alpha) {
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    const int puffs = 6 + rng.intRange(0, 3);
    for (int i = 0; i < puffs; ++i) {
        const double t = (i + 0.5) / puffs;
        const double px = cx - w / 2 + t * w + rng.range(-w * 0.05, w * 0.05);
        // Puffs are largest in the middle and shrink toward both ends. Before the random factor
        // the radius is 0.25 w at t = 0.5, and with six puffs the outermost (t = 1/12) get about
        // 0.15 w.
        const double r = w * (0.12 + 0.13 * std::sin(t * M_PI)) * rng.range(0.85, 1.15);
        const double py = cy - r * 0.3 + rng.range(-r * 0.15, r * 0.15);
        wobblyBlob(cr, px, py, r, r * 0.92, 0.08, static_cast<uint32_t>(rng.next()));
        linear(cr, 0, py - r, 0, py + r, lit, shade);
    }
    // A flat underside.
    c.roundedRect(cx - w * 0.45, cy - w * 0.04, w * 0.9, w * 0.1, w * 0.05);
    setColour(cr, shade);
    cairo_fill(cr);
    // Soft brushed lights and shadows inside the cloud.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < static_cast<int>(w / 4); ++i) {
        const double px = cx + rng.range(-w * 0.42, w * 0.42);
        const double py = cy - rng.range(-w * 0.02, w * 0.28);
        const bool high = py < cy - w * 0.12;
        // ATOP paints only where the group already holds cloud, so strokes that run past the edge
        // leave no marks on the sky. The operator is put back after the stroke because it would
        // otherwise stay in force for later drawing in the group.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        setColour(cr, high ? scaleColour(lit, 1.1) : mixColour(lit, shade, 0.7),
                  rng.range(0.2, 0.4));
        cairo_set_line_width(cr, rng.range(4, 10));
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + rng.range(10, 26), py + rng.range(-3, 3));
        cairo_stroke(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// The halo goes down before the disc, so the disc keeps a clean edge on top of it.
void sun(Canvas& c, double cx, double cy, double r, Colour glowColour) {
    glow(c, cx, cy, r * 6, glowColour, 0.45);
    cairo_t* cr = c.cr();
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    c.fillRadial(cx, cy, r, {1, 1, 0.94, 1}, {1, 0.93, 0.7, 1});
}

void moon(Canvas& c, double cx, double cy, double r, Colour glowColour) {
    glow(c, cx, cy, r * 5, glowColour, 0.35);
    cairo_t* cr = c.cr();
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The highlight sits up and to the left of the centre. The far rim of the disc is about 1.42 r
    // from it, so a gradient radius of 1.4 r brings the darker colour in right at the lower right
    // edge.
    c.fillRadial(cx - r * 0.3, cy - r * 0.3, r * 1.4, {1, 1, 0.95, 1}, {0.82, 0.84, 0.8, 1});
    // The spots are fixed rather than random, so the moon looks the same in every scene. They wind
    // outward from 0.2 r to 0.68 r; the outermost has radius 0.11 r and ends at 0.79 r, well
    // inside the disc.
    for (int k = 0; k < 5; ++k) {
        const double a = k * 1.3, d = r * (0.2 + 0.12 * k);
        cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * (0.08 + 0.03 * (k % 3)), 0,
                  2 * M_PI);
        cairo_set_source_rgba(cr, 0.55, 0.57, 0.56, 0.3);
        cairo_fill(cr);
    }
}

void stars(Canvas& c, Rng& rng, double y1, int count) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(0, c.width()), y = rng.range(0, y1);
        const double r = rng.range(0.5, 1.6);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        // Stars fade toward the horizon: the drawn alpha is kept whole at the top and cut to 40
        // percent at y1. y1 must be above zero, as it is the divisor.
        cairo_set_source_rgba(cr, 1, 1, 0.92, rng.range(0.35, 0.9) * (1 - y / y1 * 0.6));
        cairo_fill(cr);
    }
}

void ridge(Canvas& c, Rng& rng, double y, double amplitude, double bottom, Colour colour,
           double roughness) {
    cairo_t* cr = c.cr();
    // A single draw fixes the whole skyline; `f` then sets its width, with one noise cell spanning
    // about 143 to 250 units.
    const uint32_t seed = rng.next();
    const double f = rng.range(0.004, 0.007);
    cairo_move_to(cr, -10, bottom);
    double top = y;
    // The outline runs 10 units past both sides, so neither end of the ridge shows in the picture.
    for (int x = -10; x <= c.width() + 10; x += 4) {
        // The skyline is a straight cut through the noise field, moving along x only. Roughness
        // adds finer octaves: 0 gives 2, 0.5 gives 3 and 1 gives 5.
        const double n = fractalNoise(x * f, 0.5, 2 + static_cast<int>(roughness * 3), seed);
        const double yy = y - n * amplitude;
        // Tracks the highest point reached (the smallest y), so that the gradient starts at the
        // real summit and not at the nominal `y`.
        top = std::min(top, yy);
        cairo_line_to(cr, x, yy);
    }
    cairo_line_to(cr, c.width() + 10, bottom);
    cairo_close_path(cr);
    linear(cr, 0, top, 0, bottom, scaleColour(colour, 1.08), scaleColour(colour, 0.85), true);
    texture(cr, Grain::Soft, 0.5, 1.5, 0, rng.range(0, 256), rng.range(0, 256));
}

void grass(Canvas& c, Rng& rng, double yTop, double yBottom, Colour far, Colour near, int blades) {
    cairo_t* cr = c.cr();
    const double w = c.width(), span = std::max(1.0, yBottom - yTop);
    // The soil and the shade between the blades, with broad patches of lusher and drier grass.
    cairo_rectangle(cr, 0, yTop, w, span);
    linear(cr, 0, yTop, 0, yBottom, scaleColour(far, 0.85), scaleColour(near, 0.75), true);
    texture(cr, Grain::Soft, 0.35, 1.6, 0, rng.range(0, 256), rng.range(0, 256));
    // Blades in rows from far to near, small and dense far off, long and parted near: each row
    // is stroked in a few tones at once (cheap), darker stems and lighter sunlit tips, so the
    // field reads as blades, not as a mottle. `blades` sets the density.
    const int rows = 26;
    // 900 blades stands for a density of 1. The floor of 0.3 applies below 270, so even a request
    // for no blades gives a sparse field.
    const double density = std::max(0.3, blades / 900.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int row = 0; row < rows; ++row) {
        const double t0 = static_cast<double>(row) / rows, t1 = (row + 1.0) / rows;
        // Rows are spaced as the ground recedes: more of them far off.
        const double y0 = yTop + span * t0 * t0, y1 = yTop + span * t1 * t1;
        // Depth is the middle of the row as a fraction of the field, from nearly 0 in the first
        // row to 0.96 in the last. Blade height, colour, width and spacing all follow from it.
        const double depth = (y0 + y1) / 2 > yTop ? ((y0 + y1) / 2 - yTop) / span : 0;
        const double h = 3 + 20 * std::pow(depth, 1.1);
        const Colour base = mixColour(far, near, depth);
        // Blades per row follow its area, thinned out as they grow. With density 1, a width of 800
        // and a span of 300, the first row is 0.44 high and gets 88 blades; the last is 22.6 high
        // and gets 1036, or 259 per tone.
        const int count = static_cast<int>(density * w * (y1 - y0) / (4.0 + 14 * depth));
        constexpr int kTones = 4;
        const double tones[kTones] = {0.62, 0.82, 1.05, 1.3};
        for (int tone = 0; tone < kTones; ++tone) {
            for (int i = 0; i < count / kTones; ++i) {
                // Roots may lie a little below the row's own band, which hides the seams between
                // rows; the next row is painted over them.
                const double x = rng.range(-6, w + 6), y = rng.range(y0, y1 + h * 0.3);
                const double bh = h * rng.range(0.55, 1.25);
                const double lean = rng.range(-0.45, 0.45) * bh;
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x, y - bh * 0.45, x + lean * 0.45, y - bh * 0.8, x + lean,
                               y - bh);
            }
            // One stroke for the whole tone also means that blades crossing within it do not add
            // up their 0.85 alpha into darker knots.
            setColour(cr, scaleColour(base, tones[tone]), 0.85);
            cairo_set_line_width(cr, 0.7 + 1.5 * depth);
            cairo_stroke(cr);
        }
        // Tufts: a few denser clumps with light tips over the row.
        for (int k = 0; k < static_cast<int>(density * 3 * (1 + depth * 2)); ++k) {
            const double cx = rng.range(0, w), cy = rng.range(y0, y1);
            const int n = 6 + rng.intRange(0, 5);
            for (int b = 0; b < n; ++b) {
                const double bx = cx + (b - n / 2.0) * (1 + depth * 2);
                const double bh = h * rng.range(0.9, 1.5), lean = rng.range(-0.6, 0.6) * bh;
                cairo_move_to(cr, bx, cy);
                cairo_curve_to(cr, bx + lean * 0.15, cy - bh * 0.5, bx + lean * 0.6, cy - bh * 0.85,
                               bx + lean, cy - bh);
            }
            setColour(cr, scaleColour(base, rng.chance(0.5) ? 0.6 : 1.35), 0.9);
            cairo_set_line_width(cr, 0.8 + 1.6 * depth);
            cairo_stroke(cr);
        }
    }
}

// Unlike grass(), this strokes each blade separately in its own mix of `dark` and `light`, so the
// cost grows with blades and not with rows. It suits a limited number of tufts set over something
// already painted. Roots are 2 units apart whatever the height, so taller tufts fan out from a
// relatively narrower foot.
void grassTufts(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, int count,
                double height, Colour dark, Colour light) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(x0, x1), y = rng.range(y0, y1);
        const double h = height * rng.range(0.6, 1.3);
        const int n = 5 + rng.intRange(0, 5);
        for (int b = 0; b < n; ++b) {
            const double lean = rng.range(-0.55, 0.55);
            setColour(cr, mixColour(dark, light, rng.uniform()));
            cairo_set_line_width(cr, std::max(1.2, h * 0.07));
            const double bx = x + (b - n / 2.0) * 2;
            cairo_move_to(cr, bx, y);
            cairo_curve_to(cr, bx + lean * h * 0.2, y - h * 0.5, bx + lean * h * 0.6, y - h * 0.85,
                           bx + lean * h, y - h);
            cairo_stroke(cr);
        }
    }
}

void sand(Canvas& c, Rng& rng, double yTop, double yBottom, Colour far, Colour near) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, yTop, c.width(), yBottom - yTop);
    linear(cr, 0, yTop, 0, yBottom, far, near, true);
    texture(cr, Grain::Fine, 0.9, 0.7, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_rectangle(cr, 0, yTop, c.width(), yBottom - yTop);
    texture(cr, Grain::Soft, 0.6, 1.5, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 40; ++i) {
        // The power below 1 pushes the ripples toward the near edge: a draw of 0.5 lands at 0.62
        // of the way down. Their length grows with nearness too, from 30 to 120. yBottom must
        // differ from yTop, since the span is a divisor here and for the grains below.
        const double y = yTop + (yBottom - yTop) * std::pow(rng.uniform(), 0.7);
        const double x = rng.range(-50, c.width());
        const double len = 30 + 90 * (y - yTop) / (yBottom - yTop);
        setColour(cr, scaleColour(near, 0.8), 0.35);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 3, x + len * 0.7, y + 3, x + len, y);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 60; ++i) {
        const double y = rng.range(yTop, yBottom), x = rng.range(0, c.width());
        const double r = 1 + 3 * (y - yTop) / (yBottom - yTop);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r, r * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, vary(rng, scaleColour(near, rng.chance(0.5) ? 0.6 : 1.2), 0.1), 0.8);
        cairo_fill(cr);
    }
}

void gravel(Canvas& c, Rng& rng, double yTop, double yBottom, Colour far, Colour near) {
    cairo_t* cr = c.cr();
    const double span = std::max(1.0, yBottom - yTop);
    cairo_rectangle(cr, 0, yTop, c.width(), span);
    linear(cr, 0, yTop, 0, yBottom, scaleColour(far, 0.8), scaleColour(near, 0.7), true);
    texture(cr, Grain::Fine, 0.5, 0.7, 0, rng.range(0, 256), rng.range(0, 256));
    // Stones in rows from far to near, as many as fit the row at their size.
    for (double y = yTop; y < yBottom;) {
        const double depth = (y - yTop) / span;
        const double r = 1.2 + 4.2 * depth;
        const Colour base = mixColour(far, near, depth);
        const int count = static_cast<int>(c.width() / (r * 2.2));
        for (int i = 0; i < count; ++i) {
            const double x = rng.range(-r, c.width() + r), sy = y + rng.range(-r, r);
            const double rx = r * rng.range(0.7, 1.3), ry = rx * rng.range(0.45, 0.7);
            const Colour stone = vary(rng, scaleColour(base, rng.range(0.8, 1.2)), 0.06);
            cairo_save(cr);
            cairo_translate(cr, x, sy);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            // The matrix is restored before the fill because the gradient's ends are given in
            // canvas units; under the stone's scale they would land elsewhere. The path keeps its
            // squashed shape.
            cairo_restore(cr);
            linear(cr, 0, sy - ry, 0, sy + ry, scaleColour(stone, 1.25), scaleColour(stone, 0.7));
        }
        y += r * 1.1;
    }
}

void water(Canvas& c, Rng& rng, Rect r, Colour far, Colour near, Colour skyColour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, r.x0, r.y0, r.w(), r.h());
    // Ripples may start 20 units left of the region and run past its right side, so the clip is
    // what keeps them off the banks.
    cairo_clip(cr);
    cairo_rectangle(cr, r.x0, r.y0, r.w(), r.h());
    linear(cr, 0, r.y0, 0, r.y1, far, near, true);
    texture(cr, Grain::Fibre, 0.5, 1.2, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int ripples = static_cast<int>(r.w() * r.h() / 240);
    for (int i = 0; i < ripples; ++i) {
        // A single draw sets both the place and the size of a ripple. At the far edge it is 6 long
        // and thin, at the near edge 46 long and 2.6 wide, which lays the surface flat in
        // perspective.
        const double t = rng.uniform();
        const double y = r.y0 + r.h() * t;
        const double x = rng.range(r.x0 - 20, r.x1);
        const double len = 6 + 40 * t;
        const bool light = rng.chance(0.5);
        setColour(cr, light ? skyColour : scaleColour(near, 0.6), rng.range(0.15, 0.45));
        cairo_set_line_width(cr, 0.8 + 1.8 * t);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 1.5 * t - 0.5, x + len * 0.7, y - 1.5 * t - 0.5,
                       x + len, y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void tree(Canvas& c, Rng& rng, double x, double baseY, double height, double spread, Colour leaves,
          Colour bark, double lx, double ly) {
    cairo_t* cr = c.cr();
    // The proportions hang on `height`: a tree 200 high has a trunk about 31 wide at the ground
    // and 11 at the crown, which starts 136 above baseY.
    const double tw = height * 0.055;
    const double crownY = baseY - height * 0.68;
    // Trunk and the main boughs.
    cairo_move_to(cr, x - tw * 1.4, baseY);
    cairo_curve_to(cr, x - tw * 0.9, baseY - height * 0.2, x - tw * 0.7, baseY - height * 0.45,
                   x - tw * 0.5, crownY);
    cairo_line_to(cr, x + tw * 0.5, crownY);
    cairo_curve_to(cr, x + tw * 0.7, baseY - height * 0.45, x + tw * 0.9, baseY - height * 0.2,
                   x + tw * 1.4, baseY);
    cairo_close_path(cr);
    // The sign of `lx` picks the bright side of the trunk: negative lights the left, zero or
    // positive the right.
    linear3(cr, x - tw * 1.4, 0, x + tw * 1.4, 0, scaleColour(bark, lx < 0 ? 1.25 : 0.6), bark, 0.4,
            scaleColour(bark, lx < 0 ? 0.55 : 1.2), true);
    // Fibres run along x in the tile, so the quarter turn makes the bark run up the trunk.
    texture(cr, Grain::Fibre, 0.8, 0.5, M_PI / 2, rng.range(0, 256), rng.range(0, 256));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Boughs alternate left and right and start at or just below the top of the trunk. They are
    // painted before the canopy so that the leaves cover most of them.
    for (int k = 0; k < 4; ++k) {
        const double side = k % 2 ? 1 : -1;
        const double by = crownY + height * rng.range(0.0, 0.12);
        cairo_set_line_width(cr, tw * rng.range(0.5, 0.8));
        setColour(cr, scaleColour(bark, 0.8));
        cairo_move_to(cr, x, by);
        cairo_curve_to(cr, x + side * spread * 0.15, by - height * 0.05, x + side * spread * 0.3,
                       by - height * 0.12, x + side * spread * rng.range(0.35, 0.5),
                       by - height * rng.range(0.12, 0.2));
        cairo_stroke(cr);
    }
    // Canopy: clusters from the back and shade side to the front and lit side.
    const int clusters = 16;
    struct Cluster {
        double x, y, r, lit;
    };
    std::vector<Cluster> cs;
    // Cluster centres fill an ellipse centred 0.76 of the height above the ground, reaching 0.42
    // of `spread` to each side and up to 0.98 of the height. The list is completed before anything
    // is painted, because it has to be sorted first.
    for (int k = 0; k < clusters; ++k) {
        const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uniform());
        const double cx = x + std::cos(a) * spread * 0.42 * d;
        const double cy = crownY - height * 0.08 + std::sin(a) * height * 0.22 * d;
        const double lit = -(std::cos(a) * lx + std::sin(a) * ly) * d;
        cs.push_back({cx, cy, spread * rng.range(0.16, 0.24), lit});
    }
    std::sort(cs.begin(), cs.end(),
              [](const Cluster& a, const Cluster& b) { return a.lit < b.lit; });
    for (const Cluster& k : cs) {
        const Colour base = vary(rng, scaleColour(leaves, 0.8 + 0.25 * k.lit), 0.06);
        // Leaves scale with the cluster down to a size of 4. Above a radius of about 18 a cluster
        // gets 38 leaves whatever its size; below that the leaves stop shrinking and their number
        // falls, to 16 at a radius of 12.
        leafClump(cr, rng, k.x, k.y, k.r, k.r * 0.85, base, lx, ly, std::max(4.0, k.r * 0.22));
    }
}

void pine(Canvas& c, Rng& rng, double x, double baseY, double height, Colour needles, Colour bark,
          double snow) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, x - height * 0.03, baseY - height * 0.25, height * 0.06, height * 0.25);
    linear(cr, x - height * 0.03, 0, x + height * 0.03, 0, scaleColour(bark, 1.2),
           scaleColour(bark, 0.5));
    const int tiers = 6;
    // Tiers go from the bottom up, so each one hangs over the top of the tier below. The half
    // width falls from 0.34 to about 0.12 of the height. The last tier's foot is at 0.83 and its
    // tip 0.26 higher, so the tree ends at 1.09 times `height`.
    for (int k = 0; k < tiers; ++k) {
        const double t = static_cast<double>(k) / tiers;
        const double ty = baseY - height * (0.18 + 0.78 * t);
        const double w = height * (0.34 - 0.26 * t);
        const double th = height * 0.26;
        cairo_move_to(cr, x, ty - th);
        const int teeth = 7;
        for (int i = 0; i <= teeth; ++i) {
            const double u = static_cast<double>(i) / teeth;
            const double px = x - w + 2 * w * u;
            // Odd points are lifted and even ones lowered, which gives the tier a jagged hem.
            cairo_line_to(cr, px, ty + (i % 2 ? -th * 0.08 : th * 0.05));
        }
        cairo_close_path(cr);
        linear(cr, x - w, 0, x + w, 0, scaleColour(needles, 1.2), scaleColour(needles, 0.55), true);
        // Sprays of needles drooping from the tier's middle to its edge, lit on the left.
        cairo_save(cr);
        // The clip keeps the sprays inside the tier and also uses up the path left by the fill. It
        // is therefore needed on trees too small for sprays as well.
        cairo_clip(cr);
        if (height >= 120) {
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, std::max(0.8, height * 0.004));
            for (int tone = 0; tone < 3; ++tone) {
                const int sprays = static_cast<int>(w * 0.9);
                for (int i = 0; i < sprays; ++i) {
                    const double u = rng.range(-1, 1);
                    // Tone 1 is used across the whole tier, the dark tone 0 only from u = -0.25
                    // rightward and the light tone 2 only left of it. For u = -0.5, tone 0 is
                    // skipped while tones 1 and 2 are drawn.
                    if ((tone == 2) != (u < -0.25) && tone != 1) {
                        continue;
                    }
                    const double sx = x + u * w * 0.9;
                    // Sprays start lower toward the sides, following the slope of the tier: up to
                    // 0.85 of its height at the middle but only about 0.26 at the edge.
                    const double sy = ty - th * rng.range(0.0, 0.85) * (1 - std::abs(u) * 0.7);
                    const double l = th * rng.range(0.18, 0.34);
                    cairo_move_to(cr, sx, sy);
                    cairo_line_to(cr, sx + u * l * 0.6, sy + l);
                }
                setColour(cr, scaleColour(needles, tone == 0 ? 0.45 : (tone == 1 ? 0.85 : 1.45)),
                          0.8);
                cairo_stroke(cr);
            }
        }
        cairo_restore(cr);
        if (snow > 0) {
            // Snow lies on the upper part of the tier and reaches a little farther on the left. It
            // is drawn after the restore, so the clip no longer applies, and `snow` serves
            // directly as its alpha.
            cairo_move_to(cr, x, ty - th);
            cairo_line_to(cr, x - w * 0.75, ty - th * 0.18);
            cairo_curve_to(cr, x - w * 0.4, ty - th * 0.3, x + w * 0.2, ty - th * 0.2, x + w * 0.7,
                           ty - th * 0.25);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 0.96, 0.97, 1, snow);
            cairo_fill(cr);
        }
    }
}

void bush(Canvas& c, Rng& rng, double cx, double baseY, double w, double h, Colour leaves,
          double lx, double ly) {
    cairo_t* cr = c.cr();
    // Nine clumps with centres between 0.2 and 0.7 of the height overlap in the order they are
    // drawn. The colour is varied for each one so that they stay distinct where they cover each
    // other. The radius follows the smaller of `w` and `h`, which keeps the clumps round in a
    // wide, low bush.
    for (int k = 0; k < 9; ++k) {
        const double bx = cx + rng.range(-w * 0.38, w * 0.38);
        const double by = baseY - h * 0.45 + rng.range(-h * 0.25, h * 0.25);
        const double r = std::min(w, h) * rng.range(0.3, 0.45);
        leafClump(cr, rng, bx, by, r * 1.1, r, vary(rng, leaves, 0.08), lx, ly,
                  std::max(4.0, r * 0.28));
    }
}

void flowers(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, int count,
             double size, const Colour* palette, int paletteSize) {
    static const Colour kBright[] = {hexColour(0xF4D84D), hexColour(0xF7F4EC), hexColour(0xE8607E),
                                     hexColour(0xA877D8), hexColour(0xF2943A), hexColour(0xE84A3A)};
    // Without a palette the built-in one is used and the size passed in is ignored. A caller's own
    // palette needs at least one colour, because the index is drawn from 0 to paletteSize - 1.
    if (!palette) {
        palette = kBright;
        paletteSize = 6;
    }
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(x0, x1), y = rng.range(y0, y1);
        // Flowers at y0 are half the size of those at y1, before a random 20 percent either way.
        const double r =
            size * (0.5 + 0.5 * (y - y0) / std::max(1.0, y1 - y0)) * rng.range(0.8, 1.2);
        const Colour p = palette[rng.intRange(0, paletteSize - 1)];
        cairo_set_line_width(cr, std::max(1.0, r * 0.25));
        setColour(cr, hexColour(0x3E6A2A));
        // (x, y) is the flower head, not the root: the stem runs down from it by 2.5 radii and may
        // end below y1. It is drawn first so that the petals hide its top.
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-2, 2), y + r * 2.5);
        cairo_stroke(cr);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 + rng.range(0, 0.3);
            cairo_arc(cr, x + std::cos(a) * r * 0.7, y + std::sin(a) * r * 0.6, r * 0.55, 0,
                      2 * M_PI);
            litFill(cr, p, -0.5, -1, 0.2, 0.7);
        }
        cairo_arc(cr, x, y, r * 0.35, 0, 2 * M_PI);
        setColour(cr, hexColour(0xC8901A));
        cairo_fill(cr);
    }
}

void rock(Canvas& c, Rng& rng, double cx, double baseY, double w, double h, Colour stone) {
    cairo_t* cr = c.cr();
    softShadow(c,
               [&](cairo_t* k) {
                   cairo_save(k);
                   cairo_translate(k, cx + w * 0.1, baseY);
                   cairo_scale(k, w * 0.55, h * 0.15);
                   cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
                   cairo_restore(k);
               },
               5, 0, 0, {0, 0, 0, 0.35});
    // One seed serves the body, the rim and the cracks. The two wobblyBlob() calls must keep the
    // same arguments, or the rim would not follow the edge of the body.
    const uint32_t seed = rng.next();
    const double cy = baseY - h * 0.45;
    cairo_save(cr);
    wobblyBlob(cr, cx, cy, w / 2, h / 2, 0.14, seed, 18);
    // The clip holds until the restore and confines the grain, the light, the shadow and the
    // cracks to the rock. The path is preserved because the gradient fill still needs it.
    cairo_clip_preserve(cr);
    linear(cr, cx - w * 0.3, baseY - h, cx + w * 0.3, baseY, scaleColour(stone, 1.3),
           scaleColour(stone, 0.5), true);
    // A fine stone grain at the rock's own scale, not a cloud: a big near rock read as noise.
    const double grain = std::clamp(w / 600, 0.12, 0.5);
    texture(cr, Grain::Fine, 0.45, grain, 0, rng.range(0, 256), rng.range(0, 256));
    // The lit crown and the shadowed foot give it a body.
    cairo_pattern_t* crown = cairo_pattern_create_radial(cx - w * 0.15, cy - h * 0.3, 0,
                                                         cx - w * 0.15, cy - h * 0.3, w * 0.45);
    const Colour lit = scaleColour(stone, 1.6);
    cairo_pattern_add_color_stop_rgba(crown, 0, lit.r, lit.g, lit.b, 0.45);
    cairo_pattern_add_color_stop_rgba(crown, 1, lit.r, lit.g, lit.b, 0);
    cairo_set_source(cr, crown);
    cairo_paint(cr);
    cairo_pattern_destroy(crown);
    // The shadow runs from the rock's middle to baseY + 0.05 h, the bottom of the unwobbled
    // outline. Above the middle the gradient carries on its first stop, which is transparent, so
    // the paint leaves the upper half alone.
    cairo_pattern_t* foot = cairo_pattern_create_linear(0, cy, 0, baseY + h * 0.05);
    cairo_pattern_add_color_stop_rgba(foot, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(foot, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, foot);
    cairo_paint(cr);
    cairo_pattern_destroy(foot);
    // A few cracks, each dark with a lit lip below, drawn from the rock's own seed so that the
    // scene's stream of draws is what it was.
    if (w >= 60) {
        Rng cracks(seed, 0xC4AC);
        const int count = 2 + static_cast<int>(w / 90);
        for (int k = 0; k < count; ++k) {
            double x = cx + cracks.range(-w * 0.3, w * 0.3);
            double y = cy + cracks.range(-h * 0.35, h * 0.1);
            const double dir = cracks.range(0.5, 1.3) * (cracks.uniform() < 0.5 ? 1 : -1);
            // The points are stored so that both passes below trace exactly the same crack.
            std::vector<Pt2> path{{x, y}};
            const int steps = 3 + static_cast<int>(cracks.range(0, 3));
            for (int i = 0; i < steps; ++i) {
                x += dir * cracks.range(4, w * 0.06);
                y += cracks.range(h * 0.04, h * 0.12);
                path.push_back({x, y});
            }
            // The light pass comes first, shifted 1.2 down; the dark line then covers its upper
            // part and leaves only the lower lip showing.
            for (int pass = 0; pass < 2; ++pass) {
                const double off = pass == 0 ? 1.2 : 0;
                cairo_move_to(cr, path[0].x, path[0].y + off);
                for (size_t i = 1; i < path.size(); ++i) {
                    cairo_line_to(cr, path[i].x, path[i].y + off);
                }
                cairo_set_line_width(cr, pass == 0 ? 1.2 : std::max(1.4, w / 110));
                const Colour edge = pass == 0 ? lit : scaleColour(stone, 0.3);
                cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, pass == 0 ? 0.35 : 0.8);
                cairo_stroke(cr);
            }
        }
    }
    cairo_restore(cr);
    // A dark rim where it meets what is behind it.
    wobblyBlob(cr, cx, cy, w / 2, h / 2, 0.14, seed, 18);
    const Colour rim = scaleColour(stone, 0.35);
    cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void fence(Canvas& c, Rng& rng, double x0, double x1, double baseY, double height, Colour wood,
           bool pickets) {
    cairo_t* cr = c.cr();
    // Pickets are 0.16 of the height wide at steps of 0.3, leaving gaps of 0.14; plain posts stand
    // 1.6 heights apart. The height must be positive, as the loop advances by this step.
    const double step = pickets ? height * 0.3 : height * 1.6;
    for (double x = x0; x < x1; x += step) {
        const double pw = pickets ? height * 0.16 : height * 0.14;
        const Colour col = vary(rng, wood, 0.08);
        cairo_move_to(cr, x, baseY);
        cairo_line_to(cr, x, baseY - height * 0.9);
        cairo_line_to(cr, x + pw / 2, baseY - height);
        cairo_line_to(cr, x + pw, baseY - height * 0.9);
        cairo_line_to(cr, x + pw, baseY);
        cairo_close_path(cr);
        linear(cr, x, 0, x + pw, 0, scaleColour(col, 1.2), scaleColour(col, 0.6), true);
        texture(cr, Grain::Fibre, 0.6, 0.4, M_PI / 2, rng.range(0, 256), rng.range(0, 256));
    }
    // The rails come after the uprights and so cross in front of them, overhanging 4 units at both
    // ends.
    for (double t : {0.3, 0.72}) {
        const double ry = baseY - height * t;
        cairo_rectangle(cr, x0 - 4, ry - height * 0.05, x1 - x0 + 8, height * 0.1);
        linear(cr, 0, ry - height * 0.05, 0, ry + height * 0.05, scaleColour(wood, 1.2),
               scaleColour(wood, 0.55), true);
        texture(cr, Grain::Fibre, 0.6, 0.5, 0, rng.range(0, 256), rng.range(0, 256));
    }
}

void awning(Canvas& c, Rng& rng, double x0, double x1, double y, double drop, Colour a, Colour b) {
    cairo_t* cr = c.cr();
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x0, y + drop * 0.6, x1 - x0, drop * 0.6); },
               10, 0, 6, {0, 0, 0, 0.4});
    // Stripes are about 26 wide and stretched to fit exactly: 300 units give 11 stripes of 27.3.
    // Narrow awnings still get 4, so 60 units give stripes of 15.
    const int stripes = std::max(4, static_cast<int>((x1 - x0) / 26));
    const double sw = (x1 - x0) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const double sx = x0 + i * sw;
        cairo_move_to(cr, sx, y);
        cairo_line_to(cr, sx + sw, y);
        cairo_line_to(cr, sx + sw, y + drop);
        cairo_arc_negative(cr, sx + sw / 2, y + drop, sw / 2, 0, M_PI);
        cairo_close_path(cr);
        linear(cr, 0, y, 0, y + drop + sw / 2, scaleColour(i % 2 ? a : b, 1.15),
               scaleColour(i % 2 ? a : b, 0.75), true);
        texture(cr, Grain::Fine, 0.7, 0.6, M_PI / 2, rng.range(0, 256), rng.range(0, 256));
    }
    // The rail covers the top edges of the stripes, so it has to be painted after them.
    cairo_rectangle(cr, x0 - 4, y - 5, x1 - x0 + 8, 8);
    linear(cr, 0, y - 5, 0, y + 3, hexColour(0x8A6A4A), hexColour(0x3A2A1A));
}

// The lantern hangs from (x, y): the glass spans 0.2 to 1.1 of `size` below that point. When unlit
// it casts no halo, and its glass is a flat, darkened version of the colour.
void lantern(Canvas& c, double x, double y, double size, Colour glass, bool lit) {
    cairo_t* cr = c.cr();
    if (lit) {
        glow(c, x, y + size * 0.7, size * 3.2, glass, 0.45);
    }
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgb(cr, 0.12, 0.1, 0.08);
    cairo_arc(cr, x, y + size * 0.08, size * 0.12, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, x - size * 0.3, y + size * 0.2);
    cairo_line_to(cr, x + size * 0.3, y + size * 0.2);
    cairo_line_to(cr, x + size * 0.22, y + size * 1.1);
    cairo_line_to(cr, x - size * 0.22, y + size * 1.1);
    cairo_close_path(cr);
    if (lit) {
        c.fillRadial(x, y + size * 0.65, size * 0.5, {1, 0.97, 0.8, 1}, glass);
    } else {
        setColour(cr, scaleColour(glass, 0.5));
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
    // The two caps are painted last so that they overlap the top and bottom edges of the glass.
    cairo_rectangle(cr, x - size * 0.34, y + size * 0.14, size * 0.68, size * 0.08);
    cairo_rectangle(cr, x - size * 0.28, y + size * 1.08, size * 0.56, size * 0.08);
    cairo_fill(cr);
}

void lightString(Canvas& c, double x0, double y0, double x1, double y1, double sag, int bulbs,
                 Colour colour) {
    cairo_t* cr = c.cr();
    // The wire and the bulbs share this curve, so the bulbs stay on the wire. The term 4t(1 - t)
    // is 0 at both ends and 1 in the middle; with a sag of 30 the wire drops 22.5 at a quarter of
    // its length.
    auto at = [&](double t, double* x, double* y) {
        *x = x0 + (x1 - x0) * t;
        *y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    };
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.08, 0.9);
    for (int i = 0; i <= 40; ++i) {
        double x, y;
        at(i / 40.0, &x, &y);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    // `bulbs` counts the gaps, not the lights: 8 gives 7 lights with both ends left bare, and 0 or
    // 1 gives none.
    for (int i = 1; i < bulbs; ++i) {
        double x, y;
        at(static_cast<double>(i) / bulbs, &x, &y);
        glow(c, x, y + 5, 22, colour, 0.4);
        cairo_arc(cr, x, y + 5, 3.5, 0, 2 * M_PI);
        c.fillRadial(x, y + 5, 3.5, {1, 1, 0.9, 1}, colour);
    }
}

void rainStreaks(Canvas& c, Rng& rng, int count, double alpha) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(-40, c.width()), y = rng.range(-20, c.height());
        const double len = rng.range(12, 28);
        cairo_move_to(cr, x, y);
        // The slant is the same for every streak, so the rain falls in one direction whatever the
        // length. Starting points reach past the left and top edges so that those borders are not
        // left dry.
        cairo_line_to(cr, x + len * 0.25, y + len);
        cairo_set_source_rgba(cr, 0.85, 0.9, 1, alpha * rng.range(0.4, 1));
        cairo_stroke(cr);
    }
}

void foliage(Canvas& c, Rng& rng, Rect region, int clusters, double size, Colour dark,
             Colour light) {
    cairo_t* cr = c.cr();
    for (int k = 0; k < clusters; ++k) {
        // Only the cluster centres are held to the region. A leaf can start 0.9 of `size` away and
        // be 0.6 long, so foliage may reach about 1.5 times `size` beyond it.
        const double cx = rng.range(region.x0, region.x1), cy = rng.range(region.y0, region.y1);
        const int leaves = 9 + rng.intRange(0, 6);
        for (int i = 0; i < leaves; ++i) {
            const double a = rng.range(0, 2 * M_PI), d = size * rng.range(0.1, 0.9);
            const double lx = cx + std::cos(a) * d, ly = cy + std::sin(a) * d * 0.8;
            const double len = size * rng.range(0.35, 0.6);
            cairo_save(cr);
            cairo_translate(cr, lx, ly);
            // Turning the leaf by the angle at which it was placed makes it point away from the
            // cluster's centre, give or take half a radian.
            cairo_rotate(cr, a + rng.range(-0.5, 0.5));
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, len * 0.3, -len * 0.3, len * 0.8, -len * 0.25, len, 0);
            cairo_curve_to(cr, len * 0.8, len * 0.25, len * 0.3, len * 0.3, 0, 0);
            cairo_restore(cr);
            const Colour col = mixColour(dark, light, rng.uniform() * 0.8);
            // Each leaf is filled separately, as its gradient is tied to its own position. The
            // ends are canvas coordinates, which is why the leaf's transform has been dropped by
            // now.
            linear(cr, lx, ly - len, lx, ly + len, scaleColour(col, 1.2), scaleColour(col, 0.7));
        }
    }
}

}  // namespace contentgen::paint
