// The tangram's pictures: seven coloured pieces with bevelled edges, their dark outline shapes,
// the round turning arrow, the board's corner ornament and the icon; then the figures file.
#include <cmath>
#include <cstdio>

#include "tools/contentgen/minigame_content/tangram/TangramContent.h"
#include "tools/contentgen/ui/UiCanvas.h"
#include "tools/contentgen/ui/UiShapes.h"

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

// A brass arm from (x0, y0) to (x1, y1), `width` across, lit along its length like the frames'
// rims, with a knob at its far end.
void bracketArm(UiCanvas& c, double x0, double y0, double x1, double y1, double width) {
    using namespace ui::palette;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.setColor(kBrassDark);
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    const double nx = -(y1 - y0), ny = x1 - x0, len = std::hypot(nx, ny);
    const double ox = nx / len * width / 2, oy = ny / len * width / 2;
    cairo_pattern_t* rim = cairo_pattern_create_linear(x0 - ox, y0 - oy, x0 + ox, y0 + oy);
    cairo_pattern_add_color_stop_rgb(rim, 0, kBrassLight.r, kBrassLight.g, kBrassLight.b);
    cairo_pattern_add_color_stop_rgb(rim, 0.55, kBrass.r, kBrass.g, kBrass.b);
    cairo_pattern_add_color_stop_rgb(rim, 1, kBrassDark.r, kBrassDark.g, kBrassDark.b);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    cairo_arc(cr, x1, y1, width * 0.8, 0, 2 * M_PI);
    c.fillRadial(x1 - 2, y1 - 2, width * 0.9, kBrassLight, kBrassDark);
    cairo_new_path(cr);
}

// A curl of brass wire: the path is stroked dark, then bright inside it.
void scroll(UiCanvas& c, const double (&p)[14]) {
    using namespace ui::palette;
    cairo_t* cr = c.cr();
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, p[0], p[1]);
        cairo_curve_to(cr, p[2], p[3], p[4], p[5], p[6], p[7]);
        cairo_curve_to(cr, p[8], p[9], p[10], p[11], p[12], p[13]);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        c.setColor(pass == 0 ? kBrassDark : kBrass);
        cairo_set_line_width(cr, pass == 0 ? 6 : 3.5);
        cairo_stroke(cr);
    }
}

// The ornament in the board's lower-left corner: a brass bracket along the two edges, a
// riveted plate where they meet and a pair of curls turned inward, as the brass corners of
// the dialog plates.
void corner(ui::AssetSink& out) {
    using namespace ui::palette;
    UiCanvas c(160, 160);
    cairo_t* cr = c.cr();
    // Curls first, so the bracket lies over their roots; the second mirrors the first across
    // the corner's diagonal.
    scroll(c, {48, 142, 72, 142, 88, 126, 80, 113, 74, 104, 62, 108, 64, 118});
    scroll(c, {18, 112, 18, 88, 34, 72, 47, 80, 56, 86, 52, 98, 42, 96});
    bracketArm(c, 14, 146, 14, 22, 12);
    bracketArm(c, 14, 146, 138, 146, 12);
    c.roundedRect(2, 112, 46, 46, 9);
    c.fillRadial(18, 126, 44, kBrassLight, kBrassDark);
    c.roundedRect(2, 112, 46, 46, 9);
    c.setColor(kBrassDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, 25, 135, 7, 0, 2 * M_PI);
    c.fillRadial(23, 133, 8, kBrassLight, rgb(0x4A3310));
    cairo_new_path(cr);
    c.dropShadow(1, 2, 3, 0.5);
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
