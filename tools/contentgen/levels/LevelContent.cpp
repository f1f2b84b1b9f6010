// Level generation driver: builds the levels on the worker threads, writes the map's bubble
// icons from the finished pictures, the contact sheets on request, and prints the fairness
// summary.
#include "tools/contentgen/levels/LevelContent.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "tools/contentgen/common/EmojiCatalogue.h"
#include "tools/contentgen/common/EmojiFont.h"
#include "tools/contentgen/common/ImageWriter.h"
#include "tools/contentgen/common/Parallel.h"
#include "tools/contentgen/levels/ItemPicker.h"
#include "tools/contentgen/levels/LevelBuilder.h"
#include "tools/contentgen/levels/SceneTable.h"

namespace contentgen {

namespace {

// A round view of the picture's busiest part for the map bubble (the ring is drawn over it).
void writeIcon(Context& ctx, const BuiltLevel& level) {
    // The icon shows a 520 by 520 pixel square of the composite, shrunk to 100 by 100. The
    // circular clip is set before the scale, so its centre and radius are in icon pixels.
    Canvas icon(100, 100);
    cairo_t* cr = icon.cr();
    cairo_arc(cr, 50, 50, 50, 0, 2 * M_PI);
    cairo_clip(cr);
    const double k = 100.0 / 520.0;
    cairo_scale(cr, k, k);
    // The scale is already in force, so these offsets count in picture pixels: the icon takes x
    // from 40 to 560 and y from 300 to 820. Changing the 520 above changes how far the square
    // reaches to the right and down.
    cairo_set_source_surface(cr, level.composite.surface(), -40, -300);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    savePng(ctx, "map/icons/level_" + std::to_string(level.level) + ".png", icon.surface());
}

// Draws in the context's current source colour, so callers set the colour first; y is the text's
// baseline, not its top.
void label(cairo_t* cr, double x, double y, double size, const std::string& text) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// Dereferences the contact sheet directory unasked, so the caller must have checked that one is
// set. Every entry of built must be filled in as well.
void writeContactSheets(const Context& ctx, const std::vector<std::unique_ptr<BuiltLevel>>& built) {
    const auto& dir = *ctx.contactSheetDir();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // All pictures small, six across, each with its level number and scene name.
    const int tw = 150, th = 256, cols = 6, caption = 30;
    // Rounds up so that a part-filled last row still gets its space: 30 levels give (30 + 5) / 6 =
    // 5 rows, 31 give 6.
    const int rows = static_cast<int>((built.size() + cols - 1) / cols);
    Canvas sheet(cols * tw + (cols + 1) * 6, rows * (th + caption) + 6);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
    cairo_paint(cr);
    for (size_t i = 0; i < built.size(); ++i) {
        const BuiltLevel& b = *built[i];
        // Tiles run left to right, then down. With i = 7 the column is 1 and the row is 1, so the
        // tile starts at x = 6 + 156 = 162 and y = 6 + 286 = 292.
        const int x = 6 + static_cast<int>(i % cols) * (tw + 6);
        const int y = 6 + static_cast<int>(i / cols) * (th + caption);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, tw / 600.0, th / 1024.0);
        cairo_set_source_surface(cr, b.composite.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        // The clip cuts a long scene name at the tile's edge instead of letting it run into the
        // next caption. The restore lifts it again before the next tile is drawn.
        cairo_save(cr);
        cairo_rectangle(cr, x, y + th, tw, caption);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        label(cr, x + 2, y + th + 12, 10, std::to_string(b.level) + "  " + b.scene);
        cairo_restore(cr);
        // Soft green when the level has no findings, light red otherwise. The scene comparison's
        // findings count too, because generateLevels copies the finished reports back before
        // calling this.
        cairo_set_source_rgb(cr, b.report.findings.empty() ? 0.6 : 1.0,
                             b.report.findings.empty() ? 0.75 : 0.4, 0.6);
        label(cr, x + 2, y + th + 25, 9, std::to_string(b.report.findings.size()) + " findings");
    }
    writePngFile(sheet.surface(), dir / "levels.png");

    // Every level full size as the player sees it, and again with its objects outlined (red
    // under the foreground, green over it) and its supports drawn.
    parallelFor(static_cast<int>(built.size()), ctx.threads(), [&](int i) {
        // Runs on several threads at once: each call reads its own level, draws on its own canvas
        // and puts the level number in its file names.
        const auto& one = built[static_cast<size_t>(i)];
        const std::string n = std::to_string(one->level);
        writePngFile(one->composite.surface(), dir / ("level-" + n + ".png"));
        // The marks go on a separate canvas, which leaves the composite itself unmarked.
        Canvas detail(600, 1024);
        cairo_t* cr = detail.cr();
        cairo_set_source_surface(cr, one->composite.surface(), 0, 0);
        cairo_paint(cr);
        cairo_set_line_width(cr, 2);
        for (const Support& s : one->facts.supports) {
            cairo_set_source_rgba(cr, 1, 0.9, 0.1, 0.8);
            for (size_t k = 0; k < s.line.size(); ++k) {
                (k == 0 ? cairo_move_to : cairo_line_to)(cr, s.line[k].x, s.line[k].y);
            }
            cairo_stroke(cr);
            // A support with depth gets a second, fainter line, the same shape moved down by that
            // depth, to show the band between the two.
            if (s.depth > 0) {
                cairo_set_source_rgba(cr, 1, 0.9, 0.1, 0.35);
                for (size_t k = 0; k < s.line.size(); ++k) {
                    (k == 0 ? cairo_move_to : cairo_line_to)(cr, s.line[k].x,
                                                             s.line[k].y + s.depth);
                }
                cairo_stroke(cr);
            }
        }
        for (const PlacedItem& item : one->items) {
            if (item.layer == 0) {
                cairo_set_source_rgb(cr, 1, 0.2, 0.2);
            } else {
                cairo_set_source_rgb(cr, 0.2, 1, 0.3);
            }
            // With a line width of 2 the outline straddles the item's border: for x = 100 and w =
            // 40 the path runs from 100.5 to 139.5 and the stroke reaches half a pixel outside the
            // box.
            cairo_rectangle(cr, item.x + 0.5, item.y + 0.5, item.w - 1, item.h - 1);
            cairo_stroke(cr);
            label(cr, item.x + 2, item.y + 12, 11, std::to_string(item.id));
        }
        cairo_set_source_rgb(cr, 1, 1, 1);
        label(cr, 8, 20, 15, n + "  " + one->scene);
        writePngFile(detail.surface(), dir / ("level-" + n + "-items.png"));
    });
}

}  // namespace

// Works in two stages: levels are built in parallel, then icons, scene comparison and contact
// sheets follow on the calling thread, since the comparison needs the whole set. The reports come
// back in the order of the levels asked for.
std::vector<LevelReport> generateLevels(Context& ctx, EmojiFont& font,
                                        const EmojiCatalogue& catalogue) {
    std::vector<int> levels = ctx.levels();
    // An empty selection stands for levels 1 to 30.
    if (levels.empty()) {
        for (int i = 1; i <= 30; ++i) {
            levels.push_back(i);
        }
    }
    ItemPicker picker(font, catalogue);
    ctx.progress("levels: " + std::to_string(picker.eligible().size()) +
                 " emoji usable as objects");
    // Sized before the threads start, so each worker fills only its own slot; no lock is needed,
    // and the order does not depend on which level finishes first.
    std::vector<std::unique_ptr<BuiltLevel>> built(levels.size());
    parallelFor(static_cast<int>(levels.size()), ctx.threads(), [&](int i) {
        built[static_cast<size_t>(i)] = std::make_unique<BuiltLevel>(
            buildLevel(ctx, font, picker, levels[static_cast<size_t>(i)]));
        const BuiltLevel& b = *built[static_cast<size_t>(i)];
        // The findings counted in this message do not yet include those of the scene comparison,
        // which runs after all the builds.
        ctx.progress("level " + std::to_string(b.level) + ": " + std::to_string(b.items.size()) +
                     " objects, " + std::to_string(b.decoyNames.size()) + " decoys, " +
                     std::to_string(b.report.findings.size()) + " findings");
    });
    std::vector<LevelReport> reports;
    for (const auto& b : built) {
        writeIcon(ctx, *b);
        reports.push_back(b->report);
    }
    // No limits are passed, so each level is judged by the default FairnessLimits, with scenes
    // alike up to 0.75.
    checkDistinctScenes(ctx.outRoot(), reports);
    for (size_t i = 0; i < built.size(); ++i) {
        // The comparison changed only the copies in reports. The contact sheet reads the report
        // inside each built level, so the results are written back, matched by index.
        built[i]->report = reports[i];
    }
    if (ctx.contactSheetDir() && !built.empty()) {
        writeContactSheets(ctx, built);
    }

    return reports;
}

void printBelongingSummary(const std::vector<LevelReport>& reports) {
    std::printf(
        "Belonging summary (every object belongs in one of its scene's settings or anywhere; at "
        "most %d of the anywhere kind)\n",
        kMostEverydayPicks);
    std::printf("level  objects per setting of the scene\n");
    std::map<std::string, int> levelsUsing;
    for (const LevelReport& r : reports) {
        const SettingMask scene = sceneForLevel(r.level).settings;
        // The keys are views, so the text behind them must outlive this map; string literals do.
        std::map<std::string_view, int> per;
        for (const std::string& name : r.names) {
            // Adds one per listed name, which equals the number of levels as long as no level
            // lists the same name twice.
            ++levelsUsing[name];
            const ObjectName* entry = findObjectNameByName(name);
            if (!entry) {
                ++per["unknown"];
                continue;
            }
            bool any = false;
            // Tests each bit of the mask for a setting shared by object and scene. An object
            // sharing two settings adds one to both, so a level's counts can add up to more than
            // its objects.
            for (int bit = 0; bit < 32; ++bit) {
                const auto s = static_cast<Setting>(1u << bit);
                if ((entry->settings & scene & settingBit(s)) != 0) {
                    ++per[settingName(s)];
                    any = true;
                }
            }
            if (!any) {
                ++per["anywhere only"];
            }
        }
        std::string line;
        for (const auto& [setting, count] : per) {
            line += (line.empty() ? "" : ", ") + std::string(setting) + " " + std::to_string(count);
        }
        std::printf("%5d  %s\n", r.level, line.c_str());
    }
    int most = 0;
    std::string mostName;
    // Turns the counts round: three objects used in 1, 1 and 3 levels are printed as "2 in 1, 1 in
    // 3".
    std::map<int, int> histogram;
    for (const auto& [name, count] : levelsUsing) {
        ++histogram[count];
        // The strict comparison keeps the first of equals, which is the first by name because the
        // map is sorted.
        if (count > most) {
            most = count;
            mostName = name;
        }
    }
    std::string spread;
    for (const auto& [levels, objects] : histogram) {
        spread += (spread.empty() ? "" : ", ") + std::to_string(objects) + " in " +
                  std::to_string(levels);
    }
    std::printf("%zu different objects; used in how many levels: %s; most: '%s' in %d\n\n",
                levelsUsing.size(), spread.c_str(), mostName.c_str(), most);
    std::fflush(stdout);
}

int printFairnessSummary(const std::vector<LevelReport>& reports) {
    // Apart from the two cluster figures, the limits are written out in this text, so a changed
    // default in FairnessLimits must be changed here as well.
    std::printf(
        "\nLevel summary (rules: shortest visible side >= 36 px, least visible share >= 70%%, "
        "overlap <= 10%%, silhouettes <= 85%%,\n"
        "  2 to 15 objects per cell of a 2 x 3 grid, every object on a support that suits it, "
        "<= 10%% of an object under the interface or the animation,\n"
        "  <= 15%% of the picture flat, scenes alike <= 75%%, at most %d object centres (knot) in "
        "a circle %.0f px across)\n",
        kMaxCluster, kClusterDiameter);
    std::printf("%5s  %-28s %-30s %5s %4s %7s %7s %5s %6s %6s %6s %7s %6s %7s %6s", "level",
                "scene", "ambient effect", "cells", "knot", "support", "visible", "side", "under",
                "flat", "alike", "layer01", "tucked", "overlap", "decoys");
    std::printf(" findings\n");
    int total = 0;
    for (const LevelReport& r : reports) {
        const std::string layers = std::to_string(r.layer0) + "/" + std::to_string(r.layer1);
        const std::string support =
            r.onSupport < 0 ? "-" : std::to_string(r.onSupport) + "/" + std::to_string(r.items);
        // Shares are held as fractions and printed times 100. The scene and effect are padded and
        // also cut to their width, which keeps the columns in line with the heading; a similarity
        // of 0.62 to level 4 shows as "62%/4".
        std::printf(
            "%5d  %-28.28s %-30.30s %2d-%-2d %4d %7s %6.0f%% %3.0fpx %5.1f%% %5.1f%% %3.0f%%/%-2d "
            "%7s %6d %6.1f%% %6d",
            r.level, r.scene.c_str(), r.effect.c_str(), r.cellMin, r.cellMax, r.largestCluster,
            support.c_str(), r.leastVisible * 100, r.smallestSide, r.worstInterface * 100,
            r.flat * 100, r.similarity * 100, r.similarTo, layers.c_str(), r.partlyHidden,
            r.largestOverlap * 100, r.decoys);
        std::printf(" %8zu\n", r.findings.size());
        for (const std::string& f : r.findings) {
            std::printf("       level %d: %s\n", r.level, f.c_str());
        }
        total += static_cast<int>(r.findings.size());
    }
    std::printf("%zu levels, %d findings\n\n", reports.size(), total);
    printWordSummary(reports);
    printBelongingSummary(reports);
    std::fflush(stdout);
    // The findings of all the reports together, so zero means that none of them holds a finding.
    return total;
}

}  // namespace contentgen
