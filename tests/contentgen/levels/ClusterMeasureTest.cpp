// The knot measure: the most object centres one circle can hold, wherever the circle lies, and
// the same for a circle that must hold a newly added centre.
#include <gtest/gtest.h>

#include <vector>

#include "tools/contentgen/levels/ClusterMeasure.h"

namespace {

using contentgen::Pt;

TEST(ClusterMeasure, TheBestPlacedCircleIsFoundNotTheOneAroundAPoint) {
    struct Case {
        const char* name;
        std::vector<Pt> centres;
        int most;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"one", {{10, 10}}, 1},
        // 110 apart: no circle around either holds both, one between them does.
        {"two just inside a diameter", {{0, 0}, {110, 0}}, 2},
        {"two just outside", {{0, 0}, {121, 0}}, 1},
        // The corners of a 100-pixel square: the diagonal is 141, so at most two share a circle.
        {"square", {{0, 0}, {100, 0}, {0, 100}, {100, 100}}, 2},
        // A shelf run a hand apart: any 120-pixel stretch holds three.
        {"row", {{0, 0}, {50, 0}, {100, 0}, {150, 0}, {200, 0}, {250, 0}}, 3},
        // A heap on the floor, with one far away.
        {"heap",
         {{300, 600},
          {330, 610},
          {310, 640},
          {350, 650},
          {290, 660},
          {340, 580},
          {320, 620},
          {40, 100}},
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(contentgen::largestCluster(c.centres), c.most);
    }
}

TEST(ClusterMeasure, AnAddedCentreCountsOnlyCirclesThatHoldIt) {
    // Four close together on the left, one added far to the right: its circles hold one or two.
    const std::vector<Pt> left = {{0, 0}, {20, 0}, {0, 20}, {20, 20}};
    EXPECT_EQ(contentgen::clusterWith(left, {400, 0}), 1);
    EXPECT_EQ(contentgen::clusterWith(left, {120, 10}), 3);
    EXPECT_EQ(contentgen::clusterWith(left, {10, 10}), 5);
    // Consistent with the whole measure once added.
    std::vector<Pt> all = left;
    all.push_back({10, 10});
    EXPECT_EQ(contentgen::largestCluster(all), 5);
}

}  // namespace
