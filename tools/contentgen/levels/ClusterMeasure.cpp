// A circle holding the most points can always be moved, keeping them all inside, until two of
// them lie on its edge (or it holds one): so the circles to try are those through each pair of
// points at most a diameter apart.
#include "tools/contentgen/levels/ClusterMeasure.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

constexpr double kSlack = 1e-6;

int countWithin(const std::vector<Pt>& points, Pt centre, double radius) {
    int n = 0;
    for (const Pt& p : points) {
        n += std::hypot(p.x - centre.x, p.y - centre.y) <= radius + kSlack;
    }
    return n;
}

// The centres of the circles of `radius` through a and b (none when they are too far apart).
int circlesThrough(Pt a, Pt b, double radius, Pt out[2]) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double d = std::hypot(dx, dy);
    if (d <= 0 || d > 2 * radius) {
        return 0;
    }
    const double h = std::sqrt(std::max(0.0, radius * radius - d * d / 4));
    const Pt mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    out[0] = {mid.x - dy / d * h, mid.y + dx / d * h};
    out[1] = {mid.x + dy / d * h, mid.y - dx / d * h};
    return 2;
}

}  // namespace

int largestCluster(const std::vector<Pt>& centres, double diameter) {
    const double r = diameter / 2;
    int most = centres.empty() ? 0 : 1;
    for (size_t i = 0; i < centres.size(); ++i) {
        for (size_t j = i + 1; j < centres.size(); ++j) {
            Pt c[2];
            const int k = circlesThrough(centres[i], centres[j], r, c);
            for (int m = 0; m < k; ++m) {
                most = std::max(most, countWithin(centres, c[m], r));
            }
        }
    }
    return most;
}

int clusterWith(const std::vector<Pt>& centres, Pt added, double diameter) {
    const double r = diameter / 2;
    // Only points within a diameter of `added` can share a circle with it.
    std::vector<Pt> near{added};
    for (const Pt& p : centres) {
        if (std::hypot(p.x - added.x, p.y - added.y) <= diameter + kSlack) {
            near.push_back(p);
        }
    }
    int most = 1;
    for (size_t i = 0; i < near.size(); ++i) {
        for (size_t j = i + 1; j < near.size(); ++j) {
            Pt c[2];
            const int k = circlesThrough(near[i], near[j], r, c);
            for (int m = 0; m < k; ++m) {
                if (std::hypot(added.x - c[m].x, added.y - c[m].y) <= r + kSlack) {
                    most = std::max(most, countWithin(near, c[m], r));
                }
            }
        }
    }
    return most;
}

}  // namespace contentgen
