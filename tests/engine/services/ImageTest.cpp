// Image decoding of real PNG and JPEG files, the size limit taken from the header, damaged data,
// and the PNG writer used for screenshots.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>

#include "engine/services/Image.h"
#include "tests/engine/services/ProgressiveJpeg.h"
#include "tests/engine/services/ServiceFixtures.h"

namespace {

using engine::Color4B;
using engine::Image;
using testfiles::progressiveGreyJpeg;
using testfiles::TempRoot;

bool decodeInto(Image& image, const std::string& bytes) {
    return image.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(ImageTest, PngKeepsStraightAlphaAndOrientation) {
    TempRoot root;
    const Color4B base(200, 100, 50, 128);
    testfiles::writeFile(root.file("a.png"),
                         testfiles::encodePng(testfiles::patternPixels(7, 5, base), 7, 5));
    Image image;
    ASSERT_TRUE(image.initWithImageFile("a.png")) << image.getLastError();
    EXPECT_EQ(image.getWidth(), 7);
    EXPECT_EQ(image.getHeight(), 5);
    EXPECT_EQ(image.getFormat(), Image::Format::Png);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_EQ(image.getPixel(0, 0), base);
    EXPECT_EQ(image.getPixel(6, 4), Color4B(206, 104, 50, 128));
    EXPECT_EQ(image.getPixel(7, 0), Color4B(0, 0, 0, 0));
    EXPECT_EQ(image.getPixel(0, -1), Color4B(0, 0, 0, 0));
}

TEST(ImageTest, JpegDecodesToOpaqueRgba) {
    TempRoot root;
    const auto pixels = testfiles::patternPixels(64, 48, Color4B(180, 40, 90, 255));
    testfiles::writeFile(root.file("b.jpg"), testfiles::encodeJpeg(pixels, 64, 48));
    Image image;
    ASSERT_TRUE(image.initWithImageFile("b.jpg")) << image.getLastError();
    EXPECT_EQ(image.getWidth(), 64);
    EXPECT_EQ(image.getHeight(), 48);
    EXPECT_EQ(image.getFormat(), Image::Format::Jpeg);
    EXPECT_FALSE(image.hasAlpha());
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 47}, {40, 30}}) {
        const Color4B p = image.getPixel(x, y);
        const uint8_t* want = &pixels[(size_t(y) * 64 + size_t(x)) * 4];
        EXPECT_NEAR(p.r, want[0], 12) << x << "," << y;
        EXPECT_NEAR(p.g, want[1], 12) << x << "," << y;
        EXPECT_NEAR(p.b, want[2], 12) << x << "," << y;
        EXPECT_EQ(p.a, 255);
    }
}

TEST(ImageTest, EveryStoredLayoutBecomesRgba) {
    // One 2x1 picture per layout a painter's tool may write: bytes as stored, then the RGBA of
    // both pixels after decoding.
    struct Case {
        const char* name;
        std::string bytes;
        Color4B first, second;
        bool alpha;
    };
    const Case cases[] = {
        {"grey png", testfiles::encodePng({10, 250}, 2, 1, PNG_FORMAT_GRAY),
         Color4B(10, 10, 10, 255), Color4B(250, 250, 250, 255), false},
        {"grey+alpha png", testfiles::encodePng({10, 0, 250, 128}, 2, 1, PNG_FORMAT_GA),
         Color4B(10, 10, 10, 0), Color4B(250, 250, 250, 128), true},
        {"rgb png", testfiles::encodePng({1, 2, 3, 200, 100, 50}, 2, 1, PNG_FORMAT_RGB),
         Color4B(1, 2, 3, 255), Color4B(200, 100, 50, 255), false},
        {"bgra png", testfiles::encodePng({3, 2, 1, 9, 50, 100, 200, 255}, 2, 1, PNG_FORMAT_BGRA),
         Color4B(1, 2, 3, 9), Color4B(200, 100, 50, 255), true},
        {"grey jpeg", testfiles::encodeJpeg({128, 128}, 2, 1, 100, 1), Color4B(128, 128, 128, 255),
         Color4B(128, 128, 128, 255), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.empty());
        Image image;
        ASSERT_TRUE(decodeInto(image, c.bytes)) << image.getLastError();
        ASSERT_EQ(image.getDataLength(), 8u);
        EXPECT_EQ(image.getPixel(0, 0), c.first);
        EXPECT_EQ(image.getPixel(1, 0), c.second);
        EXPECT_EQ(image.hasAlpha(), c.alpha);
    }
}

TEST(ImageTest, SizesAboveTheLimitAreRefusedFromTheHeader) {
    struct Case {
        const char* name;
        uint32_t width, height;
        bool accepted;
    };
    // A header may claim any size; the small real data behind it must not matter.
    const Case cases[] = {
        {"at the limit", 4096, 4096, true},
        {"one too wide", 4097, 1, false},
        {"one too high", 1, 4097, false},
        {"huge", 60000, 60000, false},
    };
    const std::string png = testfiles::encodePng(testfiles::patternPixels(2, 2, {}), 2, 2);
    const std::string jpeg = testfiles::encodeJpeg(testfiles::patternPixels(8, 8, {}), 8, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bigPng = png;
        testfiles::setPngSize(bigPng, c.width, c.height);
        std::string bigJpeg = jpeg;
        testfiles::setJpegSize(bigJpeg, uint16_t(std::min<uint32_t>(c.width, 65535)),
                               uint16_t(std::min<uint32_t>(c.height, 65535)));
        for (const std::string* bytes : {&bigPng, &bigJpeg}) {
            Image image;
            decodeInto(image, *bytes);
            const bool refusedForSize =
                image.getLastError().find("larger than allowed") != std::string::npos;
            EXPECT_EQ(refusedForSize, !c.accepted) << image.getLastError();
            EXPECT_EQ(image.getDataLength(), 0u);  // the real data is far too short either way
        }
    }
    // Raw pixels obey the same limit.
    Image raw;
    EXPECT_FALSE(raw.initWithRawData(std::vector<uint8_t>(4097 * 4), 4097, 1));
}

TEST(ImageTest, ProgressiveJpegDecodesUpToTheScanLimit) {
    // One DC scan and the AC scans: two, and the most allowed.
    for (int acScans : {1, Image::kMaxJpegScans - 1}) {
        SCOPED_TRACE(acScans);
        Image image;
        ASSERT_TRUE(decodeInto(image, progressiveGreyJpeg(acScans))) << image.getLastError();
        EXPECT_EQ(image.getWidth(), 64);
        EXPECT_EQ(image.getPixel(63, 63), Color4B(128, 128, 128, 255));
    }
}

TEST(ImageTest, DamagedDataIsAClearErrorNotACrash) {
    const std::string png = testfiles::encodePng(testfiles::patternPixels(32, 32, {}), 32, 32);
    const std::string jpeg = testfiles::encodeJpeg(testfiles::patternPixels(32, 32, {}), 32, 32);
    std::string flippedPng = png;
    for (size_t i = flippedPng.size() / 2; i < flippedPng.size() / 2 + 16; ++i)
        flippedPng[i] ^= 0x5a;
    struct Case {
        const char* name;
        std::string bytes;
        const char* errorPart;
    };
    const Case cases[] = {
        {"empty", "", "no image data"},
        {"text", "hello, not a picture", "not a PNG or JPEG"},
        {"png signature only", png.substr(0, 8), "damaged PNG"},
        {"truncated png", png.substr(0, png.size() / 2), "damaged PNG"},
        {"corrupted png data", flippedPng, "damaged PNG"},
        {"jpeg markers only", jpeg.substr(0, 3), "damaged JPEG"},
        {"truncated jpeg", jpeg.substr(0, jpeg.size() / 2), "damaged JPEG"},
        {"jpeg with one scan too many", progressiveGreyJpeg(Image::kMaxJpegScans),
         "damaged JPEG: more than 100 scans"},
        {"jpeg with a thousand scans", progressiveGreyJpeg(1000), "scans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        EXPECT_FALSE(decodeInto(image, c.bytes));
        EXPECT_EQ(image.getWidth(), 0);
        EXPECT_EQ(image.getDataLength(), 0u);
        EXPECT_NE(image.getLastError().find(c.errorPart), std::string::npos)
            << image.getLastError();
    }
    Image missing;
    EXPECT_FALSE(missing.initWithImageFile("no/such/file.png"));
    EXPECT_NE(missing.getLastError().find("no/such/file.png"), std::string::npos);
}

TEST(ImageTest, SaveToPngWritesWhatWasHeld) {
    TempRoot root;
    const auto pixels = testfiles::patternPixels(9, 4, Color4B(10, 20, 30, 77));
    Image source;
    ASSERT_TRUE(source.initWithRawData(pixels, 9, 4));
    ASSERT_TRUE(source.saveToPng(root.file("shot.png")));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(root.file("shot.png")));
    ASSERT_EQ(back.getDataLength(), pixels.size());
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), back.getData()));

    EXPECT_FALSE(Image().saveToPng(root.file("empty.png")));
    EXPECT_FALSE(source.saveToPng(root.file("no/such/folder/shot.png")));
}

}  // namespace
