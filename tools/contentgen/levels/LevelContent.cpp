// Level generation driver: builds the levels on the worker threads, writes the map's bubble
// icons from the finished pictures, the contact sheets on request, and prints the fairness
// summary.
#include "levels/LevelContent.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "common/EmojiCatalogue.h"
#include "common/EmojiFont.h"
#include "common/ImageWriter.h"
#include "common/Parallel.h"
#include "levels/ItemPicker.h"
#include "levels/LevelBuilder.h"

namespace contentgen {

namespace {

// A round view of the picture's busiest part for the map bubble (the ring is drawn over it).
void writeIcon(Context& ctx, const BuiltLevel& level) {
    Canvas icon(100, 100);
    cairo_t* cr = icon.cr();
    cairo_arc(cr, 50, 50, 50, 0, 2 * M_PI);
    cairo_clip(cr);
    const double k = 100.0 / 520.0;
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, level.composite.surface(), -40, -300);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    savePng(ctx, "map/icons/level_" + std::to_string(level.level) + ".png", icon.surface());
}

void writeContactSheets(const Context& ctx, const std::vector<std::unique_ptr<BuiltLevel>>& built) {
    const auto& dir = *ctx.contactSheetDir();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // All pictures small, six across.
    const int tw = 150, th = 256, cols = 6;
    const int rows = static_cast<int>((built.size() + cols - 1) / cols);
    Canvas sheet(cols * tw + (cols + 1) * 6, rows * (th + 18) + 6);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
    cairo_paint(cr);
    for (size_t i = 0; i < built.size(); ++i) {
        const int x = 6 + static_cast<int>(i % cols) * (tw + 6);
        const int y = 6 + static_cast<int>(i / cols) * (th + 18);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, tw / 600.0, th / 1024.0);
        cairo_set_source_surface(cr, built[i]->composite.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 11);
        cairo_move_to(cr, x + 2, y + th + 13);
        std::string label = std::to_string(built[i]->level) + "  " +
                            std::to_string(built[i]->report.findings.size()) + " findings";
        cairo_show_text(cr, label.c_str());
    }
    writePngFile(sheet.surface(), dir / "levels.png");

    // The first level made, full size, with every item outlined and numbered.
    const BuiltLevel& one = *built.front();
    Canvas detail(600, 1024);
    cr = detail.cr();
    cairo_set_source_surface(cr, one.composite.surface(), 0, 0);
    cairo_paint(cr);
    cairo_set_line_width(cr, 2);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 12);
    for (const PlacedItem& item : one.items) {
        if (item.layer == 0) {
            cairo_set_source_rgb(cr, 1, 0.2, 0.2);
        } else {
            cairo_set_source_rgb(cr, 0.2, 1, 0.3);
        }
        cairo_rectangle(cr, item.x + 0.5, item.y + 0.5, item.w - 1, item.h - 1);
        cairo_stroke(cr);
        cairo_move_to(cr, item.x + 2, item.y + 12);
        cairo_show_text(cr, std::to_string(item.id).c_str());
    }
    writePngFile(detail.surface(), dir / ("level-" + std::to_string(one.level) + "-items.png"));
}

}  // namespace

std::vector<LevelReport> generateLevels(Context& ctx, EmojiFont& font,
                                        const EmojiCatalogue& catalogue) {
    std::vector<int> levels = ctx.levels();
    if (levels.empty()) {
        for (int i = 1; i <= 30; ++i) {
            levels.push_back(i);
        }
    }
    ItemPicker picker(font, catalogue);
    ctx.progress("levels: " + std::to_string(picker.eligible().size()) +
                 " emoji usable as objects");
    std::vector<std::unique_ptr<BuiltLevel>> built(levels.size());
    parallelFor(static_cast<int>(levels.size()), ctx.threads(), [&](int i) {
        built[static_cast<size_t>(i)] = std::make_unique<BuiltLevel>(
            buildLevel(ctx, font, picker, levels[static_cast<size_t>(i)]));
        const BuiltLevel& b = *built[static_cast<size_t>(i)];
        ctx.progress("level " + std::to_string(b.level) + ": " + std::to_string(b.items.size()) +
                     " objects, " + std::to_string(b.decoyNames.size()) + " decoys, " +
                     std::to_string(b.report.findings.size()) + " findings");
    });
    std::vector<LevelReport> reports;
    for (const auto& b : built) {
        writeIcon(ctx, *b);
        reports.push_back(b->report);
    }
    if (ctx.contactSheetDir() && !built.empty()) {
        writeContactSheets(ctx, built);
    }

    return reports;
}

int printFairnessSummary(const std::vector<LevelReport>& reports) {
    std::printf(
        "\nFairness summary (rules: side >= 36 px, layer-0 uncovered >= 70%%, "
        "overlap <= 10%%, silhouettes <= 85%%)\n");
    std::printf(
        "level  items  decoys  layer0/1  partly-behind  smallest  least-uncovered  max-overlap  "
        "max-silhouette  findings\n");
    int total = 0;
    for (const LevelReport& r : reports) {
        std::printf(
            "%5d  %5d  %6d  %3d/%-3d   %13d  %5.0f px  %14.0f%%  %10.1f%%  %13.0f%%  %8zu\n",
            r.level, r.items, r.decoys, r.layer0, r.layer1, r.partlyHidden, r.smallestSide,
            r.leastVisible * 100, r.largestOverlap * 100, r.closestSilhouette * 100,
            r.findings.size());
        for (const std::string& f : r.findings) {
            std::printf("       level %d: %s\n", r.level, f.c_str());
        }
        total += static_cast<int>(r.findings.size());
    }
    std::printf("%zu levels, %d findings\n\n", reports.size(), total);
    printWordSummary(reports);
    std::fflush(stdout);
    return total;
}

}  // namespace contentgen
