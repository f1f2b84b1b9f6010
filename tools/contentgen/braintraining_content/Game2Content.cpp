// Blocks are 180 x 180 on cells 200 apart: a glossy block in the game's colour, a paler one
// with a check once tapped right, a red one with a cross when tapped out of order.
#include "tools/contentgen/braintraining_content/Game2Content.h"

#include <string>

#include "tools/contentgen/braintraining_content/CollectionPath.h"
#include "tools/contentgen/braintraining_content/HelpPanel.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::braintraining {

using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

constexpr int kBlock = 180;

void paintBlock(UiCanvas& c, double x, double y, double size, Rgb face) {
    c.roundedRect(x + 4, y + 4, size - 8, size - 8, size / 6.0);
    c.fillVertical(y + 4, y + size - 4, ui::shade(face, 1.2), face);
    cairo_new_path(c.cr());
    c.roundedRect(x + 4, y + 4, size - 8, size - 8, size / 6.0);
    c.setColor(ui::shade(face, 0.65));
    cairo_set_line_width(c.cr(), size / 30.0);
    cairo_stroke(c.cr());
}

void saveBlock(ui::AssetSink& out, int game, const char* name, Rgb face, int mark) {
    UiCanvas c(kBlock, kBlock);
    paintBlock(c, 0, 0, kBlock, face);
    if (mark == 1)
        ui::paintCheck(c, kBlock / 2.0, kBlock / 2.0, kBlock * 0.5, rgb(0xFFFFFF));
    else if (mark == 2)
        ui::paintCross(c, kBlock / 2.0, kBlock / 2.0, kBlock * 0.45, rgb(0xFFFFFF), 16);
    out.png(gamePath(game, name), c);
}

}  // namespace

void paintSequenceGame(ui::AssetSink& out, int game, Rgb block, bool reverse) {
    saveBlock(out, game, "tile1.png", block, 0);
    saveBlock(out, game, "tile2.png", ui::mix(block, rgb(0xFFFFFF), 0.45), 1);
    saveBlock(out, game, "tile3.png", rgb(0xE04040), 2);

    // A small board with three lit blocks, numbered in the order they are to be tapped.
    UiCanvas c(kHelpWidth, kHelpHeight);
    paintHelpPanel(c);
    const int cells[3][2] = {{0, 2}, {2, 1}, {1, 0}};  // (column, row from the top)
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            c.roundedRect(135 + column * 100, 95 + row * 100, 90, 90, 14);
            c.setColor(rgb(0xE6E0F8));
            cairo_fill(c.cr());
        }
    }
    for (int k = 0; k < 3; ++k) {
        const double x = 135 + cells[k][0] * 100, y = 95 + cells[k][1] * 100;
        paintBlock(c, x, y, 90, block);
        const std::string order = std::to_string(reverse ? 3 - k : k + 1);
        c.text(order, x + 45, y + 45, 54, ui::FontFace::SansBold, rgb(0xFFFFFF));
    }
    saveHelpPicture(out, game, c);
}

void generateGame2Content(ui::AssetSink& out) {
    paintSequenceGame(out, 2, rgb(0x2F7FE0), false);
}

}  // namespace contentgen::braintraining
