// The map's path: a smooth curve through hand-placed waypoints, split into three runs that end
// at the bubbles next to the mini-game trails (places 9, 19 and 29); bubbles sit at equal
// distances along each run and footprints fill the gaps, clear of the bubbles.
#include "tools/contentgen/map/MapLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contentgen {

namespace {

// Builds the map's geometry, then tests it. buildMapLayout turns each run's waypoints into a dense
// curve, wraps it in a Polyline that converts a travelled distance into a point, and sets bubbles
// and footprints by that distance. checkMapLayout takes the finished layout and measures it
// against itself and the fixed buttons and trails, so a badly moved waypoint shows up as a text
// finding. Neighbouring runs must share their joint waypoint exactly, since only one bubble is
// placed there.
constexpr double kFootprintClearance = 82;  // footprint centre to bubble centre
constexpr double kFootprintSpacing = 30;    // between footprint centres
constexpr double kFootprintRadius = 22;

// Waypoints of the three runs. Each run starts at its first bubble and ends at its last.
const std::vector<MapPoint> kRuns[3] = {
    // Places 0..9: along the bottom to the right, back to the first mini-game trail.
    {{150, 1840},
     {700, 1855},
     {1300, 1830},
     {1900, 1850},
     {2120, 1760},
     {1950, 1650},
     {1300, 1660},
     {900, 1650},
     {660, 1590}},
    // Places 9..19: up, right, and back above the first mini-game button.
    {{660, 1590},
     {900, 1470},
     {1500, 1420},
     {2100, 1430},
     {2150, 1300},
     {2000, 1200},
     {1400, 1210},
     {900, 1190},
     {620, 1060}},
    // Places 19..29: right again, then back under the third mini-game button.
    {{620, 1060},
     {900, 960},
     {1500, 940},
     {2100, 970},
     {2190, 860},
     {2050, 760},
     {1800, 820},
     {1600, 690},
     {1400, 800},
     {1250, 690},
     {1130, 810},
     {1000, 730}},
};

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend it, which lets
// neighbouring pieces meet without a corner.
MapPoint catmull(const MapPoint& p0, const MapPoint& p1, const MapPoint& p2, const MapPoint& p3,
                 double t) {
    const double t2 = t * t, t3 = t2 * t;
    auto f = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (-a + 3 * b - 3 * c + d) * t3);
    };
    return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

// The missing neighbour at either end is replaced by the end waypoint itself. Each piece stops
// short of t = 1 because the next one starts there, so only the final waypoint is added
// separately: 9 waypoints give 8 * 200 + 1 = 1601 points. w must not be empty.
std::vector<MapPoint> sampleRun(const std::vector<MapPoint>& w) {
    std::vector<MapPoint> out;
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        const MapPoint& p0 = w[i == 0 ? 0 : i - 1];
        const MapPoint& p3 = w[std::min(i + 2, w.size() - 1)];
        for (int s = 0; s < 200; ++s) {
            out.push_back(catmull(p0, w[i], w[i + 1], p3, s / 200.0));
        }
    }
    out.push_back(w.back());
    return out;
}

double dist(const MapPoint& a, const MapPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// arc[i] is the path length from the start to points[i], so arc never decreases, which the binary
// search in at() relies on. Needs at least two points.
struct Polyline {
    std::vector<MapPoint> points;
    std::vector<double> arc;  // cumulative length

    explicit Polyline(std::vector<MapPoint> p) : points(std::move(p)) {
        arc.resize(points.size());
        for (size_t i = 1; i < points.size(); ++i) {
            arc[i] = arc[i - 1] + dist(points[i - 1], points[i]);
        }
    }
    double length() const { return arc.back(); }
    MapPoint at(double s) const {
        s = std::clamp(s, 0.0, length());
        size_t i = static_cast<size_t>(std::upper_bound(arc.begin(), arc.end(), s) - arc.begin());
        // At the very end upper_bound returns arc.end(), and the clamp brings i back to the last
        // segment; the lower limit of 1 keeps i - 1 valid.
        i = std::clamp<size_t>(i, 1, points.size() - 1);
        const double seg = arc[i] - arc[i - 1];
        const double t = seg > 0 ? (s - arc[i - 1]) / seg : 0;
        return {points[i - 1].x + (points[i].x - points[i - 1].x) * t,
                points[i - 1].y + (points[i].y - points[i - 1].y) * t};
    }
};

// The rectangle grows by margin on each side and keeps square corners, so a disc just off a corner
// may count as touching. For a bubble and a mini-game button the limits are 270 / 2 + 62 = 197
// across and 212 / 2 + 62 = 168 down.
bool insideRect(const MapPoint& p, const MapPoint& centre, double w, double h, double margin) {
    return std::fabs(p.x - centre.x) < w / 2 + margin && std::fabs(p.y - centre.y) < h / 2 + margin;
}

}  // namespace

const std::vector<FixedFootprint>& miniGameTrail(int slot) {
    static const std::vector<FixedFootprint> kTrails[3] = {
        {{635, 1500, -95}, {638, 1440, -100}, {577, 1443, 100}, {525, 1497, 120}},
        {{580, 988, -125}, {533, 929, -100}, {476, 916, 100}, {465, 985, 120}},
        {{1049, 612, -80},
         {1090, 545, -70},
         {1075, 495, 150},
         {1010, 515, 150},
         {1080, 682, 185},
         {980, 625, 250},
         {940, 545, 260},
         {935, 475, 270}},
    };
    return kTrails[std::clamp(slot, 0, 2)];
}

MapPoint miniGameButtonCentre(int slot) {
    static const MapPoint kCentres[3] = {{636, 1303}, {493, 798}, {1225, 474}};
    return kCentres[std::clamp(slot, 0, 2)];
}

// k isn't clamped: 0 gives (350, 190) and 4, the last one checkMapLayout tests, gives (1510, 190).
MapPoint moreGamesButtonCentre(int k) {
    // The map screen places them at (350 + 290 k, 1734) counted from the bottom.
    return {350.0 + 290.0 * k, MapLayout::kHeight - 1734.0};
}

MapLayout buildMapLayout() {
    MapLayout layout;
    for (int run = 0; run < 3; ++run) {
        Polyline line(sampleRun(kRuns[run]));
        layout.spine.insert(layout.spine.end(), line.points.begin(), line.points.end());
        // first and last come out as 0..9, 9..19 and 19..29, so the runs have 9, 10 and 10 gaps.
        const int first = run == 0 ? 0 : 9 + 10 * (run - 1);
        const int last = 9 + 10 * run;
        const int gaps = last - first;
        const double step = line.length() / gaps;
        // Later runs skip k = 0, as the run before has already placed that bubble; this keeps the
        // total at 10 + 10 + 10 = 30.
        for (int k = run == 0 ? 0 : 1; k <= gaps; ++k) {
            layout.bubbles.push_back(line.at(step * k));
        }
        for (int g = 0; g < gaps; ++g) {
            // Clear of both bubbles in a straight line, also where the path bends.
            const MapPoint from = line.at(step * g), to = line.at(step * (g + 1));
            double a = step * g, b = step * (g + 1);
            // Moves along the curve one pixel at a time but measures straight to the bubble. On a
            // straight gap of 300 pixels a stops near 82 and b near 218, so the five prints stand
            // about 34 apart.
            while (a < b && dist(line.at(a), from) < kFootprintClearance) {
                a += 1;
            }
            while (b > a && dist(line.at(b), to) < kFootprintClearance) {
                b -= 1;
            }
            for (int j = 0; j < 5; ++j) {
                layout.footprints.push_back(line.at(a + (b - a) * j / 4.0));
            }
        }
    }
    for (MapPoint& p : layout.bubbles) {
        p = {std::round(p.x), std::round(p.y)};
    }
    for (MapPoint& p : layout.footprints) {
        p = {std::round(p.x), std::round(p.y)};
    }
    return layout;
}

std::vector<std::string> checkMapLayout(const MapLayout& layout) {
    std::vector<std::string> findings;
    // Each argument becomes a double to suit %.0f, and snprintf ignores those a format doesn't
    // use.
    auto add = [&](const char* fmt, double a, double b, double c) {
        char buf[160];
        std::snprintf(buf, sizeof buf, fmt, a, b, c);
        findings.push_back(buf);
    };
    if (layout.bubbles.size() != 30) {
        add("%.0f bubbles instead of 30", static_cast<double>(layout.bubbles.size()), 0, 0);
    }
    if (layout.footprints.size() != 145) {
        add("%.0f footprints instead of 145", static_cast<double>(layout.footprints.size()), 0, 0);
    }
    // Trail steps follow the path's prints, so in a full layout findings number them from 145: 149
    // is the first of slot 1.
    std::vector<MapPoint> prints = layout.footprints;
    for (int slot = 0; slot < 3; ++slot) {
        for (const FixedFootprint& f : miniGameTrail(slot)) {
            prints.push_back({f.x, f.y});
        }
    }
    for (size_t i = 0; i < layout.bubbles.size(); ++i) {
        const MapPoint& b = layout.bubbles[i];
        if (b.x < kBubbleRadius || b.x > MapLayout::kWidth - kBubbleRadius || b.y < kBubbleRadius ||
            b.y > MapLayout::kHeight - kBubbleRadius) {
            add("bubble %.0f leaves the picture", static_cast<double>(i), 0, 0);
        }
        for (size_t j = i + 1; j < layout.bubbles.size(); ++j) {
            if (dist(b, layout.bubbles[j]) < 2 * kBubbleRadius + 6) {
                add("bubbles %.0f and %.0f overlap", static_cast<double>(i), static_cast<double>(j),
                    0);
            }
        }
        for (size_t f = 0; f < prints.size(); ++f) {
            // The limit is 62 + 22 - 4 = 80, a little below the 82 kept when placing, which leaves
            // room for the rounding to whole pixels.
            if (dist(b, prints[f]) < kBubbleRadius + kFootprintRadius - 4) {
                add("footprint %.0f lies on bubble %.0f", static_cast<double>(f),
                    static_cast<double>(i), 0);
            }
        }
        for (int s = 0; s < 3; ++s) {
            if (insideRect(b, miniGameButtonCentre(s), kMiniGameButtonW, kMiniGameButtonH,
                           kBubbleRadius)) {
                add("bubble %.0f touches mini-game button %.0f", static_cast<double>(i), s, 0);
            }
        }
        for (int k = 0; k < 5; ++k) {
            if (insideRect(b, moreGamesButtonCentre(k), kMoreGamesButtonSize, kMoreGamesButtonSize,
                           kBubbleRadius)) {
                add("bubble %.0f touches more-games button %.0f", static_cast<double>(i), k, 0);
            }
        }
    }
    // The places that open the mini-games stand where their trails begin.
    for (int slot = 0; slot < 3 && layout.bubbles.size() == 30; ++slot) {
        const FixedFootprint& start = miniGameTrail(slot).front();
        const double d =
            dist(layout.bubbles[static_cast<size_t>(9 + 10 * slot)], {start.x, start.y});
        // The limit is 155 pixels; place 9 at (660, 1590) is about 93 from its trail's start at
        // (635, 1500).
        if (d > 2.5 * kBubbleRadius) {
            add("place %.0f lies %.0f pixels from its mini-game trail", 9 + 10 * slot, d, 0);
        }
    }
    for (size_t f = 0; f < prints.size(); ++f) {
        for (size_t g = f + 1; g < prints.size(); ++g) {
            if (dist(prints[f], prints[g]) < kFootprintSpacing - 0.5) {
                add("footprints %.0f and %.0f overlap", static_cast<double>(f),
                    static_cast<double>(g), 0);
            }
        }
        // Trail steps have been compared with the prints after them by now and skip only the
        // button tests.
        if (f >= layout.footprints.size()) {
            continue;  // the fixed trails lead to their buttons by design
        }
        for (int s = 0; s < 3; ++s) {
            if (insideRect(prints[f], miniGameButtonCentre(s), kMiniGameButtonW, kMiniGameButtonH,
                           kFootprintRadius)) {
                add("footprint %.0f touches mini-game button %.0f", static_cast<double>(f), s, 0);
            }
        }
        for (int k = 0; k < 5; ++k) {
            if (insideRect(prints[f], moreGamesButtonCentre(k), kMoreGamesButtonSize,
                           kMoreGamesButtonSize, kFootprintRadius)) {
                add("footprint %.0f touches more-games button %.0f", static_cast<double>(f), k, 0);
            }
        }
    }
    return findings;
}

}  // namespace contentgen
