// Paints the map as a valley seen from above: meadows at the start, woods and a river in the
// middle, snowy hills at the top where the last places lie; the dirt path under the footprints
// and the side trails to the mini-game buttons are painted into the picture.
#include "tools/contentgen/map/MapContent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/contentgen/common/Canvas.h"
#include "tools/contentgen/common/ImageWriter.h"
#include "tools/contentgen/levels/SceneKit.h"
#include "tools/contentgen/map/MapLayout.h"

namespace contentgen {

namespace {

// Draws all runs as one path with a single stroke, so a see-through colour does not darken where
// runs touch or overlap. Points within a run must be at most 40 apart, or the line breaks there.
// An empty list draws nothing.
void strokeSpine(Canvas& c, const std::vector<MapPoint>& pts, double width, Colour colour) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    for (size_t i = 0; i < pts.size(); ++i) {
        // The three runs are stored one after another; a jump marks a new run.
        if (i == 0 || std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y) > 40) {
            cairo_move_to(cr, pts[i].x, pts[i].y);
        } else {
            cairo_line_to(cr, pts[i].x, pts[i].y);
        }
    }
    cairo_stroke(cr);
}

// Paints from back to front, and several steps feed later ones: the river's points decide where
// bridges go, and the layout's spine and the trails decide where scenery may stand. It only reads
// the layout, so the data files written from it agree with the picture.
void paintMap(Canvas& c, const MapLayout& layout, Rng& rng) {
    cairo_t* cr = c.cr();
    const double W = c.width(), H = c.height();
    // Ground: meadow green at the bottom turning to frosty hills at the top.
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgb(p, 0.0, 0.86, 0.90, 0.94);
    cairo_pattern_add_color_stop_rgb(p, 0.22, 0.62, 0.74, 0.58);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.42, 0.62, 0.30);
    cairo_pattern_add_color_stop_rgb(p, 1.0, 0.48, 0.70, 0.30);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference while the pattern is its source; this gives up the one
    // from creating it.
    cairo_pattern_destroy(p);
    // Meadow texture.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9000; ++i) {
        const double x = rng.range(0, W), y = rng.range(0, H);
        // One factor scales all three channels, so blades vary in brightness but keep their hue.
        // The largest value is 0.55 times 1.3, about 0.72, so nothing is clipped.
        const double k = rng.range(0.7, 1.3);
        cairo_set_source_rgba(cr, 0.3 * k, 0.55 * k, 0.22 * k, rng.range(0.1, 0.3));
        cairo_set_line_width(cr, rng.range(1.5, 3.5));
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(4, 14), y + rng.range(-2, 2));
        cairo_stroke(cr);
    }
    // A river winding down from the hills to the bottom edge; the path crosses it on bridges.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 1700, 0);
    cairo_curve_to(cr, 1600, 300, 1900, 500, 1750, 700);
    cairo_curve_to(cr, 1650, 840, 1850, 1000, 1700, 1100);
    cairo_curve_to(cr, 1560, 1220, 1760, 1450, 1640, 1560);
    cairo_curve_to(cr, 1540, 1660, 1620, 1800, 1560, 1924);
    // Keeps the river as short straight pieces for the bridge search. It has to be copied before
    // the last stroke, which clears the path.
    cairo_path_t* river = cairo_copy_path_flat(cr);
    // Three strokes over the same line, each narrower: 70 for the banks, 54 for the water, which
    // leaves 8 of bank on each side, and 14 for the gleam. The preserving strokes keep the path
    // for the next one.
    cairo_set_line_width(cr, 70);
    cairo_set_source_rgb(cr, 0.36, 0.30, 0.20);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 54);
    cairo_set_source_rgb(cr, 0.32, 0.56, 0.76);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 14);
    cairo_set_source_rgba(cr, 0.7, 0.86, 0.96, 0.5);
    cairo_stroke(cr);
    std::vector<MapPoint> riverPoints;
    // Cairo stores a header followed by its points, and the length counts both. A flattened path
    // has only moves and lines with one point each, found right after the header; a close has no
    // point and is skipped.
    for (int i = 0; i < river->num_data; i += river->data[i].header.length) {
        if (river->data[i].header.type != CAIRO_PATH_CLOSE_PATH) {
            riverPoints.push_back({river->data[i + 1].point.x, river->data[i + 1].point.y});
        }
    }
    cairo_path_destroy(river);
    // Snowy hills along the top, behind the more-games row.
    for (int i = 0; i < 9; ++i) {
        const double x = i * 280 + rng.range(-40, 40), h = rng.range(140, 220);
        cairo_move_to(cr, x - 220, 300);
        cairo_line_to(cr, x, 300 - h);
        cairo_line_to(cr, x + 220, 300);
        cairo_close_path(cr);
        c.fillVertical(300 - h, 300, hexColour(0x8A98A8), hexColour(0x5E7A58));
        // The snow's corners sit 0.68 of the way up, where the hill's half-width is 0.32 of 220,
        // about 70, so they lie on the slopes. For h 200 the peak is at y 100 and the corners at
        // 164. The points at 0.6 and 0.7 give a ragged lower edge.
        cairo_move_to(cr, x - 70, 300 - h * 0.68);
        cairo_line_to(cr, x, 300 - h);
        cairo_line_to(cr, x + 70, 300 - h * 0.68);
        cairo_line_to(cr, x + 30, 300 - h * 0.6);
        cairo_line_to(cr, x, 300 - h * 0.7);
        cairo_line_to(cr, x - 30, 300 - h * 0.6);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.97, 0.98, 1.0);
        cairo_fill(cr);
    }
    // The notice board the more-games pictures hang on: planks between two posts.
    for (double px : {214.0, 1630.0}) {
        cairo_rectangle(cr, px, 80, 22, 250);
        c.fillVertical(80, 330, hexColour(0x6A4426), hexColour(0x3A2412));
    }
    // A dark rounded shape reaching 4 to 6 past the planks on each side, painted before them so
    // that only its rim shows.
    c.roundedRect(230, 96, 1416, 188, 10);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    kit::planks(c, rng, 236, 100, 1640, 280, 30, hexColour(0x8A5E36), false);
    cairo_rectangle(cr, 236, 100, 1404, 180);
    cairo_set_source_rgba(cr, 0.25, 0.15, 0.07, 1);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Path: a dirt track under the footprints, and the side trails to the mini-games.
    strokeSpine(c, layout.spine, 64, hexColour(0x6A4E2E, 0.55));
    strokeSpine(c, layout.spine, 50, hexColour(0xC8A878));
    // Bridges where the path meets the river, laid along the path.
    MapPoint lastBridge{-1000, -1000};
    // Starts at the second point because the direction of a bridge comes from the point before it.
    for (size_t i = 1; i < layout.spine.size(); ++i) {
        const MapPoint& p = layout.spine[i];
        double nearest = 1e9;
        for (const MapPoint& q : riverPoints) {
            nearest = std::min(nearest, std::hypot(q.x - p.x, q.y - p.y));
        }
        // A spine point counts as a crossing when it comes within 12 of a river point. Several
        // neighbouring points can qualify, so any within 120 of the last bridge are passed over,
        // leaving one bridge at the first of them.
        if (nearest > 12 || std::hypot(p.x - lastBridge.x, p.y - lastBridge.y) < 120) {
            continue;
        }
        lastBridge = p;
        const MapPoint& prev = layout.spine[i - 1];
        const double angle = std::atan2(p.y - prev.y, p.x - prev.x);
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        // After this the bridge is drawn flat around 0, 0 with x along the path. The restore at
        // the end is needed, or later drawing would be moved and turned as well.
        cairo_rotate(cr, angle);
        cairo_rectangle(cr, -52, -34, 104, 68);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_fill(cr);
        // Nine planks 9.5 wide at steps of 10.8 leave gaps of 1.3, where the dark base shows
        // through. They run from -48 to about 48, within the base's 52 on either side.
        for (int k = 0; k < 9; ++k) {
            cairo_rectangle(cr, -48 + k * 10.8, -30, 9.5, 60);
            cairo_set_source_rgb(cr, 0.56 + 0.04 * (k % 2), 0.40, 0.24);
            cairo_fill(cr);
        }
        for (double y : {-32.0, 28.0}) {
            cairo_rectangle(cr, -54, y, 108, 5);
            cairo_set_source_rgb(cr, 0.32, 0.2, 0.1);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // Each side trail runs from the bubble at index 9, 19 or 29, through its fixed footprints, to
    // the middle of its button. The layout must therefore hold at least 30 bubbles.
    for (int slot = 0; slot < 3; ++slot) {
        const auto& trail = miniGameTrail(slot);
        cairo_set_line_width(cr, 40);
        cairo_set_source_rgba(cr, 0.78, 0.66, 0.47, 0.8);
        cairo_move_to(cr, layout.bubbles[static_cast<size_t>(9 + 10 * slot)].x,
                      layout.bubbles[static_cast<size_t>(9 + 10 * slot)].y);
        for (const FixedFootprint& f : trail) {
            cairo_line_to(cr, f.x, f.y);
        }
        const MapPoint b = miniGameButtonCentre(slot);
        cairo_line_to(cr, b.x, b.y);
        cairo_stroke(cr);
    }
    // Scenery, kept off the path, the bubbles and the buttons.
    auto clear = [&](double x, double y, double r) {
        for (const MapPoint& s : layout.spine) {
            if (std::hypot(s.x - x, s.y - y) < r + 40) {
                return false;
            }
        }
        for (int slot = 0; slot < 3; ++slot) {
            const MapPoint b = miniGameButtonCentre(slot);
            if (std::fabs(b.x - x) < kMiniGameButtonW / 2 + r &&
                std::fabs(b.y - y) < kMiniGameButtonH / 2 + r + 60) {
                return false;
            }
            for (const FixedFootprint& f : miniGameTrail(slot)) {
                if (std::hypot(f.x - x, f.y - y) < r + 30) {
                    return false;
                }
            }
        }
        return y > 330 + r;
    };
    // A spot that is not free is skipped, not drawn again, so 240 is the most trees there can be.
    // The circle tested sits at half the tree's height: for h 100 and y 600 it is centred at 550
    // with radius 45.
    for (int i = 0; i < 240; ++i) {
        const double x = rng.range(0, W), y = rng.range(300, H);
        const double h = rng.range(70, 130);
        if (!clear(x, y - h * 0.5, h * 0.45)) {
            continue;
        }
        // Above y 900 all trees are pines, towards the snowy end; below it about one in five is.
        // The random draw happens only in the lower part, so moving the 900 also shifts the random
        // numbers that follow.
        const bool pine = y < 900 || rng.chance(0.2);
        kit::tree(c, rng, x, y, h, pine ? hexColour(0x2E5A3A) : hexColour(0x3E7A2E),
                  hexColour(0x5B3B22), pine);
    }
    for (int i = 0; i < 14; ++i) {
        const double x = rng.range(80, W - 80), y = rng.range(400, H - 60);
        if (clear(x, y - 40, 70)) {
            kit::house(c, rng, x - 50, y, 100, 70, hexColour(0xC8B89A), hexColour(0xA8442A), false);
        }
    }
    for (int i = 0; i < 60; ++i) {
        const double x = rng.range(0, W), y = rng.range(350, H);
        if (clear(x, y, 30)) {
            kit::rock(c, rng, x, y, rng.range(30, 60), rng.range(20, 34), hexColour(0x9A968A));
        }
    }
    kit::flowers(c, rng, 0, W, 1000, H, 700);
    // The vignette and grain come last so that they lie over the whole painting, scenery included.
    kit::vignette(c, 0.25, hexColour(0x102010));
    kit::grain(c, rng, 30000, 0.05);
}

// One line per point, in the order of the list, rounded to whole numbers: 12.6 and 40.2 become "13
// 40". An empty list gives an empty text.
std::string pairs(const std::vector<MapPoint>& points) {
    std::string out;
    char line[64];
    for (const MapPoint& p : points) {
        std::snprintf(line, sizeof line, "%.0f %.0f\n", p.x, p.y);
        out += line;
    }
    return out;
}

}  // namespace

// Findings are printed but do not stop the map from being written. Their count goes back to main,
// where anything above zero makes the run end with an error.
int generateMap(Context& ctx) {
    MapLayout layout = buildMapLayout();
    std::vector<std::string> findings = checkMapLayout(layout);
    for (const std::string& f : findings) {
        std::fprintf(stderr, "contentgen: map: %s\n", f.c_str());
    }
    ctx.writeText("map/levels.dat", pairs(layout.bubbles));
    ctx.writeText("map/steps.dat", pairs(layout.footprints));
    Canvas picture(MapLayout::kWidth, MapLayout::kHeight);
    Rng rng = ctx.rng("map");
    paintMap(picture, layout, rng);
    // Must come before the marks below, which are drawn onto this same canvas and would otherwise
    // end up in the game's picture.
    saveJpeg(ctx, "map/bg.jpg", picture.surface(), 88);
    if (ctx.contactSheetDir()) {
        // The picture with bubbles and footprints marked, to judge the layout by eye.
        cairo_t* cr = picture.cr();
        for (const MapPoint& b : layout.bubbles) {
            cairo_arc(cr, b.x, b.y, 50, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 0.9, 0.2, 0.8);
            cairo_fill(cr);
        }
        for (const MapPoint& f : layout.footprints) {
            cairo_arc(cr, f.x, f.y, 10, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.3, 0.15, 0.05);
            cairo_fill(cr);
        }
        for (int slot = 0; slot < 3; ++slot) {
            const MapPoint b = miniGameButtonCentre(slot);
            // The layout gives centres while cairo wants the top left corner, hence the half sizes
            // taken off.
            cairo_rectangle(cr, b.x - kMiniGameButtonW / 2, b.y - kMiniGameButtonH / 2,
                            kMiniGameButtonW, kMiniGameButtonH);
            cairo_set_source_rgba(cr, 0.2, 0.2, 0.9, 0.6);
            cairo_fill(cr);
            for (const FixedFootprint& f : miniGameTrail(slot)) {
                cairo_arc(cr, f.x, f.y, 10, 0, 2 * M_PI);
                cairo_set_source_rgb(cr, 0.6, 0.1, 0.6);
                cairo_fill(cr);
            }
        }
        for (int k = 0; k < 5; ++k) {
            const MapPoint b = moreGamesButtonCentre(k);
            cairo_rectangle(cr, b.x - 73, b.y - 73, 146, 146);
            cairo_set_source_rgba(cr, 0.9, 0.2, 0.2, 0.6);
            cairo_fill(cr);
        }
        std::error_code ec;
        // With an error code passed in, a folder that cannot be made does not throw, and one that
        // already exists is fine.
        std::filesystem::create_directories(*ctx.contactSheetDir(), ec);
        writeJpegFile(picture.surface(), *ctx.contactSheetDir() / "map-layout.jpg", 80);
    }
    ctx.progress("map: 30 places, 145 footprints, " + std::to_string(findings.size()) +
                 " layout findings");
    return static_cast<int>(findings.size());
}

}  // namespace contentgen
