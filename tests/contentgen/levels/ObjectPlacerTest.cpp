// The object placer on a small scene: a floor band with a crate standing on it. Objects on the
// band further back than the crate's foot must not show over the crate (they would be drawn in
// front of what stands before them); without the crate's box they do.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tools/contentgen/common/EmojiFont.h"
#include "tools/contentgen/levels/LevelChecker.h"
#include "tools/contentgen/levels/ObjectNames.h"
#include "tools/contentgen/levels/ObjectPlacer.h"

namespace {

using contentgen::Obstacle;
using contentgen::PlacedObject;

// The visible box of a placed object, in picture pixels.
struct Box {
    int x0, y0, x1, y1;
};

Box visibleBox(const PlacedObject& o) {
    o.image.flush();
    cairo_surface_t* s = o.image.surface();
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    Box b{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < o.image.height(); ++y) {
        for (int x = 0; x < o.image.width(); ++x) {
            if ((data[y * stride + x] >> 24) >= contentgen::kVisibleAlpha) {
                b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1),
                     std::max(b.y1, y + 1)};
            }
        }
    }
    return {o.x + b.x0, o.y + b.y0, o.x + b.x1, o.y + b.y1};
}

// How many of the objects placed on a band with a crate at `crate` stand behind the crate and
// show over it; `placedCount` gets how many were placed.
int behindAndOver(contentgen::EmojiFont& font, bool crateKnown, int* placedCount) {
    const Obstacle crate{180, 640, 420, 800};
    contentgen::PaintedScene scene;
    scene.supports.push_back(
        contentgen::flatSupport(contentgen::SupportKind::Floor, 20, 580, 560, 46, 330, 56, 1));
    if (crateKnown) {
        scene.obstacles.push_back(crate);
    }
    std::vector<contentgen::PickedEmoji> picks;
    for (const contentgen::ObjectName& e : contentgen::objectNames()) {
        if ((e.supports & contentgen::supportBit(contentgen::SupportKind::Floor)) &&
            e.size == contentgen::SizeClass::Small && picks.size() < 40) {
            picks.push_back({e.codepoint, std::string(e.name), "", e.supports, e.settings, e.size});
        }
    }
    contentgen::ObjectPlacer placer(scene, font, {});
    contentgen::Rng rng(7);
    const std::vector<PlacedObject> placed =
        placer.placeItems(picks, static_cast<int>(picks.size()), rng);
    *placedCount = static_cast<int>(placed.size());
    int over = 0;
    for (const PlacedObject& o : placed) {
        const Box b = visibleBox(o);
        over += o.baseY < crate.y1 && b.x1 > crate.x0 && b.x0 < crate.x1 && b.y1 > crate.y0 &&
                b.y0 < crate.y1;
    }
    return over;
}

TEST(ObjectPlacer, NothingOnTheFloorBehindACrateShowsOverIt) {
    contentgen::EmojiFont font;
    ASSERT_TRUE(font.open());
    int placed = 0;
    EXPECT_GT(behindAndOver(font, false, &placed), 0) << "the band alone puts objects there";
    EXPECT_EQ(behindAndOver(font, true, &placed), 0);
    EXPECT_GE(placed, 15) << "the rest of the band still takes objects";
}

}  // namespace
