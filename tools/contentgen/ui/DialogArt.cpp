// Dialog pictures: the plates (stage picker, settings/confirm, alert), buttons with their pressed
// states, close cross, padlock, spinner, stars, toggles and the stage pictures of the picker.
// Plates leave an 8-pixel margin for their painted shadow; layouts place buttons in plate pixels.
#include <cmath>
#include <string>

#include "tools/contentgen/ui/UiArt.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::ui {

using namespace palette;

namespace {

constexpr double kMargin = 8;

// A brass flourish `width` wide whose middle stands at (x, y): the rule under a title.
void paintFlourish(UiCanvas& c, double x, double y, double width) {
    cairo_t* cr = c.cr();
    const double u = width / 4;  // the original curve's tenths of a 560-wide plate, in quarters
    cairo_move_to(cr, x - 2 * u, y);
    cairo_curve_to(cr, x - u, y + 6, x - u / 2, y - 4, x, y + 2);
    cairo_curve_to(cr, x + u / 2, y - 4, x + u, y + 6, x + 2 * u, y);
    c.setColor(kBrass, 0.6);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// A plate; with `titleFromTop` above 0, a darker band for a title whose centre lies that many
// pixels below the top edge. The plate carries no rule of its own: a rule baked in under a
// title that is not there cuts into the message or the row drawn where it lies, so a dialog
// with a title puts the flourish under it itself. `cutBottom` ends the wood that much higher
// on the same canvas, so that the places on it stay those of the full plate.
void plate(AssetSink& out, const std::string& file, int w, int h, double titleFromTop,
           double cutBottom = 0) {
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    paintWoodPlate(c, kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin - 4 - cutBottom, 26,
                   hashSeed(file));
    if (titleFromTop > 0) {
        double bandH = 66, y = titleFromTop - bandH / 2;
        c.roundedRect(kMargin + 34, y, w - 2 * kMargin - 68, bandH, 14);
        c.fillVertical(y, y + bandH, shade(kWoodDark, 0.8), shade(kWoodDark, 1.2), 0.85);
        c.setColor(kBrass, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    c.dropShadow(0, 5, 6, 0.65);
    out.png(file, c);
}

// The rule under the settings dialog's title.
void flourish(AssetSink& out) {
    UiCanvas c(232, 20);
    paintFlourish(c, 116, 9, 224);
    out.png("dialogs/flourish.png", c);
}

// The help text's board: exactly the 500 x 785 of the help dialog's frame, which it covers, with
// the shadow margin around it and a band for the title 40 pixels below its top.
void helpPlate(AssetSink& out) {
    const int w = 500 + 2 * int(kMargin), h = 785 + 2 * int(kMargin);
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    paintWoodPlate(c, kMargin, kMargin, 500, 785, 26, hashSeed("dialogs/help.png"));
    const double bandH = 58, y = kMargin + 40 - bandH / 2;
    c.roundedRect(kMargin + 60, y, 500 - 120, bandH, 14);
    c.fillVertical(y, y + bandH, shade(kWoodDark, 0.8), shade(kWoodDark, 1.2), 0.85);
    c.setColor(kBrass, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    c.dropShadow(0, 5, 6, 0.65);
    out.png("dialogs/help.png", c);
}

void button(AssetSink& out, const std::string& file, int w, int h, Rgb face, bool pressed) {
    UiCanvas c(w, h);
    paintRaisedButton(c, 3, 2, w - 6, h - 6, (h - 8) * 0.42, face, pressed, 9);
    c.dropShadow(0, 2, 2, 0.5);
    out.png(file, c);
}

void closeButton(AssetSink& out) {
    UiCanvas c(68, 68);
    paintMedallion(c, 34, 33, 28, kBerry, false);
    paintCross(c, 34, 33, 30, kParchment, 5);
    c.dropShadow(0, 2, 2, 0.5);
    out.png("dialogs/close.png", c);
}

void lock(AssetSink& out) {
    // Small and left of centre: the button's title starts just right of it.
    UiCanvas c(52, 60);
    paintPadlock(c, 22, 31, 42);
    c.dropShadow(1, 2, 2, 0.55);
    out.png("dialogs/lock.png", c);
}

void spinner(AssetSink& out) {
    UiCanvas c(100, 100);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 12; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / 12;
        double t = (i + 1) / 12.0;
        double x = 50 + 36 * std::cos(a), y = 50 + 36 * std::sin(a);
        cairo_arc(cr, x, y, 4 + 5 * t, 0, 2 * M_PI);
        c.fillRadial(x - 2, y - 2, 10, kBrassLight, kBrass, 0.25 + 0.75 * t);
        cairo_new_path(cr);
    }
    out.png("dialogs/loading.png", c);
}

void stars(AssetSink& out) {
    for (bool lit : {true, false}) {
        UiCanvas c(84, 84);
        paintStar(c, 42, 43, 34, lit);
        c.dropShadow(0, 2, 2, 0.45);
        out.png(lit ? "dialogs/star-on.png" : "dialogs/star-off.png", c);
    }
}

void toggles(AssetSink& out) {
    for (bool on : {true, false}) {
        UiCanvas c(60, 60);
        cairo_t* cr = c.cr();
        c.roundedRect(5, 5, 50, 50, 10);
        c.fillVertical(5, 55, kBrassLight, kBrassDark);
        cairo_new_path(cr);
        c.roundedRect(10, 10, 40, 40, 7);
        c.parchment(kParchment, on ? 11 : 12);
        cairo_new_path(cr);
        if (on)
            paintCheck(c, 31, 29, 40, kMeadow);
        else
            paintCross(c, 30, 30, 34, rgb(0xC03A2A), 5);
        c.dropShadow(0, 2, 2, 0.5);
        out.png(on ? "dialogs/v.png" : "dialogs/x.png", c);
    }
}

// The card each stage column stands on: a picture window at the top, the name below it.
void stageFrame(AssetSink& out) {
    const int w = 150, h = 200;
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    c.roundedRect(3, 3, w - 6, h - 8, 14);
    c.fillVertical(3, h - 5, kBrassLight, kBrassDark);
    cairo_new_path(cr);
    c.roundedRect(7, 7, w - 14, h - 16, 11);
    c.parchment(kParchment, 77);
    cairo_new_path(cr);
    // Window where the stage picture sits.
    c.roundedRect(11, 25, w - 22, 68, 6);
    c.fillVertical(25, 93, kWoodDark, kWood);
    c.setColor(kBrassDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Name ribbon.
    c.roundedRect(16, 90, w - 32, 22, 5);
    c.setColor(kParchmentDark, 0.55);
    cairo_fill(cr);
    c.dropShadow(0, 3, 3, 0.5);
    out.png("dialogs/stage.png", c);
}

// Stage vignettes: 0 pictures, 1 silhouettes, 2 written names, 3 flashlight in the dark.
// The silhouette stage shows its objects as the search panel does: light shapes on dark wood.
void vignetteScene(UiCanvas& c, double w, double h, bool silhouettes) {
    cairo_t* cr = c.cr();
    if (silhouettes) {
        cairo_rectangle(cr, 0, 0, w, h);
        c.woodGrain(shade(kWoodDark, 0.75), 91);
        cairo_new_path(cr);
    } else {
        cairo_rectangle(cr, 0, 0, w, h);
        c.fillVertical(0, h, rgb(0x9CCBE8), rgb(0xE9D8A6));
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h * 0.7);
        cairo_curve_to(cr, w * 0.3, h * 0.55, w * 0.6, h * 0.8, w, h * 0.62);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        c.fillVertical(h * 0.55, h, kMeadowLight, kMeadow);
        cairo_new_path(cr);
    }
    Rgb ink = rgb(0xF5E8C7);
    // An apple, a key and a mug.
    cairo_arc(cr, w * 0.22, h * 0.62, h * 0.16, 0, 2 * M_PI);
    if (silhouettes)
        c.setColor(ink);
    else
        cairo_set_source_rgb(cr, 0.85, 0.15, 0.12);
    cairo_fill(cr);
    cairo_move_to(cr, w * 0.22, h * 0.47);
    cairo_line_to(cr, w * 0.25, h * 0.34);
    cairo_set_line_width(cr, 2);
    silhouettes ? c.setColor(ink) : c.setColor(kMeadowDark);
    cairo_stroke(cr);
    cairo_arc(cr, w * 0.47, h * 0.4, h * 0.1, 0, 2 * M_PI);
    cairo_set_line_width(cr, 3);
    silhouettes ? c.setColor(ink) : c.setColor(kBrass);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.47 + h * 0.1, h * 0.4);
    cairo_line_to(cr, w * 0.64, h * 0.4);
    cairo_line_to(cr, w * 0.64, h * 0.48);
    cairo_stroke(cr);
    c.roundedRect(w * 0.72, h * 0.5, w * 0.14, h * 0.3, 2);
    silhouettes ? c.setColor(ink) : c.setColor(rgb(0x3C6EA8));
    cairo_fill(cr);
    cairo_arc(cr, w * 0.88, h * 0.65, h * 0.08, -M_PI / 2, M_PI / 2);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void stagePictures(AssetSink& out) {
    const int w = 110, h = 56;
    for (int s = 0; s < 4; ++s) {
        UiCanvas c(w, h);
        cairo_t* cr = c.cr();
        c.roundedRect(0, 0, w, h, 5);
        cairo_clip(cr);
        if (s <= 1) {
            vignetteScene(c, w, h, s == 1);
        } else if (s == 2) {
            cairo_rectangle(cr, 0, 0, w, h);
            c.parchment(kParchment, 90);
            cairo_new_path(cr);
            c.text("Apple", w * 0.5, h * 0.32, 15, FontFace::SerifBold, kInk);
            c.text("Old key", w * 0.5, h * 0.68, 13, FontFace::Serif, shade(kInk, 1.3));
        } else {
            vignetteScene(c, w, h, false);
            // Darkness with a torch-lit hole.
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_pattern_t* p =
                cairo_pattern_create_radial(w * 0.42, h * 0.55, 4, w * 0.42, h * 0.55, h * 0.55);
            cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
            cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, 0.15);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0.02, 0.05, 0.92);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        cairo_reset_clip(cr);
        c.roundedRect(0.5, 0.5, w - 1, h - 1, 5);
        c.setColor(kBrassDark);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        out.png("dialogs/stages/" + std::to_string(s) + ".png", c);
    }
    // The find-the-differences pictures: the same scene twice side by side, the right one with
    // as many changes as the stage's number. Shown at 0.7 between the frame's top and the stage
    // name, so they are wide and low.
    for (int s = 0; s < 4; ++s) {
        const int fw = 144, fh = 50;
        const double halfWidth = fw / 2.0;
        UiCanvas c(fw, fh);
        cairo_t* cr = c.cr();
        for (int half = 0; half < 2; ++half) {
            cairo_save(cr);
            const double x = half * halfWidth;
            c.roundedRect(x + 1, 0, halfWidth - 2, fh, 4);
            cairo_clip(cr);
            cairo_translate(cr, x, 0);
            vignetteScene(c, halfWidth, fh, false);
            if (half == 1) {
                // The differences: spots that are missing on the left.
                for (int k = 0; k <= s; ++k) {
                    cairo_arc(cr, 12 + k * 15, 10, 4.5, 0, 2 * M_PI);
                    c.setColor(rgb(0xFFE36A));
                    cairo_fill(cr);
                }
            }
            cairo_restore(cr);
        }
        out.png("dialogs/stages/ftd" + std::to_string(s) + ".png", c);
    }
    // The puzzle variant: the picture cut into pieces, more pieces per stage.
    for (int s = 0; s < 4; ++s) {
        UiCanvas c(w, h);
        cairo_t* cr = c.cr();
        c.roundedRect(0, 0, w, h, 5);
        cairo_clip(cr);
        vignetteScene(c, w, h, false);
        int n = 2 + s;
        cairo_set_line_width(cr, 1.4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        for (int i = 1; i < n; ++i) {
            cairo_move_to(cr, w * i / n, 0);
            cairo_line_to(cr, w * i / n, h);
        }
        for (int j = 1; j < (n + 1) / 2 + 1; ++j) {
            cairo_move_to(cr, 0, h * j / ((n + 1) / 2 + 1.0));
            cairo_line_to(cr, w, h * j / ((n + 1) / 2 + 1.0));
        }
        cairo_stroke(cr);
        out.png("dialogs/stages/pzl" + std::to_string(s) + ".png", c);
    }
}

}  // namespace

void paintDialogArt(AssetSink& out) {
    // Stage picker: columns at 117 + 122 s, stars at y 365, title at h - 81, close at w - 90;
    // "Next Level" at 105 on the full plate, and the short one where there is none.
    plate(out, "dialogs/bg.png", 600, 520, 81);
    plate(out, "dialogs/bg-short.png", 600, 520, 81, 100);
    // Settings, confirm and rate: toggles at y 300..420, buttons at 195 and 105; only the
    // settings have a title (h - 70), so no band for it.
    plate(out, "dialogs/plate.png", 560, 560, 0);
    flourish(out);
    // Alert: message at h/2 + 100, button at 95.
    plate(out, "dialogs/plate-mini.png", 460, 340, 0);
    // The stage picker's announcement of a new mini-game, below the picker's own plate.
    plate(out, "dialogs/unlock.png", 560, 390, 0);
    helpPlate(out);
    const Rgb green = rgb(0x4E8A2E), wine = rgb(0x8E3B22);
    button(out, "dialogs/bt.png", 132, 64, green, false);
    button(out, "dialogs/bt-press.png", 132, 64, green, true);
    // A locked stage's button: the same shape in pale stone, so it reads as not live at a
    // glance and its grey title stands out on it.
    button(out, "dialogs/bt-locked.png", 132, 64, rgb(0xCFC8B6), false);
    button(out, "dialogs/button-2.png", 240, 72, wine, false);
    button(out, "dialogs/button-2-press.png", 240, 72, wine, true);
    closeButton(out);
    lock(out);
    spinner(out);
    stars(out);
    toggles(out);
    stageFrame(out);
    stagePictures(out);
}

}  // namespace contentgen::ui
