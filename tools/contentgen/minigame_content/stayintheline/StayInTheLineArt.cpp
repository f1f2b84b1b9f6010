// The steering game's pictures: sixteen track pieces that join end to end (every piece enters
// and leaves upright, at the middle and at one common width, so any order and either mirror
// image lines up), the steered point, the panels, arrows, buttons and the icon. Only the road is
// fully opaque: the game tells on-track from off-track by the alpha of the pixel under the point.
#include "tools/contentgen/minigame_content/stayintheline/StayInTheLineArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::minigames {

using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

constexpr int kTraceWidth = 400;
constexpr int kTraceHeight = 640;
constexpr Rgb kGrass = rgb(0x1F5C3A);
constexpr Rgb kRoad = rgb(0x4A4F5C);
constexpr Rgb kCurb = rgb(0xE8ECF2);
constexpr Rgb kLine = rgb(0xFFD23F);
constexpr Rgb kPanel = rgb(0x243B55);

struct Bend {
    double amplitude;  // pixels either side of the middle
    double halfWaves;  // whole number, so the road ends where it began
    double width;      // road width in pixels, curbs included
};

// Piece 0 opens a game: straight and wide. The rest bend more and narrow as the index grows;
// `width` is a piece's width in its middle.
constexpr Bend kBends[16] = {
    {0, 1, 200},  {60, 1, 150},  {90, 1, 140},  {60, 2, 140}, {110, 1, 130}, {80, 2, 130},
    {50, 3, 130}, {120, 1, 120}, {100, 2, 120}, {70, 3, 120}, {130, 1, 115}, {110, 2, 115},
    {80, 3, 110}, {130, 2, 110}, {95, 3, 105},  {60, 4, 105},
};

// The centre line, from the bottom edge (t = 0) to the top edge (t = 1).
double centreX(const Bend& b, double t) {
    // The second factor levels the road out at both edges, so that pieces join without a kink.
    return kTraceWidth / 2.0 + b.amplitude * std::sin(M_PI * b.halfWaves * t) * std::sin(M_PI * t);
}

// Every piece has this width at both edges and its own in the middle, so that no join shows a
// step whichever two pieces meet.
constexpr double kJoinWidth = 130;

double roadWidth(const Bend& b, double t) {
    const double s = std::sin(M_PI * t);
    return kJoinWidth + (b.width - kJoinWidth) * s * s;
}

void centrePath(cairo_t* cr, const Bend& b) {
    // A little beyond both edges so that the dashes run through the joins.
    constexpr int kSteps = 96;
    cairo_move_to(cr, centreX(b, 0), kTraceHeight + 20);
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        cairo_line_to(cr, centreX(b, t), kTraceHeight * (1 - t));
    }
    cairo_line_to(cr, centreX(b, 1), -20);
}

// The outline of the road, `inset` pixels in from its edges on either side, running a little
// beyond the picture's top and bottom (the road is vertical there).
void roadOutline(cairo_t* cr, const Bend& b, double inset) {
    constexpr int kSteps = 160;
    double left[kSteps + 1][2], right[kSteps + 1][2];
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const double dt = 1e-4;
        const double dx = (centreX(b, std::min(1.0, t + dt)) - centreX(b, std::max(0.0, t - dt))) /
                          (std::min(1.0, t + dt) - std::max(0.0, t - dt));
        const double dy = -kTraceHeight;  // picture rows grow downwards as t grows upwards
        const double length = std::hypot(dx, dy);
        const double nx = -dy / length, ny = dx / length;
        const double half = roadWidth(b, t) / 2 - inset;
        const double cx = centreX(b, t), cy = kTraceHeight * (1 - t);
        left[i][0] = cx - nx * half;
        left[i][1] = cy - ny * half;
        right[i][0] = cx + nx * half;
        right[i][1] = cy + ny * half;
    }
    cairo_move_to(cr, left[0][0], kTraceHeight + 20);
    for (const auto& p : left)
        cairo_line_to(cr, p[0], p[1]);
    cairo_line_to(cr, left[kSteps][0], -20);
    cairo_line_to(cr, right[kSteps][0], -20);
    for (int i = kSteps; i >= 0; --i)
        cairo_line_to(cr, right[i][0], right[i][1]);
    cairo_line_to(cr, right[0][0], kTraceHeight + 20);
    cairo_close_path(cr);
}

void trace(ui::AssetSink& out, int index) {
    const Bend& b = kBends[index];
    UiCanvas c(kTraceWidth, kTraceHeight);
    cairo_t* cr = c.cr();
    // Grass, see-through so that it never counts as road.
    cairo_rectangle(cr, 0, 0, kTraceWidth, kTraceHeight);
    c.setColor(kGrass, 0.6);
    cairo_fill(cr);
    for (int i = 0; i < 40; ++i) {
        const double x = std::fmod(37.0 * i + 11.0 * index, kTraceWidth);
        const double y = std::fmod(83.0 * i + 29.0 * index, kTraceHeight);
        cairo_arc(cr, x, y, 3 + i % 4, 0, 2 * M_PI);
        c.setColor(shade(kGrass, 1.5), 0.5);
        cairo_fill(cr);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Curbs and asphalt are painted with the canvas cleared under them, so that their pixels
    // are opaque regardless of the grass.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    roadOutline(cr, b, 0);
    c.setColor(kCurb);
    cairo_fill(cr);
    roadOutline(cr, b, 8);
    c.setColor(kRoad);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    centrePath(cr, b);
    cairo_set_line_width(cr, 5);
    const double dash[2] = {28, 22};
    cairo_set_dash(cr, dash, 2, 0);
    c.setColor(kLine);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    char path[64];
    std::snprintf(path, sizeof path, "minigames/stayintheline/trace/%d.png", index);
    out.png(path, c);
}

void point(ui::AssetSink& out) {
    UiCanvas c(56, 56);
    ui::paintGlow(c, 28, 28, 27, rgb(0xFF5A5F), 0.6);
    cairo_arc(c.cr(), 28, 28, 15, 0, 2 * M_PI);
    c.fillRadial(23, 23, 16, rgb(0xFFE3E0), rgb(0xE0282E));
    out.png("minigames/stayintheline/point.png", c);
}

void panel(ui::AssetSink& out) {
    UiCanvas c(800, 200);
    cairo_rectangle(c.cr(), 0, 0, 800, 200);
    c.fillVertical(0, 200, shade(kPanel, 1.3), kPanel);
    cairo_new_path(c.cr());
    for (double y : {4.0, 192.0}) {
        cairo_rectangle(c.cr(), 0, y, 800, 4);
        c.setColor(ui::palette::kGold);
        cairo_fill(c.cr());
    }
    out.png("minigames/stayintheline/panel.png", c);
}

void arrow(ui::AssetSink& out) {
    UiCanvas c(64, 64);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 6, 32);
    cairo_line_to(cr, 34, 8);
    cairo_line_to(cr, 34, 22);
    cairo_line_to(cr, 58, 22);
    cairo_line_to(cr, 58, 42);
    cairo_line_to(cr, 34, 42);
    cairo_line_to(cr, 34, 56);
    cairo_close_path(cr);
    c.setColor(kLine);
    cairo_fill(cr);
    out.png("minigames/stayintheline/arrow.png", c);
}

void buttons(ui::AssetSink& out) {
    UiCanvas home(120, 120);
    ui::paintMedallion(home, 60, 60, 54, rgb(0x3C7FA8), false);
    ui::iconHouse(home, 60, 58, 56, rgb(0xFFFFFF));
    out.png("minigames/stayintheline/home.png", home);

    UiCanvas restart(120, 120);
    ui::paintMedallion(restart, 60, 60, 54, rgb(0x3FA34D), false);
    cairo_t* cr = restart.cr();
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, 60, 60, 26, 0.35 * M_PI, 1.9 * M_PI);
    restart.setColor(rgb(0xFFFFFF));
    cairo_stroke(cr);
    cairo_move_to(cr, 96, 50);
    cairo_line_to(cr, 72, 46);
    cairo_line_to(cr, 90, 26);
    cairo_close_path(cr);
    cairo_fill(cr);
    out.png("minigames/stayintheline/restart.png", restart);
}

void icon(ui::AssetSink& out) {
    UiCanvas c(160, 160);
    c.roundedRect(8, 8, 144, 144, 22);
    c.fillVertical(8, 152, shade(kGrass, 1.4), kGrass);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 80, 150);
    cairo_curve_to(cr, 20, 110, 140, 60, 80, 10);
    cairo_set_line_width(cr, 44);
    c.setColor(kCurb);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 34);
    c.setColor(kRoad);
    cairo_stroke(cr);
    cairo_arc(cr, 72, 96, 10, 0, 2 * M_PI);
    c.setColor(rgb(0xFF5A5F));
    cairo_fill(cr);
    out.png("minigames/stayintheline/icon.png", c);
}

}  // namespace

void paintStayInTheLineArt(ui::AssetSink& out) {
    for (int i = 0; i < 16; ++i)
        trace(out, i);
    point(out);
    panel(out);
    arrow(out);
    buttons(out);
    icon(out);
}

}  // namespace contentgen::minigames
