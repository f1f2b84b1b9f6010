// The jigsaw's 64 piece outlines, each as shape ('p'), shadow ('s') and edge relief ('x'): a
// cell of 201 pixels, a round knob reaching 67 pixels out on every '1' edge and the same knob
// cut in on every '0' edge, so neighbouring codes interlock exactly.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/contentgen/minigame_content/MiniGameContent.h"
#include "tools/contentgen/ui/UiCanvas.h"

namespace contentgen::minigames {

namespace {

constexpr int kCell = 201;
constexpr int kTab = 67;
constexpr double kHeadRadius = 27;
constexpr double kNeckHalf = 15;

const std::array<const char*, 64> kCodes = {
    "2002", "1022", "1002", "1012", "1122", "1102", "1112", "2200", "2210", "2000", "2010",
    "2012", "2100", "2110", "0220", "0200", "0210", "0020", "0000", "0010", "0120", "0100",
    "2102", "0110", "1220", "1200", "1210", "1020", "1000", "1010", "1120", "1100", "1110",
    "2112", "2201", "2211", "2001", "2011", "2101", "2111", "0221", "0201", "0211", "0021",
    "0022", "0001", "0011", "0121", "0101", "0111", "1221", "1201", "1211", "1021", "1001",
    "0002", "1011", "1121", "1101", "1111", "0012", "0122", "0102", "0112"};

// Fills a round head at (hx, hy) and a neck from (sx, sy) to the head's centre with the current
// operator. Head and neck are filled one after the other: as one path their opposite windings
// would cancel where they overlap and leave a square hole in the knob.
void fillTab(cairo_t* cr, double sx, double sy, double hx, double hy, double nx, double ny) {
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy, kHeadRadius, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_fill(cr);
    const double tx = -ny, ty = nx;  // along the edge
    cairo_move_to(cr, sx + tx * kNeckHalf, sy + ty * kNeckHalf);
    cairo_line_to(cr, hx + tx * kNeckHalf, hy + ty * kNeckHalf);
    cairo_line_to(cr, hx - tx * kNeckHalf, hy - ty * kNeckHalf);
    cairo_line_to(cr, sx - tx * kNeckHalf, sy - ty * kNeckHalf);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A knob on the edge through (ex, ey) pointing along (nx, ny): neck plus round head, reaching
// kTab beyond the edge; the neck starts a little inside the cell so no seam shows.
void fillKnob(cairo_t* cr, double ex, double ey, double nx, double ny) {
    const double reach = kTab - kHeadRadius;
    const double inset = 6;
    fillTab(cr, ex - nx * inset, ey - ny * inset, ex + nx * reach, ey + ny * reach, nx, ny);
}

// A socket is the neighbour's knob, so it starts just beyond the edge and reaches into the cell.
void fillSocket(cairo_t* cr, double ex, double ey, double nx, double ny) {
    const double reach = kTab - kHeadRadius;
    const double beyond = 6;
    fillTab(cr, ex + nx * beyond, ey + ny * beyond, ex - nx * reach, ey - ny * reach, nx, ny);
}

struct Layout {
    int width, height;
    double cellX, cellY;  // cell's top-left corner in the image (y down)
};

Layout layoutOf(const std::string& code) {
    Layout l{};
    l.width = kCell + (code[1] == '1' ? kTab : 0) + (code[3] == '1' ? kTab : 0);
    l.height = kCell + (code[0] == '1' ? kTab : 0) + (code[2] == '1' ? kTab : 0);
    l.cellX = code[3] == '1' ? kTab : 0;
    l.cellY = code[0] == '1' ? kTab : 0;
    return l;
}

// White where the piece is, transparent elsewhere (alpha is the mask).
void paintShape(cairo_t* cr, const std::string& code, const Layout& l) {
    const double x0 = l.cellX, y0 = l.cellY, x1 = x0 + kCell, y1 = y0 + kCell;
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    // Edge midpoints and outward normals in image space (y down): top, right, bottom, left.
    const double edges[4][4] = {{mx, y0, 0, -1}, {x1, my, 1, 0}, {mx, y1, 0, 1}, {x0, my, -1, 0}};
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_rectangle(cr, x0, y0, kCell, kCell);
    cairo_fill(cr);
    for (int e = 0; e < 4; ++e) {
        if (code[static_cast<size_t>(e)] == '1')
            fillKnob(cr, edges[e][0], edges[e][1], edges[e][2], edges[e][3]);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (int e = 0; e < 4; ++e) {
        if (code[static_cast<size_t>(e)] == '0')
            fillSocket(cr, edges[e][0], edges[e][1], edges[e][2], edges[e][3]);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

std::vector<float> alphaOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<float> a(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[static_cast<size_t>(y) * w + x] =
                data[y * stride + x * 4 + 3] / 255.0f;  // ARGB32 little-endian: alpha last
    return a;
}

// Writes premultiplied grey `level` (0 black .. 1 white) at alpha `alpha` per pixel.
void writePixels(cairo_surface_t* s, const std::vector<float>& alpha,
                 const std::vector<float>& level) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            const float a = std::clamp(alpha[i], 0.0f, 1.0f);
            const auto v = static_cast<unsigned char>(std::lround(255 * a * level[i]));
            unsigned char* p = data + y * stride + x * 4;
            p[0] = p[1] = p[2] = v;
            p[3] = static_cast<unsigned char>(std::lround(255 * a));
        }
    }
    cairo_surface_mark_dirty(s);
}

std::vector<float> boxBlur(const std::vector<float>& in, int w, int h, int r) {
    std::vector<float> tmp(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            int n = 0;
            for (int k = -r; k <= r; ++k) {
                const int xx = x + k;
                if (xx >= 0 && xx < w) {
                    sum += in[static_cast<size_t>(y) * w + xx];
                    ++n;
                }
            }
            tmp[static_cast<size_t>(y) * w + x] = sum / static_cast<float>(2 * r + 1);
            (void)n;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int k = -r; k <= r; ++k) {
                const int yy = y + k;
                if (yy >= 0 && yy < h)
                    sum += tmp[static_cast<size_t>(yy) * w + x];
            }
            out[static_cast<size_t>(y) * w + x] = sum / static_cast<float>(2 * r + 1);
        }
    return out;
}

}  // namespace

void paintJigsawPieces(ui::AssetSink& out) {
    for (size_t n = 0; n < kCodes.size(); ++n) {
        const std::string code = kCodes[n];
        const Layout l = layoutOf(code);
        char name[64];

        ui::UiCanvas shape(l.width, l.height);
        paintShape(shape.cr(), code, l);
        std::snprintf(name, sizeof name, "minigames/jigsaw/p/p-%zu.png", n);
        out.png(name, shape);

        const std::vector<float> mask = alphaOf(shape.surface());
        const int w = l.width, h = l.height;

        ui::UiCanvas shadow(w, h);
        std::vector<float> soft = boxBlur(mask, w, h, 4);
        for (float& a : soft)
            a *= 0.85f;
        writePixels(shadow.surface(), soft, std::vector<float>(soft.size(), 0.0f));
        std::snprintf(name, sizeof name, "minigames/jigsaw/s/s-%zu.png", n);
        out.png(name, shadow);

        // Relief: light where the piece's edge faces up-left, dark where it faces down-right,
        // fading towards the inside.
        ui::UiCanvas relief(w, h);
        const std::vector<float> inner = boxBlur(mask, w, h, 3);
        std::vector<float> alpha(mask.size()), level(mask.size());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                auto at = [&](int xx, int yy) {
                    xx = std::clamp(xx, 0, w - 1);
                    yy = std::clamp(yy, 0, h - 1);
                    return inner[static_cast<size_t>(yy) * w + xx];
                };
                const float gx = at(x + 2, y) - at(x - 2, y);
                const float gy = at(x, y + 2) - at(x, y - 2);
                const float facing = gx + gy;  // > 0: the edge is up-left of this pixel
                const float strength = std::min(1.0f, std::fabs(facing) * 2.2f) * mask[i];
                alpha[i] = strength;
                level[i] = facing > 0 ? 1.0f : 0.0f;
            }
        }
        writePixels(relief.surface(), alpha, level);
        std::snprintf(name, sizeof name, "minigames/jigsaw/x/x-%zu.png", n);
        out.png(name, relief);
    }
}

}  // namespace contentgen::minigames
