// Interior building blocks: walls of planks, plaster, wallpaper, brick or stone, floors of boards
// or tiles in perspective, beams, windows with their light, shelves, tables and cabinets. All
// take the direction light comes from (lx, ly: from the shape toward the light) where it shapes
// them, and paint texture from the noise tiles.
#pragma once

#include "tools/contentgen/common/Canvas.h"
#include "tools/contentgen/common/Rng.h"

namespace contentgen::paint {

struct Rect {
    double x0, y0, x1, y1;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
};

// Boards side by side filling the rectangle (vertical: running top to bottom); `grain` is the
// strength of the wood's grain (painted boards show less of it).
void plankWall(Canvas& c, Rng& rng, Rect r, double plank, Colour wood, bool vertical = true,
               double grain = 0.7);
// Plaster with soft mottling; `stripes` > 0 paints a wallpaper of that many stripes.
void plasterWall(Canvas& c, Rng& rng, Rect r, Colour colour, int stripes = 0,
                 Colour stripe = {0, 0, 0, 0});
void brickWall(Canvas& c, Rng& rng, Rect r, Colour brick, Colour mortar, double course = 18);
void stoneWall(Canvas& c, Rng& rng, Rect r, Colour stone, double block = 46);
// Floor boards from yTop (far) to yBottom (near), converging on (vpX, vpY) above them.
void boardFloor(Canvas& c, Rng& rng, double yTop, double yBottom, double vpX, double vpY,
                Colour wood, int boards = 14);
// A tiled floor in perspective, two colours in a chequer.
void tileFloor(Canvas& c, Rng& rng, double yTop, double yBottom, double vpX, double vpY, Colour a,
               Colour b, int columns = 10);
// A square-section beam from (x0, y0) to (x1, y1), `thick` across, lit from above.
void beam(Canvas& c, Rng& rng, double x0, double y0, double x1, double y1, double thick,
          Colour wood);
// A window: frame, panes showing `outside` (a gradient top to bottom), mullions, sill.
// Returns nothing; the caller adds the light it lets in.
void window(Canvas& c, Rng& rng, Rect r, Colour outsideTop, Colour outsideBottom, Colour frame,
            int cols = 2, int rows = 2, bool arched = false);
// A round window of radius r.
void roundWindow(Canvas& c, double cx, double cy, double r, Colour outsideTop, Colour outsideBottom,
                 Colour frame);
// A shelf board whose top is at y: the top face, the front edge `thick` high, the shadow it
// casts on the wall below and brackets. With `lip`, a low rail along the front is painted on
// `front` (the foreground), tucking the feet of what stands there.
void shelf(Canvas& c, Rng& rng, double x0, double x1, double y, double thick, Colour wood,
           Canvas* front = nullptr, double lip = 0);
// A table or counter: top face from topY to topY + depth, front apron, legs to floorY.
void table(Canvas& c, Rng& rng, double x0, double x1, double topY, double depth, double floorY,
           Colour wood, bool solidFront = false);
// The side and front of a tall cabinet or bookcase box; shelves are added separately.
void cabinet(Canvas& c, Rng& rng, Rect r, Colour wood, Colour inside);
// A rug lying on the floor (an ellipse or rectangle in perspective).
void rug(Canvas& c, Rng& rng, double cx, double cy, double rx, double ry, Colour colour,
         Colour border);
// A curtain hanging from a rod, folds shaded, gathered to one side.
void curtain(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, Colour colour);

}  // namespace contentgen::paint
