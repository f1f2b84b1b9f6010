// The tangram's pictures: seven coloured pieces with bevelled edges, their dark outline shapes,
// the round turning arrow, the board's corner ornament and the icon; then the figures file.
#include <cmath>
#include <cstdio>

#include "minigames/tangram/TangramContent.h"
#include "ui/UiCanvas.h"
#include "ui/UiShapes.h"

namespace contentgen::minigames {

using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

const Rgb kPieceColours[7] = {rgb(0xD9534F), rgb(0xF0AD4E), rgb(0x5CB85C), rgb(0x5BC0DE),
                              rgb(0x337AB7), rgb(0xE6C229), rgb(0x9B59B6)};

// The piece's shape in picture pixels, y down (the picture's top row first).
void shapePath(UiCanvas& c, int type, double w, double h, double inset) {
    std::vector<std::pair<double, double>> up;  // y up, as the game measures corners
    switch (type) {
        case 0:
            up = {{0, 0}, {w, h / 2}, {0, h}};
            break;
        case 1:
            up = {{0, 0}, {w, 0}, {w / 2, h}};
            break;
        case 2:
            up = {{w / 2, 0}, {w, h}, {0, h}};
            break;
        case 3:
            up = {{w, 0}, {w, h}, {0, h}};
            break;
        case 4:
            up = {{w, 0}, {w, h}, {0, h / 2}};
            break;
        case 5:
            up = {{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}};
            break;
        default:
            up = {{w / 3, 0}, {w, 0}, {2 * w / 3, h}, {0, h}};
    }
    double cx = 0, cy = 0;
    for (auto& [x, y] : up) {
        cx += x / double(up.size());
        cy += y / double(up.size());
    }
    cairo_new_path(c.cr());
    for (size_t i = 0; i < up.size(); ++i) {
        // Pulled a little towards the middle so the stroke stays inside the picture.
        const double x = up[i].first + (cx - up[i].first) * inset;
        const double y = up[i].second + (cy - up[i].second) * inset;
        if (i == 0)
            cairo_move_to(c.cr(), x, h - y);
        else
            cairo_line_to(c.cr(), x, h - y);
    }
    cairo_close_path(c.cr());
}

void pieces(ui::AssetSink& out) {
    for (int type = 0; type < 7; ++type) {
        const auto [w, h] = tangram::kPieceSizes[type];
        {
            UiCanvas c(w, h);
            shapePath(c, type, w, h, 0.0);
            c.setColor(kPieceColours[type]);
            cairo_fill(c.cr());
            shapePath(c, type, w, h, 0.06);
            c.setColor(ui::shade(kPieceColours[type], 1.3), 0.9);
            cairo_set_line_width(c.cr(), 3);
            cairo_stroke(c.cr());
            char file[64];
            std::snprintf(file, sizeof file, "minigames/tangram/items/%d.png", type);
            out.png(file, c);
        }
        {
            UiCanvas c(w, h);
            shapePath(c, type, w, h, 0.0);
            c.setColor(rgb(0x1E1410), 0.55);
            cairo_fill(c.cr());
            shapePath(c, type, w, h, 0.03);
            c.setColor(ui::palette::kParchment, 0.8);
            cairo_set_line_width(c.cr(), 2);
            cairo_stroke(c.cr());
            char file[64];
            std::snprintf(file, sizeof file, "minigames/tangram/items/cp/%d.png", type);
            out.png(file, c);
        }
    }
}

void roundArrow(UiCanvas& c, double cx, double cy, double r, Rgb colour, double width) {
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), cx, cy, r, 0.15 * M_PI, 1.75 * M_PI);
    c.setColor(colour);
    cairo_set_line_width(c.cr(), width);
    cairo_stroke(c.cr());
    const double a = 1.75 * M_PI, tx = cx + r * std::cos(a), ty = cy + r * std::sin(a);
    cairo_move_to(c.cr(), tx + width * 1.4, ty - width * 0.2);
    cairo_line_to(c.cr(), tx - width * 0.6, ty - width * 1.5);
    cairo_line_to(c.cr(), tx - width * 0.3, ty + width * 1.1);
    cairo_close_path(c.cr());
    cairo_fill(c.cr());
}

// The turning handle sits on the piece's centre and is grabbed where it reaches past the
// piece's own pixels (a touch on the piece drags it), so the arrow rings wider than the
// biggest piece's middle: every piece can be turned.
void selector(ui::AssetSink& out) {
    UiCanvas c(128, 128);
    cairo_arc(c.cr(), 64, 64, 52, 0, 2 * M_PI);
    c.setColor(rgb(0xFFFFFF), 0.85);
    cairo_set_line_width(c.cr(), 16);
    cairo_stroke(c.cr());
    roundArrow(c, 64, 64, 52, rgb(0x2A6FB0), 8);
    out.png("minigames/tangram/selector.png", c);
}

void corner(ui::AssetSink& out) {
    UiCanvas c(160, 160);
    cairo_move_to(c.cr(), 8, 8);
    cairo_line_to(c.cr(), 8, 152);
    cairo_line_to(c.cr(), 152, 152);
    c.setColor(ui::palette::kBrass, 0.9);
    cairo_set_line_width(c.cr(), 8);
    cairo_stroke(c.cr());
    cairo_arc(c.cr(), 8, 152, 14, 0, 2 * M_PI);
    c.setColor(ui::palette::kBrassLight);
    cairo_fill(c.cr());
    out.png("minigames/tangram/corner.png", c);
}

void icon(ui::AssetSink& out) {
    UiCanvas c(160, 160);
    c.roundedRect(8, 8, 144, 144, 22);
    c.fillVertical(8, 152, rgb(0x3B5E7A), rgb(0x22384A));
    cairo_new_path(c.cr());
    const double o = 30, s = 100;
    const double tris[][6] = {
        {0, 0, 0.5, 0.5, 0, 1}, {0, 1, 0.5, 0.5, 1, 1}, {1, 0, 1, 0.5, 0.5, 0}};
    for (int i = 0; i < 3; ++i) {
        const auto& t = tris[i];
        cairo_move_to(c.cr(), o + s * t[0], o + s * t[1]);
        cairo_line_to(c.cr(), o + s * t[2], o + s * t[3]);
        cairo_line_to(c.cr(), o + s * t[4], o + s * t[5]);
        cairo_close_path(c.cr());
        c.setColor(kPieceColours[i]);
        cairo_fill(c.cr());
    }
    cairo_move_to(c.cr(), o + s * 0.5, o + s * 0.5);
    cairo_line_to(c.cr(), o + s, o + s * 0.5);
    cairo_line_to(c.cr(), o + s, o + s);
    cairo_close_path(c.cr());
    c.setColor(kPieceColours[5]);
    cairo_fill(c.cr());
    out.png("minigames/tangram/icon.png", c);
}

}  // namespace

void paintTangramContent(ui::AssetSink& out) {
    pieces(out);
    selector(out);
    corner(out);
    icon(out);
    out.text("minigames/tangram/figures.json", tangram::figuresJson(tangram::makeFigures()));
}

}  // namespace contentgen::minigames
