// The 4096 puzzle's pictures in the game's wooden look: a plank wall under a dark score bar, a
// walnut tray with sixteen carved wells, a white ceramic tile the game tints per value, brass
// score plaques and medallion buttons, and wooden dialog windows.
#include <cmath>
#include <string>

#include "tools/contentgen/minigame_content/MiniGameContent.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::minigames {

using namespace ui::palette;
using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

// The window's wood as the help page's fade meets it (the plate's mean colour).
constexpr Rgb kWindowWood = rgb(0x5E3A22);
// Two of the tile colours the game gives small values, for the help pictures.
constexpr Rgb kTile2 = rgb(0xEEE4DA);
constexpr Rgb kTile4 = rgb(0xEDE0C8);
constexpr Rgb kTile8 = rgb(0xF2B179);
constexpr Rgb kTileInk = rgb(0x614E00);

void background(ui::AssetSink& out) {
    UiCanvas c(800, 1280);
    cairo_t* cr = c.cr();
    ui::paintPlankWall(c, 100, 4096);
    // The score bar across the top 200 pixels: dark walnut over a brass edge.
    cairo_rectangle(cr, 0, 0, 800, 196);
    c.woodGrain(shade(kWoodDark, 0.9), 4097);
    cairo_new_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 196);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.7, 0.12);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, 800, 196);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 192, 800, 10);
    c.fillVertical(192, 202, kBrassLight, kBrassDark);
    cairo_new_path(cr);
    // Its shadow on the planks below.
    p = cairo_pattern_create_linear(0, 202, 0, 226);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 202, 800, 24);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The game's name on a board hung between the bar and the tray.
    {
        UiCanvas sign(800, 1280);
        cairo_t* sc = sign.cr();
        for (double x : {310.0, 490.0}) {
            cairo_move_to(sc, x, 202);
            cairo_line_to(sc, x, 250);
            sign.setColor(kInk, 0.9);
            cairo_set_line_width(sc, 3);
            cairo_stroke(sc);
        }
        ui::paintWoodPlate(sign, 240, 242, 320, 104, 20, 4101);
        sign.text("4096", 400, 294, 66, ui::FontFace::SerifBold, kGold, 3, kInk, 3);
        sign.dropShadow(2, 6, 6, 0.6);
        cairo_set_source_surface(cr, sign.surface(), 0, 0);
        cairo_paint(cr);
    }
    out.png("minigames/puzzle4096/bg.png", c);
}

// A carved well: a dark hollow lit from above, so its lower lip catches the light.
void well(UiCanvas& c, double x, double y, double s, double r) {
    cairo_t* cr = c.cr();
    c.roundedRect(x, y, s, s, r);
    c.fillVertical(y, y + s, rgb(0x24160C), rgb(0x4A2E1A));
    cairo_new_path(cr);
    c.roundedRect(x + 1, y + 1, s - 2, s - 2, r - 1);
    cairo_pattern_t* lip = cairo_pattern_create_linear(0, y, 0, y + s);
    cairo_pattern_add_color_stop_rgba(lip, 0, 0, 0, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(lip, 0.5, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(lip, 1, 1, 0.8, 0.55, 0.35);
    cairo_set_source(cr, lip);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(lip);
}

void board(ui::AssetSink& out) {
    UiCanvas c(722, 722);
    ui::paintWoodPlate(c, 4, 4, 714, 714, 24, 4098);
    // The tray's floor: darker wood between the wells.
    c.roundedRect(16, 16, 690, 690, 16);
    c.woodGrain(shade(kWoodDark, 1.15), 4099);
    cairo_new_path(c.cr());
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            well(c, 25 + 174 * x, 25 + 174 * y, 150, 14);
    out.png("minigames/puzzle4096/game/board.png", c);
}

// A glazed ceramic tile, white so that the game's tint gives its colour: a flat face with a
// bright bevel at the top and left, a shaded one at the bottom and right, and a fine rim.
void paintTile(UiCanvas& c, double x, double y, double s, double r) {
    cairo_t* cr = c.cr();
    c.roundedRect(x, y, s, s, r);
    c.setColor(rgb(0xC9C4BC));
    cairo_fill(cr);
    const double bevel = s * 0.06;
    c.roundedRect(x + bevel, y + bevel * 0.6, s - 2 * bevel, s - 1.8 * bevel, r * 0.8);
    c.setColor(rgb(0xFFFFFF));
    cairo_fill(cr);
    // The bright upper bevel.
    cairo_save(cr);
    c.roundedRect(x, y, s, s, r);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + s, y + s);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    c.roundedRect(x, y, s, s, r);
    c.roundedRect(x + bevel, y + bevel * 0.6, s - 2 * bevel, s - 1.8 * bevel, r * 0.8);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    c.roundedRect(x + 0.75, y + 0.75, s - 1.5, s - 1.5, r);
    c.setColor(rgb(0x7A746C), 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void tile(ui::AssetSink& out) {
    UiCanvas cell(150, 150);
    paintTile(cell, 0, 0, 150, 14);
    out.png("minigames/puzzle4096/game/cell.png", cell);

    // The score plaques: captions at the top, six digits below, in the game's light lettering.
    UiCanvas box(190, 110);
    ui::paintWoodPlate(box, 3, 3, 184, 104, 16, 4100);
    box.roundedRect(14, 40, 162, 56, 9);
    box.fillVertical(40, 96, rgb(0x140C06), rgb(0x2A1A0E), 0.8);
    out.png("minigames/puzzle4096/game/tile.png", box);
}

void roundButton(ui::AssetSink& out, const char* file, int icon) {
    UiCanvas c(110, 110);
    const Rgb centres[3] = {kBerry, kMeadow, rgb(0x3C78B4)};
    ui::paintMedallion(c, 55, 54, 46, centres[icon], false);
    if (icon == 0) {
        ui::iconHouse(c, 55, 54, 50, kParchment);
    } else if (icon == 1) {
        cairo_t* cr = c.cr();
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_arc(cr, 55, 56, 20, -0.3 * M_PI, 1.5 * M_PI);
        c.setColor(kParchment);
        cairo_stroke(cr);
        cairo_move_to(cr, 65, 26);
        cairo_line_to(cr, 79, 42);
        cairo_line_to(cr, 60, 45);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else {
        ui::iconQuestion(c, 55, 54, 50, kParchment);
    }
    c.dropShadow(0, 3, 3, 0.55);
    out.png(file, c);
}

// A wooden window with its shadow margin; the big one has a band for its title 40 pixels
// below the top.
void window(ui::AssetSink& out, const char* file, int w, int h, bool titleBand) {
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    ui::paintWoodPlate(c, 8, 6, w - 16, h - 18, 28, ui::hashSeed(file));
    if (titleBand) {
        const double bandH = 58, y = 40 - bandH / 2 + 2;
        c.roundedRect(90, y, w - 180, bandH, 14);
        c.fillVertical(y, y + bandH, shade(kWoodDark, 0.8), shade(kWoodDark, 1.2), 0.85);
        c.setColor(kBrass, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    c.dropShadow(0, 5, 6, 0.6);
    out.png(file, c);
}

void dialogs(ui::AssetSink& out) {
    window(out, "minigames/puzzle4096/dialogs/window.png", 600, 420, false);
    window(out, "minigames/puzzle4096/dialogs/window-big.png", 600, 800, true);

    UiCanvas bt(220, 84);
    ui::paintRaisedButton(bt, 4, 3, 212, 76, 30, rgb(0x8E3B22), false, 9);
    bt.dropShadow(0, 2, 2, 0.5);
    out.png("minigames/puzzle4096/dialogs/bt.png", bt);

    UiCanvas close(64, 64);
    ui::paintMedallion(close, 32, 31, 26, kBerry, false);
    ui::paintCross(close, 32, 31, 26, kParchment, 5);
    out.png("minigames/puzzle4096/dialogs/close.png", close);

    // Narrower than the window, so its rim stays in view; it melts the page into the wood.
    UiCanvas fade(572, 60);
    cairo_rectangle(fade.cr(), 0, 0, 572, 60);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 60);
    cairo_pattern_add_color_stop_rgba(p, 0, kWindowWood.r, kWindowWood.g, kWindowWood.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, kWindowWood.r, kWindowWood.g, kWindowWood.b, 1);
    cairo_set_source(fade.cr(), p);
    cairo_fill(fade.cr());
    cairo_pattern_destroy(p);
    out.png("minigames/puzzle4096/dialogs/fade.png", fade);

    // Two small trays: a swipe arrow over a row, and two tiles joining.
    for (int picture = 1; picture <= 2; ++picture) {
        UiCanvas c(520, 300);
        ui::paintWoodPlate(c, 10, 10, 500, 280, 20, 4110 + static_cast<uint32_t>(picture));
        const int values[2][4] = {{2, 0, 4, 0}, {0, 4, 4, 0}};
        for (int i = 0; i < 4; ++i) {
            const double x = 30 + 120 * i, y = 90;
            const int v = values[picture - 1][i];
            if (v == 0) {
                well(c, x, y, 100, 10);
                continue;
            }
            // The tile painted white, then multiplied by its colour as the game tints it.
            UiCanvas t(100, 100);
            paintTile(t, 0, 0, 100, 10);
            cairo_t* tc = t.cr();
            cairo_set_operator(tc, CAIRO_OPERATOR_MULTIPLY);
            cairo_rectangle(tc, 0, 0, 100, 100);
            t.setColor(v == 2 ? kTile2 : kTile4);
            cairo_fill(tc);
            UiCanvas shape(100, 100);
            paintTile(shape, 0, 0, 100, 10);
            cairo_set_operator(tc, CAIRO_OPERATOR_DEST_IN);
            cairo_set_source_surface(tc, shape.surface(), 0, 0);
            cairo_paint(tc);
            cairo_set_operator(tc, CAIRO_OPERATOR_OVER);
            cairo_set_source_surface(c.cr(), t.surface(), x, y);
            cairo_paint(c.cr());
            c.text(std::to_string(v), x + 50, y + 50, 54, ui::FontFace::SansBold, kTileInk);
        }
        cairo_t* cr = c.cr();
        c.setColor(kParchment, 0.95);
        cairo_set_line_width(cr, 8);
        cairo_move_to(cr, 90, 50);
        cairo_line_to(cr, 420, 50);
        cairo_stroke(cr);
        cairo_move_to(cr, 440, 50);
        cairo_line_to(cr, 410, 32);
        cairo_line_to(cr, 410, 68);
        cairo_close_path(cr);
        cairo_fill(cr);
        if (picture == 2)
            c.text("= 8", 260, 250, 40, ui::FontFace::SerifBold, kTile8, 2, kInk);
        out.png("minigames/puzzle4096/dialogs/" + std::to_string(picture) + ".png", c);
    }
}

}  // namespace

void paintPuzzle4096Art(ui::AssetSink& out) {
    background(out);
    board(out);
    tile(out);
    roundButton(out, "minigames/puzzle4096/home.png", 0);
    roundButton(out, "minigames/puzzle4096/reset.png", 1);
    roundButton(out, "minigames/puzzle4096/help.png", 2);
    dialogs(out);
}

}  // namespace contentgen::minigames
