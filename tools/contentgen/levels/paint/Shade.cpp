// Shading helpers over Cairo.
#include "tools/contentgen/levels/paint/Shade.h"

#include <algorithm>
#include <cmath>

namespace contentgen::paint {

// A negative alpha picks the colour's own alpha, which is what the default of -1 does. An alpha of
// 0 is a real value and gives a fully transparent source.
void setColour(cairo_t* cr, Colour colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha < 0 ? colour.a : alpha);
}

Colour vary(Rng& rng, Colour c, double amount) {
    // One factor serves all three channels, so the hue holds until a channel clamps: with amount
    // 0.1 the factor can reach 1.1, and a channel at 0.95 then stops at 1 instead of 1.045.
    const double k = 1 + rng.range(-amount, amount);
    return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0),
            std::clamp(c.b * k, 0.0, 1.0), c.a};
}

void softShadow(Canvas& c, const PathFn& path, double blur, double dx, double dy, Colour colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Measures in picture pixels whatever transform the caller has set. The callback runs twice,
    // here and on the layer, so it must build the same shape both times.
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // cairo_save does not cover the current path, so the measured outline is dropped here or the
    // caller's next fill would include it. A path the caller had under way is lost too.
    cairo_new_path(cr);
    cairo_restore(cr);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    const double pad = blur * 2 + 2;
    x0 -= pad, y0 -= pad, x1 += pad, y1 += pad;
    const double k = blur >= 4 ? 0.5 : 1.0;
    // Blur 6 on a 100 by 10 shape gives pad 14 and an area of 128 by 38; k is 0.5 from blur 4 up,
    // so the layer is 65 by 20.
    const int w = static_cast<int>(std::ceil((x1 - x0) * k)) + 1;
    const int h = static_cast<int>(std::ceil((y1 - y0) * k)) + 1;
    Canvas layer(w, h);
    if (!layer.valid()) {
        return;
    }
    cairo_t* lc = layer.cr();
    cairo_scale(lc, k, k);
    cairo_translate(lc, -x0, -y0);
    path(lc);
    // Filled opaque; the shadow's strength comes in when the finished layer is painted with
    // colour.a.
    cairo_set_source_rgba(lc, colour.r, colour.g, colour.b, 1);
    cairo_fill(lc);
    // The radius is in layer pixels, hence the factor k: blur 6 gives 6 * 0.5 / 1.7 = 1.76,
    // rounded to 2. Small blurs still get 1.
    layer.blur(std::max(1, static_cast<int>(std::lround(blur * k / 1.7))));
    cairo_save(cr);
    cairo_translate(cr, x0 + dx, y0 + dy);
    cairo_scale(cr, 1 / k, 1 / k);
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    // The filter belongs to the pattern that cairo_set_source_surface has just made, so it has to
    // be set after that call.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, colour.a);
    cairo_restore(cr);
}

void occlusion(Canvas& c, double x0, double y0, double x1, double y1, double reach, double alpha) {
    cairo_t* cr = c.cr();
    const double len = std::hypot(x1 - x0, y1 - y0);
    if (len <= 0) {
        return;
    }
    // Left normal of the direction of travel (y grows downward).
    const double nx = (y1 - y0) / len, ny = -(x1 - x0) / len;
    // Travelling right gives the normal (0, -1), so a positive reach darkens upward and a negative
    // one downward.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x1 + nx * reach, y1 + ny * reach);
    cairo_line_to(cr, x0 + nx * reach, y0 + ny * reach);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x0 + nx * reach, y0 + ny * reach);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 0, 0, 0, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void glow(Canvas& c, double cx, double cy, double radius, Colour colour, double alpha) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Adding brightens what is already painted instead of covering it. The save and restore keep
    // this operator from reaching later drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.3, colour.r, colour.g, colour.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.65, colour.r, colour.g, colour.b, alpha * 0.18);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void linear(cairo_t* cr, double x0, double y0, double x1, double y1, Colour from, Colour to,
            bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(p, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(cr, p);
    // A plain fill uses up the path; preserve keeps it for a texture or stroke of the same shape.
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void linear3(cairo_t* cr, double x0, double y0, double x1, double y1, Colour from, Colour mid,
             double at, Colour to, bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(p, at, mid.r, mid.g, mid.b, mid.a);
    cairo_pattern_add_color_stop_rgba(p, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void litFill(cairo_t* cr, Colour colour, double lx, double ly, double lift, double shade,
             bool preserve) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // The lower bound keeps a light direction of (0, 0) from dividing by zero.
    const double len = std::max(1e-6, std::hypot(lx, ly));
    const double reach = std::max(x1 - x0, y1 - y0) / 2;
    const double ux = lx / len * reach, uy = ly / len * reach;
    // lift is added to 1 while shade is the factor itself: the defaults give 1.18 on the lit side
    // and 0.7 on the far side.
    linear3(cr, cx + ux, cy + uy, cx - ux, cy - uy, scaleColour(colour, 1 + lift), colour, 0.45,
            scaleColour(colour, shade), preserve);
}

}  // namespace contentgen::paint
