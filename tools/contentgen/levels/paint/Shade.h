// Light and shade for the scene painters: soft shadows cast by any path, ambient occlusion along
// an edge, additive glows, gradient fills in one call, and a fill that paints a shape lit from
// one side.
#pragma once

#include <functional>

#include "tools/contentgen/common/Canvas.h"
#include "tools/contentgen/common/Rng.h"

namespace contentgen::paint {

// Builds a path on the context it is given (in picture pixels).
using PathFn = std::function<void(cairo_t*)>;

// A blurred copy of the shape, moved by (dx, dy), painted in `colour` (its alpha is the shadow's
// strength). The blur is done at half size, so it is cheap even for large shapes.
void softShadow(Canvas& c, const PathFn& path, double blur, double dx, double dy, Colour colour);

// Darkening that fades from the line (x0, y0)-(x1, y1) over `reach` pixels toward its left side
// as seen walking from the first point to the second (use it under shelves, in corners).
void occlusion(Canvas& c, double x0, double y0, double x1, double y1, double reach, double alpha);

// Additive light: a radial glow of `colour` fading to nothing at `radius`.
void glow(Canvas& c, double cx, double cy, double radius, Colour colour, double alpha);

// Fills the current path with a linear gradient from `from` at (x0, y0) to `to` at (x1, y1).
void linear(cairo_t* cr, double x0, double y0, double x1, double y1, Colour from, Colour to,
            bool preserve = false);
// Three-stop variant: `mid` at `at` (0..1).
void linear3(cairo_t* cr, double x0, double y0, double x1, double y1, Colour from, Colour mid,
             double at, Colour to, bool preserve = false);

// Fills the current path with a colour lit from the direction (lx, ly) (pointing from the shape
// toward the light): the side facing it `lift` lighter, the far side `shade` darker.
void litFill(cairo_t* cr, Colour colour, double lx, double ly, double lift = 0.18,
             double shade = 0.7, bool preserve = false);

void setColour(cairo_t* cr, Colour colour, double alpha = -1);

// The colour made lighter or darker by a random share of up to `amount`, clamped to 0..1.
Colour vary(Rng& rng, Colour c, double amount);

}  // namespace contentgen::paint
