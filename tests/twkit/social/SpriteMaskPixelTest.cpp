// The mask cut drawn for real, off-screen: the picture shows where the mask is opaque, the right
// way up, and nothing of it where the mask is clear.
#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "external/TWKit/common/social/SpriteMask.h"
#include "tests/engine/render/GLTestContext.h"

namespace {

class SpriteMaskPixelTest : public render_test::GLTestContext {};

// Opaque white in the top half, clear in the bottom half.
engine::Texture2D* topHalfMask(int size) {
    std::vector<uint8_t> pixels(size_t(size) * size_t(size) * 4, 0);
    for (size_t i = 0; i < pixels.size() / 2; ++i)
        pixels[i] = 255;
    return engine::Texture2D::createWithPremultipliedData(std::move(pixels), size, size);
}

TEST_F(SpriteMaskPixelTest, ThePictureShowsOnlyWhereTheMaskIsOpaque) {
    engine::Sprite* mask = engine::Sprite::createWithTexture(topHalfMask(32));
    engine::Sprite* image = engine::Sprite::createWithTexture(quadrantTexture(32));
    tw::SpriteMask* masked = tw::SpriteMask::create(mask, image);
    ASSERT_NE(masked, nullptr);
    masked->setPosition(32, 32);
    render(masked);
    EXPECT_TRUE(near(pixel(24, 40), {255, 0, 0, 255}));  // top left of the picture: red
    EXPECT_TRUE(near(pixel(40, 40), {0, 255, 0, 255}));  // top right: green
    EXPECT_TRUE(near(pixel(24, 24), {0, 0, 0, 255}));    // under the clear half: background
    EXPECT_TRUE(near(pixel(40, 24), {0, 0, 0, 255}));
    // The mask's edge is sampled hard, not blended with its clear neighbours.
    EXPECT_FALSE(mask->getTexture()->isSmooth());
}

}  // namespace
