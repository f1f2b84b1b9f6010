// The ambient creatures and lights of the level pictures, as numbered animation frames:
// candles, a beetle walking up-left, a hanging spider (thread above, body at the bottom edge,
// since it hangs by its bottom-centre anchor), a bird flying right, a fish facing left (the
// game mirrors it), a butterfly closing its wings, blinking eyes, a croaking frog (day and
// night), the sparkle star, the light rays from the top-left corner and the lightning flash.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/contentgen/ui/UiArt.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::ui {

using namespace palette;

namespace {

// The index is written without leading zeros and the painters count from 0, so the last beetle
// frame, i = 12, becomes "effects/bug/12.png".
std::string frameName(const std::string& dir, int i) {
    return dir + "/" + std::to_string(i) + ".png";
}

// Adds a unit circle to the current path under a stretched matrix and paints nothing; the caller
// fills it. cairo stores path points already transformed, so the outline keeps its shape after the
// restore, while later strokes and gradients work in the caller's units. Neither radius may be
// zero, since cairo rejects a matrix that cannot be inverted. If the path already has a current
// point, the arc is joined to it by a line, so callers start from an empty path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// A candle flame, swaying by `sway` (-1..1).
void candleFlame(UiCanvas& c, double cx, double baseY, double h, double sway) {
    cairo_t* cr = c.cr();
    // The halo must fade out inside the frame, or its square edge shows.
    const double halo = std::min({h * 1.3, cx, c.width() - cx, baseY - h * 0.5});
    // The radius is the smallest of 1.3 flame heights and the distances from the flame's middle to
    // the left, right and top edges. For the first standing candle, h = 34, cx = 22 and baseY = 47
    // give 44.2, 22, 22 and 30, so it is 22. The bottom edge is not tested, so a flame placed near
    // it needs checking by hand.
    paintGlow(c, cx, baseY - h * 0.5, halo, rgb(0xFFB040), 0.35);
    // Only the tip moves; the base stays at cx so the flame remains attached to its candle. A sway
    // of -0.5 with h = 34 shifts the tip about 3 pixels left.
    double tip = cx + sway * h * 0.18;
    // The wide orange flame is painted first and a pale core, 0.55 of its size, goes over it. Both
    // lean to the same tip x.
    for (int layer = 0; layer < 2; ++layer) {
        double k = layer == 0 ? 1.0 : 0.55;
        double w = h * 0.22 * k;
        cairo_move_to(cr, tip, baseY - h * k);
        cairo_curve_to(cr, cx + w * 1.4, baseY - h * 0.45 * k, cx + w, baseY, cx, baseY);
        cairo_curve_to(cr, cx - w, baseY, cx - w * 1.4, baseY - h * 0.45 * k, tip, baseY - h * k);
        cairo_close_path(cr);
        // The gradient spans the full flame height for both layers, not the core's own height. The
        // core's tip therefore starts 45% of the way down it, at an opacity near 0.78 instead of
        // 0.6.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, baseY - h, 0, baseY);
        if (layer == 0) {
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.5, 0.1, 0.0);
            cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 0.6, 0.15, 0.9);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.3, 1);
        } else {
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.8, 0.6);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.9, 1);
        }
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // cairo_set_source took its own reference to the pattern, so dropping this one here frees
        // nothing still in use and avoids a leak per layer.
        cairo_pattern_destroy(p);
    }
}

// Paints the standing candle, a flame on its own and the wall candle, all through candleFlame. The
// flicker comes from changing both height and sway from frame to frame while the wax and iron
// parts stay identical, so only the fire seems to move.
void candles(AssetSink& out) {
    for (int f = 0; f < 2; ++f) {
        UiCanvas c(44, 112);
        cairo_t* cr = c.cr();
        c.roundedRect(12, 52, 20, 56, 3);
        c.fillVertical(52, 108, rgb(0xF4EAD0), rgb(0xC8B890));
        // fillVertical keeps the path, as the sconce lip below relies on when it strokes after
        // filling. Without this reset the ellipse would be joined to the candle body and fill it
        // again in the lighter colour.
        cairo_new_path(cr);
        ellipse(cr, 22, 52, 10, 3);
        c.setColor(rgb(0xFFF6E0));
        cairo_fill(cr);
        // A drip of wax.
        c.roundedRect(26, 52, 4, 14, 2);
        c.setColor(rgb(0xF0E4C4));
        cairo_fill(cr);
        cairo_move_to(cr, 22, 52);
        cairo_line_to(cr, 22, 45);
        c.setColor(kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The flame's base is at 47, two pixels below the wick's top at 45, so the wick ends
        // inside the fire and no gap shows.
        candleFlame(c, 22, 47, f == 0 ? 34 : 30, f == 0 ? -0.5 : 0.6);
        out.png(frameName("effects/candle", f), c);
    }
    for (int f = 0; f < 2; ++f) {
        UiCanvas c(32, 56);
        candleFlame(c, 16, 52, f == 0 ? 44 : 38, f == 0 ? 0.5 : -0.5);
        out.png(frameName("effects/candle-fire", f), c);
    }
    for (int f = 0; f < 3; ++f) {
        UiCanvas c(60, 120);
        cairo_t* cr = c.cr();
        // Iron back plate and arm.
        c.roundedRect(22, 70, 16, 46, 6);
        c.fillVertical(70, 116, rgb(0x4A4A52), rgb(0x24242A));
        cairo_new_path(cr);
        c.roundedRect(14, 54, 32, 14, 3);
        c.setColor(rgb(0x3A3A40));
        cairo_fill(cr);
        c.roundedRect(23, 30, 14, 26, 2);
        c.fillVertical(30, 56, rgb(0xF4EAD0), rgb(0xD0C098));
        cairo_new_path(cr);
        // Frames 0, 1 and 2 get heights 26, 29 and 26 with sways -0.6, 0 and 0.6, so the flame
        // leans left, stands taller in the middle and leans right.
        candleFlame(c, 30, 27, 26 + 3 * (f % 2), (f - 1) * 0.6);
        out.png(frameName("effects/wall-candle", f), c);
    }
    {
        // The front lip of the sconce, drawn over the candle 20 below its point.
        UiCanvas c(60, 40);
        cairo_t* cr = c.cr();
        cairo_move_to(cr, 8, 8);
        cairo_line_to(cr, 52, 8);
        cairo_line_to(cr, 44, 26);
        cairo_line_to(cr, 16, 26);
        cairo_close_path(cr);
        c.fillVertical(8, 26, rgb(0x6A6A72), rgb(0x2A2A30));
        c.setColor(rgb(0x1A1A1E));
        // Outlines the path that was just filled, so no cairo_new_path may come between the two.
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        out.png("effects/wall-candle/fg.png", c);
    }
}

// Draws the beetle with its head along +x around the canvas centre and lets the rotation turn the
// whole of it. The farthest points, the antenna tips, reach about 23.6 pixels from the centre,
// inside the 26 available, so no heading cuts anything off.
void bug(AssetSink& out) {
    // Walks towards picture direction (-200, +300): up and to the left on screen.
    const double heading = std::atan2(-300.0, -200.0);  // image coordinates, y down
    for (int f = 0; f < 13; ++f) {
        UiCanvas c(52, 52);
        cairo_t* cr = c.cr();
        cairo_translate(cr, 26, 26);
        cairo_rotate(cr, heading);
        // One full step cycle is split over 13 frames. Frame 13 would equal frame 0, so the loop
        // closes without a repeated picture.
        double phase = f * 2 * M_PI / 13;
        // Legs: three per side, alternating tripods.
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 0; k < 3; ++k) {
                // Neighbouring legs on a side are half a cycle apart and so are the two sides, so
                // the middle leg of one side moves with the outer two of the other. The knee
                // swings 4 pixels each way and the foot 1.4 times that.
                double swing = std::sin(phase + k * M_PI + (side > 0 ? M_PI : 0)) * 4;
                double lx = -6 + k * 6;
                cairo_move_to(cr, lx, 0);
                cairo_line_to(cr, lx + swing, side * 10);
                cairo_line_to(cr, lx + swing * 1.4 + (k - 1) * 4, side * 16);
            }
        }
        cairo_set_source_rgb(cr, 0.1, 0.07, 0.04);
        cairo_set_line_width(cr, 1.6);
        // All six legs are stroked as one path before the body is painted, so the body hides their
        // inner ends.
        cairo_stroke(cr);
        ellipse(cr, -2, 0, 12, 8.5);
        // The highlight is set in the beetle's own rotated coordinates, so it turns with the body
        // if the heading changes.
        cairo_pattern_t* p = cairo_pattern_create_radial(-4, -3, 1, -2, 0, 13);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.6, 0.9, 0.4);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.35, 0.12);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_move_to(cr, -13, 0);
        cairo_line_to(cr, 9, 0);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        ellipse(cr, 12, 0, 4.5, 4);
        cairo_set_source_rgb(cr, 0.08, 0.08, 0.06);
        cairo_fill(cr);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 15, side * 2);
            cairo_line_to(cr, 21 + std::sin(phase) * 1.5, side * 7);
        }
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        out.png(frameName("effects/bug", f), c);
    }
}

void spider(AssetSink& out) {
    const int w = 44, h = 220;
    for (int f = 0; f < 2; ++f) {
        UiCanvas c(w, h);
        cairo_t* cr = c.cr();
        // On a pixel centre, so the one-pixel thread stays crisp.
        cairo_move_to(cr, w / 2.0 + 0.5, 0);
        // The thread ends at y = 190, just where the head begins: its centre is at 195 with radius
        // 5. Moving cy means moving this end too.
        cairo_line_to(cr, w / 2.0 + 0.5, h - 30);
        cairo_set_source_rgba(cr, 0.9, 0.9, 0.9, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        double cx = w / 2.0, cy = h - 18;
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 4; ++k) {
                // Odd and even legs shift by 2 pixels in opposite directions and swap between the
                // two frames, which makes the legs twitch while the body hangs still.
                double lift = (f == 0 ? 1 : -1) * ((k % 2) ? 2 : -2);
                // The four legs of a side fan out at -50, -20, 10 and 40 degrees, and side mirrors
                // them. With y down, negative angles point up. The lowest foot reaches about y =
                // 218 of 220, so there is little room to lengthen them.
                double a = (-50 + k * 30) * M_PI / 180;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + side * 11 * std::cos(a), cy + 11 * std::sin(a) - 6 + lift);
                cairo_line_to(cr, cx + side * 19 * std::cos(a), cy + 16 * std::sin(a) + 4 + lift);
            }
        cairo_set_source_rgb(cr, 0.08, 0.06, 0.06);
        cairo_set_line_width(cr, 1.7);
        cairo_stroke(cr);
        ellipse(cr, cx, cy + 3, 8, 9);
        c.fillRadial(cx - 2, cy, 10, rgb(0x5A4A40), rgb(0x140E0C));
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - 7, 5, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.1, 0.08, 0.07);
        cairo_fill(cr);
        for (int e = -1; e <= 1; e += 2) {
            cairo_arc(cr, cx + e * 2, cy - 8, 1.1, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.9, 0.2, 0.1);
            cairo_fill(cr);
        }
        out.png(frameName("effects/spider", f), c);
    }
}

void bird(AssetSink& out) {
    for (int f = 0; f < 8; ++f) {
        UiCanvas c(72, 52);
        cairo_t* cr = c.cr();
        // Eight frames make one beat: level at 0, fully up at 2, level at 4, fully down at 6.
        double flap = std::sin(f * 2 * M_PI / 8);  // 1 wings up, -1 down
        double cx = 36, cy = 28;
        Rgb body = rgb(0x3A3030);
        // Far wing first (darker, a little ahead), then the body, then the near wing.
        auto wing = [&](double dx, double lift, Rgb colour) {
            // At a lift of -1 the tip lands on y = 52, exactly the canvas height, so a larger beat
            // would need a taller picture.
            double tipX = cx - 6 + dx, tipY = cy - 24 * lift;
            cairo_move_to(cr, cx + 6 + dx, cy - 1);
            cairo_curve_to(cr, cx + 4 + dx, cy - 10 * lift, tipX + 8, tipY + 2, tipX, tipY);
            cairo_curve_to(cr, tipX - 4, tipY + 8 * lift, cx - 10 + dx, cy - 2, cx - 8 + dx,
                           cy + 1);
            cairo_close_path(cr);
            c.setColor(colour);
            cairo_fill(cr);
        };
        // The far wing moves only 0.8 as far and sits 4 pixels ahead, so it stays visible beside
        // the near one instead of being covered by it.
        wing(4, flap * 0.8, shade(body, 0.6));
        ellipse(cr, cx, cy + 1, 13, 5);
        c.setColor(body);
        cairo_fill(cr);
        cairo_arc(cr, cx + 12, cy - 2, 4.5, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_move_to(cr, cx + 16, cy - 3);
        cairo_line_to(cr, cx + 22, cy - 1);
        cairo_line_to(cr, cx + 16, cy);
        c.setColor(rgb(0xE8A030));
        cairo_fill(cr);
        cairo_move_to(cr, cx - 12, cy);
        cairo_line_to(cr, cx - 22, cy - 3);
        cairo_line_to(cr, cx - 21, cy + 4);
        c.setColor(body);
        cairo_fill(cr);
        wing(0, flap, body);
        out.png(frameName("effects/bird", f), c);
    }
}

void fish(AssetSink& out) {
    for (int f = 0; f < 16; ++f) {
        UiCanvas c(84, 44);
        cairo_t* cr = c.cr();
        double wag = std::sin(f * 2 * M_PI / 16);
        double cx = 38, cy = 22;
        // Tail to the right (the fish faces left).
        cairo_move_to(cr, cx + 22, cy);
        cairo_line_to(cr, cx + 40, cy - 12 + wag * 5);
        cairo_line_to(cr, cx + 36, cy + wag * 3);
        cairo_line_to(cr, cx + 40, cy + 12 + wag * 5);
        cairo_close_path(cr);
        c.setColor(rgb(0xE06A20));
        cairo_fill(cr);
        ellipse(cr, cx, cy, 26, 12);
        c.fillVertical(cy - 12, cy + 12, rgb(0xFFB040), rgb(0xD05010));
        cairo_new_path(cr);
        for (int s = 0; s < 2; ++s) {
            // The stripes are 10 pixels tall each way. At the second one, 12 from the centre, the
            // body is still about 10.6 tall each way, so they stay inside it without a clip.
            ellipse(cr, cx + 2 + s * 10, cy, 2.5, 10);
            c.setColor(rgb(0xFFF0D0), 0.8);
            cairo_fill(cr);
        }
        cairo_arc(cr, cx - 16, cy - 3, 3, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_arc(cr, cx - 16.5, cy - 3, 1.6, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
        out.png(frameName("effects/fish", f), c);
    }
}

void butterfly(AssetSink& out) {
    // Frame 0 wings open, 3 nearly closed (seen edge-on).
    for (int f = 0; f < 4; ++f) {
        UiCanvas c(66, 58);
        cairo_t* cr = c.cr();
        // The factors for frames 0 to 3 are about 1, 0.88, 0.54 and 0.08, so the floor of 0.12
        // used below takes effect only in the last frame and keeps a thin wing visible.
        double open = std::cos(f * M_PI / 2 / 3 * 1.0 * 0.95);
        double cx = 33, cy = 30;
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // The right wing's outline serves for both sides: a negative x scale mirrors it, and
            // the same scale narrows it as the wings close.
            cairo_scale(cr, side * std::max(0.12, open), 1.0);
            cairo_move_to(cr, 0, -2);
            cairo_curve_to(cr, 10, -26, 30, -24, 28, -8);
            cairo_curve_to(cr, 26, 0, 10, 0, 0, 2);
            cairo_curve_to(cr, 14, 4, 24, 14, 16, 22);
            cairo_curve_to(cr, 10, 26, 2, 16, 0, 4);
            cairo_close_path(cr);
            // Restoring before painting keeps the outline 1.4 pixels wide on all sides; under the
            // narrowed matrix its upright parts would be squeezed thin. The path itself survives
            // the restore.
            cairo_restore(cr);
            c.fillRadial(cx + side * 14, cy - 8, 30, rgb(0xFFD060), rgb(0xD8602A));
            c.setColor(rgb(0x2A1A10));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            // The wing spot is placed with the same narrowing factor as the wing, so it moves in
            // with it, from 17 pixels off the centre to about 2. Its own shape stays round.
            cairo_arc(cr, cx + side * 17 * std::max(0.12, open), cy - 10, 3, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.2, 0.1, 0.05);
            cairo_fill(cr);
        }
        ellipse(cr, cx, cy + 2, 2.2, 11);
        cairo_set_source_rgb(cr, 0.15, 0.1, 0.06);
        cairo_fill(cr);
        cairo_move_to(cr, cx - 1, cy - 8);
        cairo_line_to(cr, cx - 6, cy - 18);
        cairo_move_to(cr, cx + 1, cy - 8);
        cairo_line_to(cr, cx + 6, cy - 18);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        out.png(frameName("effects/buterfly", f), c);
    }
}

void eyes(AssetSink& out) {
    // Frame 5 wide open (shown at rest), 0 shut.
    for (int f = 0; f < 6; ++f) {
        UiCanvas c(64, 28);
        cairo_t* cr = c.cr();
        double open = f / 5.0;
        for (int side = -1; side <= 1; side += 2) {
            double ex = 32 + side * 14, ey = 14;
            // The glow fades with the lid and is fully clear when the eyes are shut. Its radius of
            // 12 keeps the two halos apart, 6 to 30 and 34 to 58, and within the 28-pixel height.
            paintGlow(c, ex, ey, 12, rgb(0xFFE040), 0.35 * open);
            // Only frame 0 fails this test, as frame 1 is already at 0.2. It also keeps a zero
            // height from reaching ellipse.
            if (open > 0.05) {
                ellipse(cr, ex, ey, 8, 7 * open);
                c.fillRadial(ex, ey, 8, rgb(0xFFF8A0), rgb(0xE0A010));
                cairo_new_path(cr);
                // The slit pupil shrinks with the lid, so its half height of 6 * open stays within
                // the eye's 7 * open in each frame.
                ellipse(cr, ex, ey, 1.6, 6 * open);
                cairo_set_source_rgb(cr, 0.05, 0.03, 0.0);
                cairo_fill(cr);
            } else {
                cairo_move_to(cr, ex - 8, ey);
                cairo_line_to(cr, ex + 8, ey);
                cairo_set_source_rgba(cr, 0.8, 0.6, 0.1, 0.5);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
        }
        out.png(frameName("effects/eyes", f), c);
    }
}

// The day and night frogs share all shapes and frames; dark changes only the skin, belly and eye
// colours and the output folder.
void frog(AssetSink& out, bool dark) {
    for (int f = 0; f < 2; ++f) {
        UiCanvas c(84, 66);
        cairo_t* cr = c.cr();
        Rgb skin = dark ? rgb(0x2E4A30) : rgb(0x5AA838);
        Rgb belly = dark ? rgb(0x5A6A48) : rgb(0xD8E890);
        double cx = 42, cy = 40;
        // Back legs.
        for (int side = -1; side <= 1; side += 2) {
            ellipse(cr, cx + side * 22, cy + 12, 14, 9);
            c.setColor(shade(skin, 0.85));
            cairo_fill(cr);
        }
        ellipse(cr, cx, cy, 24, 18);
        c.fillRadial(cx - 6, cy - 8, 30, shade(skin, 1.25), shade(skin, 0.7));
        cairo_new_path(cr);
        if (f == 1) {  // throat sac puffed
            // The puffed sac spans y = 40 to 60 and hangs 2 pixels below the body, which ends at
            // 58. The resting belly patch, 43 to 55, stays inside it.
            ellipse(cr, cx, cy + 10, 13, 10);
            c.fillRadial(cx - 3, cy + 6, 14, shade(belly, 1.15), belly);
            cairo_new_path(cr);
        } else {
            ellipse(cr, cx, cy + 9, 12, 6);
            c.setColor(belly, 0.9);
            cairo_fill(cr);
        }
        for (int side = -1; side <= 1; side += 2) {
            double ex = cx + side * 12, ey = cy - 16;
            cairo_arc(cr, ex, ey, 8, 0, 2 * M_PI);
            c.setColor(shade(skin, 1.1));
            cairo_fill(cr);
            cairo_arc(cr, ex, ey, 5, 0, 2 * M_PI);
            c.setColor(dark ? rgb(0xF0E060) : rgb(0xF8F0C0));
            cairo_fill(cr);
            cairo_arc(cr, ex + side * 0.5, ey, 2.5, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
            cairo_fill(cr);
            // Front feet.
            ellipse(cr, cx + side * 10, cy + 17, 6, 3);
            c.setColor(shade(skin, 0.9));
            cairo_fill(cr);
        }
        // With y down, the angles from 36 to 144 degrees run below the arc's centre, which gives a
        // smile. It is drawn last so that the puffed sac does not cover it.
        cairo_arc(cr, cx, cy - 6, 12, 0.2 * M_PI, 0.8 * M_PI);
        cairo_set_source_rgba(cr, 0.05, 0.1, 0.02, 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        std::string dir = dark ? "effects/dark-frog" : "effects/frog";
        out.png(frameName(dir, f), c);
    }
}

void star(AssetSink& out) {
    UiCanvas c(96, 96);
    cairo_t* cr = c.cr();
    paintGlow(c, 48, 48, 46, rgb(0xFFF0B0), 0.8);
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 48, 48);
        cairo_rotate(cr, k * M_PI / 2);
        // Each turn adds one point of the star to the same path, which survives the save and
        // restore, and a single fill after the loop paints all four. They wind the same way, so
        // places where they overlap stay solid under cairo's default fill rule.
        cairo_move_to(cr, 0, -46);
        cairo_curve_to(cr, 4, -10, 10, -4, 0, 0);
        cairo_curve_to(cr, -10, -4, -4, -10, 0, -46);
        cairo_restore(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 0.92, 1);
    cairo_fill(cr);
    out.png("effects/star.png", c);
}

void rays(AssetSink& out) {
    // Beams fanning out from the top-left corner (the sprite's anchor) towards the lower right.
    const int s = 512;
    UiCanvas c(s, s);
    cairo_t* cr = c.cr();
    const double angles[] = {14, 24, 31, 40, 47, 58, 66, 76};
    const double widths[] = {3.5, 2.0, 4.5, 2.5, 5.0, 2.0, 3.5, 2.5};
    for (int i = 0; i < 8; ++i) {
        // The widths are half angles: the beam at 47 degrees with 5.0 covers 42 to 52. The two
        // arrays are read in step, so they and the loop bound of 8 must change together.
        double a = angles[i] * M_PI / 180, w = widths[i] * M_PI / 180;
        cairo_move_to(cr, 0, 0);
        // The beams run to 720 while the gradient is fully clear from 700 on, so their straight
        // far ends never show.
        cairo_line_to(cr, 720 * std::cos(a - w), 720 * std::sin(a - w));
        cairo_line_to(cr, 720 * std::cos(a + w), 720 * std::sin(a + w));
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 700);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.8, 0.7);
        cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.93, 0.7, 0.3);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.6, 0.0);
        cairo_set_source(cr, p);
        // Beams are filled one at a time, so where two overlap, as at 42 to 42.5 degrees, their
        // light adds up.
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    out.png("effects/rays.png", c);
}

void lightning(AssetSink& out) {
    const int w = 600, h = 1024;
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 0.9, 1.0, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.7, 0.78, 1.0, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.6, 0.7, 1.0, 0.2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A forked bolt.
    const double pts[][2] = {{380, 0}, {350, 120}, {390, 150}, {330, 300}, {360, 320}, {290, 470}};
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (auto& pt : pts)
        cairo_line_to(cr, pt[0], pt[1]);
    // The branch starts at the bolt's fourth point, (330, 300). If that point moves, this one must
    // move with it or the fork comes loose.
    cairo_move_to(cr, 330, 300);
    cairo_line_to(cr, 280, 360);
    cairo_line_to(cr, 250, 440);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0.7, 0.8, 1, 0.6);
    cairo_set_line_width(cr, 14);
    // Keeps the path for the second stroke: a wide translucent blue first, then a thin white core
    // along the same line. A plain cairo_stroke would clear the path and the core would not be
    // drawn.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    out.png("effects/lightning.png", c);
}

}  // namespace

// The painters share nothing but the sink, and each creates its own canvases, so their order does
// not affect the pictures. A new effect needs a call here to be written at all.
void paintEffectArt(AssetSink& out) {
    candles(out);
    bug(out);
    spider(out);
    bird(out);
    fish(out);
    butterfly(out);
    eyes(out);
    frog(out, false);
    frog(out, true);
    star(out);
    rays(out);
    lightning(out);
}

}  // namespace contentgen::ui
