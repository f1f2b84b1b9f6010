// The interface rectangles the level checker keeps objects clear of, against the art the build
// generated: each rectangle must hold the picture the level scene places there, so that art made
// larger moves the rule with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/services/FileUtils.h"
#include "tools/contentgen/common/ImageReader.h"
#include "tools/contentgen/levels/InterfaceLayout.h"

namespace {

namespace fs = std::filesystem;

fs::path assetRoot() {
    const char* env = std::getenv("IRONMEADOW_ASSETS");
    return env ? fs::path(env) : fs::path(engine::FileUtils::getInstance()->getAssetRoot());
}

const contentgen::InterfaceRect& rect(const std::string& name) {
    for (const auto& r : contentgen::kInterfaceRects) {
        if (name == r.name) {
            return r;
        }
    }
    ADD_FAILURE() << "no rectangle " << name;
    return contentgen::kInterfaceRects[0];
}

TEST(InterfaceLayout, EachRectangleHoldsTheArtTheLevelScenePlacesThere) {
    if (!fs::exists(assetRoot() / "game/timer.png")) {
        GTEST_SKIP() << "no generated asset root at " << assetRoot();
    }
    // Where the level scene puts each picture: a point in upward design coordinates and the
    // anchor of the picture on it.
    struct Placement {
        const char* rect;
        const char* art;
        double x, y, anchorX, anchorY;
    };
    const Placement placements[] = {
        {"clock", "game/timer.png", 300, 1024, 0.5, 1},
        {"menu button", "game/bt-menu.png", 0, 0, 0, 0},
        {"hint button", "game/bt-hint.png", 600, 0, 1, 0},
        {"items-left plate", "game/objects-left.png", 300, 95, 0.5, 0.5},
        {"bottom panel", "game/panel-vertical.png", 0, 0, 0, 0},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.art);
        const contentgen::RgbaImage art = contentgen::readPng(assetRoot() / p.art);
        ASSERT_TRUE(art.valid());
        const double x0 = p.x - p.anchorX * art.width;
        const double top = 1024 - (p.y + (1 - p.anchorY) * art.height);  // picture y from the top
        const contentgen::InterfaceRect& r = rect(p.rect);
        EXPECT_LE(r.x0, x0);
        EXPECT_GE(r.x1, x0 + art.width);
        EXPECT_LE(r.y0, top);
        EXPECT_GE(r.y1, top + art.height);
    }
}

}  // namespace
