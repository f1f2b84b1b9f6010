// Quick match's pictures. The twelve candies are four colours of three shapes (a wrapped sweet,
// a lollipop and a star), so that two different candies never look alike at a glance.
#include <cmath>
#include <string>

#include "tools/contentgen/minigame_content/quickmatch/QuickMatchContent.h"
#include "tools/contentgen/ui/UiCanvas.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::minigames::quickmatch {

using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

// Both prefixes end in a slash because file names are appended to them directly. Both folders hold
// a button-home.png and a button-home-press.png at different sizes, so the prefix is what keeps
// them apart. As these strings are built at program start, nothing may paint from another file's
// static initialiser.
const std::string kGame = "minigames/quickmatch/game/";
const std::string kDialogs = "minigames/quickmatch/dialogs/";
constexpr Rgb kPink = rgb(0xE85A9A);
constexpr Rgb kBlue = rgb(0x3A7FD0);

void backdrop(ui::AssetSink& out) {
    UiCanvas rays(800, 1280);
    cairo_t* cr = rays.cr();
    cairo_rectangle(cr, 0, 0, 800, 1280);
    // The distance from the centre to a corner is about 755 pixels, so a radius of 760 carries the
    // gradient just past the corners.
    rays.fillRadial(400, 640, 760, rgb(0xFFE9A8), rgb(0xF7A860));
    cairo_new_path(cr);
    // Every second slice of 15 degrees becomes a wedge: i = 0 covers 0 to 15 degrees, i = 2 covers
    // 30 to 45, twelve in all. The length of 1600 keeps each wedge's straight outer edge well
    // outside the picture.
    for (int i = 0; i < 24; i += 2) {
        const double a0 = i * M_PI / 12, a1 = (i + 1) * M_PI / 12;
        cairo_move_to(cr, 400, 640);
        cairo_line_to(cr, 400 + 1600 * std::cos(a0), 640 + 1600 * std::sin(a0));
        cairo_line_to(cr, 400 + 1600 * std::cos(a1), 640 + 1600 * std::sin(a1));
        cairo_close_path(cr);
    }
    rays.setColor(rgb(0xFFFFFF), 0.18);
    cairo_fill(cr);
    // A shaded band under the white messages (at 490 and 420 in the scene), which would not read
    // on the pale middle of the rays.
    rays.roundedRect(30, 715, 740, 195, 40);
    // Counted up from the bottom of the 1280 rows, 490 and 420 are rows 790 and 860, both inside
    // the band's 715 to 910. Moving the messages means moving the band too.
    rays.setColor(rgb(0x7A2E52), 0.55);
    cairo_fill(cr);
    out.png(kGame + "rays.png", rays);

    UiCanvas bottom(800, 180);
    cairo_rectangle(bottom.cr(), 0, 0, 800, 180);
    bottom.fillVertical(0, 180, rgb(0xB8557A), rgb(0x7A2E52));
    cairo_new_path(bottom.cr());
    out.png(kGame + "bottom.png", bottom);

    UiCanvas top(800, 140);
    cairo_rectangle(top.cr(), 0, 0, 800, 140);
    top.fillVertical(0, 140, rgb(0x7A2E52), rgb(0xB8557A));
    cairo_new_path(top.cr());
    out.png(kGame + "top.png", top);

    // The plate sits in the upper part of a taller picture: the score's digits stand above the
    // picture's centre, and so the plate round them does too.
    UiCanvas score(200, 150);
    // The plate covers rows 12 to 116, so its middle is at 64, eleven rows above the picture's own
    // middle at 75.
    ui::paintRaisedButton(score, 4, 12, 192, 104, 24, rgb(0x5A1E3C), false, 4);
    out.png(kGame + "score.png", score);
}

void answerButtons(ui::AssetSink& out) {
    for (int yes = 0; yes < 2; ++yes) {
        for (int pressed = 0; pressed < 2; ++pressed) {
            UiCanvas c(300, 130);
            const Rgb face = yes ? rgb(0x3FA34D) : rgb(0xD2483C);
            ui::paintRaisedButton(c, 6, 6, 288, 118, 36, pressed ? ui::shade(face, 0.75) : face,
                                  pressed != 0, 10);
            // The sum starts with a std::string, which lets the literals be appended; the
            // parentheses keep each choice whole. The last part carries the extension, giving for
            // example button-yes-press.png.
            out.png(kGame + (yes ? "button-yes" : "button-no") + (pressed ? "-press.png" : ".png"),
                    c);
        }
    }
    for (int pressed = 0; pressed < 2; ++pressed) {
        UiCanvas c(100, 100);
        ui::paintRaisedButton(c, 4, 4, 92, 92, 24, pressed ? rgb(0x2A5E9A) : kBlue, pressed != 0,
                              6);
        ui::iconHouse(c, 50, 48, 50, rgb(0xFFFFFF));
        out.png(kGame + (pressed ? "button-home-press.png" : "button-home.png"), c);
    }
}

void timeBar(ui::AssetSink& out) {
    // The bar is drawn from the track's lower left corner, so both have the same size.
    UiCanvas bg(412, 76);
    bg.roundedRect(0, 0, 412, 76, 16);
    bg.setColor(rgb(0x3A1026));
    cairo_fill(bg.cr());
    out.png(kGame + "progress-bg.png", bg);
    UiCanvas bar(412, 76);
    cairo_rectangle(bar.cr(), 0, 0, 412, 76);
    bar.fillVertical(0, 76, rgb(0xFFF07A), rgb(0xF0A020));
    cairo_new_path(bar.cr());
    out.png(kGame + "progress-center.png", bar);
}

// Takes a number from 0 to 11: the remainder by 4 picks the colour and the quotient the shape, so
// 6 is a blue lollipop. A negative number would index outside the colours, and anything from 8 up
// is drawn as a star.
void candy(ui::AssetSink& out, int number) {
    const Rgb colours[4] = {rgb(0xE83A3A), rgb(0x34B050), rgb(0x3A6FE0), rgb(0xF2C21E)};
    const Rgb colour = colours[number % 4];
    const int shape = number / 4;
    UiCanvas c(280, 280);
    cairo_t* cr = c.cr();
    if (shape == 0) {
        // The wrapper's two ends mirror each other about x = 140. Their tips lie 70 from the
        // centre, inside the body's radius of 78, so the body has to be painted after them to
        // cover the joints.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, 140 + side * 70, 140);
            cairo_line_to(cr, 140 + side * 130, 90);
            cairo_line_to(cr, 140 + side * 130, 190);
            cairo_close_path(cr);
        }
        c.setColor(ui::shade(colour, 0.8));
        cairo_fill(cr);
        cairo_arc(cr, 140, 140, 78, 0, 2 * M_PI);
        c.fillRadial(115, 110, 90, ui::shade(colour, 1.5), colour);
        cairo_new_path(cr);
    } else if (shape == 1) {
        c.setColor(rgb(0xF4F0E6));
        // The stick starts at row 150, under the head, which reaches down to row 206. Painting the
        // head afterwards hides the overlap, and no gap can show between them.
        cairo_rectangle(cr, 132, 150, 16, 124);
        cairo_fill(cr);
        cairo_arc(cr, 140, 110, 96, 0, 2 * M_PI);
        c.setColor(colour);
        cairo_fill(cr);
        cairo_set_line_width(cr, 14);
        c.setColor(rgb(0xFFFFFF), 0.8);
        // Three arcs, with radii 20, 46 and 72, go into one path. Cairo joins each new arc to the
        // end of the previous one with a straight line, so the stroke comes out as one connected
        // swirl. Calling cairo_new_sub_path between them would break it into separate rings.
        for (double r = 20; r < 90; r += 26)
            cairo_arc(cr, 140, 110, r, 0, 1.6 * M_PI);
        cairo_stroke(cr);
    } else {
        c.star(140, 140, 128, 60, 5, 0);
        c.fillRadial(120, 110, 130, ui::shade(colour, 1.5), colour);
        cairo_new_path(cr);
    }
    out.png(kGame + "candies/" + std::to_string(number) + ".png", c);
}

void dialogs(ui::AssetSink& out) {
    UiCanvas over(680, 120);
    over.text("GAME OVER", 340, 60, 80, ui::FontFace::SansBold, rgb(0xFFE066), 4, rgb(0x7A2E52), 3);
    out.png(kDialogs + "gameover.png", over);

    UiCanvas window(620, 320);
    ui::paintRaisedButton(window, 4, 4, 612, 312, 40, rgb(0x8A2E5C), false, 6);
    // Two slots, at rows 30 to 150 and 170 to 290, leave 30 rows free above and below and 20
    // between them.
    for (double y : {30.0, 170.0}) {
        window.roundedRect(30, y, 560, 120, 24);
        window.setColor(rgb(0x5A1E3C));
        cairo_fill(window.cr());
    }
    out.png(kDialogs + "window.png", window);

    for (int pressed = 0; pressed < 2; ++pressed) {
        UiCanvas home(200, 120);
        ui::paintRaisedButton(home, 6, 6, 188, 108, 30, pressed ? rgb(0x2A5E9A) : kBlue,
                              pressed != 0, 8);
        ui::iconHouse(home, 100, 58, 60, rgb(0xFFFFFF));
        out.png(kDialogs + (pressed ? "button-home-press.png" : "button-home.png"), home);

        UiCanvas replay(200, 120);
        ui::paintRaisedButton(replay, 6, 6, 188, 108, 30, pressed ? ui::shade(kPink, 0.75) : kPink,
                              pressed != 0, 8);
        cairo_t* cr = replay.cr();
        cairo_set_line_width(cr, 10);
        replay.setColor(rgb(0xFFFFFF));
        // Angles run clockwise from the right, so this arc goes from 54 to 342 degrees and leaves
        // a gap of 72. It ends near (127, 49), where the triangle below forms the arrowhead; a
        // change to the radius or the end angle must move the triangle as well.
        cairo_arc(cr, 100, 58, 28, 0.3 * M_PI, 1.9 * M_PI);
        cairo_stroke(cr);
        cairo_move_to(cr, 132, 30);
        cairo_line_to(cr, 136, 62);
        cairo_line_to(cr, 108, 50);
        cairo_close_path(cr);
        cairo_fill(cr);
        out.png(kDialogs + (pressed ? "bt-replay-press.png" : "bt-replay.png"), replay);
    }

    UiCanvas nine(120, 120);
    ui::paintRaisedButton(nine, 2, 2, 116, 116, 36, rgb(0x8A2E5C), false, 4);
    out.png(kDialogs + "window-9.png", nine);

    UiCanvas close(70, 70);
    cairo_arc(close.cr(), 35, 35, 32, 0, 2 * M_PI);
    close.setColor(rgb(0xD2483C));
    cairo_fill(close.cr());
    ui::paintCross(close, 35, 35, 30, rgb(0xFFFFFF), 8);
    out.png(kDialogs + "close.png", close);
}

void icon(ui::AssetSink& out) {
    UiCanvas c(160, 160);
    c.roundedRect(8, 8, 144, 144, 22);
    c.fillVertical(8, 152, rgb(0xFFD27A), rgb(0xE07A40));
    // Starts the candies from an empty path, so that no outline left from the background is filled
    // red with the first circle.
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), 56, 80, 30, 0, 2 * M_PI);
    c.setColor(rgb(0xE83A3A));
    cairo_fill(c.cr());
    // The centres are 52 apart and the radii add up to 60, so the blue circle overlaps the red one
    // by 8 pixels and lies on top.
    cairo_arc(c.cr(), 108, 80, 30, 0, 2 * M_PI);
    c.setColor(rgb(0x3A6FE0));
    cairo_fill(c.cr());
    c.text("?", 82, 130, 36, ui::FontFace::SansBold, rgb(0xFFFFFF), 2);
    out.png("minigames/quickmatch/icon.png", c);
}

}  // namespace

// Each step paints on canvases of its own and hands the finished pictures to the sink, so the
// steps do not depend on each other's order. The candy loop must stay at twelve, three shapes
// times four colours.
void paintQuickMatchArt(ui::AssetSink& out) {
    backdrop(out);
    answerButtons(out);
    timeBar(out);
    for (int i = 0; i < 12; ++i)
        candy(out, i);
    dialogs(out);
    icon(out);
}

}  // namespace contentgen::minigames::quickmatch
