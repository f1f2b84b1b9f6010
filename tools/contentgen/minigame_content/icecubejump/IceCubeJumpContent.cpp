// The ice-cube jumper's pictures and sounds: a winter sky with four clouds, the logo, the
// buttons, a pale block the game tints in its ten colours, the cube with its five faces, the
// colour chip and its glossy overlay, the pause window, and six short effects.
#include "tools/contentgen/minigame_content/icecubejump/IceCubeJumpContent.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "tools/contentgen/sounds/Mp3Encoder.h"
#include "tools/contentgen/sounds/Synth.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::minigames {

using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

// Draws each picture of the ice-cube jumper on a canvas of its own, synthesises its sounds, and
// hands every result to the AssetSink under a fixed path. paintIceCubeJumpContent calls the
// painters one after another; they share nothing but the sink and the two colours below, so their
// order is free. Inside a painter the order does matter: cairo gathers one current path until a
// fill or stroke uses it up, and later paint covers earlier paint. A sound goes from synthesis
// through levelling and edge fades to the MP3 encoder, and is written only if the encoder returned
// data.
constexpr Rgb kIce = rgb(0xBFE8FF);
constexpr Rgb kInk = rgb(0x1D3557);

void background(ui::AssetSink& out) {
    UiCanvas c(800, 1280);
    cairo_rectangle(c.cr(), 0, 0, 800, 1280);
    // Blue enough at the bottom for the white help texts over it to read.
    c.fillVertical(0, 1280, rgb(0x4A98D8), rgb(0xA8D8F5));
    // Drops whatever path the gradient fill left. If the full-canvas rectangle were still in it,
    // the white fill for the hills would wash over the whole sky.
    cairo_new_path(c.cr());
    // Far snowy hills, mostly behind the blocks so that no text lies on the snow.
    cairo_move_to(c.cr(), 0, 1000);
    // The ridge swings 50 pixels either side of 990: about 940 at x = 200, where the sine is near
    // 1, and about 1040 at x = 600. The two corners at 1280 then close the shape along the bottom
    // edge.
    for (int x = 0; x <= 800; x += 40)
        cairo_line_to(c.cr(), x, 990 - 50 * std::sin(x / 130.0));
    cairo_line_to(c.cr(), 800, 1280);
    cairo_line_to(c.cr(), 0, 1280);
    cairo_close_path(c.cr());
    c.setColor(rgb(0xFFFFFF), 0.7);
    cairo_fill(c.cr());
    out.png("minigames/icecubejump/play/bg.png", c);
}

void clouds(ui::AssetSink& out) {
    for (int i = 0; i < 4; ++i) {
        // Each cloud is larger than the last: 180 x 90, 220 x 100, 260 x 110 and 300 x 120.
        const int w = 180 + 40 * i, h = 90 + 10 * i;
        UiCanvas c(w, h);
        cairo_t* cr = c.cr();
        for (int k = 0; k < 4; ++k) {
            // The radius cycles through 0.28, 0.34 and 0.40 of the height, and adding i shifts
            // where the cycle starts, so neighbouring clouds differ in outline. The largest puff
            // reaches 0.6 + 0.4 = 1.0 of the height, which just touches the bottom edge; a bigger
            // factor would be cut off.
            const double r = h * (0.28 + 0.06 * ((k + i) % 3));
            cairo_arc(cr, w * (0.2 + 0.2 * k), h * 0.6 - (k % 2) * h * 0.12, r, 0, 2 * M_PI);
            cairo_close_path(cr);
        }
        // All four circles are filled in one go, so their overlaps stay at 0.9 opacity. Filling
        // them one by one would show denser patches where they cross.
        c.setColor(rgb(0xFFFFFF), 0.9);
        cairo_fill(cr);
        char path[64];
        std::snprintf(path, sizeof path, "minigames/icecubejump/play/clouds/%d.png", i);
        out.png(path, c);
    }
}

void logo(ui::AssetSink& out) {
    UiCanvas c(560, 200);
    c.text("ICE CUBE", 280, 70, 76, ui::FontFace::SansBold, kIce, 5, kInk, 4);
    c.text("JUMP", 280, 150, 76, ui::FontFace::SansBold, rgb(0xFFD23F), 5, kInk, 4);
    out.png("minigames/icecubejump/play/logo.png", c);
}

void buttons(ui::AssetSink& out) {
    UiCanvas play(220, 220);
    ui::paintMedallion(play, 110, 110, 100, rgb(0x3FA34D), false);
    // The triangle's centroid lies at x = (85 + 155 + 85) / 3, about 108, so it looks centred on
    // the medallion at 110 although its bounding box sits further right.
    cairo_move_to(play.cr(), 85, 65);
    cairo_line_to(play.cr(), 155, 110);
    cairo_line_to(play.cr(), 85, 155);
    cairo_close_path(play.cr());
    play.setColor(rgb(0xFFFFFF));
    cairo_fill(play.cr());
    out.png("minigames/icecubejump/play/bt-play.png", play);

    UiCanvas help(96, 96);
    ui::paintMedallion(help, 48, 48, 44, rgb(0x3C7FA8), false);
    ui::iconQuestion(help, 48, 48, 48, rgb(0xFFFFFF));
    out.png("minigames/icecubejump/play/help.png", help);

    UiCanvas back(96, 96);
    ui::paintMedallion(back, 48, 48, 44, rgb(0xD2483C), false);
    cairo_t* cr = back.cr();
    cairo_move_to(cr, 62, 26);
    cairo_line_to(cr, 34, 48);
    cairo_line_to(cr, 62, 70);
    // Width, cap and join are read when the stroke is made, so they must be set before it. With 10
    // pixels and round ends the arrow grows by 5 on each side.
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    back.setColor(rgb(0xFFFFFF));
    cairo_stroke(cr);
    out.png("minigames/icecubejump/play/back.png", back);
}

// Near white so that the tint shows each colour as it is. The row stands at y = 0, so the
// blocks' tops lie at 280 give or take the 100 of a random step: low enough that the score
// chips at 400 stay clear of them.
void tube(ui::AssetSink& out) {
    UiCanvas c(200, 560);
    c.roundedRect(2, 2, 196, 556, 14);
    c.fillVertical(2, 558, rgb(0xFFFFFF), rgb(0xD8D8D8));
    cairo_new_path(c.cr());
    // A pure white cap on the top 40 pixels sets the block's upper end off from the gradient below
    // it.
    c.roundedRect(2, 2, 196, 40, 14);
    c.setColor(rgb(0xFFFFFF));
    cairo_fill(c.cr());
    // The outline needs the rectangle again because the last fill used up the path. It comes last
    // to cover the cap's edge, and its 4-pixel stroke, centred 2 pixels in, ends exactly at the
    // canvas edge.
    c.roundedRect(2, 2, 196, 556, 14);
    cairo_set_line_width(c.cr(), 4);
    c.setColor(rgb(0x9A9A9A));
    cairo_stroke(c.cr());
    out.png("minigames/icecubejump/play/tube.png", c);
}

void hero(ui::AssetSink& out) {
    UiCanvas cube(80, 80);
    cube.roundedRect(3, 3, 74, 74, 12);
    cube.fillVertical(3, 77, rgb(0xF2FBFF), kIce);
    cairo_new_path(cube.cr());
    cube.roundedRect(3, 3, 74, 74, 12);
    cairo_set_line_width(cube.cr(), 4);
    cube.setColor(rgb(0x6FB7E0));
    cairo_stroke(cube.cr());
    // The glint is painted after the border and stays well inside it, so the outline remains
    // unbroken.
    cube.roundedRect(10, 8, 30, 12, 6);
    cube.setColor(rgb(0xFFFFFF), 0.8);
    cairo_fill(cube.cr());
    out.png("minigames/icecubejump/play/hero/fix.png", cube);

    for (int i = 0; i < 5; ++i) {
        UiCanvas c(60, 60);
        cairo_t* cr = c.cr();
        c.setColor(kInk);
        // Faces 0 and 1 smile, 2 has shut eyes and a round open mouth, and 3 and 4 frown. Within
        // each pair the second has the wider mouth.
        const bool closed = i == 2;
        // The eyes mirror each other about x = 30, the centre on which the mouths are drawn too.
        for (double x : {20.0, 40.0}) {
            if (closed) {
                cairo_move_to(cr, x - 6, 22);
                cairo_line_to(cr, x + 6, 22);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
            } else {
                cairo_arc(cr, x, 22, i == 1 ? 6 : 5, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (i <= 1) {
            // With y pointing down, cairo's angles grow clockwise, so going from 0.15 pi to 0.85
            // pi passes through the lowest point and gives a smile. For face 0 the lowest point is
            // at 34 + 12 = 46.
            cairo_arc(cr, 30, 34, i == 0 ? 12 : 14, 0.15 * M_PI, 0.85 * M_PI);
            cairo_stroke(cr);
        } else if (i == 2) {
            cairo_arc(cr, 30, 42, 7, 0, 2 * M_PI);
            cairo_fill(cr);
        } else {
            // The negative arc runs from -0.2 pi up through the top to -0.8 pi, which gives a
            // frown; for face 3 its peak is at 54 - 12 = 42. A plain cairo_arc with these angles
            // would take the long way round through the bottom.
            cairo_arc_negative(cr, 30, 54, i == 3 ? 12 : 14, -0.2 * M_PI, -0.8 * M_PI);
            cairo_stroke(cr);
        }
        char path[64];
        std::snprintf(path, sizeof path, "minigames/icecubejump/play/hero/%d.png", i);
        out.png(path, c);
    }
}

void chips(ui::AssetSink& out) {
    UiCanvas base(60, 60);
    cairo_arc(base.cr(), 30, 30, 28, 0, 2 * M_PI);
    base.setColor(rgb(0x333333));
    cairo_fill(base.cr());
    out.png("minigames/icecubejump/play/color.png", base);

    UiCanvas overlay(60, 60);
    // It has the canvas size and centre of the base, but a radius of 23 against 28, so a 5-pixel
    // dark ring still shows when one is laid over the other.
    cairo_arc(overlay.cr(), 30, 30, 23, 0, 2 * M_PI);
    overlay.setColor(rgb(0xFFFFFF));
    cairo_fill(overlay.cr());
    cairo_arc(overlay.cr(), 22, 21, 7, 0, 2 * M_PI);
    overlay.setColor(rgb(0xFFFFFF), 0.9);
    cairo_fill(overlay.cr());
    out.png("minigames/icecubejump/play/color-fix.png", overlay);
}

void dialogs(ui::AssetSink& out) {
    UiCanvas window(520, 440);
    window.roundedRect(4, 4, 512, 432, 30);
    window.fillVertical(4, 436, rgb(0x2E6FA8), kInk);
    cairo_new_path(window.cr());
    window.roundedRect(4, 4, 512, 432, 30);
    // The 6-pixel border reaches 3 pixels beyond the rectangle, which the 4-pixel margin leaves
    // room for.
    cairo_set_line_width(window.cr(), 6);
    window.setColor(kIce);
    cairo_stroke(window.cr());
    out.png("minigames/icecubejump/dialogs/window.png", window);

    UiCanvas button(300, 76);
    ui::paintRaisedButton(button, 4, 4, 292, 68, 22, rgb(0x3C9AD8), false, 6);
    out.png("minigames/icecubejump/dialogs/button.png", button);
}

void icon(ui::AssetSink& out) {
    UiCanvas c(160, 160);
    c.roundedRect(8, 8, 144, 144, 22);
    c.fillVertical(8, 152, rgb(0x5AA9E6), rgb(0xE8F6FF));
    cairo_new_path(c.cr());
    const Rgb colours[3] = {rgb(0xFF6269), rgb(0xFFD230), rgb(0x6D9B43)};
    for (int i = 0; i < 3; ++i) {
        // The top rises by 8 per column while the height grows by 8, so every column ends at 110 +
        // 42 = 152, the lower edge of the background. A step of 46 with a width of 42 leaves gaps
        // of 4.
        cairo_rectangle(c.cr(), 14 + 46 * i, 110 - 8 * i, 42, 42 + 8 * i);
        c.setColor(colours[i]);
        cairo_fill(c.cr());
    }
    c.roundedRect(56, 40, 46, 46, 8);
    c.setColor(kIce);
    cairo_fill(c.cr());
    out.png("minigames/icecubejump/icon.png", c);
}

using sounds::SampleBuffer;

void effects(ui::AssetSink& out) {
    using namespace sounds;
    // Each sound is stored as a function, so its buffer is built only when the loop below reaches
    // it.
    struct Entry {
        const char* name;
        std::function<SampleBuffer()> make;
    };
    const Entry entries[] = {
        {"wins.mp3",
         [] {
             SampleBuffer b(1.0);
             const int notes[] = {72, 76, 79, 84, 88};
             // Each note starts 0.1 after the one before, so the five are heard as a run and not
             // as one chord.
             for (int i = 0; i < 5; ++i)
                 b.mix(bell(noteHz(notes[i]), 0.4, 0.7), 0.1 * i, 0.5);
             return b;
         }},
        {"jump.mp3",
         [] {
             SampleBuffer b(0.2);
             b.mix(tone(Tone{300, 700, 0.16, Wave::Sine, 0.002, 0.08, 0.02}), 0, 0.8);
             return b;
         }},
        {"crash.mp3",
         [] {
             SampleBuffer b(0.5);
             SampleBuffer n = noiseBurst(0.45, 0.005, 0.3, 17);
             // The filter changes n in place, so it has to run before the mix or the raw noise
             // would go into b.
             lowPass(n, 1800, 300);
             b.mix(n, 0, 0.9);
             return b;
         }},
        {"pop.mp3",
         [] {
             SampleBuffer b(0.1);
             b.mix(tone(Tone{900, 500, 0.07, Wave::Triangle, 0.001, 0.04, 0.01}), 0, 0.8);
             return b;
         }},
        {"next.mp3",
         [] {
             SampleBuffer b(0.4);
             b.mix(bell(noteHz(79), 0.3, 0.5), 0, 0.5);
             b.mix(bell(noteHz(84), 0.3, 0.5), 0.1, 0.5);
             return b;
         }},
        {"bestscore.mp3",
         [] {
             SampleBuffer b(0.9);
             const int notes[] = {67, 72, 76, 79};
             for (int i = 0; i < 4; ++i)
                 b.mix(bell(noteHz(notes[i]), 0.5, 0.6), 0.12 * i, 0.5);
             return b;
         }},
    };
    for (const Entry& e : entries) {
        SampleBuffer b = e.make();
        // Levelling comes after all mixing, so the gains in the recipes set only the balance
        // within one effect, not how loud it is beside the others.
        b.normalize(0.8);
        // Short fades at both ends keep the sample from starting or stopping abruptly, which would
        // be heard as a click.
        b.fadeEdges(0.0005, 0.005);
        std::vector<uint8_t> mp3 = encodeMp3(b, 96);
        char path[80];
        std::snprintf(path, sizeof path, "minigames/icecubejump/sounds/%s", e.name);
        // An empty result means the encoding failed. The effect is reported and left out while the
        // rest are still written; the caller gets no sign of it.
        if (mp3.empty()) {
            std::fprintf(stderr, "contentgen: could not encode %s\n", path);
            continue;
        }
        out.binary(path, mp3);
    }
}

}  // namespace

void paintIceCubeJumpContent(ui::AssetSink& out) {
    background(out);
    clouds(out);
    logo(out);
    buttons(out);
    tube(out);
    hero(out);
    chips(out);
    dialogs(out);
    icon(out);
    effects(out);
}

}  // namespace contentgen::minigames
