// The painting vocabulary of the level scenes: skies, hills, ground, trees, water, rooms,
// shelves and furniture, weather and light. Every function paints with Cairo onto the canvas it
// is given, in picture pixels with y growing downward, and takes its randomness from the Rng
// passed in so a scene is the same for the same seed.
#pragma once

#include "tools/contentgen/common/Canvas.h"
#include "tools/contentgen/common/Rng.h"

namespace contentgen::kit {

// Whole-canvas vertical gradient through three colours (top, middle at `mid`, bottom).
void skyGradient(Canvas& c, double y0, double y1, Colour top, Colour middle, Colour bottom);
void stars(Canvas& c, Rng& rng, double yMax, int count);
void moon(Canvas& c, double cx, double cy, double r, Colour glow);
void sun(Canvas& c, double cx, double cy, double r);
void cloud(Canvas& c, Rng& rng, double cx, double cy, double w, Colour colour, double alpha);
// A ridge of hills whose top wanders around `y`, filled down to `bottom`.
void hills(Canvas& c, Rng& rng, double y, double amplitude, double bottom, Colour top, Colour low);
// Ground between y0 and y1 with a gradient and short brush strokes for texture.
void ground(Canvas& c, Rng& rng, double y0, double y1, Colour far, Colour near, Colour stroke,
            int strokes);
void grassTufts(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, int count,
                Colour dark, Colour light, double height);
void flowers(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, int count);
void tree(Canvas& c, Rng& rng, double x, double baseY, double height, Colour leaves, Colour trunk,
          bool pine = false);
void bush(Canvas& c, Rng& rng, double cx, double baseY, double w, double h, Colour leaves);
void rock(Canvas& c, Rng& rng, double cx, double baseY, double w, double h, Colour colour);
void pond(Canvas& c, Rng& rng, double cx, double cy, double rx, double ry, Colour deep,
          Colour shallow, Colour shine);
void reeds(Canvas& c, Rng& rng, double x0, double x1, double baseY, int count, double height,
           Colour colour);
void lilyPad(Canvas& c, double cx, double cy, double r, double rotation, Colour colour);
void fence(Canvas& c, double x0, double x1, double baseY, double height, Colour wood);
void house(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour wall,
           Colour roof, bool litWindows);
void windmill(Canvas& c, double x, double baseY, double height, double sailAngle);
void lamp(Canvas& c, double x, double baseY, double height, bool lit);
// Vertical planks filling a rectangle (walls, doors).
void planks(Canvas& c, Rng& rng, double x0, double y0, double x1, double y1, double width,
            Colour wood, bool vertical);
void bricks(Canvas& c, Rng& rng, double x0, double y0, double x1, double y1, Colour brick,
            Colour mortar);
void stoneWall(Canvas& c, Rng& rng, double x0, double y0, double x1, double y1, Colour stone);
// A shelf board with brackets; its top edge is at y.
void shelf(Canvas& c, double x0, double x1, double y, Colour wood);
void beam(Canvas& c, double x0, double y0, double x1, double y1, double thickness, Colour wood);
void window(Canvas& c, double x, double y, double w, double h, Colour glass, Colour frame,
            bool arched);
void rug(Canvas& c, double cx, double cy, double rx, double ry, Colour colour, Colour border);
void table(Canvas& c, double x0, double x1, double topY, double legBottom, Colour wood);
void chest(Canvas& c, double x, double baseY, double w, double h, Colour wood, Colour metal,
           bool open);
void barrel(Canvas& c, double cx, double baseY, double w, double h, Colour wood);
void crate(Canvas& c, double x, double baseY, double w, double h, Colour wood);
void cobweb(Canvas& c, double cx, double cy, double r, int corner);
void candleGlow(Canvas& c, double cx, double cy, double r, Colour colour, double alpha);
void coinPile(Canvas& c, Rng& rng, double cx, double baseY, double w, double h);
void curtain(Canvas& c, double x0, double x1, double y0, double y1, Colour colour, bool left);
void snowDrift(Canvas& c, Rng& rng, double x0, double x1, double y, double height);
void rainStreaks(Canvas& c, Rng& rng, int count, double alpha);
void puddle(Canvas& c, double cx, double cy, double rx, double ry, Colour reflection);
void lightRays(Canvas& c, double originX, double originY, int count, double alpha);
void lightning(Canvas& c, Rng& rng, double x, double y0, double y1);
void vignette(Canvas& c, double strength, Colour tint);
// Fine paint grain over everything (makes flat fills look painted).
void grain(Canvas& c, Rng& rng, int count, double alpha);
// Soft contact shadow under an object standing at (cx, baseY).
void contactShadow(Canvas& c, double cx, double baseY, double w, double alpha);

}  // namespace contentgen::kit
