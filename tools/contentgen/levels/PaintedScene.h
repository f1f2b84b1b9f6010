// What a scene painter hands to the level builder: the background and foreground pictures, the
// supports where objects may rest (shelf tops, the floor at its depth, hooks, sills, branches,
// a water surface, open sky), and the scene's light, by which objects and clutter are graded.
#pragma once

#include <vector>

#include "tools/contentgen/common/Canvas.h"
#include "tools/contentgen/levels/LightMap.h"
#include "tools/contentgen/levels/SupportKind.h"

namespace contentgen {

struct Pt {
    double x = 0, y = 0;
};

// How an object meets a support of a kind.
enum class Anchor {
    Base,    // stands: the bottom of its visible pixels on the support (shelves, floors, branches)
    Top,     // hangs: the top of its visible pixels at the support (hooks, lines)
    Centre,  // lies flat on or floats in it: its centre inside the band (walls, sky)
    Float,   // floats: its bottom a little below the water line
};
Anchor anchorOf(SupportKind kind);

// A line objects rest on, left to right in picture pixels (y from the top), with a band below it
// (`depth`) where their resting points may also lie: 0 for a shelf edge, the depth of the floor
// for a floor. The longest side of an object is `sizeFar` on the line and `sizeNear` at the
// band's lower edge, so that nearer objects are larger.
struct Support {
    SupportKind kind = SupportKind::Floor;
    std::vector<Pt> line;
    double depth = 0;
    double sizeFar = 56, sizeNear = 56;
    double weight = 1;  // how often objects are put here, relative to the other supports
    // Painted far off (a far hillside, the sea toward the horizon): huge things may be hidden
    // here, small as distance makes them.
    bool distant = false;
    // The most objects this support takes, so that no shelf run or floor band fills up into a
    // heap; 0 leaves it to the placer's rule by length.
    int capacity = 0;

    // Whether something huge in life may be hidden here, small: far off, or in the open sky.
    bool showsHugeThings() const { return distant || kind == SupportKind::Sky; }
    double x0() const { return line.empty() ? 0 : line.front().x; }
    double x1() const { return line.empty() ? 0 : line.back().x; }
    // The line's y at x (held flat beyond its ends).
    double yAt(double x) const;
    double sizeAt(double y, double x) const;
    // Whether an object whose visible box is (left, top)-(right, bottom) rests on this support
    // as its anchor requires, within `slack` pixels.
    bool holds(double left, double top, double right, double bottom, double slack = 3) const;
};

// A flat support from x0 to x1 at y.
Support flatSupport(SupportKind kind, double x0, double x1, double y, double size, double depth = 0,
                    double sizeNear = 0, double weight = 1);

struct SceneLight {
    LightMap map;
    // Light colour objects are tinted toward, and how far (0.10 to 0.25).
    Colour colour{1, 1, 1, 1};
    double tint = 0.12;
    // How strongly the map's brightness reaches the objects (1: fully, as the background).
    double reach = 0.8;
    // Where contact shadows fall, per pixel of object width (away from the light); with a
    // source (a window, a lamp) they fall away from it instead.
    double shadowDx = 0.12, shadowDy = 0.02;
    Pt source{-1, -1};
    double shadowAlpha = 0.38;
};

// The box of something standing on a floor or ground band (a crate, a bench), from its top to its
// foot at y1.
struct Obstacle {
    double x0, y0, x1, y1;
};

struct PaintedScene {
    int level = 0;
    Canvas background{600, 1024};
    Canvas foreground{600, 1024};
    std::vector<Support> supports;
    // Furniture on the floor bands: what rests on a band behind one is not drawn over it.
    std::vector<Obstacle> obstacles;
    SceneLight light;

    SupportMask offers() const;
};

}  // namespace contentgen
