// How much light falls where in a scene: a coarse grid of colour multipliers over the picture.
// The painter builds it (ambient light, pools of window, lamp or candle light, shade at the
// edges), applies it to the painted background, and the hidden objects and clutter are graded
// by the same map, so that everything in the scene is lit alike.
#pragma once

#include <vector>

#include "tools/contentgen/common/Canvas.h"

namespace contentgen {

class LightMap {
public:
    static constexpr int kCell = 8;  // picture pixels per grid cell

    LightMap();

    // Every cell set to `ambient`.
    void fill(Colour ambient);
    // Adds `colour` x `strength` at the centre, falling off smoothly to nothing at `radius`;
    // `squash` < 1 flattens the pool vertically (light on a floor).
    void addPool(double cx, double cy, double radius, Colour colour, double strength,
                 double squash = 1);
    // Multiplies by a vertical ramp from `top` at y0 to `bottom` at y1 (held beyond).
    void rampVertical(double y0, double y1, Colour top, Colour bottom);
    // Multiplies by a horizontal ramp from `left` at x0 to `right` at x1.
    void rampHorizontal(double x0, double x1, Colour left, Colour right);
    // Darkens toward the picture's edges by up to `strength`.
    void vignette(double strength);

    Colour at(double x, double y) const;
    // Multiplies every pixel of the canvas (same size as the picture) by the map.
    void apply(Canvas& canvas) const;

private:
    int cols_, rows_;
    std::vector<float> rgb_;  // cols x rows x 3
};

}  // namespace contentgen
