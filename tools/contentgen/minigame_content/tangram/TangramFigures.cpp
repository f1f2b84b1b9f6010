// Tangram figures. Corner points follow the game's own measure (piece pictures at 1.5, rotation
// about the centroid), so a figure's outlines are exactly where the pieces can be laid. New
// figures grow piece by piece: a piece is laid with one of its corners on a corner of the figure,
// at a multiple of 45 degrees, where it overlaps nothing; the most compact, best fitting of many
// tries is kept.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "tools/contentgen/common/Rng.h"
#include "tools/contentgen/minigame_content/tangram/TangramContent.h"

namespace contentgen::minigames::tangram {

namespace {

// Builds the tangram's figures and turns them into JSON text. makeFigures starts with the classic
// square twice, once at a fixed place and once centred, then asks grow for random figures until
// the wanted number is reached. Both ways rest on corners, which turns a placement into its
// polygon, and on anchorFor, the point a piece turns about. Placements stay in type order, because
// figuresJson writes no type and a piece can only be told by its position in the list.
struct P {
    double x, y;
};

// Gives the turning point as fractions of the picture, y measured up from its lower edge. The
// whole-number divisions are part of the measure: for type 0, 100 / 3 is 33, so x is 0.33 and not
// a third; for type 1, 2 * (50 / 3) is 32, so y is 1 - 0.64 = 0.36.
P anchorFor(int type) {
    const int w = kPieceSizes[type].w, h = kPieceSizes[type].h;
    double ax = 0.5, ay = 0.5;
    switch (type) {
        case 0:
            ax = double(w / 3) / w;
            break;
        case 1:
            ay = double(2 * (h / 3)) / h;
            break;
        case 2:
            ay = double(h / 3) / h;
            break;
        case 3:
            ax = double(4 * (w / 6)) / w;
            ay = double(2 * (h / 6)) / h;
            break;
        case 4:
            ax = double(2 * (w / 3)) / w;
            break;
        default:
            break;
    }
    return {ax, 1 - ay};
}

// Corners come in order round the piece, since overlaps takes each neighbouring pair as an edge.
// The position is simply added after the turn, so moving a placement moves its corners by the same
// amount; fit and grow rely on this.
std::vector<P> corners(const Placement& p, double s = 1.0) {
    const int W = int(std::floor(kPieceSizes[p.type].w * 1.5 * s));
    const int H = int(std::floor(kPieceSizes[p.type].h * 1.5 * s));
    std::vector<P> off;
    switch (p.type) {
        case 0:
            off = {{0, 0}, {double(W), double(H / 2)}, {0, double(H)}};
            break;
        case 1:
            off = {{0, 0}, {double(W), 0}, {double(W / 2), double(H)}};
            break;
        case 2:
            off = {{double(W / 2), 0}, {double(W), double(H)}, {0, double(H)}};
            break;
        case 3:
            off = {{double(W), 0}, {double(W), double(H)}, {0, double(H)}};
            break;
        case 4:
            off = {{double(W), 0}, {double(W), double(H)}, {0, double(H / 2)}};
            break;
        case 5:
            off = {{double(W / 2), 0},
                   {double(W), double(H / 2)},
                   {double(W / 2), double(H)},
                   {0, double(H / 2)}};
            break;
        default:
            // Only this shape has a mirror image that no turn can reach, so flip matters only
            // here. With W = 225 the lower edge runs from 75 to 225 unflipped and from 0 to 150
            // flipped.
            if (p.flip)
                off = {{double(2 * (W / 3)), 0},
                       {double(W), double(H)},
                       {double(W / 3), double(H)},
                       {0, 0}};
            else
                off = {{double(W / 3), 0},
                       {double(W), 0},
                       {double(2 * (W / 3)), double(H)},
                       {0, double(H)}};
    }
    const P a = anchorFor(p.type);
    const double ox = -W * a.x, oy = -H * a.y;
    // The minus sign makes positive steps turn clockwise with y up: 3 steps are -45 degrees and
    // take the offset (1, 0) to about (0.71, -0.71).
    const double r = -p.steps * 15 * M_PI / 180, c = std::cos(r), sn = std::sin(r);
    std::vector<P> out;
    for (const P& o : off) {
        const double dx = ox + o.x, dy = oy + o.y;
        out.push_back({p.x + dx * c - dy * sn, p.y + dx * sn + dy * c});
    }
    return out;
}

// Overlap of two convex polygons deeper than a hair.
bool overlaps(const std::vector<P>& a, const std::vector<P>& b) {
    // Separating axis test: convex polygons are apart if their shadows on the normal of some edge,
    // of either one, do not overlap. It holds for convex shapes only.
    for (const auto* poly : {&a, &b}) {
        for (size_t i = 0; i < poly->size(); ++i) {
            const P& p = (*poly)[i];
            const P& q = (*poly)[(i + 1) % poly->size()];
            const double nx = q.y - p.y, ny = p.x - q.x;
            // Dividing by the edge length makes the projections true distances, so the limit below
            // is in board units.
            const double len = std::hypot(nx, ny);
            double amin = 1e18, amax = -1e18, bmin = 1e18, bmax = -1e18;
            for (const P& v : a) {
                const double d = (v.x * nx + v.y * ny) / len;
                amin = std::min(amin, d);
                amax = std::max(amax, d);
            }
            for (const P& v : b) {
                const double d = (v.x * nx + v.y * ny) / len;
                bmin = std::min(bmin, d);
                bmax = std::max(bmax, d);
            }
            // Pieces laid edge to edge overlap by about 0, with rounding noise either way. A limit
            // of 0 could refuse them, so less than 0.5 counts as apart.
            if (std::min(amax, bmax) - std::max(amin, bmin) < 0.5)
                return false;
        }
    }
    return true;
}

// The rectangle the outline sprites (pictures at 1.515) cover, as the game measures it.
std::array<double, 4> outlineBounds(const Figure& f) {
    // The limits start inside out, so the first corner sets them all; an empty figure would return
    // them unchanged.
    double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
    for (const Placement& p : f) {
        const double w = kPieceSizes[p.type].w * 1.515, h = kPieceSizes[p.type].h * 1.515;
        const P a = anchorFor(p.type);
        const double r = -p.steps * 15 * M_PI / 180, c = std::cos(r), sn = std::sin(r);
        // The picture's four corners count, even where the piece leaves them empty: an unturned
        // type 0 measures 151.5 by 303, though its triangle narrows to a point.
        for (const P& o : {P{0, 0}, P{w, 0}, P{0, h}, P{w, h}}) {
            const double dx = o.x - w * a.x, dy = o.y - h * a.y;
            const double x = p.x + dx * c - dy * sn, y = p.y + dx * sn + dy * c;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    return {x0, y0, x1, y1};
}

// The placement of `type` whose corners are the given polygon's, found by trying every turn.
Placement fit(int type, const std::vector<P>& polygon) {
    P mean{0, 0};
    for (const P& v : polygon) {
        mean.x += v.x / double(polygon.size());
        mean.y += v.y / double(polygon.size());
    }
    // Eight turns of 45 degrees, done again mirrored for type 6. The first match wins, so the type
    // 5 square, which looks the same after each quarter turn, gets the smallest count.
    for (int flip = 0; flip < (type == 6 ? 2 : 1); ++flip) {
        for (int steps = 0; steps < 24; steps += 3) {
            Placement p{type, steps, flip != 0, 0, 0};
            const std::vector<P> at0 = corners(p);
            if (at0.size() != polygon.size())
                continue;
            // The truncated anchor is not quite the mean of the corners, so the difference is
            // measured. Unturned type 0 has corner x values -49.5, 100.5 and -49.5, mean 0.5; for
            // a polygon with mean 50 the position becomes 49.5.
            P m0{0, 0};
            for (const P& v : at0) {
                m0.x += v.x / double(at0.size());
                m0.y += v.y / double(at0.size());
            }
            p.x = mean.x - m0.x;
            p.y = mean.y - m0.y;
            const std::vector<P> got = corners(p);
            bool all = true;
            for (const P& v : polygon) {
                bool found = false;
                for (const P& g : got)
                    found = found || std::hypot(g.x - v.x, g.y - v.y) < 1.0;
                all = all && found;
            }
            if (all)
                return p;
        }
    }
    // No turn matched: the piece is returned unturned at the polygon's mean.
    return {type, 0, false, mean.x, mean.y};
}

// The classic square of side 300 with its lower left corner at (x, y).
Figure square(double x, double y) {
    // The pieces are given on a grid of 75 units, four cells to a side: with x = 540, grid column
    // 2 lies at 690.
    auto at = [&](std::vector<P> poly) {
        for (P& v : poly) {
            v.x = v.x * 75 + x;
            v.y = v.y * 75 + y;
        }
        return poly;
    };
    return {
        fit(0, at({{0, 0}, {2, 2}, {0, 4}})),        fit(1, at({{3, 1}, {4, 2}, {4, 0}})),
        fit(2, at({{2, 2}, {3, 3}, {1, 3}})),        fit(3, at({{4, 4}, {2, 4}, {4, 2}})),
        fit(4, at({{0, 0}, {4, 0}, {2, 2}})),        fit(5, at({{2, 2}, {3, 1}, {4, 2}, {3, 3}})),
        fit(6, at({{0, 4}, {2, 4}, {3, 3}, {1, 3}}))};
}

// Moves a figure so the game centres its outlines at (400, 820) of the screen.
void centre(Figure& f) {
    const auto b = outlineBounds(f);
    const double w = b[2] - b[0], h = b[3] - b[1];
    // Puts the middle of the bounds at (560, 950) in board units. Bounds from 0 to 300 across
    // would give dx = 410. One shift for all pieces keeps them fitted together.
    const double dx = 560 - 0.5 * w - b[0], dy = 950 - 0.5 * h - b[1];
    for (Placement& p : f) {
        p.x += dx;
        p.y += dy;
    }
}

// Tries once to build a figure from all seven pieces in shuffled order. On failure it returns
// false and leaves `out` alone; the generator has moved on, so calling again gives a different
// try.
bool grow(Rng& rng, Figure& out) {
    std::array<int, 7> order = {0, 1, 2, 3, 4, 5, 6};
    for (int i = 6; i > 0; --i)
        std::swap(order[i], order[rng.intRange(0, i)]);
    std::vector<Placement> placed;
    std::vector<std::vector<P>> polys;
    placed.push_back({order[0], 3 * rng.intRange(0, 7), order[0] == 6 && rng.chance(0.5), 0, 0});
    polys.push_back(corners(placed.back()));
    for (int k = 1; k < 7; ++k) {
        const int type = order[k];
        double bestScore = -1e18;
        Placement best;
        for (int tries = 0; tries < 160; ++tries) {
            Placement p{type, 3 * rng.intRange(0, 7), type == 6 && rng.chance(0.5), 0, 0};
            const std::vector<P> own = corners(p);
            const auto& host = polys[size_t(rng.intRange(0, int(polys.size()) - 1))];
            const P& target = host[size_t(rng.intRange(0, int(host.size()) - 1))];
            const P& mine = own[size_t(rng.intRange(0, int(own.size()) - 1))];
            // Both corners are known with the piece at (0, 0), so their difference is the move
            // that brings them together.
            p.x = target.x - mine.x;
            p.y = target.y - mine.y;
            const std::vector<P> poly = corners(p);
            bool clash = false;
            for (const auto& other : polys)
                clash = clash || overlaps(poly, other);
            if (clash)
                continue;
            // Counts corner pairs that meet, at least 1 from the corner just matched; a point
            // shared with two laid pieces counts twice.
            int shared = 0;
            for (const P& v : poly)
                for (const auto& other : polys)
                    for (const P& u : other)
                        shared += std::hypot(u.x - v.x, u.y - v.y) < 1.0;
            Figure trial = placed;
            trial.push_back(p);
            const auto b = outlineBounds(trial);
            const double area = (b[2] - b[0]) * (b[3] - b[1]);
            // Each meeting corner earns 4 and 30000 square units of bounds cost 1: two corners in
            // a 600 by 500 figure give 8 - 10 = -2, plus the random share that varies the choice.
            const double score = shared * 4 - area / 30000 + rng.uniform() * 3;
            if (score > bestScore) {
                bestScore = score;
                best = p;
            }
        }
        // The score still has its start value, so all 160 tries clashed.
        if (bestScore < -1e17)
            return false;
        placed.push_back(best);
        polys.push_back(corners(best));
    }
    std::sort(placed.begin(), placed.end(),
              [](const Placement& a, const Placement& b) { return a.type < b.type; });
    const auto b = outlineBounds(placed);
    // Once centred, an accepted figure stays within 240 to 880 across and 670 to 1230 up.
    if (b[2] - b[0] > 640 || b[3] - b[1] > 560)
        return false;
    out = placed;
    return true;
}

}  // namespace

std::vector<Figure> makeFigures() {
    std::vector<Figure> figures;
    // The start layout: the square at the foot of the screen, where the game lays the pieces.
    figures.push_back(square(540, 540));
    Figure classic = square(0, 0);
    centre(classic);
    figures.push_back(classic);
    // A fixed seed drives all grown figures, so changing the number or order of draws in grow
    // changes them too.
    Rng rng(0x7A96);
    while (static_cast<int>(figures.size()) < kFigureCount) {
        Figure f;
        if (!grow(rng, f))
            continue;
        centre(f);
        figures.push_back(f);
    }
    return figures;
}

std::string figuresJson(const std::vector<Figure>& figures) {
    std::string text = "{\"tangrams\": [\n";
    for (size_t n = 0; n < figures.size(); ++n) {
        text += "  [";
        // Each piece becomes [[x, y], steps, flip], with y counted down from 1000 and both divided
        // by 1.5: y = 950 is written as 33.333.
        for (const Placement& p : figures[n]) {
            char entry[96];
            std::snprintf(entry, sizeof entry, "[[%.3f, %.3f], %d, %d], ", p.x / 1.5,
                          (1000 - p.y) / 1.5, p.steps, p.flip ? 1 : 0);
            text += entry;
        }
        // The name closes the list, which is why each piece can end in a comma.
        text += "[\"figure " + std::to_string(n) + "\"]]";
        text += n + 1 < figures.size() ? ",\n" : "\n";
    }
    text += "]}\n";
    return text;
}

}  // namespace contentgen::minigames::tangram
