// Level 12: a lakeside jetty on a fine day. Pines and mountains across the lake, a willow bough
// over the top left, a fishing hut with its shelves and hooks on the right, the jetty running out
// over the water, a rowing boat tied to it, and the lily pads by the shore where the level's frog
// sits.
#include <cmath>

#include "tools/contentgen/levels/AmbientEffects.h"
#include "tools/contentgen/levels/paint/Noise.h"
#include "tools/contentgen/levels/paint/Outdoor.h"
#include "tools/contentgen/levels/paint/Props.h"
#include "tools/contentgen/levels/paint/Room.h"
#include "tools/contentgen/levels/paint/Shade.h"
#include "tools/contentgen/levels/scenes/ScenePainters.h"

namespace contentgen::scenes {

using namespace paint;

namespace {

void pad(Canvas& c, double cx, double cy, double r, double turn, Colour colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.42);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, r, turn + 0.3, turn + 2 * M_PI - 0.3);
    cairo_close_path(cr);
    cairo_restore(cr);
    c.fillRadial(cx, cy, r, scaleColour(colour, 1.3), scaleColour(colour, 0.7));
}

}  // namespace

void paintLakesideJetty(PaintedScene& s, Rng& rng) {
    Canvas& c = s.background;
    Canvas& f = s.foreground;
    cairo_t* cr = c.cr();
    const AmbientEffect& frog = ambientEffect(s.level);
    const Colour wood = hexColour(0x8A6A48);
    const double shore = 360;

    // Far plane: sky, mountains, the pines on the far shore, the lake.
    sky(c, rng, 0, shore, hexColour(0x5A9ADA), hexColour(0xE0EEF4));
    cloud(c, rng, 380, 120, 200, hexColour(0xFFFFFF), hexColour(0xC8D4E0));
    ridge(c, rng, 250, 70, shore, hexColour(0x8A9AB4), 0.9);
    cairo_move_to(cr, 200, 210);
    cairo_line_to(cr, 240, 190);
    cairo_line_to(cr, 280, 212);
    cairo_close_path(cr);
    setColour(cr, hexColour(0xF4F6FA));
    cairo_fill(cr);
    ridge(c, rng, 310, 30, shore, hexColour(0x5A7A6A), 0.6);
    for (int k = 0; k < 22; ++k) {
        pine(c, rng, rng.range(0, 600), shore + rng.range(-4, 4), rng.range(40, 80),
             hexColour(0x2E4A3A), hexColour(0x2A2A22), 0);
    }
    water(c, rng, {0, shore, 600, 1024}, hexColour(0x3A7AA0), hexColour(0x2A5A70),
          hexColour(0xE8F4FA));
    // The mountains in the lake.
    cairo_save(cr);
    cairo_rectangle(cr, 0, shore, 600, 60);
    cairo_clip(cr);
    cairo_translate(cr, 0, 2 * shore);
    cairo_scale(cr, 1, -1);
    cairo_set_source_rgba(cr, 0.2, 0.3, 0.3, 0.25);
    cairo_rectangle(cr, 0, shore - 60, 600, 60);
    cairo_fill(cr);
    cairo_restore(cr);

    // The fishing hut on the right, on stilts.
    plankWall(c, rng, {380, 220, 600, 520}, 24, hexColour(0x7A5A40));
    cairo_move_to(cr, 364, 226);
    cairo_line_to(cr, 490, 150);
    cairo_line_to(cr, 616, 226);
    cairo_close_path(cr);
    linear(cr, 0, 150, 0, 226, hexColour(0x5A4A4A), hexColour(0x2E2424), true);
    texture(cr, Grain::Fibre, 0.6, 0.6, 0.6, 1, 2);
    cairo_rectangle(cr, 400, 270, 180, 200);
    linear(cr, 0, 270, 0, 470, hexColour(0x3A2A20), hexColour(0x5A4030));
    for (double y : {330.0, 400.0}) {
        shelf(c, rng, 404, 576, y, 7, wood, &f, 4);
        shelfClutter(c, rng, 408, 572, y - 3, 28, 0.5);
    }
    for (double px : {390.0, 590.0}) {
        cairo_rectangle(cr, px - 6, 520, 12, 160);
        linear(cr, px - 6, 0, px + 6, 0, hexColour(0x6A5038), hexColour(0x2A1A10));
    }
    cairo_rectangle(cr, 370, 516, 240, 12);
    linear(cr, 0, 516, 0, 528, hexColour(0xA07A54), hexColour(0x4A3018));

    // The jetty from the bottom right out to the hut.
    cairo_move_to(cr, 330, 530);
    cairo_line_to(cr, 600, 530);
    cairo_line_to(cr, 600, 1024);
    cairo_line_to(cr, 240, 1024);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    boardFloor(c, rng, 530, 1024, 420, 100, hexColour(0xA08060), 12);
    cairo_restore(cr);
    for (double t : {0.15, 0.45, 0.8}) {
        const double y = 530 + 494 * t, x = 330 - 90 * t;
        cairo_rectangle(cr, x - 8, y - 10, 16, 30 + 20 * t);
        linear(cr, x - 8, 0, x + 8, 0, hexColour(0x7A5A40), hexColour(0x3A2414));
    }
    // The rowing boat tied up beside it.
    cairo_move_to(cr, 90, 640);
    cairo_curve_to(cr, 150, 610, 240, 620, 270, 640);
    cairo_curve_to(cr, 250, 690, 120, 690, 90, 640);
    cairo_close_path(cr);
    linear(cr, 0, 610, 0, 690, hexColour(0xE8E0D0), hexColour(0x6A8A9A), true);
    texture(cr, Grain::Fibre, 0.5, 0.5, 0.1, 3, 4);
    cairo_move_to(cr, 100, 640);
    cairo_curve_to(cr, 150, 625, 230, 630, 260, 642);
    cairo_curve_to(cr, 230, 652, 140, 654, 100, 640);
    cairo_close_path(cr);
    setColour(cr, hexColour(0x6A4A2A));
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    setColour(cr, hexColour(0xB8A070));
    cairo_move_to(cr, 268, 640);
    cairo_curve_to(cr, 290, 650, 300, 620, 318, 600);
    cairo_stroke(cr);

    // The shore at the lower left: reeds, stones, and the lily pads by the frog.
    cairo_move_to(cr, 0, 600);
    cairo_curve_to(cr, 180, 610, 290, 740, 280, 1024);
    cairo_line_to(cr, 0, 1024);
    cairo_close_path(cr);
    linear(cr, 0, 760, 0, 1024, hexColour(0x7A9A4A), hexColour(0x4A6A2A), true);
    texture(cr, Grain::Fine, 0.8, 0.7, 0, 5, 6);
    for (int k = 0; k < 6; ++k) {
        pad(c, rng.range(250, 330), rng.range(820, 920), rng.range(14, 22), rng.range(0, 6),
            hexColour(0x4A8A3A));
    }
    // The frog's pad lies in a little inlet of the shore.
    cairo_save(cr);
    cairo_translate(cr, frog.x, frog.y + 18);
    cairo_scale(cr, 80, 34);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_clip(cr);
    water(c, rng, {frog.x - 90, frog.y - 30, frog.x + 90, frog.y + 60}, hexColour(0x3A6A80),
          hexColour(0x2A5A70), hexColour(0xE8F4FA));
    cairo_restore(cr);
    pad(c, frog.x, frog.y + 22, 52, 0.6, hexColour(0x56A040));
    // A picnic table on the grass.
    table(c, rng, 30, 170, 700, 14, 780, hexColour(0x9A7A54), false);

    // The willow bough over the top left.
    tree(c, rng, -60, 420, 460, 360, hexColour(0x6A9A44), hexColour(0x5A4A30), -0.5, -1);

    s.light.map.fill({1.0, 0.99, 0.95, 1});
    s.light.map.vignette(0.18);
    s.light.map.apply(c);
    s.light.colour = hexColour(0xFFF6E0);
    s.light.tint = 0.08;
    s.light.reach = 0.6;
    s.light.shadowDx = 0.22;
    s.light.shadowAlpha = 0.3;

    // Near plane: reeds along the shore and the jetty's near post.
    grassTufts(f, rng, 0, 80, 920, 1010, 8, 90, hexColour(0x3A5A24), hexColour(0x9AB05A));
    grassTufts(f, rng, 210, 250, 900, 1000, 5, 90, hexColour(0x3A5A24), hexColour(0x9AB05A));
    cairo_t* fc = f.cr();
    cairo_rectangle(fc, 560, 860, 34, 164);
    linear(fc, 560, 0, 594, 0, hexColour(0x6A4A30), hexColour(0x2A1A0C), true);
    texture(fc, Grain::Fibre, 0.7, 0.5, M_PI / 2, 7, 8);

    // Supports.
    Support bough;
    bough.kind = SupportKind::Branch;
    bough.line = {{20, 240}, {120, 200}, {230, 240}};
    bough.sizeFar = bough.sizeNear = 42;
    s.supports.push_back(bough);
    s.supports.push_back(flatSupport(SupportKind::Sky, 240, 560, 50, 44, 60, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Hook, 400, 580, 244, 44, 0, 0, 1.0));
    for (double y : {330.0, 400.0}) {
        s.supports.push_back(flatSupport(SupportKind::Shelf, 408, 572, y, 42, 0, 0, 0.8));
    }
    s.supports.push_back(flatSupport(SupportKind::Floor, 394, 586, 468, 42, 0, 0, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Water, 20, 340, 400, 42, 180, 52, 1.2));
    s.supports.push_back(flatSupport(SupportKind::Water, 200, 320, 700, 50, 80, 56, 0.5));
    s.supports.push_back(flatSupport(SupportKind::Table, 110, 250, 632, 46, 6, 0, 0.6));
    Support jetty;
    jetty.kind = SupportKind::Floor;
    jetty.line = {{340, 560}, {590, 560}};
    jetty.depth = 365;
    jetty.sizeFar = 46;
    jetty.sizeNear = 68;
    jetty.weight = 2.2;
    s.supports.push_back(jetty);
    Support bank;
    bank.kind = SupportKind::Ground;
    bank.line = {{10, 640}, {130, 650}, {230, 720}};
    bank.depth = 200;
    bank.sizeFar = 50;
    bank.sizeNear = 64;
    bank.weight = 1.4;
    s.supports.push_back(bank);
    s.supports.push_back(flatSupport(SupportKind::Table, 36, 164, 702, 46, 8, 0, 0.6));
}

}  // namespace contentgen::scenes
