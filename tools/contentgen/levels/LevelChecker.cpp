// Level file checks; every finding is one readable line naming the item and the rule.
#include "tools/contentgen/levels/LevelChecker.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/contentgen/common/ImageReader.h"
#include "tools/contentgen/common/TextFiles.h"
#include "tools/contentgen/levels/AmbientEffects.h"
#include "tools/contentgen/levels/InterfaceLayout.h"
#include "tools/contentgen/levels/SceneMeasures.h"

namespace contentgen {

namespace {

// All values travel as doubles, so `fmt` may only use floating conversions such as %.0f, even for
// whole numbers. Values it does not use are ignored, and text beyond 255 characters is cut off.
std::string format(const char* fmt, double a, double b = 0, double c = 0) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

// One line of the item table. Positions are read as doubles, though buildLevel writes whole
// numbers.
struct Record {
    int id = 0;
    double x = 0, y = 0, scale = 0;
    int layer = 0;
};

// The bounds are half-open: bx1 and by1 lie one past the last visible pixel. They stay 0, as does
// visibleCount, when the picture was not read or shows nothing, so later steps test visibleCount
// before they divide by it.
struct Item {
    Record rec;
    RgbaImage image;
    int visibleCount = 0;
    int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;  // visible bounds within the image
};

}  // namespace

// Width and height are stretched to the box separately, so proportions drop out and only the
// outline counts. `alpha` must hold w * h values, row by row. An empty source gives an all-blank
// box.
std::vector<uint8_t> silhouetteOf(const std::vector<uint8_t>& alpha, int w, int h) {
    std::vector<uint8_t> out(kSilhouetteBox * kSilhouetteBox, 0);
    if (w <= 0 || h <= 0) {
        return out;
    }
    for (int y = 0; y < kSilhouetteBox; ++y) {
        for (int x = 0; x < kSilhouetteBox; ++x) {
            // Area sample of the source cell; a cell counts when half of it is visible.
            int sx0 = x * w / kSilhouetteBox, sx1 = std::max(sx0 + 1, (x + 1) * w / kSilhouetteBox);
            int sy0 = y * h / kSilhouetteBox, sy1 = std::max(sy0 + 1, (y + 1) * h / kSilhouetteBox);
            // A source smaller than the box still gives each cell at least one pixel, since the
            // cell's end is forced past its start; neighbouring cells then repeat the same pixel.
            int on = 0, all = 0;
            for (int yy = sy0; yy < sy1 && yy < h; ++yy) {
                for (int xx = sx0; xx < sx1 && xx < w; ++xx) {
                    on += alpha[static_cast<size_t>(yy) * w + xx] >= kVisibleAlpha;
                    ++all;
                }
            }
            // Doubling avoids a fraction: with 2 of 4 pixels visible, 4 >= 4 sets the cell; with 1
            // of 4 it stays clear.
            out[y * kSilhouetteBox + x] = all > 0 && on * 2 >= all;
        }
    }
    return out;
}

// Cells set in both, divided by cells set in either. Two shapes of 30 cells sharing 20 give 20 /
// 40 = 0.5. Two blank shapes count as identical.
double silhouetteSimilarity(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

// Findings are appended to what the caller already has, while `descriptions` must come in empty
// for the count of 50 to hold. A malformed line still adds its description, so entry i stays the
// text of the line expected to carry id i + 1.
void checkTextsFormat(const std::string& texts, std::vector<std::string>* findings,
                      std::vector<std::string>* descriptions) {
    std::istringstream in(texts);
    std::string line;
    int n = 1;
    int physical = 0;
    while (std::getline(in, line)) {
        ++physical;
        std::string t = trim(line);
        if (t.empty()) {
            findings->push_back(format("texts: empty line %.0f", physical));
            continue;
        }
        size_t end = 0;
        // The cast is needed because isspace is undefined for negative char values, which UTF-8
        // bytes can be.
        while (end < t.size() && !std::isspace(static_cast<unsigned char>(t[end]))) {
            ++end;
        }
        std::string token = t.substr(0, end);
        std::string description = trim(t.substr(end));
        int value = -1;
        // The whole token has to be the number: "3." parses as 3 but stops before the dot, so it
        // is reported. On a failed parse `value` stays -1, which never equals `n`.
        auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec != std::errc() || p != token.data() + token.size() || value != n) {
            findings->push_back("texts: line " + std::to_string(n) + " starts with '" + token +
                                "'");
        }
        // The length is in bytes, not letters.
        if (description.size() < 3) {
            findings->push_back("texts: short description on line " + std::to_string(n));
        }
        descriptions->push_back(description);
        ++n;
    }
    if (descriptions->size() != 50) {
        findings->push_back("texts: " + std::to_string(descriptions->size()) +
                            " descriptions instead of 50");
    }
}

namespace {

// Spread over the grid and in knots, the interface, where each item belongs and what it rests
// on, on each item's visible box.
void checkPlacement(const std::vector<Item>& items, const std::vector<std::string>& descriptions,
                    const LevelFacts& facts, const FairnessLimits& limits, LevelReport& report) {
    int cells[kSpreadCols * kSpreadRows] = {0};
    int onSupport = 0;
    std::vector<Pt> centres;
    // The level's animation plays over the picture: nothing to find may lie under it.
    const std::vector<ClearBox> effectBoxes = effectClearBoxes(report.level);
    for (const Item& item : items) {
        // Items without a readable picture, a valid id or a visible pixel take no part in any
        // figure below. The grid counts can therefore drop because of a fault already reported
        // elsewhere.
        if (!item.image.valid() || item.visibleCount == 0) {
            continue;
        }
        const Record& r = item.rec;
        const std::string tag = " (#" + std::to_string(r.id) + ")";
        // Picture coordinates of the visible part, not of the whole image, so transparent margins
        // do not shift the centre. Image pixels count one to one, which matches the scale of 1.0
        // that buildLevel writes.
        const double left = r.x + item.bx0, top = r.y + item.by0;
        const double right = r.x + item.bx1, bottom = r.y + item.by1;
        const double cx = (left + right) / 2, cy = (top + bottom) / 2;
        // Cells are 300 wide and about 311 high. A centre at (450, 700) falls in column 1, row 2,
        // which is cell 5. The clamp puts centres beyond the grid in the nearest cell: y 950 gives
        // row 3, held to 2.
        const int col =
            std::clamp(static_cast<int>(cx / (600.0 / kSpreadCols)), 0, kSpreadCols - 1);
        const int row =
            std::clamp(static_cast<int>(cy / (kPlayableBottom / kSpreadRows)), 0, kSpreadRows - 1);
        ++cells[row * kSpreadCols + col];
        centres.push_back({cx, cy});
        // The id is the 1-based position of the description, and the object's table entry is found
        // through that text. An id without a description leaves `entry` null.
        const ObjectName* entry =
            r.id >= 1 && r.id <= static_cast<int>(descriptions.size())
                ? findObjectNameByName(descriptions[static_cast<size_t>(r.id - 1)])
                : nullptr;
        // A name that is not in the table counts as not belonging. Settings of 0 switch the rule
        // off.
        if (facts.settings != 0 && (!entry || !belongsInScene(*entry, facts.settings))) {
            report.findings.push_back("does not belong in the scene" + tag);
        }
        // The share of the item's visible pixels inside a rectangle of the picture.
        auto shareIn = [&](double x0, double y0, double x1, double y1) {
            int under = 0;
            // Only visible pixels are counted, over half-open edges. The division below is sound
            // because items with a visibleCount of 0 were skipped above.
            for (int y = item.by0; y < item.by1; ++y) {
                for (int x = item.bx0; x < item.bx1; ++x) {
                    const double px = r.x + x, py = r.y + y;
                    under += px >= x0 && px < x1 && py >= y0 && py < y1 &&
                             item.image.alpha(x, y) >= kVisibleAlpha;
                }
            }
            return static_cast<double>(under) / item.visibleCount;
        };
        // The rectangles overlap, for example the bottom panel and both buttons, and each is
        // judged alone. One item can give several findings, and worstInterface is the largest
        // share under a single rectangle, not a sum.
        for (const InterfaceRect& rect : kInterfaceRects) {
            const double share = shareIn(rect.x0, rect.y0, rect.x1, rect.y1);
            report.worstInterface = std::max(report.worstInterface, share);
            if (share > limits.maxInterface) {
                report.findings.push_back(format("%.0f%% under the ", share * 100) + rect.name +
                                          tag);
            }
        }
        // The boxes all belong to the one animation and would give the same wording, so the first
        // one over the limit ends the search. These shares do not enter worstInterface.
        for (const ClearBox& box : effectBoxes) {
            const double share = shareIn(box.x0, box.y0, box.x1, box.y1);
            if (share > limits.maxInterface) {
                report.findings.push_back(format("%.0f%% under the ", share * 100) +
                                          ambientEffect(report.level).describe() + tag);
                break;
            }
        }
        // Without the scene's supports the resting rules cannot be judged; the item still counted
        // for the grid, the clusters and the interface.
        if (facts.supports.empty()) {
            continue;
        }
        const LevelFacts::Resting* rest = nullptr;
        for (const LevelFacts::Resting& candidate : facts.resting) {
            if (candidate.id == r.id) {
                rest = &candidate;
            }
        }
        // The range test comes before the index is used below; a negative index means no support.
        if (!rest || rest->support < 0 ||
            rest->support >= static_cast<int>(facts.supports.size())) {
            report.findings.push_back("rests on no support" + tag);
            continue;
        }
        const Support& s = facts.supports[static_cast<size_t>(rest->support)];
        // A name without a table entry is treated as a small object, so the two size rules below
        // are judged on that footing.
        const SizeClass size = entry ? entry->size : SizeClass::Small;
        // The tests run from general to exact, and only the first one broken is reported for an
        // item: the object's own list of kinds, the kinds its size allows, distance for huge
        // things, and last whether the support really lies under the visible box. Only items
        // passing all four count in onSupport.
        if (!suits(rest->suits, s.kind)) {
            report.findings.push_back("rests on a kind of support that does not suit it" + tag);
        } else if (!suits(supportsForSize(supportBit(s.kind), size), s.kind)) {
            report.findings.push_back("too big in life for a support of its kind" + tag);
        } else if (size == SizeClass::Huge && !s.showsHugeThings()) {
            report.findings.push_back("huge in life and not far off" + tag);
        } else if (!s.holds(left, top, right, bottom)) {
            report.findings.push_back(
                format("floats: no support under it at (%.0f, %.0f)", cx, bottom) + tag);
        } else {
            ++onSupport;
        }
    }
    // Set only when there were supports to judge by, so that "not checked" is not reported as a
    // count of zero.
    if (!facts.supports.empty()) {
        report.onSupport = onSupport;
    }
    report.largestCluster = largestCluster(centres);
    if (report.largestCluster > limits.maxCluster) {
        report.findings.push_back(
            format("%.0f object centres within one circle %.0f pixels across (the rule: at most "
                   "%.0f)",
                   report.largestCluster, kClusterDiameter, limits.maxCluster));
    }
    // The range runs over all six cells, empty ones included, so a bare corner shows as a minimum
    // of 0. Fifty items spread evenly would give 8 or 9 to a cell.
    report.cellMin = *std::min_element(std::begin(cells), std::end(cells));
    report.cellMax = *std::max_element(std::begin(cells), std::end(cells));
    if (report.cellMin < limits.minPerCell || report.cellMax > limits.maxPerCell) {
        report.findings.push_back(
            format("objects per grid cell range from %.0f to %.0f", report.cellMin,
                   report.cellMax) +
            format(" (the rule: %.0f to %.0f)", limits.minPerCell, limits.maxPerCell));
    }
}

}  // namespace

// Works from the files on disk, plus `facts` for what the files cannot tell. Faults are collected
// and the check goes on, so one run lists as many as possible; only a missing item table ends it
// early, and the item figures then keep their defaults. Descriptions are read before the items
// because placement and word rules look names up by id.
LevelReport checkLevel(const std::filesystem::path& root, int level, const LevelFacts& facts,
                       const FairnessLimits& limits) {
    LevelReport report;
    report.level = level;
    const std::vector<std::string>& decoyNames = facts.decoyNames;
    report.decoys = static_cast<int>(decoyNames.size());
    auto& findings = report.findings;
    const std::string n = std::to_string(level);

    // Pictures.
    const RgbaImage bg = readJpeg(root / ("levels/" + n + "/background.jpg"));
    if (!bg.valid()) {
        findings.push_back("background.jpg missing or unreadable");
    } else if (bg.width != 600 || bg.height != 1024) {
        findings.push_back(format("background is %.0fx%.0f", bg.width, bg.height));
    }
    RgbaImage fg = readPng(root / ("levels/" + n + "/foreground.png"));
    if (!fg.valid()) {
        findings.push_back("foreground.png missing or unreadable");
    } else if (fg.width != 600 || fg.height != 1024) {
        findings.push_back(format("foreground is %.0fx%.0f", fg.width, fg.height));
    }
    if (bg.valid()) {
        report.flat = flatShare(bg, fg);
        // This share is handed in by the builder, since a JPEG keeps no alpha from which to
        // measure it.
        if (facts.unpainted > limits.maxUnpainted) {
            findings.push_back(
                format("%.1f%% of the background is left unpainted", facts.unpainted * 100));
        }
        if (report.flat > limits.maxFlat) {
            findings.push_back(
                format("%.0f%% of the picture is flat and empty", report.flat * 100));
        }
    }

    // Descriptions.
    std::string texts;
    std::vector<std::string> descriptions;
    if (!readTextFile(root / ("texts/" + n + ".txt"), &texts)) {
        findings.push_back("texts file missing");
    } else {
        checkTextsFormat(texts, &findings, &descriptions);
    }
    report.names = descriptions;
    // Compared in lower case, so "Red cup" and "red Cup" count as the same description.
    std::set<std::string> seen;
    for (const std::string& d : descriptions) {
        std::string lower;
        for (unsigned char c : d) {
            lower += static_cast<char>(std::tolower(c));
        }
        if (!seen.insert(lower).second) {
            findings.push_back("two items are described as '" + d + "'");
        }
        // Names missing from the table are passed over here; checkPlacement deals with them when
        // the scene's settings are known.
        const ObjectName* entry = findObjectNameByName(d);
        if (entry && mistakableForEffect(entry->kind, ambientEffect(level).kind)) {
            findings.push_back("'" + d + "' could be taken for the level's animation");
        }
    }

    // Item table, read as the game reads it: five numbers per record until one fails.
    std::string map;
    if (!readTextFile(root / ("maps/" + n + ".dat"), &map)) {
        findings.push_back("item table missing");
        return report;
    }
    std::istringstream in(map);
    std::vector<Item> items;
    std::set<int> ids;
    for (;;) {
        Record r;
        // A record counts only when all five numbers were read; a partly filled one is dropped
        // with the loop's end.
        if (!(in >> r.id >> r.x >> r.y >> r.scale >> r.layer)) {
            break;
        }
        Item item;
        item.rec = r;
        items.push_back(std::move(item));
    }
    // The failed read leaves the stream in an error state, and without clearing it the next read
    // could never succeed. At a normal end of file that read finds nothing and no finding is made;
    // leftover text means the table broke off at something that is not a number.
    in.clear();
    std::string rest;
    if (in >> rest) {
        findings.push_back("item table: unreadable data after record " +
                           std::to_string(items.size()));
    }
    if (items.size() != 50) {
        findings.push_back("item table holds " + std::to_string(items.size()) +
                           " records instead of 50");
    }
    report.items = static_cast<int>(items.size());
    // Starts far above any real size so that the first measured item replaces it; it is turned
    // into 0 after the loop if no item was measured.
    report.smallestSide = 1e9;
    for (Item& item : items) {
        const Record& r = item.rec;
        const std::string tag = " (#" + std::to_string(r.id) + ")";
        // The range is tested first, so only ids from 1 to 50 enter the set. A repeated id keeps
        // its first record; the later one gets no picture and so drops out of the checks that
        // follow.
        if (r.id < 1 || r.id > 50 || !ids.insert(r.id).second) {
            findings.push_back("item id " + std::to_string(r.id) + " out of range or repeated");
            continue;
        }
        char file[48];
        std::snprintf(file, sizeof file, "%02d.png", r.id);
        item.image = readPng(root / ("levels/" + n + "/" + file));
        if (!item.image.valid()) {
            findings.push_back(std::string("image missing") + tag);
            continue;
        }
        const double w = item.image.width, h = item.image.height;
        // Both sides have to be small: 24x24 is reported, while a long thin 20x60 is left to the
        // visible-side limit below.
        if (w * r.scale < 25 && h * r.scale < 25) {
            findings.push_back(format("suspiciously small %.0fx%.0f", w, h) + tag);
        }
        // Up to 45% of the width may hang over either side. For a picture 60 wide, x may run from
        // -27 to 567, where 33 of its 60 pixels are still on the picture.
        if (r.x < -0.45 * w || r.x > 600 - 0.55 * w) {
            findings.push_back(format("x %.0f out of bounds", r.x) + tag);
        }
        // The same rule for height, with the lower edge at 934: a picture 60 high may have y from
        // -27 to 901.
        if (r.y < -0.45 * h || r.y > 934 - 0.55 * h) {
            findings.push_back(format("y %.0f out of bounds", r.y) + tag);
        }
        (r.layer == 0 ? report.layer0 : report.layer1)++;
        // Visible part.
        int x0 = item.image.width, y0 = item.image.height, x1 = -1, y1 = -1, count = 0;
        for (int y = 0; y < item.image.height; ++y) {
            for (int x = 0; x < item.image.width; ++x) {
                if (item.image.alpha(x, y) >= kVisibleAlpha) {
                    ++count;
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
        }
        item.visibleCount = count;
        // Leaving here keeps the bounds at 0 and avoids dividing by `count` further down.
        if (count == 0) {
            findings.push_back("item has no visible pixels" + tag);
            continue;
        }
        // x1 and y1 are the last visible column and row, so one is added for the half-open bounds:
        // columns 3 to 9 become 3 and 10, a width of 7. The local values stay inclusive, which is
        // why the loops below use <=.
        item.bx0 = x0;
        item.by0 = y0;
        item.bx1 = x1 + 1;
        item.by1 = y1 + 1;
        const int side = std::min(item.bx1 - item.bx0, item.by1 - item.by0);
        report.smallestSide = std::min<double>(report.smallestSide, side);
        if (side < limits.minVisibleSide) {
            findings.push_back(format("visible part only %.0f pixels across", side) + tag);
        }
        // Only layer 0 is drawn beneath the foreground, so only there can the foreground hide
        // anything.
        if (r.layer == 0 && fg.valid()) {
            int covered = 0;
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    if (item.image.alpha(x, y) < kVisibleAlpha) {
                        continue;
                    }
                    int px = static_cast<int>(r.x) + x, py = static_cast<int>(r.y) + y;
                    // Pixels beyond the foreground's edges have nothing over them and count as
                    // uncovered; the bounds test also keeps the alpha lookup inside the image.
                    if (px >= 0 && py >= 0 && px < fg.width && py < fg.height &&
                        fg.alpha(px, py) >= kVisibleAlpha) {
                        ++covered;
                    }
                }
            }
            // With 400 visible pixels and 100 of them covered, 0.75 is uncovered. An item counts
            // as partly hidden once more than 3% is covered, a separate and milder mark than the
            // limit that makes a finding.
            double uncovered = 1.0 - static_cast<double>(covered) / count;
            report.leastVisible = std::min(report.leastVisible, uncovered);
            report.partlyHidden += uncovered < 0.97;
            if (uncovered < limits.minUncovered) {
                findings.push_back(
                    format("only %.0f%% uncovered by the foreground", uncovered * 100) + tag);
            }
        }
    }
    if (report.smallestSide > 1e8) {
        report.smallestSide = 0;
    }
    // Has to follow the loop above, which fills in each item's picture, visible count and bounds.
    checkPlacement(items, descriptions, facts, limits, report);

    // Pairs: overlap of visible pixels and silhouettes.
    std::vector<std::vector<uint8_t>> silhouettes(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const RgbaImage& im = items[i].image;
        if (!im.valid()) {
            continue;
        }
        // Cropped to the visible bounds, so that two equal drawings with different transparent
        // margins still match. With nothing visible the crop is 0 by 0 and silhouetteOf returns a
        // blank box.
        std::vector<uint8_t> alpha(static_cast<size_t>(items[i].bx1 - items[i].bx0) *
                                   (items[i].by1 - items[i].by0));
        const int w = items[i].bx1 - items[i].bx0;
        for (int y = items[i].by0; y < items[i].by1; ++y) {
            for (int x = items[i].bx0; x < items[i].bx1; ++x) {
                alpha[static_cast<size_t>(y - items[i].by0) * w + (x - items[i].bx0)] =
                    im.alpha(x, y);
            }
        }
        silhouettes[i] = silhouetteOf(alpha, w, items[i].by1 - items[i].by0);
    }
    // Names, kinds, the family list and the pictures as the panel shows them (the whole image).
    LevelWords words;
    words.names = descriptions;
    words.decoyNames = decoyNames;
    // One slot for each description, found by id - 1, so a shape lines up with its name whatever
    // the order of the table. A slot stays empty when the item has no usable picture.
    words.panelShapes.resize(descriptions.size());
    for (const Item& item : items) {
        const RgbaImage& im = item.image;
        if (!im.valid() || item.visibleCount == 0 || item.rec.id < 1 ||
            item.rec.id > static_cast<int>(words.panelShapes.size())) {
            continue;
        }
        std::vector<uint8_t> alpha(static_cast<size_t>(im.width) * im.height);
        for (int y = 0; y < im.height; ++y) {
            for (int x = 0; x < im.width; ++x) {
                alpha[static_cast<size_t>(y) * im.width + x] = im.alpha(x, y);
            }
        }
        words.panelShapes[static_cast<size_t>(item.rec.id - 1)] =
            centredOnMass(panelSilhouette(alpha, im.width, im.height));
    }
    checkLevelWords(words, limits.words, &report.words, &findings);
    for (size_t i = 0; i < items.size(); ++i) {
        // Starting at i + 1 takes each pair once and never an item with itself: 1225 pairs for 50
        // items.
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Item& a = items[i];
            const Item& b = items[j];
            if (!a.image.valid() || !b.image.valid() || a.visibleCount == 0 ||
                b.visibleCount == 0) {
                continue;
            }
            const std::string tag =
                " (#" + std::to_string(a.rec.id) + ", #" + std::to_string(b.rec.id) + ")";
            // Judged for every pair wherever the two lie, because look-alikes confuse even when
            // far apart; the overlap further down concerns only pairs whose boxes meet.
            double sim = silhouetteSimilarity(silhouettes[i], silhouettes[j]);
            report.closestSilhouette = std::max(report.closestSilhouette, sim);
            if (sim > limits.maxSilhouette) {
                findings.push_back(format("near-identical silhouettes %.0f%%", sim * 100) + tag);
            }
            const int ax = static_cast<int>(a.rec.x), ay = static_cast<int>(a.rec.y);
            const int bx = static_cast<int>(b.rec.x), by = static_cast<int>(b.rec.y);
            // The common part of both visible boxes, in picture pixels. Boxes spanning 100 to 140
            // and 130 to 180 share 130 to 140. If start reaches end on either axis they do not
            // meet, and the pixel count is skipped.
            const int ix0 = std::max(ax + a.bx0, bx + b.bx0),
                      ix1 = std::min(ax + a.bx1, bx + b.bx1);
            const int iy0 = std::max(ay + a.by0, by + b.by0),
                      iy1 = std::min(ay + a.by1, by + b.by1);
            if (ix0 >= ix1 || iy0 >= iy1) {
                continue;
            }
            int both = 0;
            for (int y = iy0; y < iy1; ++y) {
                for (int x = ix0; x < ix1; ++x) {
                    // Taking off each item's position turns the picture pixel back into a pixel of
                    // its own image. Both have to be visible there, so touching transparent
                    // corners do not count.
                    both += a.image.alpha(x - ax, y - ay) >= kVisibleAlpha &&
                            b.image.alpha(x - bx, y - by) >= kVisibleAlpha;
                }
            }
            // Measured against the smaller item, since a small object half buried under a large
            // one would hardly show in the large one's share. With 30 shared pixels and visible
            // counts of 200 and 900, the overlap is 15%.
            double overlap = static_cast<double>(both) / std::min(a.visibleCount, b.visibleCount);
            report.largestOverlap = std::max(report.largestOverlap, overlap);
            if (overlap > limits.maxOverlap) {
                findings.push_back(format("items overlap by %.0f%% of the smaller", overlap * 100) +
                                   tag);
            }
        }
    }
    return report;
}

// Compares the saved backgrounds of all the reports with each other, so it runs once those levels
// are on disk. It updates the reports in place.
void checkDistinctScenes(const std::filesystem::path& root, std::vector<LevelReport>& reports,
                         const std::function<FairnessLimits(int level)>& limitsFor) {
    std::vector<SceneThumb> thumbs;
    for (const LevelReport& r : reports) {
        // Each background is read and reduced once, in the order of the reports, so that thumbs[i]
        // belongs to reports[i] in the loops below.
        thumbs.push_back(
            sceneThumb(readJpeg(root / ("levels/" + std::to_string(r.level) + "/background.jpg"))));
    }
    for (size_t i = 0; i < reports.size(); ++i) {
        // Starts below any real likeness so that even a best match of 0 records its level in
        // similarTo. With no other report to compare, the -1 is raised to 0 at the end.
        reports[i].similarity = -1;
        for (size_t j = 0; j < reports.size(); ++j) {
            if (i == j) {
                continue;
            }
            const double s = sceneSimilarity(thumbs[i], thumbs[j]);
            if (s > reports[i].similarity) {
                reports[i].similarity = s;
                reports[i].similarTo = reports[j].level;
            }
            // The stricter of the two levels' limits decides: with 0.8 and 0.7, the pair is held
            // to 0.7.
            const double limit = std::min(limitsFor(reports[i].level).maxSimilarity,
                                          limitsFor(reports[j].level).maxSimilarity);
            // Every other level counts towards the closest match, but a pair makes one finding
            // only, on whichever report comes later in the list.
            if (j < i && s > limit) {
                reports[i].findings.push_back(
                    format("the scene is %.0f%% alike level %.0f's", s * 100, reports[j].level));
            }
        }
        reports[i].similarity = std::max(0.0, reports[i].similarity);
    }
}

}  // namespace contentgen
