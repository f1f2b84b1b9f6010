// The game's particle effects: the reward and failure bursts of play ("particles/") and the
// endless weather of some level pictures ("effects/"), each with its own small texture.
#include "tools/contentgen/particles/ParticleContent.h"

#include <cmath>
#include <string>

#include "tools/contentgen/particles/ParticleFile.h"
#include "tools/contentgen/ui/UiCanvas.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::particles {

using ui::Rgb;
using ui::UiCanvas;
namespace pal = ui::palette;

namespace {

// Both values go into blendDestination. No effect below sets blendSource, so it keeps its default
// of 1 and the pairs written are 1/1 and 1/771.
constexpr int kAdditive = 1;  // GL_ONE as destination: light adds up
constexpr int kNormal = 771;  // GL_ONE_MINUS_SRC_ALPHA

// The glow's radius is half the picture, so it fills the square and reaches its edges. bulb.png is
// painted white, which leaves the hue to the colours set in bulbs().
void softDot(ui::AssetSink& out, const std::string& file, int size, Rgb color) {
    UiCanvas c(size, size);
    ui::paintGlow(c, size / 2.0, size / 2.0, size / 2.0, color, 1.0);
    out.png(file, c);
}

// The gradient runs between circles of radius 10 and 31 and is clear at both ends. Cairo pads
// gradients with their end colours, so the middle and the corners stay clear too. The brightest
// stop, 0.7, lies at 10 + 0.7 * 21 = 24.7 pixels from the centre.
void ringTexture(ui::AssetSink& out, const std::string& file) {
    UiCanvas c(64, 64);
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(32, 32, 10, 32, 32, 31);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the source pattern, so this only gives back the one
    // from creation. Without it the pattern would leak.
    cairo_pattern_destroy(p);
    out.png(file, c);
}

// Two thin lens shapes, the second a quarter turn from the first, cross over a soft glow. Each
// reaches the picture's edge and is 0.12 * m thick on either side of its waist: at size 48, m is
// 24 and the waist is 5.76 pixels across.
void sparkleTexture(ui::AssetSink& out, const std::string& file, int size) {
    UiCanvas c(size, size);
    cairo_t* cr = c.cr();
    double m = size / 2.0;
    ui::paintGlow(c, m, m, m * 0.7, {1, 1, 1}, 0.8);
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, m, m);
        cairo_rotate(cr, k * M_PI / 2);
        cairo_move_to(cr, -m, 0);
        cairo_curve_to(cr, -m * 0.2, -m * 0.08, -m * 0.08, -m * 0.08, 0, -m * 0.12);
        cairo_curve_to(cr, m * 0.08, -m * 0.08, m * 0.2, -m * 0.08, m, 0);
        cairo_curve_to(cr, m * 0.2, m * 0.08, m * 0.08, m * 0.08, 0, m * 0.12);
        cairo_curve_to(cr, -m * 0.08, m * 0.08, -m * 0.2, m * 0.08, -m, 0);
        // Cairo's saved state does not include the path, and its points were already transformed
        // when added. Restoring here undoes only the move and the turn; the fill below still
        // paints the turned shape and then clears the path for the next pass.
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    }
    out.png(file, c);
}

// Twelve wedges stand 30 degrees apart, each 0.18 radians (about 10 degrees) wide. Their outer
// corners lie at radius m, exactly where the gradient reaches zero, so the rays fade out before
// the picture ends.
void sunTexture(ui::AssetSink& out, const std::string& file) {
    const int size = 128;
    UiCanvas c(size, size);
    cairo_t* cr = c.cr();
    double m = size / 2.0;
    for (int k = 0; k < 12; ++k) {
        double a = k * M_PI / 6;
        cairo_move_to(cr, m, m);
        cairo_line_to(cr, m + m * std::cos(a - 0.09), m + m * std::sin(a - 0.09));
        cairo_line_to(cr, m + m * std::cos(a + 0.09), m + m * std::sin(a + 0.09));
        cairo_close_path(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(m, m, 0, m, m, m);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Painted after the rays, so the glow covers the point where they all meet.
    ui::paintGlow(c, m, m, m * 0.45, {1, 1, 1}, 0.9);
    out.png(file, c);
}

void puffTexture(ui::AssetSink& out, const std::string& file) {
    const int size = 64;
    UiCanvas c(size, size);
    const double blobs[5][3] = {
        {32, 32, 20}, {22, 28, 12}, {42, 26, 13}, {26, 42, 12}, {42, 40, 12}};
    // The factor 1.4 widens the blobs so they melt into one cloud, yet none is cut by the border:
    // the blob at x = 42 with radius 13 grows to 18.2 and ends at 60.2 of 64 pixels.
    for (auto& b : blobs)
        ui::paintGlow(c, b[0], b[1], b[2] * 1.4, {1, 1, 1}, 0.7);
    out.png(file, c);
}

void flakeTexture(ui::AssetSink& out, const std::string& file) {
    const int size = 32;
    UiCanvas c(size, size);
    cairo_t* cr = c.cr();
    ui::paintGlow(c, 16, 16, 15, {1, 1, 1}, 0.55);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.6);
    // Each line is a full diameter, so three of them 60 degrees apart give six arms. They gather
    // in one path and are stroked once; separate strokes would make the centre more opaque than
    // the arms, as the colour is slightly transparent.
    for (int k = 0; k < 3; ++k) {
        double a = k * M_PI / 3;
        cairo_move_to(cr, 16 - 11 * std::cos(a), 16 - 11 * std::sin(a));
        cairo_line_to(cr, 16 + 11 * std::cos(a), 16 + 11 * std::sin(a));
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_stroke(cr);
    out.png(file, c);
}

void dropTexture(ui::AssetSink& out, const std::string& file) {
    // Square, because a particle is drawn as a square of its size: the streak is thin inside it.
    UiCanvas c(32, 32);
    cairo_t* cr = c.cr();
    c.roundedRect(15, 1, 2, 30, 1);
    // Clear at the top and nearly opaque at the bottom, so the streak's head points down. The
    // picture itself is upright; rain() supplies the lean.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 32);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.8, 0.88, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.95, 1, 0.9);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    out.png(file, c);
}

// Uses radius mode (emitterType 1), where the particles are placed by radius and turn instead of
// by speed and gravity.
ParticleDef circle() {
    // An expanding golden ring of light around a found object (the hint recolours it blue).
    ParticleDef d;
    d.maxParticles = 70;
    d.duration = 0.12;
    // 70 particles in 0.12 s is about 583.3 a second. toPlist() then writes maxParticles as 583.3
    // * 0.6 = 350, so the 70 set above does not reach the file.
    d.emissionRate = 70 / 0.12;  // the whole ring at once
    d.emitterType = 1;
    d.angle = 0;
    d.angleVariance = 360;
    d.lifespan = 0.6;
    d.lifespanVariance = 0.1;
    d.startSize = 26;
    d.startSizeVariance = 6;
    d.finishSize = 6;
    d.startColor = {1.0, 0.86, 0.4, 0.9};
    d.finishColor = {1.0, 0.6, 0.2, 0.0};
    // In radius mode a particle starts at maxRadius and ends at minRadius, so the smaller "max" is
    // what makes the ring grow, from 4 to about 72. Swapping the two would make it shrink.
    d.maxRadius = 4;
    d.minRadius = 72;
    d.minRadiusVariance = 6;
    d.rotatePerSecond = 90;
    d.rotatePerSecondVariance = 20;
    d.blendDestination = kAdditive;
    d.texture = "circle.png";
    return d;
}

// Sparks leave in all directions (90 plus or minus 180 degrees) and gravity bends them down: one
// shot straight up at 140 stops rising after 140 / 180 = 0.78 s, within its 0.9 s life.
ParticleDef magic() {
    ParticleDef d;
    d.maxParticles = 40;
    d.duration = 0.2;
    d.emissionRate = 40 / 0.2;
    d.angle = 90;
    d.angleVariance = 180;
    d.speed = 140;
    d.speedVariance = 60;
    d.gravityY = -180;
    d.lifespan = 0.9;
    d.lifespanVariance = 0.3;
    d.startSize = 28;
    d.startSizeVariance = 10;
    d.finishSize = 4;
    d.rotationEnd = 180;
    d.rotationEndVariance = 90;
    d.startColor = {0.85, 0.85, 1.0, 1.0};
    // Red and green vary between 0.7 and 1.0, so no channel leaves the 0..1 range.
    d.startColorVariance = {0.15, 0.15, 0.0, 0.0};
    d.finishColor = {1.0, 0.85, 0.5, 0.0};
    d.sourceVarianceX = 12;
    d.sourceVarianceY = 12;
    d.blendDestination = kAdditive;
    d.texture = "magic.png";
    return d;
}

// The discs hardly move (12 * 1.4 is about 17 units); the effect comes from growing from 70 to 190
// while fading out.
ParticleDef sun() {
    ParticleDef d;
    d.maxParticles = 16;
    d.duration = 0.3;
    d.emissionRate = 16 / 0.3;
    d.speed = 12;
    d.speedVariance = 6;
    d.lifespan = 1.4;
    d.lifespanVariance = 0.3;
    d.startSize = 70;
    d.startSizeVariance = 20;
    d.finishSize = 190;
    d.finishSizeVariance = 30;
    d.rotationStart = 0;
    // Starting anywhere in a full circle but ending near 90 makes the discs turn by different
    // amounts and in both directions.
    d.rotationStartVariance = 180;
    d.rotationEnd = 90;
    d.rotationEndVariance = 45;
    d.startColor = {1.0, 0.9, 0.45, 0.7};
    d.finishColor = {1.0, 0.7, 0.2, 0.0};
    d.blendDestination = kAdditive;
    d.texture = "sun.png";
    return d;
}

// Normal blending matters here: the puffs fade towards a dark red, and additive light could only
// brighten the picture behind them.
ParticleDef fail() {
    ParticleDef d;
    d.maxParticles = 24;
    d.duration = 0.1;
    d.emissionRate = 24 / 0.1;
    d.speed = 90;
    d.speedVariance = 30;
    d.lifespan = 0.55;
    d.lifespanVariance = 0.15;
    d.startSize = 38;
    d.startSizeVariance = 10;
    d.finishSize = 16;
    d.startColor = {0.95, 0.22, 0.12, 0.95};
    d.finishColor = {0.3, 0.08, 0.06, 0.0};
    d.blendDestination = kNormal;
    d.texture = "fail.png";
    return d;
}

ParticleDef snow() {
    // Flakes spawn over the whole picture around the emitter at its centre and drift down.
    ParticleDef d;
    // No emissionRate is set, so this number is written as it stands and gives 160 / 7, about 23
    // flakes a second.
    d.maxParticles = 160;
    d.duration = -1;
    d.angle = 270;
    d.angleVariance = 20;
    d.speed = 45;
    d.speedVariance = 15;
    d.gravityX = 6;
    d.gravityY = -8;
    d.tangentialAccelVariance = 10;
    d.lifespan = 7;
    d.lifespanVariance = 2;
    d.startSize = 12;
    d.startSizeVariance = 7;
    d.finishSize = 9;
    d.finishSizeVariance = 4;
    d.rotationEndVariance = 180;
    d.startColor = {1, 1, 1, 0.95};
    d.finishColor = {1, 1, 1, 0.0};
    // The variance counts to both sides, so flakes appear over an area 660 wide and 1120 high.
    d.sourceVarianceX = 330;
    d.sourceVarianceY = 560;
    d.blendDestination = kNormal;
    d.texture = "snowflake.png";
    return d;
}

ParticleDef rain() {
    ParticleDef d;
    d.maxParticles = 260;
    d.duration = -1;
    // This is 8 degrees off straight down (270), and both rotations below use the same 8. Change
    // them together, or the streaks will no longer point along their path.
    d.angle = 262;
    d.angleVariance = 2;
    d.speed = 950;
    d.speedVariance = 120;
    d.lifespan = 1.1;
    d.lifespanVariance = 0.3;
    d.startSize = 34;
    d.startSizeVariance = 8;
    d.finishSize = 34;
    d.rotationStart = 8;  // lean the streaks along their fall
    d.rotationEnd = 8;
    d.startColor = {0.85, 0.9, 1.0, 0.55};
    d.finishColor = {0.85, 0.9, 1.0, 0.35};
    d.sourceVarianceX = 360;
    d.sourceVarianceY = 560;
    d.blendDestination = kNormal;
    d.texture = "raindrop.png";
    return d;
}

ParticleDef bulbs() {
    // Warm lights rising from the bottom edge.
    ParticleDef d;
    d.maxParticles = 50;
    d.duration = -1;
    d.angle = 90;
    d.angleVariance = 12;
    d.speed = 60;
    d.speedVariance = 25;
    d.tangentialAccelVariance = 8;
    d.lifespan = 9;
    d.lifespanVariance = 3;
    d.startSize = 30;
    d.startSizeVariance = 18;
    d.finishSize = 14;
    d.startColor = {1.0, 0.8, 0.4, 0.8};
    d.startColorVariance = {0.0, 0.15, 0.3, 0.1};
    d.finishColor = {1.0, 0.6, 0.3, 0.0};
    d.sourceVarianceX = 300;
    d.blendDestination = kAdditive;
    d.texture = "bulb.png";
    return d;
}

}  // namespace

// Textures go into the same folder as the .plist that names them, because textureFileName is
// relative to that folder. A picture's name here must match the texture field of its ParticleDef.
bool generateParticles(ui::AssetSink& out) {
    ringTexture(out, "particles/circle.png");
    sparkleTexture(out, "particles/magic.png", 48);
    sunTexture(out, "particles/sun.png");
    puffTexture(out, "particles/fail.png");
    flakeTexture(out, "effects/snowflake.png");
    dropTexture(out, "effects/raindrop.png");
    softDot(out, "effects/bulb.png", 48, {1, 1, 1});

    const struct {
        const char* file;
        ParticleDef def;
    } files[] = {
        {"particles/circle.plist", circle()}, {"particles/magic.plist", magic()},
        {"particles/sun.plist", sun()},       {"particles/fail.plist", fail()},
        {"effects/snow.plist", snow()},       {"effects/rain.plist", rain()},
        {"effects/bulbs.plist", bulbs()},
    };
    bool ok = true;
    // The write stands before "&& ok", so one failed file does not stop the later ones from being
    // written.
    for (const auto& f : files)
        ok = out.text(f.file, toPlist(f.def)) && ok;
    // The results of the png() calls are not looked at above, so the sink's failure count is what
    // reports a texture that could not be written.
    return ok && out.failures() == 0;
}

}  // namespace contentgen::particles
