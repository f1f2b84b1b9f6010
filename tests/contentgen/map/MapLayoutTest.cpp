// The map layout rules: the built layout is clean, and bubbles, buttons and footprints pushed
// onto each other are caught.
#include <gtest/gtest.h>

#include <functional>

#include "tools/contentgen/map/MapLayout.h"

namespace {

using contentgen::MapLayout;

// Matches on a substring, so a caller can give just the stable part of a message. Further findings
// in the list do not matter, and an empty list gives false.
bool mentions(const std::vector<std::string>& findings, const std::string& text) {
    for (const std::string& f : findings) {
        if (f.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(MapLayout, TheBuiltLayoutKeepsEverythingApartAndMeetsTheMiniGameTrails) {
    const MapLayout layout = contentgen::buildMapLayout();
    ASSERT_EQ(layout.bubbles.size(), 30u);
    ASSERT_EQ(layout.footprints.size(), 145u);
    const auto findings = contentgen::checkMapLayout(layout);
    // `front()` is safe on an empty list here: gtest evaluates the streamed message only when the
    // expectation fails, and then there is at least one finding.
    EXPECT_TRUE(findings.empty()) << findings.front();
    // Clear of the more-games row and inside the picture.
    for (const auto& b : layout.bubbles) {
        // Button 0's height stands for the whole row; each bubble's y must be more than 73 + 62 =
        // 135 below it.
        EXPECT_GT(b.y, contentgen::moreGamesButtonCentre(0).y + 73 + 62);
        EXPECT_LT(b.x, MapLayout::kWidth);
    }
}

TEST(MapLayout, OverlapsAreReported) {
    struct Fault {
        const char* name;
        std::function<void(MapLayout&)> plant;
        const char* expected;
    };
    // Most faults copy one element's position onto another, so the two coincide exactly. The
    // numbers in the expected texts are the zero-based vector indices: `footprints[7]` is
    // "footprint 7".
    const Fault faults[] = {
        {"footprint on a bubble", [](MapLayout& m) { m.footprints[7] = m.bubbles[3]; },
         "footprint 7 lies on bubble 3"},
        {"bubble on a mini-game button",
         [](MapLayout& m) { m.bubbles[4] = contentgen::miniGameButtonCentre(1); },
         "bubble 4 touches mini-game button 1"},
        {"bubble on a more-games button",
         [](MapLayout& m) { m.bubbles[0] = contentgen::moreGamesButtonCentre(2); },
         "bubble 0 touches more-games button 2"},
        {"two footprints in one place", [](MapLayout& m) { m.footprints[11] = m.footprints[12]; },
         "footprints 11 and 12 overlap"},
        {"bubbles on each other", [](MapLayout& m) { m.bubbles[20] = m.bubbles[21]; },
         "bubbles 20 and 21 overlap"},
        {"place 19 far from its trail",
         [](MapLayout& m) {
             m.bubbles[19] = {1900, 1300};
         },
         "place 19 lies"},
        {"a footprint short", [](MapLayout& m) { m.footprints.pop_back(); },
         "144 footprints instead of 145"},
    };
    for (const Fault& fault : faults) {
        // Built afresh for each fault, so that one planted earlier cannot produce or hide the
        // finding looked for.
        MapLayout layout = contentgen::buildMapLayout();
        fault.plant(layout);
        EXPECT_TRUE(mentions(contentgen::checkMapLayout(layout), fault.expected)) << fault.name;
    }
}

}  // namespace
