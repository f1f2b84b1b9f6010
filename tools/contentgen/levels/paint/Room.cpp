// Interior painting.
#include "tools/contentgen/levels/paint/Room.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/levels/paint/Noise.h"
#include "tools/contentgen/levels/paint/Shade.h"

namespace contentgen::paint {

namespace {

// Only adds the rectangle to the current path. Clipping or filling in cairo consumes the path,
// which is why callers build it again for the next layer.
void rect(cairo_t* cr, Rect r) {
    cairo_rectangle(cr, r.x0, r.y0, r.w(), r.h());
}

// Stacks three ellipses from the largest down, with heights r, 2r/3 and r/3 as half-axes. The tone
// falls from 0.85 to 0.65 of the wood as k goes from 3 to 1, and the half-opaque fills add up, so
// the knot is darkest at its centre. r must be above zero, since cairo cannot scale by zero.
void knot(cairo_t* cr, double x, double y, double r, Colour wood) {
    for (int k = 3; k >= 1; --k) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r * k / 3 * 0.6, r * k / 3);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Path points are already stored under the scaled matrix, so restoring here keeps the
        // ellipse and only drops the transform before the fill.
        cairo_restore(cr);
        setColour(cr, scaleColour(wood, 0.55 + 0.1 * k), 0.5);
        cairo_fill(cr);
    }
}

}  // namespace

// Paints plank by plank under a clip to r, in the order base gradient, fibre, fine grain, seam,
// knots. Each later layer lies over the earlier ones, so moving the seam up would let the grain
// dull it. `plank` must be above zero because the span is divided by it.
void plankWall(Canvas& c, Rng& rng, Rect r, double plank, Colour wood, bool vertical,
               double grain) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    rect(cr, r);
    cairo_clip(cr);
    const double span = vertical ? r.w() : r.h();
    // Rounding up covers the whole span and leaves the last plank to be cut by the clip: a span of
    // 100 with planks of 30 gives 4 planks, the last running from 90 to 120. The floor of 1 still
    // paints one plank when the span is zero.
    const int n = std::max(1, static_cast<int>(std::ceil(span / plank)));
    for (int i = 0; i < n; ++i) {
        Rect p = vertical ? Rect{r.x0 + i * plank, r.y0, r.x0 + (i + 1) * plank, r.y1}
                          : Rect{r.x0, r.y0 + i * plank, r.x1, r.y0 + (i + 1) * plank};
        // Drawn once per plank; its gradient, seam and knots all scale from this tone, so they
        // stay matched to one another.
        const Colour base = vary(rng, wood, 0.1);
        rect(cr, p);
        if (vertical) {
            linear(cr, p.x0, 0, p.x1, 0, scaleColour(base, 1.06), scaleColour(base, 0.9));
        } else {
            linear(cr, 0, p.y0, 0, p.y1, scaleColour(base, 1.06), scaleColour(base, 0.9));
        }
        rect(cr, p);
        texture(cr, Grain::Fibre, grain, rng.range(0.6, 1.0), vertical ? M_PI / 2 : 0,
                rng.range(0, 256), rng.range(0, 256));
        rect(cr, p);
        texture(cr, Grain::Fine, grain * 0.7, 1.2, 0, rng.range(0, 256), rng.range(0, 256));
        // Seam: a dark groove and a lit edge beside it.
        cairo_set_line_width(cr, 2);
        setColour(cr, scaleColour(base, 0.35), 0.85);
        if (vertical) {
            // The 2-wide groove centred 1 inside the edge covers 0 to 2, and the 1-wide light line
            // at 2.5 covers 2 to 3, so the two touch without overlapping.
            cairo_move_to(cr, p.x0 + 1, p.y0);
            cairo_line_to(cr, p.x0 + 1, p.y1);
        } else {
            cairo_move_to(cr, p.x0, p.y0 + 1);
            cairo_line_to(cr, p.x1, p.y0 + 1);
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1);
        setColour(cr, scaleColour(base, 1.3), 0.35);
        if (vertical) {
            cairo_move_to(cr, p.x0 + 2.5, p.y0);
            cairo_line_to(cr, p.x0 + 2.5, p.y1);
        } else {
            cairo_move_to(cr, p.x0, p.y0 + 2.5);
            cairo_line_to(cr, p.x1, p.y0 + 2.5);
        }
        cairo_stroke(cr);
        const double len = vertical ? p.h() : p.w();
        // The condition draws from rng on each pass, yet the bound only moves between n and n + 1,
        // so the loop ends with one of those counts. A plank 600 long gives n = 2, hence 2 or 3
        // knots. Taking the draw out of the condition would change the random sequence for what is
        // painted next.
        for (int k = 0; k < static_cast<int>(len / 260) + (rng.chance(0.5) ? 1 : 0); ++k) {
            const double t = rng.range(0.1, 0.9);
            if (vertical) {
                // The centre stays within 0.3 to 0.7 of the plank's width and the radius is 0.16
                // of it, so a knot keeps at least 0.14 of a plank away from either seam.
                knot(cr, p.x0 + plank * rng.range(0.3, 0.7), p.y0 + len * t, plank * 0.16, base);
            } else {
                knot(cr, p.x0 + len * t, p.y0 + plank * rng.range(0.3, 0.7), plank * 0.16, base);
            }
        }
    }
    cairo_restore(cr);
}

// Layers a vertical gradient, the optional stripes and then two textures. The textures come last
// so that the mottling also runs over the wallpaper and ties it to the wall. The default stripe
// colour has zero alpha, so a caller asking for stripes has to pass a colour too.
void plasterWall(Canvas& c, Rng& rng, Rect r, Colour colour, int stripes, Colour stripe) {
    cairo_t* cr = c.cr();
    rect(cr, r);
    linear(cr, 0, r.y0, 0, r.y1, scaleColour(colour, 1.05), scaleColour(colour, 0.92));
    if (stripes > 0) {
        cairo_save(cr);
        rect(cr, r);
        cairo_clip(cr);
        const double w = r.w() / stripes;
        // The width is split into `stripes` columns and only the even ones start a band. With 6
        // columns over 300 each is 50 wide: bands 27.5 wide start at 0, 100 and 200, with a 4-wide
        // pinstripe 37.5 after each band's start.
        for (int i = 0; i < stripes; i += 2) {
            cairo_rectangle(cr, r.x0 + i * w, r.y0, w * 0.55, r.h());
            setColour(cr, stripe, stripe.a);
            cairo_fill(cr);
            // A thin pinstripe either side.
            cairo_rectangle(cr, r.x0 + i * w + w * 0.75, r.y0, w * 0.08, r.h());
            setColour(cr, stripe, stripe.a * 0.6);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    rect(cr, r);
    texture(cr, Grain::Soft, 0.7, rng.range(1.2, 2), 0, rng.range(0, 256), rng.range(0, 256));
    rect(cr, r);
    texture(cr, Grain::Fine, 0.45, 1, 0, rng.range(0, 256), rng.range(0, 256));
}

// Fills the rectangle with mortar first and lays the bricks over it, so the joints are simply what
// the bricks leave bare. `course` must be positive or the row loop would not advance, and above 3
// for a brick to have any height.
void brickWall(Canvas& c, Rng& rng, Rect r, Colour brick, Colour mortar, double course) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    rect(cr, r);
    cairo_clip(cr);
    rect(cr, r);
    setColour(cr, mortar);
    cairo_fill(cr);
    const double bw = course * 2.3;
    int row = 0;
    for (double y = r.y0; y < r.y1; y += course, ++row) {
        // Odd rows start half a brick to the left, which staggers the joints and still covers the
        // left edge; the clip trims the overhang. A course of 18 gives a pitch of 41.4 and a shift
        // of 20.7.
        const double off = (row % 2) * bw / 2;
        for (double x = r.x0 - off; x < r.x1; x += bw) {
            const Colour b = vary(rng, brick, 0.14);
            // An inset of 1.5 on each side leaves joints 3 wide: at a course of 18 the brick
            // itself is 38.4 by 15.
            c.roundedRect(x + 1.5, y + 1.5, bw - 3, course - 3, 1.5);
            linear(cr, 0, y, 0, y + course, scaleColour(b, 1.1), scaleColour(b, 0.82));
        }
    }
    rect(cr, r);
    texture(cr, Grain::Fine, 0.8, 1, 0, rng.range(0, 256), rng.range(0, 256));
    rect(cr, r);
    texture(cr, Grain::Soft, 0.6, 2, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_restore(cr);
}

// Like the brick wall, it lays blocks over a dark ground that shows through as joints, here 4
// wide. Row heights and block widths are random: a block of 46 gives rows 32.2 to 46 high and
// stones 41.4 to 78.2 wide. `block` must be positive, since both loops advance by multiples of it.
void stoneWall(Canvas& c, Rng& rng, Rect r, Colour stone, double block) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    rect(cr, r);
    cairo_clip(cr);
    rect(cr, r);
    setColour(cr, scaleColour(stone, 0.45));
    cairo_fill(cr);
    int row = 0;
    for (double y = r.y0; y < r.y1; ++row) {
        const double h = block * rng.range(0.7, 1.0);
        // Starting up to one block left of the edge keeps the first joints of successive rows from
        // lining up, and leaves no gap at the left side.
        double x = r.x0 - rng.range(0, block);
        while (x < r.x1) {
            const double w = block * rng.range(0.9, 1.7);
            const Colour s = vary(rng, stone, 0.16);
            c.roundedRect(x + 2, y + 2, w - 4, h - 4, 6);
            linear(cr, x, y, x + w * 0.4, y + h, scaleColour(s, 1.15), scaleColour(s, 0.75));
            x += w;
        }
        // The row height is drawn inside the loop, so y advances here and not in the loop header.
        y += h;
    }
    rect(cr, r);
    texture(cr, Grain::Fine, 0.9, 1.3, 0, rng.range(0, 256), rng.range(0, 256));
    rect(cr, r);
    texture(cr, Grain::Soft, 0.7, 1.5, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_restore(cr);
}

// Boards are measured along the near edge, yBottom, and drawn toward the vanishing point. vpY must
// lie above yTop for the boards to narrow with distance, and must differ from yBottom, which xAt
// divides by.
void boardFloor(Canvas& c, Rng& rng, double yTop, double yBottom, double vpX, double vpY,
                Colour wood, int boards) {
    cairo_t* cr = c.cr();
    const double W = c.width();
    // Follows the line from (xb, yBottom) to the vanishing point and returns its x at height y.
    // With vpX 500, vpY 100 and yBottom 500, a board edge at 900 sits at 500 + 400 * 200 / 400 =
    // 700 when y is 300.
    auto xAt = [&](double xb, double y) { return vpX + (xb - vpX) * (y - vpY) / (yBottom - vpY); };
    cairo_save(cr);
    cairo_rectangle(cr, 0, yTop, W, yBottom - yTop);
    cairo_clip(cr);
    // The boards start wider than the canvas because they shrink toward yTop. With a centred
    // vanishing point the far edge is still covered while (yTop - vpY) / (yBottom - vpY) is at
    // least 1 / 2.2, about 0.45.
    const double spread = W * 2.2;
    const double step = spread / boards;
    for (int i = 0; i < boards; ++i) {
        const double xa = vpX - spread / 2 + i * step, xb = xa + step;
        const Colour base = vary(rng, wood, 0.1);
        cairo_move_to(cr, xAt(xa, yTop), yTop);
        cairo_line_to(cr, xAt(xb, yTop), yTop);
        cairo_line_to(cr, xb, yBottom);
        cairo_line_to(cr, xa, yBottom);
        cairo_close_path(cr);
        // The far end is darker, which adds depth. The final argument keeps the board's path so
        // that the fibre texture fills the same shape.
        linear(cr, 0, yTop, 0, yBottom, scaleColour(base, 0.78), base, true);
        // The direction from the vanishing point to the middle of the board's near end, so the
        // grain runs along the board. A board straight below the point gives a right angle, that
        // is, vertical grain.
        const double angle = std::atan2(yBottom - vpY, (xa + xb) / 2 - vpX);
        texture(cr, Grain::Fibre, 0.5, 0.8, angle, rng.range(0, 256), rng.range(0, 256));
        // Board ends, further apart near the viewer.
        cairo_set_line_width(cr, 1.2);
        for (int k = 1; k < 9; ++k) {
            if (!rng.chance(0.45)) {
                continue;
            }
            // The power crowds the joints toward the far edge. Without jitter k = 1 gives about
            // 0.02 and k = 8 about 0.82, so on a floor 200 high they lie about 5 and 164 below
            // yTop. The jitter of 0.3 keeps the base between 0 and 1, so a joint stays on the
            // floor.
            const double t = std::pow((k + rng.range(-0.3, 0.3)) / 9.0, 1.7);
            const double y = yTop + (yBottom - yTop) * t;
            setColour(cr, scaleColour(base, 0.4), 0.7);
            cairo_move_to(cr, xAt(xa, y), y);
            cairo_line_to(cr, xAt(xb, y), y);
            cairo_stroke(cr);
        }
        // The groove between boards.
        cairo_set_line_width(cr, 1.6);
        setColour(cr, scaleColour(base, 0.3), 0.8);
        // Each board strokes only its left edge. By then the neighbour on that side is already
        // painted, so neither fill covers the groove.
        cairo_move_to(cr, xAt(xa, yTop), yTop);
        cairo_line_to(cr, xa, yBottom);
        cairo_stroke(cr);
    }
    // Wear and dust over the whole floor, light enough to read as use rather than dirt.
    cairo_rectangle(cr, 0, yTop, W, yBottom - yTop);
    texture(cr, Grain::Fine, 0.45, 1.2, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_restore(cr);
}

// Uses the same projection as the board floor for the columns, and adds rows that shrink with
// distance. It fills the tiles from the nearest row back, then draws the seams, then the textures,
// which soften tiles and seams alike.
void tileFloor(Canvas& c, Rng& rng, double yTop, double yBottom, double vpX, double vpY, Colour a,
               Colour b, int columns) {
    cairo_t* cr = c.cr();
    const double W = c.width();
    auto xAt = [&](double xb, double y) { return vpX + (xb - vpX) * (y - vpY) / (yBottom - vpY); };
    // Rows equally spaced in depth.
    std::vector<double> rows;
    for (int k = 0;; ++k) {
        // Height below the horizon is inversely proportional to depth, so equal steps in depth
        // give shrinking steps on screen. With vpY 100 and yBottom 500 the rows fall at 500, 427.9
        // and 377.8, which makes them 72.1 and then 50.1 high.
        const double y = vpY + (yBottom - vpY) / (1 + 0.22 * k);
        if (y < yTop) {
            break;
        }
        rows.push_back(y);
        // y nears vpY but does not pass it, so a yTop at or above the vanishing point would keep
        // the loop going. This stops it after k = 61.
        if (k > 60) {
            break;
        }
    }
    // Closes the last row at the far edge, usually cutting it short. The list therefore runs from
    // near to far, with y falling.
    rows.push_back(yTop);
    cairo_save(cr);
    cairo_rectangle(cr, 0, yTop, W, yBottom - yTop);
    cairo_clip(cr);
    // The grout under the tiles, so that no seam between two of them is left unpainted.
    cairo_rectangle(cr, 0, yTop, W, yBottom - yTop);
    setColour(cr, scaleColour(mixColour(a, b, 0.5), 0.7));
    cairo_fill(cr);
    const double spread = W * 2;
    const double step = spread / columns;
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        // The list runs upward from the near edge, so the next entry is the far side of the row
        // and the current one the near side.
        const double y0 = rows[r + 1], y1 = rows[r];
        for (int i = 0; i < columns; ++i) {
            const double xa = vpX - spread / 2 + i * step, xb = xa + step;
            cairo_move_to(cr, xAt(xa, y0), y0);
            cairo_line_to(cr, xAt(xb, y0), y0);
            cairo_line_to(cr, xAt(xb, y1), y1);
            cairo_line_to(cr, xAt(xa, y1), y1);
            cairo_close_path(cr);
            // The parity of column plus row makes the chequer: the first tile of the nearest row
            // takes b, and its neighbours sideways and behind take a.
            const Colour t = vary(rng, (i + static_cast<int>(r)) % 2 ? a : b, 0.06);
            linear(cr, 0, y0, 0, y1, scaleColour(t, 0.92), t);
        }
    }
    cairo_set_line_width(cr, 1);
    setColour(cr, scaleColour(a, 0.45), 0.5);
    for (double y : rows) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    // Runs to `columns` inclusive to draw the outer edge of the last column. Rows and columns
    // share one path and one stroke, so the half-transparent lines do not darken where they cross.
    for (int i = 0; i <= columns; ++i) {
        const double xa = vpX - spread / 2 + i * step;
        cairo_move_to(cr, xAt(xa, yTop), yTop);
        cairo_line_to(cr, xa, yBottom);
    }
    cairo_stroke(cr);
    // Each tile keeps its own tone; a faint cloud across them and the stone's fine grain.
    cairo_rectangle(cr, 0, yTop, W, yBottom - yTop);
    texture(cr, Grain::Soft, 0.2, 1.5, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_rectangle(cr, 0, yTop, W, yBottom - yTop);
    texture(cr, Grain::Fine, 0.6, 1.2, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_restore(cr);
}

// Moves the origin to the first end and turns the x axis along the beam, so that the rest is a
// plain rectangle centred on y = 0. The light edge is the local negative side: on top for a beam
// given from left to right, underneath if the same ends are passed the other way round.
void beam(Canvas& c, Rng& rng, double x0, double y0, double x1, double y1, double thick,
          Colour wood) {
    cairo_t* cr = c.cr();
    const double len = std::hypot(x1 - x0, y1 - y0);
    const double angle = std::atan2(y1 - y0, x1 - x0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, 0, -thick / 2, len, thick);
    linear3(cr, 0, -thick / 2, 0, thick / 2, scaleColour(wood, 1.25), wood, 0.35,
            scaleColour(wood, 0.55), true);
    texture(cr, Grain::Fibre, 0.6, 0.7, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_set_line_width(cr, 1.2);
    setColour(cr, scaleColour(wood, 0.35), 0.8);
    cairo_move_to(cr, 0, thick / 2);
    cairo_line_to(cr, len, thick / 2);
    cairo_stroke(cr);
    setColour(cr, scaleColour(wood, 1.4), 0.4);
    cairo_move_to(cr, 0, -thick / 2 + 1);
    cairo_line_to(cr, len, -thick / 2 + 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Works from back to front: shadow, a solid slab in the frame colour, the view painted over its
// middle, reflections, bars, then the sill. The visible frame is the rim of the slab that the view
// leaves bare. The sill reaches 10 beyond r on both sides and 11 below it.
void window(Canvas& c, Rng& rng, Rect r, Colour outsideTop, Colour outsideBottom, Colour frame,
            int cols, int rows, bool arched) {
    cairo_t* cr = c.cr();
    // Builds the path only, shrunk by `inset` on each side, so one shape serves the frame, the
    // glass and the clip.
    auto outline = [&](double inset) {
        const double x0 = r.x0 + inset, x1 = r.x1 - inset, y1 = r.y1 - inset;
        if (arched) {
            // The arch is a half circle across the full width, its centre one radius below the top
            // so that the crown touches the inset edge. A window 100 wide with an inset of 7 has a
            // radius of 43 and its centre 50 below r.y0. The window has to be taller than that for
            // the sides to run downward.
            const double rad = (x1 - x0) / 2;
            const double y0 = r.y0 + inset + rad;
            cairo_move_to(cr, x0, y1);
            cairo_line_to(cr, x0, y0);
            cairo_arc(cr, (x0 + x1) / 2, y0, rad, M_PI, 2 * M_PI);
            cairo_line_to(cr, x1, y1);
            cairo_close_path(cr);
        } else {
            cairo_rectangle(cr, x0, r.y0 + inset, x1 - x0, y1 - (r.y0 + inset));
        }
    };
    // Recess shadow around the frame.
    softShadow(c,
               [&](cairo_t* k) { cairo_rectangle(k, r.x0 - 4, r.y0 - 2, r.w() + 8, r.h() + 10); },
               8, 2, 4, {0, 0, 0, 0.45});
    outline(0);
    linear(cr, r.x0, r.y0, r.x1, r.y1, scaleColour(frame, 1.2), scaleColour(frame, 0.7));
    // The frame takes 7 percent of the width but at least 6, a floor that applies to windows less
    // than about 86 wide.
    const double inset = std::max(6.0, r.w() * 0.07);
    outline(inset);
    linear(cr, 0, r.y0, 0, r.y1, outsideTop, outsideBottom);
    cairo_save(cr);
    // The gradient fill used up the path, so it is built again as a clip. Reflections and bars can
    // then be drawn to the full rectangle and are trimmed to the glass, arch included.
    outline(inset);
    cairo_clip(cr);
    // Reflections across the glass.
    for (int k = 0; k < 3; ++k) {
        // Each streak leans, its foot 0.4 of the window's height to the left of its top. In a
        // window 100 by 200 it is 12 wide and its foot lies 80 to the left.
        const double x = r.x0 + r.w() * rng.range(0.1, 0.8);
        cairo_move_to(cr, x, r.y0);
        cairo_line_to(cr, x + r.w() * 0.12, r.y0);
        cairo_line_to(cr, x - r.h() * 0.4 + r.w() * 0.12, r.y1);
        cairo_line_to(cr, x - r.h() * 0.4, r.y1);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.1);
        cairo_fill(cr);
    }
    // Glazing bars.
    const double bar = std::max(3.0, r.w() * 0.035);
    setColour(cr, frame);
    // Starting at 1 draws bars only between panes: 2 columns give one bar in the middle, 1 column
    // none. The bars are spaced on the full rectangle, not on the glass.
    for (int i = 1; i < cols; ++i) {
        const double x = r.x0 + r.w() * i / cols;
        cairo_rectangle(cr, x - bar / 2, r.y0, bar, r.h());
    }
    for (int j = 1; j < rows; ++j) {
        const double y = r.y0 + r.h() * j / rows;
        cairo_rectangle(cr, r.x0, y - bar / 2, r.w(), bar);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    // Sill.
    const double sy = r.y1;
    cairo_rectangle(cr, r.x0 - 10, sy - 2, r.w() + 20, 7);
    linear(cr, 0, sy - 2, 0, sy + 5, scaleColour(frame, 1.35), scaleColour(frame, 0.95));
    cairo_rectangle(cr, r.x0 - 10, sy + 5, r.w() + 20, 6);
    setColour(cr, scaleColour(frame, 0.6));
    cairo_fill(cr);
    occlusion(c, r.x0 - 10, sy + 11, r.x1 + 10, sy + 11, -12, 0.35);
}

// Paints a disc in the frame colour, a smaller disc of the view over it, then a cross. The bars
// stop at the inner radius, so no clip is needed. With r = 50 the view has a radius of 42, the
// ring is 8 wide and the bars 4.5.
void roundWindow(Canvas& c, double cx, double cy, double r, Colour outsideTop, Colour outsideBottom,
                 Colour frame) {
    cairo_t* cr = c.cr();
    softShadow(c, [&](cairo_t* k) { cairo_arc(k, cx, cy + 3, r + 4, 0, 2 * M_PI); }, 8, 0, 0,
               {0, 0, 0, 0.5});
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    linear(cr, cx - r, cy - r, cx + r, cy + r, scaleColour(frame, 1.25), scaleColour(frame, 0.6));
    const double inner = r * 0.84;
    cairo_arc(cr, cx, cy, inner, 0, 2 * M_PI);
    linear(cr, 0, cy - inner, 0, cy + inner, outsideTop, outsideBottom);
    cairo_set_line_width(cr, r * 0.09);
    setColour(cr, frame);
    cairo_move_to(cr, cx - inner, cy);
    cairo_line_to(cr, cx + inner, cy);
    cairo_move_to(cr, cx, cy - inner);
    cairo_line_to(cr, cx, cy + inner);
    cairo_stroke(cr);
}

void shelf(Canvas& c, Rng& rng, double x0, double x1, double y, double thick, Colour wood,
           Canvas* front, double lip) {
    cairo_t* cr = c.cr();
    // The shadow on the wall under the board.
    occlusion(c, x0, y + thick, x1, y + thick, -16, 0.45);
    // Brackets.
    for (double bx : {x0 + 14, x1 - 22}) {
        // A triangle 8 wide with its upright side on the right. Starting the second at x1 - 22
        // ends it at x1 - 14, the same distance from its end as the first.
        cairo_move_to(cr, bx, y + thick);
        cairo_line_to(cr, bx + 8, y + thick);
        cairo_line_to(cr, bx + 8, y + thick + 18);
        cairo_close_path(cr);
        setColour(cr, scaleColour(wood, 0.6));
        cairo_fill(cr);
    }
    // Top face and front edge.
    cairo_rectangle(cr, x0, y - 4, x1 - x0, 5);
    setColour(cr, scaleColour(wood, 1.3));
    cairo_fill(cr);
    cairo_rectangle(cr, x0, y + 1, x1 - x0, thick - 1);
    linear(cr, 0, y + 1, 0, y + thick, scaleColour(wood, 0.95), scaleColour(wood, 0.7), true);
    texture(cr, Grain::Fibre, 0.6, 0.6, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_set_line_width(cr, 1);
    setColour(cr, scaleColour(wood, 0.3), 0.8);
    cairo_move_to(cr, x0, y + thick);
    cairo_line_to(cr, x1, y + thick);
    cairo_stroke(cr);
    // The rail needs both a canvas and a positive lip. It goes on the other canvas because
    // anything standing on the shelf is painted after this call and would otherwise cover it. Its
    // texture draws from rng, so turning the rail on also shifts the draws that follow.
    if (front && lip > 0) {
        cairo_t* fc = front->cr();
        // The rail starts `lip` above the board and hangs over the upper part of its front: with a
        // lip of 6 and a thickness of 12 it runs from y - 6 to y + 7.2.
        cairo_rectangle(fc, x0, y - lip, x1 - x0, lip + thick * 0.6);
        linear(fc, 0, y - lip, 0, y + thick * 0.6, scaleColour(wood, 0.9), scaleColour(wood, 0.55),
               true);
        texture(fc, Grain::Fibre, 0.6, 0.6, 0, rng.range(0, 256), rng.range(0, 256));
        cairo_set_line_width(fc, 1);
        setColour(fc, scaleColour(wood, 1.3), 0.6);
        cairo_move_to(fc, x0, y - lip + 0.5);
        cairo_line_to(fc, x1, y - lip + 0.5);
        cairo_stroke(fc);
    }
}

// Paints the support first, then the top and the apron, which hide the upper 16 of the legs or of
// the solid front. Changing that order would show the legs running over the apron.
void table(Canvas& c, Rng& rng, double x0, double x1, double topY, double depth, double floorY,
           Colour wood, bool solidFront) {
    cairo_t* cr = c.cr();
    const double apron = 16, leg = 12;
    // Shadow on the floor under the table.
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, x0 + 6, floorY - 10, x1 - x0 - 12, 14); },
               10, 0, 0, {0, 0, 0, 0.45});
    if (solidFront) {
        cairo_rectangle(cr, x0 + 2, topY + depth, x1 - x0 - 4, floorY - topY - depth);
        linear(cr, 0, topY + depth, 0, floorY, scaleColour(wood, 0.8), scaleColour(wood, 0.5),
               true);
        texture(cr, Grain::Fibre, 0.5, 0.8, M_PI / 2, rng.range(0, 256), rng.range(0, 256));
        // Panels.
        const int panels = std::max(1, static_cast<int>((x1 - x0) / 90));
        // One panel per full 90 of width, sharing what is left after a margin of 10 at each end. A
        // counter 300 wide gets 3 panels on a pitch of 93.3, each outlined 85.3 wide.
        const double pw = (x1 - x0 - 20) / panels;
        for (int i = 0; i < panels; ++i) {
            // The outline starts 6 below the apron and ends 10 above the floor, so floorY - topY
            // must exceed depth + 32 for it to have any height.
            cairo_rectangle(cr, x0 + 10 + i * pw + 4, topY + depth + apron + 6, pw - 8,
                            floorY - topY - depth - apron - 16);
            cairo_set_line_width(cr, 2);
            setColour(cr, scaleColour(wood, 0.4), 0.7);
            cairo_stroke(cr);
        }
    } else {
        for (double lx : {x0 + 4, x1 - 4 - leg}) {
            cairo_rectangle(cr, lx, topY + depth, leg, floorY - topY - depth);
            linear(cr, lx, 0, lx + leg, 0, scaleColour(wood, 0.9), scaleColour(wood, 0.45));
        }
    }
    cairo_rectangle(cr, x0, topY, x1 - x0, depth);
    // The top lightens toward the viewer and the apron below starts darker, so the front edge
    // reads as a fold between two faces.
    linear(cr, 0, topY, 0, topY + depth, scaleColour(wood, 1.05), scaleColour(wood, 1.25), true);
    texture(cr, Grain::Fibre, 0.55, 0.9, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_rectangle(cr, x0, topY + depth, x1 - x0, apron);
    linear(cr, 0, topY + depth, 0, topY + depth + apron, scaleColour(wood, 0.85),
           scaleColour(wood, 0.55), true);
    texture(cr, Grain::Fibre, 0.5, 0.9, 0, rng.range(0, 256), rng.range(0, 256));
    cairo_set_line_width(cr, 1.2);
    setColour(cr, scaleColour(wood, 1.45), 0.6);
    cairo_move_to(cr, x0, topY + depth + 0.5);
    cairo_line_to(cr, x1, topY + depth + 0.5);
    cairo_stroke(cr);
}

// Paints the whole box in wood and then a smaller rectangle in the inside colour, which leaves the
// sides, top and bottom as a rim. Shelves and contents have to be painted after this call, as the
// interior fill would cover them.
void cabinet(Canvas& c, Rng& rng, Rect r, Colour wood, Colour inside) {
    cairo_t* cr = c.cr();
    softShadow(c, [&](cairo_t* k) { cairo_rectangle(k, r.x0 + 6, r.y0 + 6, r.w(), r.h()); }, 12, 4,
               0, {0, 0, 0, 0.4});
    cairo_rectangle(cr, r.x0, r.y0, r.w(), r.h());
    linear(cr, r.x0, 0, r.x1, 0, scaleColour(wood, 1.1), scaleColour(wood, 0.75), true);
    texture(cr, Grain::Fibre, 0.55, 0.8, M_PI / 2, rng.range(0, 256), rng.range(0, 256));
    // The rim is 8 percent of the width up to a limit of 16: a cabinet 150 wide gets 12, and one
    // of 200 or more gets 16.
    const double side = std::min(16.0, r.w() * 0.08);
    cairo_rectangle(cr, r.x0 + side, r.y0 + side, r.w() - 2 * side, r.h() - 2 * side);
    linear(cr, 0, r.y0, 0, r.y1, scaleColour(inside, 0.7), scaleColour(inside, 0.95));
    cairo_rectangle(cr, r.x0 + side, r.y0 + side, r.w() - 2 * side, r.h() - 2 * side);
    texture(cr, Grain::Fibre, 0.7, 0.8, M_PI / 2, rng.range(0, 256), rng.range(0, 256));
    cairo_rectangle(cr, r.x0 + side, r.y0 + side, r.w() - 2 * side, r.h() - 2 * side);
    texture(cr, Grain::Fine, 0.6, 1.2, 0, rng.range(0, 256), rng.range(0, 256));
    // Inner shadows: the top and the side away from the light.
    occlusion(c, r.x0 + side, r.y0 + side, r.x1 - side, r.y0 + side, -22, 0.5);
    // The points run from bottom to top so that the negative reach turns into the cabinet, as it
    // does for the line along the top. Swapping the ends would turn the shading outward.
    occlusion(c, r.x0 + side, r.y1 - side, r.x0 + side, r.y0 + side, -14, 0.35);
    // Cornice.
    cairo_rectangle(cr, r.x0 - 6, r.y0 - 10, r.w() + 12, 14);
    linear(cr, 0, r.y0 - 10, 0, r.y0 + 4, scaleColour(wood, 1.3), scaleColour(wood, 0.7));
}

void rug(Canvas& c, Rng& rng, double cx, double cy, double rx, double ry, Colour colour,
         Colour border) {
    cairo_t* cr = c.cr();
    // Takes the context as an argument because the shadow traces the same ellipse on the context
    // it is handed. The matrix is restored before any stroke, so the rings keep an even line width
    // instead of being squashed with the ellipse. rx and ry must be above zero for the scale to be
    // valid.
    auto shape = [&](cairo_t* k, double s) {
        cairo_save(k);
        cairo_translate(k, cx, cy);
        cairo_scale(k, rx * s, ry * s);
        cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(k);
    };
    softShadow(c, [&](cairo_t* k) { shape(k, 1.02); }, 4, 0, 2, {0, 0, 0, 0.35});
    shape(cr, 1);
    setColour(cr, border);
    cairo_fill(cr);
    // The smaller ellipse covers the border colour except for an outer band 14 percent of each
    // radius wide.
    shape(cr, 0.86);
    setColour(cr, colour);
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(2.0, ry * 0.05));
    for (double s : {0.74, 0.5, 0.3}) {
        shape(cr, s);
        setColour(cr, border, 0.7);
        cairo_stroke(cr);
    }
    shape(cr, 1);
    texture(cr, Grain::Fine, 0.9, 0.7, 0, rng.range(0, 256), rng.range(0, 256));
}

// Builds a cloth with a straight left edge and a right edge that curves inward, ending 30 percent
// short: a curtain from 0 to 100 is 70 wide at the bottom. The folds are a single horizontal
// gradient over the full width, so the curve cuts across them.
void curtain(Canvas& c, Rng& rng, double x0, double x1, double y0, double y1, Colour colour) {
    cairo_t* cr = c.cr();
    const int folds = std::max(3, static_cast<int>((x1 - x0) / 20));
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y0);
    cairo_curve_to(cr, x1 - (x1 - x0) * 0.1, y0 + (y1 - y0) * 0.5, x1 - (x1 - x0) * 0.35,
                   y1 - (y1 - y0) * 0.2, x1 - (x1 - x0) * 0.3, y1);
    cairo_line_to(cr, x0, y1);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    // Two stops per fold plus a closing one: a width of 100 gives 5 folds and 11 stops. Even stops
    // are dark and odd ones light, so both ends finish dark. Only the dark stops draw from rng,
    // which makes the folds uneven in depth.
    for (int i = 0; i <= folds * 2; ++i) {
        const double t = static_cast<double>(i) / (folds * 2);
        const Colour k = scaleColour(colour, i % 2 ? 1.18 : 0.62 + rng.range(0, 0.1));
        cairo_pattern_add_color_stop_rgba(p, t, k.r, k.g, k.b, 1);
    }
    cairo_set_source(cr, p);
    // Keeps the path for the weave texture that follows. The context holds its own reference to
    // the pattern, so the one created here can be released straight after.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    // The weave runs down the folds; a speckle would read as noise on a dark cloth.
    texture(cr, Grain::Fibre, 0.45, 0.6, M_PI / 2, rng.range(0, 256), rng.range(0, 256));
    // The rod.
    cairo_rectangle(cr, x0 - 6, y0 - 6, x1 - x0 + 12, 8);
    linear(cr, 0, y0 - 6, 0, y0 + 2, hexColour(0xD8B060), hexColour(0x6A4A1A));
}

}  // namespace contentgen::paint
