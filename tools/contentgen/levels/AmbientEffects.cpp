// The game's effect table turned into picture pixels: a point (x, y) there lies at (x, 1024 - y)
// here. Sprite sizes are those of the generated effect art.
#include "tools/contentgen/levels/AmbientEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace contentgen {

namespace {

constexpr double kH = 1024;

// Turns the upward y into the picture's downward one: 120 becomes 904. The helpers below that take
// a yUp pass through here, so they must not flip it again.
AmbientEffect point(EffectKind kind, double x, double yUp) {
    AmbientEffect e;
    e.kind = kind;
    e.x = x;
    e.y = kH - yUp;
    return e;
}

AmbientEffect frog(double x, double yUp, bool dark) {
    AmbientEffect e = point(EffectKind::Frog, x, yUp);
    e.dark = dark;
    return e;
}

// The x is a fixed 300; describe gives only a bird's height, and effectClearBoxes keeps no room
// for it.
AmbientEffect bird(double yUp, bool behind) {
    AmbientEffect e = point(EffectKind::Bird, 300, yUp);
    e.behindForeground = behind;
    return e;
}

// Runs from (650, 224) to (450, -76), so the end lies above the picture's top edge. The end point
// is flipped here by hand, as point converts only the start.
AmbientEffect bug() {
    AmbientEffect e = point(EffectKind::Bug, 650, 800);
    e.toX = 450;
    e.toY = kH - 1100;
    return e;
}

AmbientEffect sparkles(double x, double yUp, double radius) {
    AmbientEffect e = point(EffectKind::Sparkles, x, yUp);
    e.radius = radius;
    return e;
}

// For effects without a place of their own: x and y stay 0 and mean nothing.
AmbientEffect whole(EffectKind kind) {
    AmbientEffect e;
    e.kind = kind;
    return e;
}

// The index is the level number, so the order matters and an entry put in the middle would shift
// the levels after it. Slot 0 is the "none" that ambientEffect returns for levels outside 1 to 30.
const AmbientEffect kEffects[31] = {
    whole(EffectKind::None),
    whole(EffectKind::Snow),                 // 1
    frog(180, 120, true),                    // 2
    point(EffectKind::Spider, 20, 1024),     // 3
    whole(EffectKind::Rain),                 // 4
    bug(),                                   // 5
    frog(460, 215, true),                    // 6
    point(EffectKind::Candle, 500, 210),     // 7
    bird(950, false),                        // 8
    bird(900, false),                        // 9
    point(EffectKind::Butterfly, 560, 360),  // 10
    whole(EffectKind::Rain),                 // 11
    frog(170, 130, false),                   // 12
    sparkles(420, 270, 50),                  // 13
    sparkles(380, 800, 100),                 // 14
    whole(EffectKind::Rays),                 // 15
    bird(950, false),                        // 16
    bird(950, false),                        // 17
    point(EffectKind::Butterfly, 280, 580),  // 18
    sparkles(450, 180, 50),                  // 19
    point(EffectKind::Spider, 580, 1024),    // 20
    whole(EffectKind::Rays),                 // 21
    point(EffectKind::Spider, 40, 1024),     // 22
    bird(970, true),                         // 23
    frog(126, 226, true),                    // 24
    whole(EffectKind::Lightning),            // 25
    point(EffectKind::Butterfly, 460, 670),  // 26
    whole(EffectKind::Rays),                 // 27
    bird(970, true),                         // 28
    bug(),                                   // 29
    point(EffectKind::Spider, 434, 1024),    // 30
};

}  // namespace

// Positions are printed as whole picture pixels: level 2 gives "dark frog at (180, 904)".
std::string AmbientEffect::describe() const {
    char buf[96];
    switch (kind) {
        case EffectKind::None:
            return "none";
        case EffectKind::Snow:
            return "snow";
        case EffectKind::Rain:
            return "rain";
        case EffectKind::Rays:
            return "light rays";
        case EffectKind::Lightning:
            return "lightning";
        case EffectKind::Frog:
            std::snprintf(buf, sizeof buf, "%sfrog at (%.0f, %.0f)", dark ? "dark " : "", x, y);
            return buf;
        case EffectKind::Spider:
            // Only x is given, since the table's spiders all start at the top edge, y 0.
            std::snprintf(buf, sizeof buf, "spider at x %.0f", x);
            return buf;
        case EffectKind::Bug:
            return "bug across the top right";
        case EffectKind::Candle:
            std::snprintf(buf, sizeof buf, "candle at (%.0f, %.0f)", x, y);
            return buf;
        case EffectKind::Bird:
            std::snprintf(buf, sizeof buf, "bird at y %.0f%s", y,
                          behindForeground ? " behind the foreground" : "");
            return buf;
        case EffectKind::Butterfly:
            std::snprintf(buf, sizeof buf, "butterfly at (%.0f, %.0f)", x, y);
            return buf;
        case EffectKind::Sparkles:
            std::snprintf(buf, sizeof buf, "sparkles at (%.0f, %.0f)", x, y);
            return buf;
    }
    return "none";
}

// The reference leads into the constant table, so it stays valid as long as the program runs.
const AmbientEffect& ambientEffect(int level) {
    return kEffects[level >= 1 && level <= 30 ? level : 0];
}

// The kind must match a listed name exactly. Snow, rain, rays and none have no lookalikes and give
// false.
bool mistakableForEffect(std::string_view kind, EffectKind effect) {
    auto any = [kind](std::initializer_list<std::string_view> kinds) {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    switch (effect) {
        case EffectKind::Frog:
            return any({"frog"});
        case EffectKind::Spider:
            return any({"spider"});
        case EffectKind::Bug:
            return any({"beetle", "ant", "cricket"});
        case EffectKind::Candle:
            return any({"candle"});
        case EffectKind::Bird:
            return any({"bluebird", "dove", "eagle", "parrot", "owl"});
        case EffectKind::Butterfly:
            return any({"butterfly"});
        case EffectKind::Sparkles:
            return any({"star"});
        case EffectKind::Lightning:
            return any({"lightning"});
        default:
            return false;
    }
}

// An empty result means nothing has to be kept clear, as for snow, rain, birds or sparkles. Boxes
// are not clipped to the picture: the spider of level 3, at x 20, gets one from -6 to 46.
std::vector<ClearBox> effectClearBoxes(int level) {
    const AmbientEffect& e = ambientEffect(level);
    std::vector<ClearBox> boxes;
    auto around = [&boxes](double x, double y, double halfW, double halfH) {
        boxes.push_back({x - halfW, y - halfH, x + halfW, y + halfH});
    };
    switch (e.kind) {
        case EffectKind::Frog:
            // The half sizes are those of the frame plus a small margin: 42 + 4 and 33 + 3. For
            // level 2 the box runs from (134, 868) to (226, 940).
            around(e.x, e.y, 46, 36);  // 84 x 66 frames
            break;
        case EffectKind::Candle:
            around(e.x, e.y, 26, 58);  // 44 x 112
            break;
        case EffectKind::Butterfly:
            around(e.x, e.y, 36, 32);  // 66 x 58
            break;
        case EffectKind::Spider:
            // Lowers itself on its thread to about 104 pixels below the top edge.
            boxes.push_back({e.x - 26, 0, e.x + 26, 110});
            break;
        case EffectKind::Bug:
            // 52 x 52, crawling from its start toward its end point, off the picture's corner.
            for (int k = 0; k <= 12; ++k) {
                // Thirteen boxes follow the path, both ends included. A step moves about 17 pixels
                // across and 25 up, less than the 56 pixel box, so neighbours overlap and leave no
                // gap. Dividing by 12.0 keeps the fraction; whole numbers would give 0 up to the
                // last step.
                const double t = k / 12.0;
                around(e.x + (e.toX - e.x) * t, e.y + (e.toY - e.y) * t, 28, 28);
            }
            break;
        default:
            break;
    }
    return boxes;
}

}  // namespace contentgen
