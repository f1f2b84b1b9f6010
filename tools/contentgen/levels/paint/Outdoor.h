// Outdoor building blocks: skies and clouds, sun and moon, far hills and sea with haze, grass,
// sand, water with reflections, trees, bushes, flowers, rocks, fences, buildings, awnings and
// lanterns. Light comes from (lx, ly), the direction from a shape toward the light.
#pragma once

#include "tools/contentgen/common/Canvas.h"
#include "tools/contentgen/common/Rng.h"
#include "tools/contentgen/levels/paint/Room.h"

namespace contentgen::paint {

// A sky from `top` at y0 to `horizon` at y1, with a soft mottle.
void sky(Canvas& c, Rng& rng, double y0, double y1, Colour top, Colour horizon);
// A cumulus cloud centred at (cx, cy), `w` wide: lit top, shaded underside.
void cloud(Canvas& c, Rng& rng, double cx, double cy, double w, Colour lit, Colour shade,
           double alpha = 1);
void sun(Canvas& c, double cx, double cy, double r, Colour glowColour);
void moon(Canvas& c, double cx, double cy, double r, Colour glowColour);
void stars(Canvas& c, Rng& rng, double y1, int count);
// A ridge whose top wanders around y, filled to `bottom`; `haze` mixes it toward `hazeColour`.
void ridge(Canvas& c, Rng& rng, double y, double amplitude, double bottom, Colour colour,
           double roughness = 1);
// Ground of grass from yTop to yBottom, far colour to near colour, with blades near the viewer.
void grass(Canvas& c, Rng& rng, double yTop, double yBottom, Colour far, Colour near,
           int blades = 900);
// Tufts of grass standing along y0..y1 (for foregrounds).
void grassTufts(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, int count,
                double height, Colour dark, Colour light);
// Sand or dry earth with ripples and pebbles.
void sand(Canvas& c, Rng& rng, double yTop, double yBottom, Colour far, Colour near);
// A gravel path from yTop (far) to yBottom (near): fine stones packed close, small far off and
// larger near, each lit on top, over a shaded ground.
void gravel(Canvas& c, Rng& rng, double yTop, double yBottom, Colour far, Colour near);
// Water filling the rectangle: deep colour far, `near` close, ripples and glints of `skyColour`.
void water(Canvas& c, Rng& rng, Rect r, Colour far, Colour near, Colour skyColour);
// A deciduous tree: trunk from baseY, canopy of leaf clusters lit from (lx, ly).
void tree(Canvas& c, Rng& rng, double x, double baseY, double height, double spread, Colour leaves,
          Colour bark, double lx = -0.6, double ly = -1);
void pine(Canvas& c, Rng& rng, double x, double baseY, double height, Colour needles, Colour bark,
          double snow = 0);
void bush(Canvas& c, Rng& rng, double cx, double baseY, double w, double h, Colour leaves,
          double lx = -0.6, double ly = -1);
// Flowers scattered over a region; `colours` picks from a bright set when null.
void flowers(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, int count,
             double size, const Colour* palette = nullptr, int paletteSize = 0);
void rock(Canvas& c, Rng& rng, double cx, double baseY, double w, double h, Colour stone);
// A picket or rail fence between x0 and x1 standing on baseY, `height` tall.
void fence(Canvas& c, Rng& rng, double x0, double x1, double baseY, double height, Colour wood,
           bool pickets = true);
// A striped awning from x0 to x1 hanging from y, `drop` deep, with a scalloped hem.
void awning(Canvas& c, Rng& rng, double x0, double x1, double y, double drop, Colour a, Colour b);
// A lantern hanging from (x, y) (its top), with a warm glow.
void lantern(Canvas& c, double x, double y, double size, Colour glass, bool lit);
// A string of small lights sagging from (x0, y0) to (x1, y1).
void lightString(Canvas& c, double x0, double y0, double x1, double y1, double sag, int bulbs,
                 Colour colour);
// Streaks of falling rain over the whole canvas.
void rainStreaks(Canvas& c, Rng& rng, int count, double alpha);
// Leaves framing a picture edge (for foregrounds): clusters along the given edge region.
void foliage(Canvas& c, Rng& rng, Rect region, int clusters, double size, Colour dark,
             Colour light);

}  // namespace contentgen::paint
