// Paints a level's scene in three passes: the base picture with the places where objects can
// stand (ground, shelves, tables), then — after the decoys are painted in — the light of the
// scene over it, and the foreground layer (grass, curtains, trunks) that partly hides objects.
#pragma once

#include <vector>

#include "common/Canvas.h"
#include "common/Rng.h"
#include "levels/LevelTheme.h"

namespace contentgen {

// A place where objects stand: their bottom edge lies between yTop and yBottom (equal for a
// shelf), x between x0 and x1; size is the longest side at yTop (far) and yBottom (near).
struct Surface {
    double x0, x1, yTop, yBottom;
    double sizeFar, sizeNear;
    double weight = 1;
    bool standing = true;     // false: hanging or floating (sky, walls); no contact shadow
    bool onWall = false;      // hung on a wall: casts a soft shadow onto it
    bool flyersOnly = false;  // open sky: only things that fly or float belong there

    double sizeAt(double y) const {
        if (yBottom <= yTop) {
            return sizeNear;
        }
        return sizeFar + (sizeNear - sizeFar) * (y - yTop) / (yBottom - yTop);
    }
};

struct Scene {
    Canvas background{600, 1024};
    Canvas foreground{600, 1024};
    std::vector<Surface> surfaces;
    double shadowAlpha = 0.3;
};

class ScenePainter {
public:
    ScenePainter(const LevelTheme& theme, Rng rng) : theme_(theme), rng_(rng) {}

    // Base picture and surfaces.
    void paintBase(Scene& scene);
    // Light, weather and grain over the base picture and the decoys painted into it.
    void finishBackground(Scene& scene);
    void paintForeground(Scene& scene);

private:
    void exterior(Scene& s);
    void interior(Scene& s);

    const LevelTheme& theme_;
    Rng rng_;
};

}  // namespace contentgen
