// The sweep's pictures: a felt board with a well per cell, seven coloured coins with rims and a
// star, and the icon; then the level files from the layout builder.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/contentgen/minigame_content/sweep/SweepContent.h"
#include "tools/contentgen/ui/UiCanvas.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::minigames {

using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

// Nine columns have eight gaps and seven rows have six, so both sizes must change along with
// kColumns, kRows or the spacing used in board().
constexpr int kBoardWidth = 768;   // 46 + 8 x 84.5 + 46
constexpr int kBoardHeight = 602;  // 46 + 6 x 85 + 46
constexpr int kCoin = 74;
constexpr double kWell = 30;

const Rgb kCoinColours[7] = {rgb(0xD8A31C), rgb(0xB8463A), rgb(0x3F7FC0), rgb(0x4E9A3A),
                             rgb(0x8A4FB0), rgb(0xD0702A), rgb(0x2E9C9A)};

// Every measure is a fraction of r, so the same coin serves the 36-pixel pictures and the 24-pixel
// ones on the icon. The caller's path must be empty, or the first arc would be joined to what it
// holds; the last fill leaves it empty again.
void paintCoin(UiCanvas& c, double cx, double cy, double r, Rgb face) {
    cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
    c.setColor(ui::shade(face, 0.55));
    cairo_fill(c.cr());
    cairo_arc(c.cr(), cx, cy, r * 0.9, 0, 2 * M_PI);
    c.fillRadial(cx - r * 0.3, cy - r * 0.3, r, ui::shade(face, 1.5), face);
    // Without this, a face outline still in the path would be stroked together with the inner
    // ring.
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), cx, cy, r * 0.68, 0, 2 * M_PI);
    c.setColor(ui::shade(face, 0.7), 0.9);
    cairo_set_line_width(c.cr(), r * 0.07);
    cairo_stroke(c.cr());
    c.star(cx, cy, r * 0.42, r * 0.18, 5, 0);
    c.setColor(ui::shade(face, 1.35));
    cairo_fill(c.cr());
}

void board(ui::AssetSink& out) {
    UiCanvas c(kBoardWidth, kBoardHeight);
    ui::paintWoodPlate(c, 0, 0, kBoardWidth, kBoardHeight, 28, 0x5EE9);
    // The outer wells sit 46 from the edges: the felt and the wells leave the frame whole.
    c.roundedRect(12, 12, kBoardWidth - 24, kBoardHeight - 24, 14);
    // The felt begins 12 pixels in, and the outer wells reach to 46 - 30 = 16, which leaves 4
    // pixels of felt around them.
    c.fillVertical(12, kBoardHeight - 12, rgb(0x2F6A3A), rgb(0x1F4A28));
    cairo_new_path(c.cr());
    for (int x = 0; x < sweep::kColumns; ++x) {
        for (int y = 0; y < sweep::kRows; ++y) {
            // Row 0 is at the bottom: y = 0 gives 556 and y = 6 gives 46, as picture rows grow
            // downwards.
            const double cx = 46 + 84.5 * x, cy = kBoardHeight - (46 + 85.0 * y);
            cairo_arc(c.cr(), cx, cy, kWell, 0, 2 * M_PI);
            c.setColor(rgb(0x163A1E), 0.8);
            cairo_fill(c.cr());
            // With angles running clockwise, this arc follows the lower side of the well, two
            // pixels down, as a lit lip.
            cairo_arc(c.cr(), cx, cy + 2, kWell, 0.1 * M_PI, 0.9 * M_PI);
            c.setColor(rgb(0x6FAF6A), 0.5);
            cairo_set_line_width(c.cr(), 2);
            cairo_stroke(c.cr());
        }
    }
    out.png("minigames/sweep/board.png", c);
}

void coins(ui::AssetSink& out) {
    for (int i = 0; i < 7; ++i) {
        UiCanvas c(kCoin, kCoin);
        // The radius of 36 leaves one pixel free on each side, so the smoothed edge is not cut
        // off.
        paintCoin(c, kCoin / 2.0, kCoin / 2.0, kCoin / 2.0 - 1, kCoinColours[i]);
        char file[64];
        std::snprintf(file, sizeof file, "minigames/sweep/chips/%d.png", i);
        out.png(file, c);
    }
}

void icon(ui::AssetSink& out) {
    UiCanvas c(160, 160);
    c.roundedRect(8, 8, 144, 144, 22);
    c.fillVertical(8, 152, rgb(0x2F6A3A), rgb(0x1F4A28));
    cairo_new_path(c.cr());
    paintCoin(c, 46, 96, 24, kCoinColours[0]);
    paintCoin(c, 112, 96, 24, kCoinColours[2]);
    cairo_move_to(c.cr(), 30, 56);
    cairo_line_to(c.cr(), 84, 56);
    c.setColor(ui::palette::kParchment, 0.9);
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
    // The head starts at x = 80 while the shaft runs to 84, so they meet without a gap.
    cairo_move_to(c.cr(), 96, 56);
    cairo_line_to(c.cr(), 80, 44);
    cairo_line_to(c.cr(), 80, 68);
    cairo_close_path(c.cr());
    cairo_fill(c.cr());
    out.png("minigames/sweep/icon.png", c);
}

// Writes one file per coin count, with the records back to back and no header. A record is exactly
// `coins` bytes, so record r starts at r * coins, and 3.dat holds 70 * 3 = 210 bytes.
void levels(ui::AssetSink& out) {
    for (int coins = 3; coins <= 10; ++coins) {
        std::vector<uint8_t> bytes;
        const int records = sweep::recordsFor(coins);
        for (int r = 0; r < records; ++r) {
            // The seeds depend only on the coin count and the record number. Counts are 100003
            // apart, far more than the records of any one count, so no two records share a seed.
            const auto layout = sweep::makeLayout(coins, uint64_t(coins) * 100003 + uint64_t(r));
            bytes.insert(bytes.end(), layout.begin(), layout.end());
        }
        char file[64];
        std::snprintf(file, sizeof file, "minigames/sweep/data/%d.dat", coins);
        out.binary(file, bytes);
    }
}

}  // namespace

void paintSweepContent(ui::AssetSink& out) {
    board(out);
    coins(out);
    icon(out);
    levels(out);
}

}  // namespace contentgen::minigames
