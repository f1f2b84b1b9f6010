// Nine-patch sprites: corners keep their pixels while edges and centre stretch; default insets;
// caps shrink when the preferred size is smaller than they are.
#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/NinePatchSprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/GLTestContext.h"

using engine::Color4B;
using engine::NinePatchSprite;
using engine::Rect;

namespace render_test {
namespace {

constexpr Color4B kGrey{128, 128, 128, 255};

// 12x12: 4x4 corners red (top-left), green (top-right), blue (bottom-left), white (bottom-right),
// grey everywhere else.
engine::Texture2D* cornerTexture() {
    std::vector<uint8_t> px(12 * 12 * 4);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            Color4B c = kGrey;
            if (y < 4 && x < 4)
                c = kRed;
            if (y < 4 && x >= 8)
                c = kGreen;
            if (y >= 8 && x < 4)
                c = kBlue;
            if (y >= 8 && x >= 8)
                c = kWhite;
            uint8_t* p = &px[size_t(y * 12 + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return engine::Texture2D::createWithPremultipliedData(std::move(px), 12, 12);
}

class NinePatch : public GLTestContext {};

TEST_F(NinePatch, CornersKeepTheirSizeWhileTheRestStretches) {
    struct Case {
        const char* name;
        Rect insets;
        int cap;  // corner size in the output
    };
    const Case cases[] = {{"zero insets: the middle third", Rect(), 4},
                          {"explicit insets", Rect(4, 4, 4, 4), 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NinePatchSprite* patch = NinePatchSprite::createWithTexture(cornerTexture(), c.insets);
        ASSERT_NE(patch, nullptr);
        EXPECT_EQ(patch->getOriginalSize(), engine::Size(12, 12));
        patch->setPreferredSize({40, 40});
        patch->setAnchorPoint({0, 0});
        patch->setPosition(10, 10);
        render(patch);
        const int lo = 10, hi = 50;
        EXPECT_TRUE(near(pixel(lo + 1, hi - 2), kRed));
        EXPECT_TRUE(near(pixel(hi - 2, hi - 2), kGreen));
        EXPECT_TRUE(near(pixel(lo + 1, lo + 1), kBlue));
        EXPECT_TRUE(near(pixel(hi - 2, lo + 1), kWhite));
        // A little past a cap (beyond bilinear reach of the corner) the stretched edge shows.
        EXPECT_TRUE(near(pixel(lo + c.cap + 6, hi - 2), kGrey));
        EXPECT_TRUE(near(pixel(30, 30), kGrey));
        EXPECT_TRUE(near(pixel(lo - 1, 30), {0, 0, 0, 255}));
        EXPECT_TRUE(near(pixel(30, hi), {0, 0, 0, 255}));
    }
}

TEST_F(NinePatch, CapsShrinkToAPreferredSizeSmallerThanThem) {
    NinePatchSprite* patch = NinePatchSprite::createWithTexture(cornerTexture());
    patch->setPreferredSize({6, 6});
    patch->setAnchorPoint({0, 0});
    patch->setPosition(10, 10);
    render(patch);
    EXPECT_TRUE(near(pixel(11, 14), kRed, 40));
    EXPECT_TRUE(near(pixel(14, 11), kWhite, 40));
    EXPECT_TRUE(near(pixel(17, 12), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace render_test
