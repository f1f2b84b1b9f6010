// Placement works on pixel masks: each object's visible pixels are marked in a picture-sized
// map, so the overlap and foreground-cover rules are judged on what shows, not on boxes.
#include "tools/contentgen/levels/ObjectPlacer.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/levels/ClusterMeasure.h"
#include "tools/contentgen/levels/InterfaceLayout.h"
#include "tools/contentgen/levels/LevelChecker.h"
#include "tools/contentgen/levels/paint/Shade.h"

namespace contentgen {

namespace {

constexpr int kW = 600, kH = 1024;
constexpr int kCells = kSpreadCols * kSpreadRows;

constexpr SupportMask kStanding = supportBit(SupportKind::Shelf) | supportBit(SupportKind::Table) |
                                  supportBit(SupportKind::Floor) | supportBit(SupportKind::Ground) |
                                  supportBit(SupportKind::Sill);

constexpr SupportMask kTabletops =
    supportBit(SupportKind::Shelf) | supportBit(SupportKind::Table) | supportBit(SupportKind::Sill);

// How much larger or smaller than its support's size an object is drawn, by its size in life:
// enough to tell a thimble from a bucket, not so much that anything falls below the fairness
// floor or crowds its neighbours.
double sizeFactor(SizeClass size) {
    switch (size) {
        case SizeClass::Tiny:
            return 0.86;
        case SizeClass::Small:
            return 0.96;
        case SizeClass::Middling:
            return 1.06;
        case SizeClass::Large:
            return 1.1;
        case SizeClass::Huge:
            return 0.92;
    }
    return 1;
}

// The share of a floor or ground band's depth an object's resting point may use: large things
// keep to the back of it, where they are farthest and smallest.
double depthShare(SizeClass size) {
    return size == SizeClass::Large ? 0.35 : 1.0;
}

double leanFor(SupportKind kind, Rng& rng) {
    switch (anchorOf(kind)) {
        case Anchor::Base:
            return rng.range(-8, 8);
        case Anchor::Top:
            return rng.range(-4, 4);
        case Anchor::Centre:
            return kind == SupportKind::Sky ? rng.range(-14, 14) : rng.range(-6, 6);
        case Anchor::Float:
            return rng.range(-10, 10);
    }
    return 0;
}

struct Box {
    int x0, y0, x1, y1;
};

// Direct reads of a canvas's alpha (the canvas is flushed and not drawn into meanwhile).
class AlphaView {
public:
    explicit AlphaView(const Canvas& c)
        : data_(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(c.surface()))),
          stride_(cairo_image_surface_get_stride(c.surface()) / 4),
          w_(c.width()),
          h_(c.height()) {}
    uint8_t at(int x, int y) const {
        return static_cast<uint8_t>(data_[static_cast<size_t>(y) * stride_ + x] >> 24);
    }
    bool visible(int x, int y) const { return at(x, y) >= kVisibleAlpha; }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    const uint32_t* data_;
    int stride_, w_, h_;
};

Box visibleBox(const Canvas& c) {
    c.flush();
    const AlphaView v(c);
    Box b{c.width(), c.height(), -1, -1};
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            if (v.visible(x, y)) {
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
            }
        }
    }
    return b;
}

double interfaceShare(const Canvas& image, int ox, int oy, int visible) {
    const AlphaView v(image);
    double worst = 0;
    for (const InterfaceRect& r : kInterfaceRects) {
        int under = 0;
        const int x0 = std::max(0, static_cast<int>(r.x0) - ox);
        const int x1 = std::min(image.width(), static_cast<int>(r.x1) - ox);
        const int y0 = std::max(0, static_cast<int>(r.y0) - oy);
        const int y1 = std::min(image.height(), static_cast<int>(r.y1) - oy);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                under += v.visible(x, y);
            }
        }
        worst = std::max(worst, static_cast<double>(under) / std::max(1, visible));
    }
    return worst;
}

}  // namespace

SupportMask objectSupports(const PickedEmoji& pick) {
    // An object outside the reviewed table (only tests make one) stands.
    return supportsForSize(pick.supports != 0 ? pick.supports : kStanding, pick.size);
}

bool supportTakes(const Support& s, const PickedEmoji& pick) {
    if (!suits(objectSupports(pick), s.kind) || s.weight <= 0 || s.line.size() < 2) {
        return false;
    }
    // Something huge shows at a findable size only when it is far off.
    return pick.size != SizeClass::Huge || s.showsHugeThings();
}

int supportCapacity(const Support& s) {
    if (s.capacity > 0) {
        return s.capacity;
    }
    // A hand's width or so apart along a shelf; a floor or ground band is rows of that seen in
    // depth (the cluster rule keeps them from bunching).
    const double length = s.x1() - s.x0();
    const double rows = std::max(1.0, s.depth / (1.5 * std::max(1.0, s.sizeNear)));
    return s.depth > 0 ? std::max(2, static_cast<int>(std::lround(length / 85 * rows)))
                       : std::max(1, static_cast<int>(std::lround(length / 58)));
}

void gradeObject(Canvas& image, const SceneLight& light, double cx, double cy) {
    Colour m = light.map.at(cx, cy);
    // Never darker than about three quarters, so that nothing hides in the shade.
    const double lum = 0.3 * m.r + 0.59 * m.g + 0.11 * m.b;
    if (lum < 0.74) {
        const double k = 0.74 / std::max(0.05, lum);
        m = {m.r * k, m.g * k, m.b * k, 1};
    }
    const double reach = light.reach, tint = light.tint;
    double f[3];
    const double lc[3] = {light.colour.r, light.colour.g, light.colour.b};
    const double mm[3] = {m.r, m.g, m.b};
    for (int k = 0; k < 3; ++k) {
        const double lit = 1 + (std::min(1.15, mm[k]) - 1) * reach;
        f[k] = lit * (1 - tint + tint * lc[k]);
    }
    image.flush();
    for (int y = 0; y < image.height(); ++y) {
        uint32_t* row = image.row(y);
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            if (a == 0) {
                continue;
            }
            uint32_t out = p & 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                const int shift = 16 - 8 * k;
                const double v = ((p >> shift) & 0xFFu) * f[k];
                out |= static_cast<uint32_t>(std::clamp(v, 0.0, static_cast<double>(a))) << shift;
            }
            row[x] = out;
        }
    }
    image.markDirty();
}

ObjectPlacer::ObjectPlacer(PaintedScene& scene, EmojiFont& font, std::vector<ClearBox> keepClear,
                           PlacementRules rules)
    : scene_(scene), font_(font), keepClear_(std::move(keepClear)), rules_(rules) {}

int ObjectPlacer::cellOf(double x, double y) const {
    const int col =
        std::clamp(static_cast<int>(x / (kW / double(kSpreadCols))), 0, kSpreadCols - 1);
    const int row =
        std::clamp(static_cast<int>(y / (kPlayableBottom / kSpreadRows)), 0, kSpreadRows - 1);
    return row * kSpreadCols + col;
}

// Renders the object for a resting point and puts it there; false when it cannot be drawn or
// leaves the picture.
bool ObjectPlacer::trySpot(const PickedEmoji& pick, int supportIndex, double baseX, double baseY,
                           double size, double lean, PlacedObject* out) const {
    const Support& s = scene_.supports[static_cast<size_t>(supportIndex)];
    Canvas image = font_.render(pick.codepoint, size, lean);
    if (!image.valid()) {
        return false;
    }
    // The fairness floor is judged on what shows: pixels of at least kVisibleAlpha.
    Box b = visibleBox(image);
    const int shortSide = std::min(b.x1 - b.x0, b.y1 - b.y0);
    if (shortSide < rules_.minSide) {
        image =
            font_.render(pick.codepoint, size * rules_.minSide / std::max(1, shortSide) + 1, lean);
        if (!image.valid()) {
            return false;
        }
        b = visibleBox(image);
    }
    if (b.x1 <= b.x0) {
        return false;
    }
    const double cxImage = (b.x0 + b.x1) / 2.0;
    double top = 0;
    switch (anchorOf(s.kind)) {
        case Anchor::Base:
            top = baseY - b.y1;
            break;
        case Anchor::Top:
            top = baseY - b.y0;
            break;
        case Anchor::Centre:
            top = baseY - (b.y0 + b.y1) / 2.0;
            break;
        case Anchor::Float:
            top = baseY - b.y1 + (b.y1 - b.y0) * 0.12;
            break;
    }
    out->x = static_cast<int>(std::lround(baseX - cxImage));
    out->y = static_cast<int>(std::lround(top));
    if (out->x < 2 || out->y < 2 || out->x + image.width() > kW - 2 ||
        out->y + image.height() > static_cast<int>(kPlayableBottom) - 2) {
        return false;
    }
    // On a floor or ground band, nothing further back than a piece of furniture's foot may show
    // over it: it would be drawn in front of what stands before it.
    if (s.depth > 0) {
        const double left = out->x + b.x0, right = out->x + b.x1;
        const double top = out->y + b.y0, bottom = out->y + b.y1;
        for (const Obstacle& k : scene_.obstacles) {
            if (baseY < k.y1 && right > k.x0 && left < k.x1 && bottom > k.y0 && top < k.y1) {
                return false;
            }
        }
    }
    out->pick = pick;
    out->support = supportIndex;
    out->baseX = baseX;
    out->baseY = baseY;
    out->image = std::move(image);
    return true;
}

namespace {

bool supportReaches(const Support& s, int cell) {
    const double cellW = kW / double(kSpreadCols), cellH = kPlayableBottom / kSpreadRows;
    const double tx0 = (cell % kSpreadCols) * cellW, ty0 = (cell / kSpreadCols) * cellH;
    const double tx1 = tx0 + cellW, ty1 = ty0 + cellH;
    if (s.x1() <= tx0 || s.x0() >= tx1) {
        return false;
    }
    // Where object centres on it can lie, roughly.
    double top = 1e9, bottom = -1e9;
    for (const Pt& p : s.line) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y + s.depth);
    }
    switch (anchorOf(s.kind)) {
        case Anchor::Base:
        case Anchor::Float:
            top -= s.sizeNear * 0.6, bottom -= s.sizeFar * 0.3;
            break;
        case Anchor::Top:
            top += s.sizeFar * 0.3, bottom += s.sizeNear * 0.6;
            break;
        case Anchor::Centre:
            break;
    }
    return bottom > ty0 && top < ty1;
}

}  // namespace

std::vector<PlacedObject> ObjectPlacer::placeItems(const std::vector<PickedEmoji>& picks, int count,
                                                   Rng& rng) {
    std::vector<PlacedObject> placed;
    std::vector<int16_t> owner(static_cast<size_t>(kW) * kH, -1);
    int cells[kCells] = {0};
    // How many objects each support holds, and where the placed objects' centres are.
    std::vector<int> load(scene_.supports.size(), 0);
    std::vector<Pt> centres;
    const Canvas& fg = scene_.foreground;
    fg.flush();
    const AlphaView fgView(fg);
    const double cellW = kW / double(kSpreadCols), cellH = kPlayableBottom / kSpreadRows;
    // For each object: the supports that suit it, by the cells they reach, and how much room
    // they offer.
    struct Candidate {
        std::vector<std::vector<int>> reach;
        // The same with the table tops widened to every kind of them (a shelf, a table, a sill
        // are alike to a cup), for an object that finds no room on its own kinds.
        std::vector<std::vector<int>> reachWide;
        SupportMask mask = 0, wideMask = 0;
        int cellsReached = 0;
        double room = 0;
        double aspect = 1;
        bool usable = false, placed = false;
    };
    std::vector<Candidate> candidates(picks.size());
    for (size_t i = 0; i < picks.size(); ++i) {
        Candidate& k = candidates[i];
        k.reach.resize(kCells);
        k.reachWide.resize(kCells);
        const SupportMask mask = objectSupports(picks[i]);
        k.mask = mask;
        k.wideMask = (mask & kTabletops) ? (mask | kTabletops) : mask;
        cairo_surface_t* strike = font_.strike(picks[i].codepoint);
        if (!strike) {
            continue;
        }
        k.aspect = static_cast<double>(cairo_image_surface_get_width(strike)) /
                   cairo_image_surface_get_height(strike);
        for (size_t si = 0; si < scene_.supports.size(); ++si) {
            const Support& s = scene_.supports[si];
            if (!suits(k.wideMask, s.kind) || s.weight <= 0 || s.line.size() < 2 ||
                (picks[i].size == SizeClass::Huge && !s.showsHugeThings())) {
                continue;
            }
            const bool own = suits(mask, s.kind);
            if (own) {
                k.room += (s.x1() - s.x0()) * (1 + s.depth / s.sizeNear);
            }
            for (int c = 0; c < kCells; ++c) {
                if (supportReaches(s, c)) {
                    k.reachWide[static_cast<size_t>(c)].push_back(static_cast<int>(si));
                    if (own) {
                        k.reach[static_cast<size_t>(c)].push_back(static_cast<int>(si));
                    }
                }
            }
        }
        for (int c = 0; c < kCells; ++c) {
            k.cellsReached += !k.reach[static_cast<size_t>(c)].empty();
        }
        k.usable = k.cellsReached > 0;
    }

    // Tries to put one object into the picture: into `forced` when it is a cell, else into the
    // emptiest cell it can reach two attempts in three.
    auto tryPlace = [&](size_t index, int forced, int attempts) -> bool {
        const PickedEmoji& pick = picks[index];
        const Candidate& k = candidates[index];
        const bool lastChance = attempts < 0;
        const std::vector<std::vector<int>>& reach = lastChance ? k.reachWide : k.reach;
        const double aspect = k.aspect;
        const int rounds = lastChance ? -attempts : attempts;
        for (int round = 0; round < rounds; ++round) {
            // Later attempts shrink the object and accept a little more crowding to find room.
            const int attempt = lastChance ? 280 + round : round;
            const double shrink = attempt < 160 ? 1.0 : (attempt < 280 ? 0.88 : 0.76);
            const double allowed = attempt < 280 ? rules_.maxOverlap : rules_.maxOverlap * 1.6;
            const int cap = attempt < 280 ? rules_.cellCap : rules_.cellCapLast;
            // Two attempts in three aim at the emptiest cell it can reach, the third anywhere.
            std::vector<int> open;
            int least = 1 << 30;
            for (int c = 0; c < kCells; ++c) {
                if (!reach[static_cast<size_t>(c)].empty() && cells[c] < cap) {
                    least = std::min(least, cells[c]);
                    open.push_back(c);
                }
            }
            if (open.empty()) {
                break;
            }
            if (forced >= 0) {
                open.clear();
                if (!reach[static_cast<size_t>(forced)].empty() && cells[forced] < cap) {
                    open.push_back(forced);
                }
                if (open.empty()) {
                    break;
                }
            } else if (attempt % 3 != 2) {
                std::vector<int> emptiest;
                for (int c : open) {
                    if (cells[c] == least) {
                        emptiest.push_back(c);
                    }
                }
                open.swap(emptiest);
            }
            const int target =
                open[static_cast<size_t>(rng.intRange(0, static_cast<int>(open.size()) - 1))];
            // Supports with room left: a full shelf run or floor band takes no more, unless
            // the level is short of objects (the knot rule still keeps them from heaping).
            std::vector<int> options;
            for (int si : reach[static_cast<size_t>(target)]) {
                const Support& s = scene_.supports[static_cast<size_t>(si)];
                if (lastChance || load[static_cast<size_t>(si)] < supportCapacity(s)) {
                    options.push_back(si);
                }
            }
            if (options.empty()) {
                continue;
            }
            double total = 0;
            for (int si : options) {
                total += scene_.supports[static_cast<size_t>(si)].weight;
            }
            double u = rng.range(0, total);
            size_t chosen = 0;
            while (chosen + 1 < options.size() &&
                   u >= scene_.supports[static_cast<size_t>(options[chosen])].weight) {
                u -= scene_.supports[static_cast<size_t>(options[chosen])].weight;
                ++chosen;
            }
            const int si = options[chosen];
            const Support& s = scene_.supports[static_cast<size_t>(si)];
            const double tx0 = (target % kSpreadCols) * cellW, tx1 = tx0 + cellW;
            const double ty0 = (target / kSpreadCols) * cellH, ty1 = ty0 + cellH;
            const double xa = std::max(s.x0(), tx0), xb = std::min(s.x1(), tx1);
            if (xb <= xa) {
                continue;
            }
            const double baseX = rng.range(xa, xb);
            const double baseY = s.yAt(baseX) + rng.uniform() * s.depth * depthShare(pick.size);
            const double size =
                s.sizeAt(baseY, baseX) * rng.range(0.9, 1.1) * sizeFactor(pick.size) * shrink;
            // Cheap tests on the estimated box before anything is drawn.
            double ew = aspect >= 1 ? size : size * aspect;
            double eh = aspect >= 1 ? size / aspect : size;
            if (std::min(ew, eh) < rules_.minSide) {
                const double k = rules_.minSide / std::min(ew, eh);
                ew *= k, eh *= k;
            }
            double ecy = baseY - eh / 2;
            if (anchorOf(s.kind) == Anchor::Top) {
                ecy = baseY + eh / 2;
            } else if (anchorOf(s.kind) == Anchor::Centre) {
                ecy = baseY;
            }
            if (baseX < tx0 || baseX >= tx1 || ecy < ty0 || ecy >= ty1 || baseX - ew / 2 < 2 ||
                baseX + ew / 2 > kW - 2 || ecy - eh / 2 < 2 || ecy + eh / 2 > kPlayableBottom - 2) {
                continue;
            }
            bool clear = true;
            for (const ClearBox& k : keepClear_) {
                clear = clear && !(baseX + ew / 2 > k.x0 && baseX - ew / 2 < k.x1 &&
                                   ecy + eh / 2 > k.y0 && ecy - eh / 2 < k.y1);
            }
            for (const InterfaceRect& r : kInterfaceRects) {
                const double ox =
                    std::min(baseX + ew * 0.4, r.x1) - std::max(baseX - ew * 0.4, r.x0);
                const double oy = std::min(ecy + eh * 0.4, r.y1) - std::max(ecy - eh * 0.4, r.y0);
                clear = clear && !(ox > 0 && oy > 0);
            }
            if (!clear) {
                continue;
            }
            // A 5 x 5 sample of the box's core: taken by other objects, or deep in foreground.
            int taken = 0, hidden = 0;
            for (int j = 0; j < 5; ++j) {
                for (int i = 0; i < 5; ++i) {
                    const int px = static_cast<int>(baseX + (i - 2) * ew * 0.16);
                    const int py = static_cast<int>(ecy + (j - 2) * eh * 0.16);
                    taken += owner[static_cast<size_t>(py) * kW + px] >= 0;
                    hidden += fgView.visible(px, py);
                }
            }
            // Every fourth object first looks for a place where the near plane tucks it in.
            const bool tuck = index % 4 == 1 && round < 90 && !lastChance;
            if (taken > 2 || hidden > 9 || (tuck && hidden == 0)) {
                continue;
            }
            PlacedObject o;
            if (!trySpot(pick, si, baseX, baseY, size, leanFor(s.kind, rng), &o)) {
                continue;
            }
            const Canvas& im = o.image;
            const AlphaView view(im);
            const Box b = visibleBox(im);
            bool onClear = false;
            for (const ClearBox& k : keepClear_) {
                onClear = onClear || (o.x + b.x1 > k.x0 && o.x + b.x0 < k.x1 && o.y + b.y1 > k.y0 &&
                                      o.y + b.y0 < k.y1);
            }
            const Pt centre{o.x + (b.x0 + b.x1) / 2.0, o.y + (b.y0 + b.y1) / 2.0};
            const int cell = cellOf(centre.x, centre.y);
            if (onClear || cell != target || clusterWith(centres, centre) > kMaxCluster) {
                continue;
            }
            int visible = 0, covered = 0;
            std::vector<int> clash(placed.size(), 0);
            for (int y = 0; y < im.height(); ++y) {
                for (int x = 0; x < im.width(); ++x) {
                    if (!view.visible(x, y)) {
                        continue;
                    }
                    ++visible;
                    const size_t at = static_cast<size_t>(o.y + y) * kW + o.x + x;
                    if (owner[at] >= 0) {
                        ++clash[static_cast<size_t>(owner[at])];
                    }
                    covered += fgView.visible(o.x + x, o.y + y);
                }
            }
            if (visible == 0) {
                continue;
            }
            bool fits = true;
            for (size_t k = 0; k < placed.size() && fits; ++k) {
                fits = clash[k] <= allowed * std::min(visible, placed[k].visible);
            }
            o.cover = static_cast<double>(covered) / visible;
            if (!fits || o.cover > rules_.maxCover || (tuck && o.cover < 0.05) ||
                interfaceShare(im, o.x, o.y, visible) > rules_.maxInterface) {
                continue;
            }
            // The silhouette of the visible box, as the checker takes it.
            const int bw = b.x1 - b.x0, bh = b.y1 - b.y0;
            std::vector<uint8_t> alpha(static_cast<size_t>(bw) * bh);
            for (int y = 0; y < bh; ++y) {
                for (int x = 0; x < bw; ++x) {
                    alpha[static_cast<size_t>(y) * bw + x] = view.at(b.x0 + x, b.y0 + y);
                }
            }
            o.shape = silhouetteOf(alpha, bw, bh);
            for (size_t k = 0; k < placed.size() && fits; ++k) {
                fits = silhouetteSimilarity(o.shape, placed[k].shape) <= rules_.maxSilhouette;
            }
            if (!fits) {
                continue;
            }
            o.visible = visible;
            o.suits = lastChance ? k.wideMask : k.mask;
            o.layer = o.cover > 0.005 ? 0 : (rng.chance(0.35) ? 1 : 0);
            for (int y = 0; y < im.height(); ++y) {
                for (int x = 0; x < im.width(); ++x) {
                    if (view.visible(x, y)) {
                        owner[static_cast<size_t>(o.y + y) * kW + o.x + x] =
                            static_cast<int16_t>(placed.size());
                    }
                }
            }
            gradeObject(o.image, scene_.light, o.x + (b.x0 + b.x1) / 2.0,
                        o.y + (b.y0 + b.y1) / 2.0);
            ++cells[cell];
            ++load[static_cast<size_t>(si)];
            centres.push_back(centre);
            placed.push_back(std::move(o));
            return true;
        }
        return false;
    };

    // The picks past `count` are spares, tried only after every one before them: the picker
    // put the least used objects first, and the spares are those that come back most often.
    auto spare = [count](size_t i) { return static_cast<int>(i) >= count; };
    // First two or three objects for every cell, the cells fewest objects can reach first, each
    // filled with the objects that can reach fewest cells; then everything else, the objects
    // with the least room first, so that those that may rest almost anywhere do not take the
    // few places the others could have. The spares left over are the easiest to do without.
    std::vector<int> cellOrder;
    std::vector<int> reachers(kCells, 0);
    for (int c = 0; c < kCells; ++c) {
        cellOrder.push_back(c);
        for (const Candidate& k : candidates) {
            reachers[static_cast<size_t>(c)] +=
                k.usable && !k.reach[static_cast<size_t>(c)].empty();
        }
    }
    std::stable_sort(cellOrder.begin(), cellOrder.end(),
                     [&reachers](int a, int b) { return reachers[a] < reachers[b]; });
    for (int c : cellOrder) {
        std::vector<size_t> order;
        for (size_t i = 0; i < picks.size(); ++i) {
            if (candidates[i].usable && !candidates[i].reach[static_cast<size_t>(c)].empty()) {
                order.push_back(i);
            }
        }
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return spare(a) != spare(b) ? spare(b)
                                        : candidates[a].cellsReached < candidates[b].cellsReached;
        });
        for (size_t i : order) {
            if (cells[c] >= 3 || static_cast<int>(placed.size()) >= count) {
                break;
            }
            if (!candidates[i].placed && tryPlace(i, c, 120)) {
                candidates[i].placed = true;
            }
        }
    }
    std::vector<size_t> order;
    for (size_t i = 0; i < picks.size(); ++i) {
        order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return spare(a) != spare(b) ? spare(b) : candidates[a].room < candidates[b].room;
    });
    for (size_t i : order) {
        if (static_cast<int>(placed.size()) >= count) {
            break;
        }
        if (candidates[i].usable && !candidates[i].placed && tryPlace(i, -1, 400)) {
            candidates[i].placed = true;
        }
    }
    // Short of objects: the ones left get a last, longer try at the most crowded settings.
    for (size_t i : order) {
        if (static_cast<int>(placed.size()) >= count) {
            break;
        }
        if (candidates[i].usable && !candidates[i].placed && tryPlace(i, -1, -600)) {
            candidates[i].placed = true;
        }
    }
    // Nearer objects are drawn later: ids follow depth, the order the game draws them in.
    std::stable_sort(
        placed.begin(), placed.end(),
        [](const PlacedObject& a, const PlacedObject& b) { return a.baseY < b.baseY; });
    return placed;
}

std::vector<std::string> ObjectPlacer::paintClutter(const std::vector<PickedEmoji>& picks,
                                                    const std::vector<PlacedObject>& items,
                                                    Rng& rng) {
    std::vector<uint8_t> taken(static_cast<size_t>(kW) * kH, 0);
    auto mark = [&taken](const Canvas& im, int ox, int oy, uint8_t value) {
        const AlphaView view(im);
        for (int y = 0; y < im.height(); ++y) {
            for (int x = 0; x < im.width(); ++x) {
                const int px = ox + x, py = oy + y;
                if (px >= 0 && py >= 0 && px < kW && py < kH && view.visible(x, y)) {
                    taken[static_cast<size_t>(py) * kW + px] = value;
                }
            }
        }
    };
    for (const PlacedObject& o : items) {
        mark(o.image, o.x, o.y, 2);
    }
    std::vector<std::string> painted;
    for (const PickedEmoji& pick : picks) {
        std::vector<int> usable;
        std::vector<double> weights;
        double total = 0;
        for (size_t i = 0; i < scene_.supports.size(); ++i) {
            const Support& s = scene_.supports[i];
            if (supportTakes(s, pick)) {
                usable.push_back(static_cast<int>(i));
                // Clutter gathers on shelves and tables more than on open floors.
                const bool gathers = s.kind == SupportKind::Shelf || s.kind == SupportKind::Table ||
                                     s.kind == SupportKind::Sill;
                weights.push_back(s.weight * (gathers ? 2.5 : 1));
                total += weights.back();
            }
        }
        if (usable.empty()) {
            continue;
        }
        for (int attempt = 0; attempt < 40; ++attempt) {
            double u = rng.range(0, total);
            size_t chosen = 0;
            while (chosen + 1 < usable.size() && u >= weights[chosen]) {
                u -= weights[chosen];
                ++chosen;
            }
            const int si = usable[chosen];
            const Support& s = scene_.supports[static_cast<size_t>(si)];
            const double baseX = rng.range(s.x0(), s.x1());
            const double baseY = s.yAt(baseX) + rng.uniform() * s.depth * depthShare(pick.size);
            const double size =
                s.sizeAt(baseY, baseX) * rng.range(0.8, 1.05) * sizeFactor(pick.size);
            PlacedObject o;
            if (!trySpot(pick, si, baseX, baseY, size, leanFor(s.kind, rng), &o)) {
                continue;
            }
            int visible = 0, onItems = 0, onClutter = 0;
            const AlphaView view(o.image);
            for (int y = 0; y < o.image.height(); ++y) {
                for (int x = 0; x < o.image.width(); ++x) {
                    if (!view.visible(x, y)) {
                        continue;
                    }
                    ++visible;
                    const uint8_t t = taken[static_cast<size_t>(o.y + y) * kW + o.x + x];
                    onItems += t == 2;
                    onClutter += t == 1;
                }
            }
            // Clutter may crowd clutter a little, never a hidden object.
            if (visible == 0 || onItems > visible / 20 || onClutter > visible / 4) {
                continue;
            }
            const Box b = visibleBox(o.image);
            gradeObject(o.image, scene_.light, o.x + (b.x0 + b.x1) / 2.0,
                        o.y + (b.y0 + b.y1) / 2.0);
            paintShadow(o);
            cairo_set_source_surface(scene_.background.cr(), o.image.surface(), o.x, o.y);
            cairo_paint(scene_.background.cr());
            mark(o.image, o.x, o.y, 1);
            painted.push_back(pick.description);
            break;
        }
    }
    return painted;
}

void ObjectPlacer::paintShadow(const PlacedObject& o) {
    const Support& s = scene_.supports[static_cast<size_t>(o.support)];
    const SceneLight& light = scene_.light;
    Canvas& bg = scene_.background;
    const Box b = visibleBox(o.image);
    const double w = b.x1 - b.x0, h = b.y1 - b.y0;
    switch (anchorOf(s.kind)) {
        case Anchor::Base: {
            double dx = light.shadowDx;
            if (light.source.x >= 0) {
                dx = std::clamp((o.baseX - light.source.x) / 900.0, -0.3, 0.3);
            }
            const double cx = o.x + (b.x0 + b.x1) / 2.0 + dx * w;
            const double cy = o.y + b.y1 - 1 + light.shadowDy * w;
            const double rx = w * 0.48, ry = std::max(3.0, w * 0.1);
            paint::softShadow(bg,
                              [&](cairo_t* cr) {
                                  cairo_save(cr);
                                  cairo_translate(cr, cx, cy);
                                  cairo_scale(cr, rx, ry);
                                  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                                  cairo_restore(cr);
                              },
                              std::max(2.0, ry * 0.8), 0, 0, {0, 0, 0, light.shadowAlpha});
            break;
        }
        case Anchor::Top:
        case Anchor::Centre: {
            if (s.kind == SupportKind::Sky) {
                break;
            }
            if (s.kind == SupportKind::Hook) {
                // Hung from a small hook on the rail or line.
                cairo_t* cr = bg.cr();
                const double hx = o.x + (b.x0 + b.x1) / 2.0, hy = o.y + b.y0;
                cairo_set_line_width(cr, 2);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_source_rgba(cr, 0.12, 0.11, 0.1, 0.85);
                cairo_move_to(cr, hx, hy - 9);
                cairo_line_to(cr, hx, hy - 2);
                cairo_arc_negative(cr, hx + 3, hy - 2, 3, M_PI, 0.3);
                cairo_stroke(cr);
            }
            if (s.kind == SupportKind::Wall) {
                // Hung on a nail just above its top.
                cairo_t* cr = bg.cr();
                const double nx = o.x + (b.x0 + b.x1) / 2.0, ny = o.y + b.y0 + 3;
                cairo_set_line_width(cr, 1.2);
                cairo_set_source_rgba(cr, 0.1, 0.08, 0.06, 0.7);
                cairo_move_to(cr, nx - w * 0.25, ny + h * 0.12);
                cairo_line_to(cr, nx, ny - 7);
                cairo_line_to(cr, nx + w * 0.25, ny + h * 0.12);
                cairo_stroke(cr);
                cairo_arc(cr, nx, ny - 7, 2.4, 0, 2 * M_PI);
                cairo_set_source_rgba(cr, 0.55, 0.5, 0.42, 1);
                cairo_fill(cr);
            }
            // Hung against a wall: a soft copy of its outline behind it.
            const int pad = 8;
            Canvas shadow(o.image.width() + 2 * pad, o.image.height() + 2 * pad);
            cairo_set_source_rgba(shadow.cr(), 0, 0, 0, light.shadowAlpha);
            cairo_mask_surface(shadow.cr(), o.image.surface(), pad, pad);
            shadow.blur(3);
            cairo_set_source_surface(bg.cr(), shadow.surface(), o.x - pad + 3 + light.shadowDx * 20,
                                     o.y - pad + 5);
            cairo_paint(bg.cr());
            break;
        }
        case Anchor::Float: {
            // A faint upside-down copy under the water line and a ring of ripples.
            cairo_t* cr = bg.cr();
            const double waterY = o.y + b.y1 - h * 0.12;
            cairo_save(cr);
            cairo_rectangle(cr, o.x - 10, waterY, o.image.width() + 20, h);
            cairo_clip(cr);
            cairo_translate(cr, o.x, waterY);
            cairo_scale(cr, 1, -0.55);
            cairo_translate(cr, 0, -(b.y1 - h * 0.12));
            cairo_set_source_surface(cr, o.image.surface(), 0, 0);
            cairo_paint_with_alpha(cr, 0.28);
            cairo_restore(cr);
            cairo_save(cr);
            cairo_set_line_width(cr, 1.5);
            for (int k = 0; k < 2; ++k) {
                cairo_save(cr);
                cairo_translate(cr, o.x + (b.x0 + b.x1) / 2.0, waterY + 1);
                cairo_scale(cr, w * (0.6 + 0.18 * k), std::max(3.0, w * 0.08) * (1 + 0.4 * k));
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.22 - 0.08 * k);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
            break;
        }
    }
}

}  // namespace contentgen
