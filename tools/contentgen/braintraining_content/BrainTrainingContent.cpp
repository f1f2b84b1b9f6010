// Pictures and sounds of the one-minute brain-training collection. Everything is drawn with
// plain shapes: a light play backdrop, raised buttons, a 5 x 5 mirror board, number tiles.
#include "tools/contentgen/braintraining_content/BrainTrainingContent.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/contentgen/braintraining_content/CollectionPath.h"
#include "tools/contentgen/braintraining_content/Game10Content.h"
#include "tools/contentgen/braintraining_content/Game11Content.h"
#include "tools/contentgen/braintraining_content/Game12Content.h"
#include "tools/contentgen/braintraining_content/Game15Content.h"
#include "tools/contentgen/braintraining_content/Game2Content.h"
#include "tools/contentgen/braintraining_content/Game4Content.h"
#include "tools/contentgen/braintraining_content/Game5Content.h"
#include "tools/contentgen/braintraining_content/Game6Content.h"
#include "tools/contentgen/braintraining_content/Game7Content.h"
#include "tools/contentgen/braintraining_content/Game8Content.h"
#include "tools/contentgen/braintraining_content/HelpPanel.h"
#include "tools/contentgen/braintraining_content/Palette.h"
#include "tools/contentgen/sounds/Mp3Encoder.h"
#include "tools/contentgen/sounds/Synth.h"
#include "tools/contentgen/ui/AssetSink.h"
#include "tools/contentgen/ui/UiCanvas.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::braintraining {

using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

void backdrop(ui::AssetSink& out, const char* file, Rgb top, Rgb bottom) {
    UiCanvas c(800, 1280);
    cairo_rectangle(c.cr(), 0, 0, 800, 1280);
    c.fillVertical(0, 1280, top, bottom);
    // Empties the path before the header's rectangle is added, so that the next fill covers the
    // band alone and not the whole screen again.
    cairo_new_path(c.cr());
    // A header band behind the Back/Pause buttons and the clock.
    cairo_rectangle(c.cr(), 0, 0, 800, 190);
    c.fillVertical(0, 190, kInk, rgb(0x33285A));
    cairo_new_path(c.cr());
    // The gold strip runs from y 186 to 192, across the band's lower edge at 190, so it has to be
    // painted after both gradients to cover the seam.
    cairo_rectangle(c.cr(), 0, 186, 800, 6);
    c.setColor(ui::palette::kGold);
    cairo_fill(c.cr());
    out.png(collectionPath(file), c);
}

// Both states get the same canvas and the same rectangle, 4 px in from each side: a 180 x 80
// button is painted at 172 x 72. Keep the sizes equal within a pair, or the button changes size
// when one picture replaces the other.
void button(ui::AssetSink& out, const char* file, int w, int h, Rgb face, bool pressed) {
    UiCanvas c(w, h);
    ui::paintRaisedButton(c, 4, 4, w - 8, h - 8, h / 4.0, face, pressed, 8);
    out.png(collectionPath(file), c);
}

void board(ui::AssetSink& out) {
    // The inner 3 x 3 cells, 120 apart; the rim spots and the light sit just outside it.
    UiCanvas c(360, 360);
    c.roundedRect(0, 0, 360, 360, 20);
    c.setColor(rgb(0xD9D2F0));
    cairo_fill(c.cr());
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The 110 px square stands 5 px inside its 120 px cell, which leaves 10 px between
            // neighbours and 5 px at the rim: the last column runs from 245 to 355 of 360.
            c.roundedRect(col * 120 + 5, row * 120 + 5, 110, 110, 14);
            c.setColor(kPurple);
            cairo_fill(c.cr());
        }
    }
    out.png(collectionPath("1/squares.png"), c);
}

// The circle stops 2 px short of the canvas so that its smoothed edge is not cut off. The gradient
// still gets the full half size: for the 70 px spot, a circle of radius 33 under a gradient of
// radius 35.
void disc(ui::AssetSink& out, const std::string& file, int size, Rgb inner, Rgb outer) {
    UiCanvas c(size, size);
    cairo_arc(c.cr(), size / 2.0, size / 2.0, size / 2.0 - 2, 0, 2 * M_PI);
    c.fillRadial(size / 2.0, size / 2.0, size / 2.0, inner, outer);
    out.png(collectionPath(file), c);
}

void mirrorArt(ui::AssetSink& out) {
    // A "/" mirror: a silver bar from the lower left to the upper right.
    UiCanvas c(110, 110);
    cairo_t* cr = c.cr();
    // Round caps reach half the line width past the end points, here 8 px, so the bar's ends at 12
    // and 98 stay inside the 110 px picture.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 16);
    cairo_move_to(cr, 12, 98);
    cairo_line_to(cr, 98, 12);
    c.setColor(rgb(0xE8F4FF));
    cairo_stroke(cr);
    // The thin darker line lies on x + y = 104, the bar's middle on x + y = 110. That puts it
    // about 4 px toward the upper left, still within the bar's half width of 8, as shading along
    // one side.
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 16, 88);
    cairo_line_to(cr, 88, 16);
    c.setColor(rgb(0x7FA8C8));
    cairo_stroke(cr);
    out.png(collectionPath("1/mirror.png"), c);
    for (int up = 0; up < 2; ++up) {
        // The lit half of the cell on the side the ray hit. The game shows the upper one for a
        // ray that meets a "/" mirror from below or from the right, so it lies under the bar.
        UiCanvas h(110, 110);
        cairo_t* hr = h.cr();
        // Both triangles share the diagonal from (110, 0) to (0, 110), which is the mirror's own
        // line, so either one ends exactly under the bar. Mind the names: cutter_down.png is the
        // upper left half and cutter_up.png the lower right one.
        if (!up) {
            cairo_move_to(hr, 0, 0);
            cairo_line_to(hr, 110, 0);
            cairo_line_to(hr, 0, 110);
        } else {
            cairo_move_to(hr, 110, 0);
            cairo_line_to(hr, 110, 110);
            cairo_line_to(hr, 0, 110);
        }
        cairo_close_path(hr);
        h.setColor(rgb(0xFEBE10), 0.55);
        cairo_fill(hr);
        out.png(collectionPath(up ? "1/cutter_up.png" : "1/cutter_down.png"), h);
    }
}

void lightArt(ui::AssetSink& out) {
    // Anchored at its top centre, which the game turns toward the board: the lamp sits at the
    // bottom of the picture and its beam widens up to the top edge, into the board.
    UiCanvas c(80, 100);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 40, 76);
    cairo_line_to(cr, 4, 0);
    cairo_line_to(cr, 76, 0);
    cairo_close_path(cr);
    c.setColor(rgb(0xFEBE10), 0.8);
    cairo_fill(cr);
    // The lamp is painted after the beam and hides its tip at (40, 76). Its lowest point is y 98,
    // just inside the 100 px canvas.
    cairo_arc(cr, 40, 78, 20, 0, 2 * M_PI);
    c.fillRadial(40, 78, 20, rgb(0xFFF6C0), rgb(0xF09A10));
    out.png(collectionPath("1/light.png"), c);
}

void maskArt(ui::AssetSink& out) {
    // A soft frame over the board that keeps the eye on the inner cells.
    UiCanvas c(356, 350);
    // A stroke is centred on its path, so the 6 px line needs a 3 px inset: 350 + 6 and 344 + 6
    // fill the 356 x 350 canvas exactly. Change the line width and the inset together.
    c.roundedRect(3, 3, 350, 344, 18);
    c.setColor(rgb(0xFFFFFF), 0.9);
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
    out.png(collectionPath("1/mask.png"), c);
}

void markArt(ui::AssetSink& out, const std::string& file, bool right) {
    UiCanvas c(100, 100);
    if (right) {
        c.star(50, 50, 46, 22, 8, 0);
        c.fillRadial(50, 50, 46, rgb(0xFFF3A0), rgb(0xF5A000));
    } else {
        ui::paintCross(c, 50, 50, 70, rgb(0xE02020), 16);
    }
    out.png(collectionPath(file), c);
}

// `size` is the height, and also the width when `width` is left at 0. The corners follow the
// height, so a 300 x 100 tile gets a radius of about 17.
void tile(ui::AssetSink& out, const std::string& file, int size, Rgb face, Rgb rim, int width = 0) {
    if (width == 0)
        width = size;
    UiCanvas c(width, size);
    c.roundedRect(4, 4, width - 8, size - 8, size / 6.0);
    c.fillVertical(4, size - 4, ui::shade(face, 1.15), face);
    // The outline is laid down again so that the rim has its path whatever the gradient fill
    // leaves behind. Half of the 5 px line falls outside it, which ends 1.5 px from the canvas
    // edge.
    c.roundedRect(4, 4, width - 8, size - 8, size / 6.0);
    c.setColor(rim);
    cairo_set_line_width(c.cr(), 5);
    cairo_stroke(c.cr());
    out.png(collectionPath(file), c);
}

// Serves the games whose help is a line of text. Those with a drawn example, such as games 4 and
// 12, paint on the same panel and call saveHelpPicture themselves.
void helpPicture(ui::AssetSink& out, int game, const char* caption) {
    UiCanvas c(kHelpWidth, kHelpHeight);
    paintHelpPanel(c);
    c.text(caption, kHelpWidth / 2, kHelpHeight / 2, 90, ui::FontFace::SansBold, kPurple);
    saveHelpPicture(out, game, c);
}

void icon(ui::AssetSink& out, int game) {
    UiCanvas c(160, 160);
    c.roundedRect(6, 6, 148, 148, 30);
    c.fillVertical(6, 154, rgb(0x8A78D0), kInk);
    char label[8];
    std::snprintf(label, sizeof label, "%d", game);
    c.text(label, 80, 80, 70, ui::FontFace::SansBold, rgb(0xFFFFFF), 3, rgb(0x2A1E50));
    char file[64];
    std::snprintf(file, sizeof file, "icons/%d.png", game);
    out.png(collectionPath(file), c);
}

// `kind` selects the shape (0 plus, 1 minus, 2 times, 3 divide) and `number` only the file name.
// Another kind would save a blank picture.
void operatorGlyph(ui::AssetSink& out, int number, int kind, bool pressed) {
    // Pictures of +, -, x and / laid over the operator buttons.
    UiCanvas c(120, 120);
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 16);
    c.setColor(pressed ? rgb(0xFFFFFF) : kInk);
    // Plus and minus share the horizontal bar; plus adds the upright below. The segments gather in
    // one path that the stroke at the end draws in one go.
    if (kind == 0 || kind == 1) {
        cairo_move_to(cr, 20, 60);
        cairo_line_to(cr, 100, 60);
    }
    if (kind == 0) {
        cairo_move_to(cr, 60, 20);
        cairo_line_to(cr, 60, 100);
    }
    if (kind == 2) {
        cairo_move_to(cr, 28, 28);
        cairo_line_to(cr, 92, 92);
        cairo_move_to(cr, 92, 28);
        cairo_line_to(cr, 28, 92);
    }
    if (kind == 3) {
        cairo_move_to(cr, 22, 60);
        cairo_line_to(cr, 98, 60);
        // The bar is stroked before the dots because cairo_arc would otherwise join its end to the
        // first dot with a line. Each dot is filled on its own for the same reason.
        cairo_stroke(cr);
        for (double y : {28.0, 92.0}) {
            cairo_arc(cr, 60, y, 10, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    // For the division sign the path is already empty here, so this draws nothing more.
    cairo_stroke(cr);
    char file[64];
    std::snprintf(file, sizeof file, "8/s%d%s.png", number, pressed ? "_p" : "");
    out.png(collectionPath(file), c);
}

void emptyBox(ui::AssetSink& out) {
    UiCanvas c(140, 140);
    c.roundedRect(8, 8, 124, 124, 18);
    c.setColor(kInk);
    cairo_set_line_width(c.cr(), 8);
    // Dashes of 18 px with gaps of 10. The temporary array lives until the call returns, and cairo
    // keeps its own copy of the pattern.
    cairo_set_dash(c.cr(), std::array<double, 2>{18, 10}.data(), 2, 0);
    cairo_stroke(c.cr());
    out.png(collectionPath("14/tile.png"), c);
}

sounds::SampleBuffer chime(const int* notes, int count, double gap) {
    // Note i starts at gap * i, so the buffer runs on for gap + 0.45 s after the last start. With
    // three notes 0.15 s apart it lasts 0.9 s and the last note starts at 0.3 s.
    sounds::SampleBuffer b(0.15 + gap * count + 0.3);
    for (int i = 0; i < count; ++i)
        b.mix(sounds::bell(sounds::noteHz(notes[i]), 0.3, 0.6), gap * i, 0.5);
    return b;
}

void sound(ui::AssetSink& out, const char* file, sounds::SampleBuffer b) {
    // The level is set before the edges are faded, and both before encoding, since the encoder
    // takes the samples as they stand.
    b.normalize(0.8);
    b.fadeEdges(0.0005, 0.005);
    std::vector<uint8_t> mp3 = sounds::encodeMp3(b, 96);
    // An empty result means the encoding failed: the sound is reported and left out, and the
    // remaining ones are still made.
    if (mp3.empty()) {
        std::fprintf(stderr, "contentgen: could not encode %s\n", file);
        return;
    }
    out.binary(collectionPath(file), mp3);
}

// Shares its name with the sounds namespace. A name in front of :: is looked up only among
// namespaces and types, so sounds::tone still resolves inside this function.
void sounds(ui::AssetSink& out) {
    const int ok[] = {76, 83};
    sound(out, "sfx/ok.mp3", chime(ok, 2, 0.07));
    sounds::SampleBuffer tap(0.08);
    tap.mix(sounds::tone({1200, 900, 0.05, sounds::Wave::Sine, 0.001, 0.03, 0.01}), 0, 0.7);
    sound(out, "sfx/tap.mp3", tap);
    const int timeout[] = {84, 79, 72};
    sound(out, "sfx/timeout.mp3", chime(timeout, 3, 0.15));
    sounds::SampleBuffer no(0.4);
    sounds::SampleBuffer buzz =
        sounds::tone({180, 130, 0.35, sounds::Wave::Square, 0.005, 0.2, 0.05});
    // The filter works on `buzz` in place, so it has to run before the mix. It dulls the square
    // wave's strong overtones.
    sounds::lowPass(buzz, 1000, 500);
    no.mix(buzz, 0, 0.6);
    sound(out, "sfx/no.mp3", no);
}

}  // namespace

// One sink takes the whole collection and supplies the totals for the closing line, so new
// pictures belong before that line.
void generateBrainTrainingContent(Context& ctx) {
    ui::AssetSink out(ctx);
    backdrop(out, "game/bg_help.png", rgb(0xF4F0FF), rgb(0xD8CEF4));
    backdrop(out, "game/bg_play.png", rgb(0xFFFFFF), rgb(0xE6E0F8));
    button(out, "game/btn_green.png", 180, 80, rgb(0x3FA34D), false);
    button(out, "game/btn_green_p.png", 180, 80, rgb(0x3FA34D), true);
    button(out, "game/btn_big.png", 340, 110, rgb(0xE08A20), false);
    button(out, "game/btn_big_p.png", 340, 110, rgb(0xE08A20), true);
    button(out, "game/btn.png", 400, 100, kPurple, false);
    button(out, "game/btn_p.png", 400, 100, kPurple, true);
    board(out);
    mirrorArt(out);
    lightArt(out);
    maskArt(out);
    disc(out, "1/spot.png", 70, rgb(0xFFFFFF), rgb(0x9C8CE0));
    markArt(out, "1/sun.png", true);
    markArt(out, "1/error.png", false);
    // Within a set the next tile takes the previous one's rim colour as its face: 0xCC4D8A is the
    // rim of 3/tile1.png and the face of 3/tile2.png. Change both together to keep the pair
    // matched.
    tile(out, "3/tile1.png", 130, rgb(0xFFE4F0), rgb(0xCC4D8A));
    tile(out, "3/tile2.png", 130, rgb(0xCC4D8A), rgb(0x8A2A5A));
    tile(out, "9/tile.png", 170, rgb(0xFFFFFF), rgb(0xE83385));
    tile(out, "9/tile1.png", 170, rgb(0xE83385), rgb(0x9A1A55));
    helpPicture(out, 1, "/ \\ /");
    helpPicture(out, 3, "3 + 4");
    helpPicture(out, 9, "2 + 5");
    tile(out, "13/tile.png", 100, rgb(0xFFFFFF), rgb(0x0099D6), 300);
    tile(out, "13/tile1.png", 100, rgb(0x0099D6), rgb(0x006A96), 300);
    tile(out, "13/tile2.png", 100, rgb(0xE04040), rgb(0x9A2020), 300);
    helpPicture(out, 13, "3 + 4 = ?");
    tile(out, "14/tile1.png", 200, rgb(0xFFFFFF), kPurple);
    tile(out, "14/tile2.png", 200, kPurple, kInk);
    tile(out, "14/tile3.png", 200, rgb(0xE04040), rgb(0x9A2020));
    emptyBox(out);
    for (int kind = 0; kind < 4; ++kind) {
        // Indexed by kind, so the order matters: kind 2, the times sign, becomes 8/s9.png and kind
        // 3 becomes 8/s8.png, each with a _p twin in white.
        static const int kNumbers[] = {6, 7, 9, 8};  // +, -, x, /
        operatorGlyph(out, kNumbers[kind], kind, false);
        operatorGlyph(out, kNumbers[kind], kind, true);
    }
    helpPicture(out, 14, "6 ? 7 = 42");
    generateGame2Content(out);
    generateGame6Content(out);
    generateGame8Content(out);
    generateGame10Content(out);
    generateGame4Content(out);
    generateGame5Content(out);
    generateGame7Content(out);
    generateGame11Content(out);
    generateGame12Content(out);
    generateGame15Content(out);
    for (int game = 1; game <= 15; ++game)
        icon(out, game);
    sounds(out);
    char line[120];
    // Comes last so that the count includes the icons and sounds. snprintf cuts a longer line to
    // fit the buffer.
    std::snprintf(line, sizeof line, "braintraining: %zu files%s", out.written().size(),
                  out.failures() ? " (with failures)" : "");
    ctx.progress(line);
}

}  // namespace contentgen::braintraining
