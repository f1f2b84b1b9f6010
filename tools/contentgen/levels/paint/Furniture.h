// Low furniture that hidden objects rest on, so that the lower half of a scene is furnished
// rather than a floor strewn with objects: crates, barrels, benches and stools standing on the
// floor or the ground. Each paints itself into the scene's background and adds the support its
// top offers (with the size of what rests there and how many objects it takes) and its box, which
// objects on the floor behind it keep clear of.
#pragma once

#include "tools/contentgen/common/Canvas.h"
#include "tools/contentgen/common/Rng.h"
#include "tools/contentgen/levels/PaintedScene.h"

namespace contentgen::paint {

// A slatted crate standing on baseY, its lid seen a little from above; the lid holds a couple of
// things.
void crateTop(PaintedScene& s, Rng& rng, double x, double baseY, double w, double h, Colour wood,
              double size);
// A hooped barrel standing on baseY; its head holds one thing.
void barrelTop(PaintedScene& s, Rng& rng, double x, double baseY, double w, double h, Colour wood,
               double size);
// A plank bench from x0 to x1, its seat's top at seatY, its legs on the floor at floorY.
void bench(PaintedScene& s, Rng& rng, double x0, double x1, double seatY, double floorY,
           Colour wood, double size);
// A round-seated stool centred on x, its seat at seatY, three legs down to floorY.
void stool(PaintedScene& s, Rng& rng, double x, double seatY, double floorY, double w, Colour wood,
           double size);

}  // namespace contentgen::paint
