// Where the game puts each level's ambient animation, in picture pixels with y from the top (the
// game places them in its own upward coordinates). Painters build their scene around it (water
// under the frog, a beam for the spider, flowers for the butterfly) and no hidden object is put
// where the animation would cover it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace contentgen {

enum class EffectKind {
    None,
    Snow,
    Rain,
    Frog,
    Spider,
    Bug,
    Candle,
    Bird,
    Butterfly,
    Sparkles,
    Rays,
    Lightning
};

struct AmbientEffect {
    EffectKind kind = EffectKind::None;
    double x = 0, y = 0;      // the point (frog, candle, butterfly, sparkle centre, bug start)
    double toX = 0, toY = 0;  // the bug's end point
    double radius = 0;        // sparkles
    bool dark = false;        // the frog's dark frames
    bool behindForeground = false;  // the bird flies on the background picture

    // "frog at (180, 904)", for tables and contact sheets.
    std::string describe() const;
};

struct ClearBox {
    double x0, y0, x1, y1;
};

const AmbientEffect& ambientEffect(int level);
// Whether an object of `kind` (the object table's kind) could be taken for the animation: a
// spider to find in the level where a spider drops on its thread, a star where sparkles shine.
bool mistakableForEffect(std::string_view kind, EffectKind effect);
// What the animation covers, where no hidden object may lie.
std::vector<ClearBox> effectClearBoxes(int level);

}  // namespace contentgen
