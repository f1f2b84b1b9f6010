// Texture2D's pixel handling and the upload life cycle the GL renderer drives.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Image.h"

namespace {

using engine::Texture2D;

// Follows Texture2D from pixel arithmetic to destruction. The tests play the renderer's part
// themselves: setName with a made-up number stands for an upload, and releasePixelData for
// dropping the pixels afterwards. The created textures belong to the autorelease pool, so draining
// it destroys them and their pointers must not be used after that.
TEST(Texture2DTest, PremultiplyRoundsEveryChannelAlphaPair) {
    std::vector<uint8_t> pixels;
    for (unsigned a = 0; a < 256; ++a) {
        for (unsigned c = 0; c < 256; ++c) {
            // Three different colour values per pixel make swapped channels show.
            pixels.insert(pixels.end(), {uint8_t(c), uint8_t(255 - c), uint8_t(c / 2), uint8_t(a)});
        }
    }
    engine::premultiplyAlpha(pixels.data(), pixels.size() / 4);
    size_t wrong = 0;
    for (unsigned a = 0; a < 256; ++a) {
        for (unsigned c = 0; c < 256; ++c) {
            const uint8_t* p = &pixels[(a * 256 + c) * 4];
            // Rounds v * a / 255 to nearest in whole numbers: 200 at alpha 128 gives 51455 / 510 =
            // 100.
            auto expected = [a](unsigned v) { return uint8_t((v * a * 2 + 255) / 510); };
            if (p[0] != expected(c) || p[1] != expected(255 - c) || p[2] != expected(c / 2) ||
                p[3] != a) {
                // Mismatches are counted so that a broken formula gives one failure, not
                // thousands.
                ++wrong;
            }
        }
    }
    EXPECT_EQ(wrong, 0u);
}

TEST(Texture2DTest, FromImageHoldsPremultipliedPixelsUntilUploaded) {
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(std::vector<uint8_t>{200, 100, 50, 128, 9, 9, 9, 0}, 2, 1));
    Texture2D* texture = Texture2D::createWithImage(&image);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 2);
    EXPECT_EQ(texture->getPixelsHigh(), 1);
    EXPECT_EQ(texture->getContentSize().width, 2.0f);
    ASSERT_NE(texture->pixelData(), nullptr);
    // At alpha 128 the colours 200, 100, 50 come to 100, 50, 25; at alpha 0 every colour becomes
    // 0.
    EXPECT_EQ(std::vector<uint8_t>(texture->pixelData(), texture->pixelData() + 8),
              (std::vector<uint8_t>{100, 50, 25, 128, 0, 0, 0, 0}));
    EXPECT_EQ(image.getPixel(0, 0).r, 200);  // the image itself stays straight

    EXPECT_TRUE(texture->needsUpload());
    texture->setName(42);
    EXPECT_FALSE(texture->needsUpload());
    texture->releasePixelData();
    EXPECT_EQ(texture->pixelData(), nullptr);
    Texture2D::markAllTexturesLost();
    EXPECT_EQ(texture->getName(), 0u);
    EXPECT_FALSE(texture->needsUpload());  // nothing to upload until its pixels come back
    // Eight bytes are exactly 2 x 1 texels of four bytes. With pixels back and the name still 0,
    // an upload is due again.
    texture->replacePixelData(std::vector<uint8_t>(8, 7));
    EXPECT_TRUE(texture->needsUpload());
    engine::AutoreleasePool::instance().drain();
}

TEST(Texture2DTest, TexturesMadeFromMemoryKeepPixelsAndDyingOnesFreeTheirHandle) {
    std::vector<uint32_t> freed;
    // The deleter is shared by all textures and refers to a local vector, so it is cleared below
    // before that vector goes away.
    Texture2D::setNameDeleter([&](uint32_t name) { freed.push_back(name); });
    Texture2D* kept = Texture2D::createWithPremultipliedData(std::vector<uint8_t>(16, 1), 2, 2);
    ASSERT_NE(kept, nullptr);
    // Makes the later releasePixelData leave the pixels in place.
    kept->setKeepsPixelData(true);
    kept->setName(5);
    kept->releasePixelData();
    ASSERT_NE(kept->pixelData(), nullptr);
    Texture2D* empty = Texture2D::createEmpty(64, 32, Texture2D::PixelFormat::RGBA4444);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->needsUpload());
    EXPECT_EQ(empty->getPixelFormat(), Texture2D::PixelFormat::RGBA4444);
    empty->setName(6);
    // Totals are compared before and after the drain, so textures left alive elsewhere don't
    // affect the result.
    const size_t live = Texture2D::liveTextureCount();
    const Texture2D::Memory before = Texture2D::liveTextureMemory();
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(Texture2D::liveTextureCount(), live - 2);
    // The kept one held 2x2 texels on each side; the render target 64x32 of two bytes, on the
    // GPU side only.
    const Texture2D::Memory after = Texture2D::liveTextureMemory();
    EXPECT_EQ(before.count - after.count, 2u);
    // That is 16 + 4096 = 4112 bytes.
    EXPECT_EQ(before.gpuBytes - after.gpuBytes, 16u + 64u * 32u * 2u);
    EXPECT_EQ(before.cpuBytes - after.cpuBytes, 16u);
    // The order in which the pool destroys the two is not part of the check.
    std::sort(freed.begin(), freed.end());
    EXPECT_EQ(freed, (std::vector<uint32_t>{5, 6}));
    Texture2D::setNameDeleter({});

    // One byte short of the 16 that 2 x 2 texels need.
    EXPECT_EQ(Texture2D::createWithPremultipliedData(std::vector<uint8_t>(15), 2, 2), nullptr);
    EXPECT_EQ(Texture2D::createEmpty(0, 4, Texture2D::PixelFormat::RGBA8888), nullptr);
    engine::Image empty2;
    EXPECT_EQ(Texture2D::createWithImage(&empty2), nullptr);
}

}  // namespace
