// How tightly hidden objects bunch together: the most object centres that one circle of a given
// diameter can hold. The placer refuses a spot that would make a knot; the checker reports the
// figure per level and holds it to a limit.
#pragma once

#include <vector>

#include "tools/contentgen/levels/PaintedScene.h"

namespace contentgen {

// The circle is 120 pixels across, a little more than two objects side by side: a shelf run
// with objects a hand apart shows three centres in it, a heap on the floor shows six or more.
inline constexpr double kClusterDiameter = 120;
inline constexpr int kMaxCluster = 5;

// The most of `centres` inside any one circle of `diameter` (its edge counts as inside).
int largestCluster(const std::vector<Pt>& centres, double diameter = kClusterDiameter);
// The most of `centres` plus `added` inside any one circle of `diameter` that holds `added`.
int clusterWith(const std::vector<Pt>& centres, Pt added, double diameter = kClusterDiameter);

}  // namespace contentgen
