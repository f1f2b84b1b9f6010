// Fractal noise for painted texture: tileable grey tiles that modulate what is already painted
// (plaster, wood, stone, grass, fabric), and a plain fractal noise function for shapes that
// wander (ridges, shore lines, foliage edges). Deterministic: the tiles do not depend on the run.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace contentgen::paint {

enum class Grain {
    Soft,   // broad cloudy variation: plaster, sky, water, ground
    Fine,   // small-scale speckle: sand, paper, fabric, stone grain
    Fibre,  // streaks along x: wood grain, straw, brushed metal
};

// A repeating pattern of the grain. `scale` stretches it (1: 256 px tile), `angle` turns it
// (radians), `phase` shifts it so neighbouring shapes do not repeat each other. Caller destroys.
cairo_pattern_t* noisePattern(Grain grain, double scale = 1, double angle = 0, double phaseX = 0,
                              double phaseY = 0);

// Fills the current path with the grain over what is painted there (soft light), `strength` 0..1
// (0.3 is a few percent of value). Consumes the path.
void texture(cairo_t* cr, Grain grain, double strength, double scale = 1, double angle = 0,
             double phaseX = 0, double phaseY = 0);

// Fractal value noise in [-1, 1] (about), smooth, `octaves` halvings; `seed` picks the field.
double fractalNoise(double x, double y, int octaves, uint32_t seed);

}  // namespace contentgen::paint
