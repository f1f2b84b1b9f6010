// Painted clutter: the props that fill a scene around its hidden objects without being on the
// list (rows of books, jars, bottles, boxes, baskets, pots, sacks, barrels, crates, trunks,
// lamps, frames, plants). Each stands with its base at (x, baseY) unless said otherwise.
#pragma once

#include "tools/contentgen/common/Canvas.h"
#include "tools/contentgen/common/Rng.h"

namespace contentgen::paint {

// Books standing side by side from x0 to x1 on a shelf at baseY, up to `height` tall; a few
// lean or lie flat. Returns the x where the row ended.
double bookRow(Canvas& c, Rng& rng, double x0, double x1, double baseY, double height);
// A pile of books lying flat.
void bookStack(Canvas& c, Rng& rng, double x, double baseY, double width, int count);
void jar(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour glass,
         Colour content);
void bottle(Canvas& c, Rng& rng, double x, double baseY, double h, Colour glass);
void box(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour colour);
void crate(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour wood);
void barrel(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour wood);
void sack(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour cloth);
void basket(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour wicker);
void flowerPot(Canvas& c, Rng& rng, double x, double baseY, double h, Colour pot, Colour leaves,
               Colour bloom);
// A trunk with a domed lid, closed.
void trunk(Canvas& c, Rng& rng, double x, double baseY, double w, double h, Colour wood,
           Colour metal);
// A framed picture hung on a wall, centre (x, y).
void frame(Canvas& c, Rng& rng, double x, double y, double w, double h, Colour wood,
           Colour picture);
// A lamp hanging on a cord from `topY` to its shade at (x, y), its light left to the caller.
void hangingLamp(Canvas& c, double x, double topY, double y, double size, Colour shade);
// A cobweb in a corner: `corner` 0 top-left, 1 top-right.
void cobweb(Canvas& c, double x, double y, double size, int corner, double alpha);
// Hanging rope loops or a coiled rope lying at (x, baseY).
void ropeCoil(Canvas& c, double x, double baseY, double w, Colour rope);
// A small clutter of painted odds on a shelf (books, jars, boxes mixed), x0 to x1.
void shelfClutter(Canvas& c, Rng& rng, double x0, double x1, double baseY, double height,
                  double density = 0.6);

}  // namespace contentgen::paint
