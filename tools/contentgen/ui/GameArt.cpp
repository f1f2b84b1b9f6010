// Pictures of the play screen and the shared "common/" ones: the bottom panel with its felt
// strip for the three search slots, the menu and hint buttons (the hint medallion sits at
// (92, 34) of its button, ringed by the pips), pips, clock plaque, input-lock veil, flashlight,
// the counter tabs, the puzzle variant's masks and markers, toast, generic buttons, backdrop.
#include <cmath>
#include <string>

#include "tools/contentgen/ui/UiArt.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::ui {

using namespace palette;

namespace {

void panel(AssetSink& out) {
    const int w = 600, h = 92;
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    // Wooden bar with a brass top edge.
    cairo_rectangle(cr, 0, 6, w, h - 6);
    c.woodGrain(kWood, 501);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 6, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.7, 0.2);
    cairo_pattern_add_color_stop_rgba(p, 0.4, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.4);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 0, w, 8);
    c.fillVertical(0, 8, kBrassLight, kBrassDark);
    cairo_new_path(cr);
    // The dark walnut inlay the searched items and their names sit on: three wells, each with a
    // faint warm glow behind the picture, dark enough that the light silhouettes and the golden
    // names stand out, with engraved brass dividers between them.
    const double fx = 116, fy = 14, fw = 368, fh = 72;
    c.roundedRect(fx - 4, fy - 4, fw + 8, fh + 8, 14);
    c.fillVertical(fy - 4, fy + fh + 4, kBrassDark, kBrassLight);
    cairo_new_path(cr);
    c.roundedRect(fx, fy, fw, fh, 11);
    c.woodGrain(shade(kWoodDark, 0.75), 502);
    cairo_new_path(cr);
    c.roundedRect(fx, fy, fw, fh, 11);
    c.fillVertical(fy, fy + fh, rgb(0x1A110A), rgb(0x0E0905), 0.45);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        double cx = 180 + 120 * i, cy = h - 43;
        cairo_save(cr);
        c.roundedRect(fx, fy, fw, fh, 11);
        cairo_clip(cr);
        paintGlow(c, cx, cy, 54, rgb(0x6A5238), 0.45);
        cairo_restore(cr);
    }
    // An inner shadow along the top edge sinks the inlay into the bar.
    cairo_save(cr);
    c.roundedRect(fx, fy, fw, fh, 11);
    cairo_clip(cr);
    cairo_pattern_t* inner = cairo_pattern_create_linear(0, fy, 0, fy + 10);
    cairo_pattern_add_color_stop_rgba(inner, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(inner, 1, 0, 0, 0, 0);
    cairo_set_source(cr, inner);
    cairo_rectangle(cr, fx, fy, fw, 10);
    cairo_fill(cr);
    cairo_pattern_destroy(inner);
    cairo_restore(cr);
    for (int i = 1; i < 3; ++i) {
        double x = 120 + 120 * i;
        cairo_move_to(cr, x - 1, fy + 6);
        cairo_line_to(cr, x - 1, fy + fh - 6);
        c.setColor(rgb(0x000000), 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 0.5, fy + 6);
        cairo_line_to(cr, x + 0.5, fy + fh - 6);
        c.setColor(kBrass, 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    out.png("game/panel-vertical.png", c);
}

void counterTab(AssetSink& out, const std::string& file, int w, int h, Rgb tint) {
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    c.roundedRect(3, 2, w - 6, h - 6, (h - 6) / 2.0);
    c.fillVertical(2, h - 4, kBrassLight, kBrassDark);
    cairo_new_path(cr);
    c.roundedRect(6, 5, w - 12, h - 12, (h - 12) / 2.0);
    c.woodGrain(tint, hashSeed(file));
    c.roundedRect(6, 5, w - 12, h - 12, (h - 12) / 2.0);
    c.gloss(5, h / 2.0, 0.18);
    cairo_new_path(cr);
    c.dropShadow(0, 2, 2, 0.5);
    out.png(file, c);
}

// A corner button of the panel: a wooden cap carrying a brass medallion at (mx, my) measured
// from the image's lower-left corner, as the play screen places it.
void cornerButton(AssetSink& out, const std::string& file, int w, int h, double capX0, double capX1,
                  double mx, double my, bool hint, Rgb medal) {
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double cy = h - my;
    c.roundedRect(capX0, 10, capX1 - capX0, h + 20, 26);
    c.woodGrain(kWoodLight, hashSeed(file));
    c.roundedRect(capX0, 10, capX1 - capX0, h + 20, 26);
    c.setColor(kBrass);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    paintMedallion(c, mx, cy, 26, medal, false);
    if (hint)
        iconMagnifier(c, mx, cy, 30, kParchment);
    else
        iconMenu(c, mx, cy, 26, kParchment);
    c.dropShadow(0, -2, 3, 0.5);
    out.png(file, c);
}

void pips(AssetSink& out) {
    // The dot sits above the centre so that rotating the sprite moves it around a ring.
    for (bool blue : {true, false}) {
        UiCanvas c(76, 76);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_translate(cr, 38, 7);
        cairo_scale(cr, 1.0, 0.75);
        cairo_arc(cr, 0, 0, 5.5, 0, 2 * M_PI);
        cairo_restore(cr);
        if (blue) {
            c.fillRadial(36, 5, 8, rgb(0xC8F0FF), rgb(0x1E78D2));
            cairo_new_path(cr);
            paintGlow(c, 38, 7, 9, rgb(0x7CC8FF), 0.5);
        } else {
            c.fillRadial(36, 5, 8, rgb(0xB0B0AA), rgb(0x505048));
        }
        out.png(blue ? "game/pipka-blue.png" : "game/pipka-gray.png", c);
    }
}

// The clock's plaque hangs from the top edge. Its window is centred on where the clock's digits
// stand: the label sits a little below the plaque's middle, so the window does too, with the
// wood and the brass rim kept narrow below it.
void timerPlaque(AssetSink& out) {
    const int w = 168, h = 62;
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    c.roundedRect(5, -20, w - 10, h + 14, 18);
    c.fillVertical(0, h - 6, kBrassLight, kBrassDark);
    cairo_new_path(cr);
    c.roundedRect(10, -20, w - 20, h + 9, 14);
    c.woodGrain(kWoodDark, 77);
    c.roundedRect(24, 19.5, w - 48, 28, 8);
    c.setColor(rgb(0x120A05), 0.6);
    cairo_fill(cr);
    c.dropShadow(0, 3, 3, 0.55);
    out.png("game/timer.png", c);
}

// The hint's marker: a bright ring 150 pixels across with dark edges and a warm glow, so it
// reads over light and dark pictures alike; the game pulses it around the hinted object.
void hintRing(AssetSink& out) {
    const int s = 184;
    const double m = s / 2.0, r = 70;
    UiCanvas c(s, s);
    cairo_t* cr = c.cr();
    cairo_arc(cr, m, m, r + 20, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, m, m, r - 20, 2 * M_PI, 0);
    cairo_pattern_t* glow = cairo_pattern_create_radial(m, m, r - 20, m, m, r + 20);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.45, 0);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, 1, 0.85, 0.45, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.45, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, m, m, r, 0, 2 * M_PI);
    c.setColor(kInk, 0.85);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_arc(cr, m, m, r, 0, 2 * M_PI);
    c.setColor(rgb(0xFFF4D0));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_arc(cr, m, m, r, M_PI * 1.1, M_PI * 1.6);
    c.setColor(rgb(0xFFFFFF));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    out.png("game/hint-ring.png", c);
}

void locker(AssetSink& out) {
    const int w = 600, h = 1024;
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_radial(300, 512, 80, 300, 512, 620);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.25, 0.05, 0.03, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.15, 0.02, 0.02, 0.6);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    paintGlow(c, 300, 512, 120, kGold, 0.25);
    paintPadlock(c, 300, 505, 120);
    out.png("game/locker.png", c);
}

void flashlight(AssetSink& out) {
    // Black outside, a soft clear hole in the middle; the edges match the dark layers around it.
    const int s = 320;
    UiCanvas c(s, s);
    cairo_t* cr = c.cr();
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_pattern_t* p = cairo_pattern_create_radial(s / 2.0, s / 2.0, 0, s / 2.0, s / 2.0, 150);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 0, 0, 0, 0.97);
    cairo_pattern_add_color_stop_rgba(p, 0.8, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    out.png("game/flashlight.png", c);
}

void masks(AssetSink& out) {
    auto hexagon = [&](const std::string& file, int w, int h, bool flatTop) {
        UiCanvas c(w, h);
        cairo_t* cr = c.cr();
        for (int k = 0; k < 6; ++k) {
            double a = k * M_PI / 3 + (flatTop ? 0 : M_PI / 6);
            double x = w / 2.0 + (flatTop ? w / 2.0 : h / 2.0) * std::cos(a);
            double y = h / 2.0 + (flatTop ? w / 2.0 : h / 2.0) * std::sin(a);
            k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        out.png(file, c);
    };
    hexagon("game/hexagon.png", 100, 86, true);
    hexagon("game/hexagon_big.png", 180, 206, false);
    for (int kind = 1; kind <= 2; ++kind) {
        UiCanvas c(140, 137);
        cairo_t* cr = c.cr();
        if (kind == 1) {
            cairo_move_to(cr, 70, 0);
            cairo_line_to(cr, 140, 137);
            cairo_line_to(cr, 0, 137);
        } else {
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 140, 0);
            cairo_line_to(cr, 70, 137);
        }
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        out.png("game/triangle" + std::to_string(kind) + ".png", c);
    }
    UiCanvas white(32, 32);
    white.roundedRect(0, 0, 32, 32, 6);
    cairo_set_source_rgb(white.cr(), 1, 1, 1);
    cairo_fill(white.cr());
    out.png("game/white.png", white);

    UiCanvas hole(128, 128);
    cairo_t* cr = hole.cr();
    cairo_rectangle(cr, 0, 0, 128, 128);
    cairo_set_source_rgba(cr, 0.1, 0.06, 0.03, 0.55);
    cairo_fill(cr);
    for (int k = 0; k < 10; ++k) {
        cairo_rectangle(cr, k, k, 128 - 2 * k, 128 - 2 * k);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.06);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    out.png("game/shadow_box.png", hole);
}

void commonPictures(AssetSink& out) {
    // Toast: a nine-patch cut in thirds, so the rounded border stays within 24 pixels.
    {
        UiCanvas c(72, 72);
        cairo_t* cr = c.cr();
        c.roundedRect(1, 1, 70, 70, 18);
        // Opaque: a notice or a page of text over a busy picture must not let it show through.
        c.fillVertical(1, 71, rgb(0x4A2E1A), rgb(0x24150A));
        c.roundedRect(3, 3, 66, 66, 16);
        c.setColor(kBrass, 0.95);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        out.png("common/toast.png", c);
    }
    for (bool disabled : {false, true}) {
        UiCanvas c(230, 88);
        paintRaisedButton(c, 4, 3, 222, 80, 30, rgb(0xE8C878), false, 10);
        if (disabled)
            c.desaturate(0.85);
        c.dropShadow(0, 3, 3, 0.5);
        out.png(disabled ? "common/button-disabled.png" : "common/button.png", c);
    }
    // Backdrop for the mini-games: warm wooden wall with a parchment glow.
    {
        const int w = 800, h = 1280;
        UiCanvas c(w, h);
        cairo_t* cr = c.cr();
        for (int plank = 0; plank < 8; ++plank) {
            cairo_rectangle(cr, plank * 100, 0, 100, h);
            c.woodGrain(shade(kWood, 0.85 + 0.05 * (plank % 3)), 900 + plank, false);
            cairo_move_to(cr, plank * 100 + 0.5, 0);
            cairo_line_to(cr, plank * 100 + 0.5, h);
            c.setColor(kWoodDark, 0.8);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_pattern_t* p = cairo_pattern_create_radial(400, 640, 150, 400, 640, 900);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.85, 0.55, 0.18);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.55);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        out.jpeg("common/bg.jpg", c);
    }
}

}  // namespace

void paintGameArt(AssetSink& out) {
    panel(out);
    counterTab(out, "game/objects-left.png", 236, 42, kWoodDark);
    counterTab(out, "game/ftd_objects-left.png", 250, 46, shade(kMeadowDark, 0.8));
    counterTab(out, "game/pzl_objects-left.png", 236, 42, shade(kBerry, 0.6));
    cornerButton(out, "game/bt-menu.png", 100, 96, -30, 96, 45, 45, false, kMeadow);
    cornerButton(out, "game/bt-hint.png", 130, 96, 34, 160, 92, 34, true, rgb(0x3C78B4));
    cornerButton(out, "game/ftd_bt-menu.png", 100, 96, -30, 96, 45, 45, false, kBerry);
    cornerButton(out, "game/ftd_bt-hint.png", 130, 96, 34, 160, 92, 34, true, kMeadow);
    pips(out);
    timerPlaque(out);
    hintRing(out);
    locker(out);
    flashlight(out);
    masks(out);
    commonPictures(out);
}

}  // namespace contentgen::ui
