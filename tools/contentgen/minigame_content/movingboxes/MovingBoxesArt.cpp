// Moving Boxes' pictures and levels: stone walls, a wooden crate (and the same crate glowing
// green on its place), the place mark, a horned helmet seen from above for the figure, the icon.
#include <cmath>

#include "tools/contentgen/minigame_content/movingboxes/MovingBoxesContent.h"
#include "tools/contentgen/minigame_content/movingboxes/WarehouseLevels.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::minigames {

using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

// Draws the tiles of Moving Boxes and its icon, then has the level text generated and passes
// everything to the sink. Each helper paints one kTile square from the origin of the canvas it is
// given, so the icon can reuse the crate and the figure by shifting and scaling the canvas first.
// Helpers leave their colours and line widths behind, so each one sets what it needs before it
// paints.
constexpr int kTile = 96;

void stone(UiCanvas& c) {
    cairo_t* cr = c.cr();
    c.roundedRect(1, 1, kTile - 2, kTile - 2, 8);
    c.fillVertical(0, kTile, rgb(0x8D949B), rgb(0x5A6168));
    c.setColor(rgb(0x3E4349), 0.8);
    cairo_set_line_width(cr, 3);
    for (int row = 0; row < 3; ++row) {
        const double y = 32.0 * row;
        cairo_move_to(cr, 2, y + 32);
        cairo_line_to(cr, kTile - 2, y + 32);
        // The upright joint falls at 48, 24 and 48 in turn, so joints in neighbouring rows do not
        // line up and the wall reads as masonry.
        const double off = row % 2 ? 24 : 48;
        cairo_move_to(cr, off, y + 2);
        cairo_line_to(cr, off, y + 30);
    }
    // One stroke draws all the joints, so the 0.8 opacity does not build up where lines meet.
    cairo_stroke(cr);
}

void crate(UiCanvas& c, Rgb wood, Rgb rim) {
    cairo_t* cr = c.cr();
    c.roundedRect(6, 6, kTile - 12, kTile - 12, 6);
    c.fillVertical(6, kTile - 6, ui::shade(wood, 1.2), ui::shade(wood, 0.8));
    c.setColor(rim);
    cairo_set_line_width(cr, 8);
    // The 8-pixel stroke is centred on 10 and covers 6 to 14: its outer side meets the edge of the
    // filled body, and the diagonals start at its inner side.
    c.roundedRect(10, 10, kTile - 20, kTile - 20, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, 14, 14);
    cairo_line_to(cr, kTile - 14, kTile - 14);
    cairo_move_to(cr, kTile - 14, 14);
    cairo_line_to(cr, 14, kTile - 14);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

void placeMark(UiCanvas& c) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, kTile / 2.0, kTile / 2.0, 30, 0, 2 * M_PI);
    c.setColor(ui::palette::kGold, 0.35);
    // Keeps the circle in the path so that the stroke below can outline it.
    cairo_fill_preserve(cr);
    c.setColor(ui::palette::kBrassDark);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, kTile / 2.0, kTile / 2.0, 10, 0, 2 * M_PI);
    c.setColor(ui::palette::kBrass);
    cairo_fill(cr);
}

// Seen from above; the nose and the beard point along +x, the way the figure faces at 0 degrees.
void viking(UiCanvas& c) {
    cairo_t* cr = c.cr();
    const double m = kTile / 2.0;
    // Painted first because the helmet must cover most of it: the beard reaches m + 34 and the
    // helmet m + 24, so 10 pixels stick out in front.
    cairo_arc(cr, m + 20, m, 14, 0, 2 * M_PI);  // beard
    c.setColor(rgb(0xC8642A));
    cairo_fill(cr);
    // The sign of side mirrors one horn across the middle line. Both lower ends lie within the
    // helmet's radius of 26, so the helmet painted next hides where they begin.
    for (int side = -1; side <= 1; side += 2) {  // horns
        cairo_move_to(cr, m - 6, m + side * 22);
        cairo_curve_to(cr, m - 4, m + side * 40, m + 14, m + side * 44, m + 22, m + side * 40);
        cairo_line_to(cr, m + 4, m + side * 24);
        cairo_close_path(cr);
        c.setColor(rgb(0xF3E6C8));
        cairo_fill_preserve(cr);
        c.setColor(rgb(0x7A6A50));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_arc(cr, m - 2, m, 26, 0, 2 * M_PI);  // helmet
    c.fillRadial(m - 10, m - 8, 30, rgb(0xD8DDE2), rgb(0x6E767E));
    // Clears the helmet's circle so that the brass stroke draws only the band.
    cairo_new_path(cr);
    cairo_move_to(cr, m - 28, m);
    cairo_line_to(cr, m + 24, m);
    c.setColor(ui::palette::kBrass);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

}  // namespace

void paintMovingBoxes(ui::AssetSink& out) {
    {
        UiCanvas c(kTile, kTile);
        stone(c);
        out.png("minigames/movingboxes/stone.png", c);
    }
    {
        UiCanvas c(kTile, kTile);
        crate(c, ui::palette::kWoodLight, ui::palette::kWoodDark);
        out.png("minigames/movingboxes/box.png", c);
    }
    {
        UiCanvas c(kTile, kTile);
        // The same shape in other colours, so exchanging the two pictures does not make the crate
        // jump.
        crate(c, ui::palette::kMeadow, ui::palette::kMeadowDark);
        out.png("minigames/movingboxes/box-placed.png", c);
    }
    {
        UiCanvas c(kTile, kTile);
        placeMark(c);
        out.png("minigames/movingboxes/place.png", c);
    }
    {
        UiCanvas c(kTile, kTile);
        viking(c);
        out.png("minigames/movingboxes/man.png", c);
    }
    {
        UiCanvas c(160, 160);
        c.roundedRect(8, 8, 144, 144, 22);
        c.fillVertical(8, 152, rgb(0x9FB4C2), rgb(0x4F6472));
        cairo_new_path(c.cr());
        cairo_save(c.cr());
        cairo_translate(c.cr(), 22, 40);
        crate(c, ui::palette::kWoodLight, ui::palette::kWoodDark);
        cairo_restore(c.cr());
        cairo_save(c.cr());
        cairo_translate(c.cr(), 70, 54);
        // Scaling after the shift keeps the offset in icon pixels. The figure's middle lands at 70
        // + 0.8 * 48 = 108.4, and being drawn second it overlaps the crate.
        cairo_scale(c.cr(), 0.8, 0.8);
        viking(c);
        cairo_restore(c.cr());
        out.png("minigames/movingboxes/icon.png", c);
    }
    // The fixed seed makes a repeated run with the same standard library give the same levels.
    out.text("minigames/movingboxes/levels.xml", movingboxes::warehouseXml(101, 20260101u));
}

}  // namespace contentgen::minigames
