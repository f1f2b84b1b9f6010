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

// Decodes from memory. On failure it returns false and the reason stays in the image's
// getLastError().
bool decodeInto(Image& image, const std::string& bytes) {
    return image.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(ImageTest, PngKeepsStraightAlphaAndOrientation) {
    TempRoot root;
    // With an alpha of 128, premultiplied storage would show at once: the colour would come back
    // as about 100, 50, 25.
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
    // The far corner differs from the base by its own position, red by x (200 + 6) and green by y
    // (100 + 4), so a flipped, mirrored or transposed picture fails here.
    EXPECT_EQ(image.getPixel(6, 4), Color4B(206, 104, 50, 128));
    // Column 7 is one past the last of a width of 7. Reading outside the picture gives transparent
    // black and no error.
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
    // Three corners and an inner point, enough to notice flipped rows or columns.
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 47}, {40, 30}}) {
        const Color4B p = image.getPixel(x, y);
        // Four bytes per pixel, row by row: (40, 30) starts at (30 * 64 + 40) * 4 = 7840.
        const uint8_t* want = &pixels[(size_t(y) * 64 + size_t(x)) * 4];
        // JPEG is lossy, so the colours may differ a little. Alpha does not come from the file and
        // has to be exactly 255.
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
    // Grey is copied to all three colours, and a layout without alpha becomes opaque. The colour
    // under an alpha of 0 must survive: grey 10 stays 10, 10, 10. In the BGRA row the bytes 3, 2,
    // 1, 9 have to come out as 1, 2, 3, 9.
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
        // Two pixels of four bytes, whatever the layout in the file was.
        ASSERT_EQ(image.getDataLength(), 8u);
        EXPECT_EQ(image.getPixel(0, 0), c.first);
        EXPECT_EQ(image.getPixel(1, 0), c.second);
        EXPECT_EQ(image.hasAlpha(), c.alpha);
    }
}

// Pixels that differ from their neighbours every way, so that each filter's predictor (and each
// of Paeth's three choices) is taken.
std::vector<uint8_t> noisyPixels(int width, int height) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    // A fixed start value gives the same pixels in every run, so a failure can be repeated.
    uint32_t state = 12345;
    for (uint8_t& byte : rgba) {
        // The product is meant to wrap at 32 bits. The top byte is used because the low bits of
        // such a generator repeat after a short cycle.
        state = state * 1103515245u + 12345u;
        byte = uint8_t(state >> 24);
    }
    return rgba;
}

// The finished file and a scratch row for the encoder below. Both belong to the caller, so when
// libpng jumps out of an error no destructor is skipped and no changed local is left in doubt.
struct PngWriteTarget {
    std::string bytes;
    std::vector<uint8_t> row;
};

// libpng calls this for each piece of output; the io pointer is the target that was handed to
// png_set_write_fn.
void appendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<PngWriteTarget*>(png_get_io_ptr(png))
        ->bytes.append(reinterpret_cast<const char*>(data), length);
}

// An 8-bit RGBA or RGB PNG whose every row is stored with `filter`, its compressed stream split
// into IDAT chunks of at most `chunkBytes`; nothing is written on failure.
void encodeFilteredPng(PngWriteTarget& target, const std::vector<uint8_t>& rgba, int width,
                       int height, bool alpha, int filter, size_t chunkBytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Sized for RGBA; an RGB row fills only the first three quarters, 111 of 148 bytes at a width
    // of 37.
    target.row.resize(size_t(width) * 4);
    // libpng reports an error in any of the calls below by jumping back to here. The half-written
    // output is cleared, so an empty `bytes` is how the caller learns of the failure.
    if (setjmp(png_jmpbuf(png))) {
        target.bytes.clear();
        png_destroy_write_struct(&png, &info);
        return;
    }
    png_set_write_fn(png, &target, appendPngBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Naming a single filter keeps libpng from choosing one for each row by itself, which would
    // leave it open which filters the decoder met.
    png_set_filter(png, 0, filter);
    // libpng writes an IDAT chunk whenever this buffer is full, so its size is the chunk limit.
    png_set_compression_buffer_size(png, chunkBytes);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const uint8_t* source = &rgba[size_t(y) * size_t(width) * 4];
        // The source has four bytes per pixel even for an RGB file, where the alpha is passed
        // over: pixel 5 is read from bytes 20 to 22 and stored at 15 to 17.
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < (alpha ? 4 : 3); ++c)
                target.row[size_t(x) * (alpha ? 4 : 3) + size_t(c)] = source[x * 4 + c];
        png_write_row(png, target.row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

TEST(ImageTest, EveryRowFilterOfAnRgbaOrRgbPngGivesBackItsPixels) {
    struct Case {
        const char* name;
        int filter;
        bool alpha;
        size_t chunkBytes;
    };
    // The raw picture is 9 rows of 148 bytes and a filter byte each, 1341 in all, and noise hardly
    // compresses. It therefore fits into one chunk of 8192 bytes but is spread over many of 64,
    // where the decoder has to join the stream across chunk borders.
    const Case cases[] = {
        {"rgba, none", PNG_FILTER_NONE, true, 8192},
        {"rgba, sub", PNG_FILTER_SUB, true, 8192},
        {"rgba, up", PNG_FILTER_UP, true, 8192},
        {"rgba, average", PNG_FILTER_AVG, true, 8192},
        {"rgba, paeth", PNG_FILTER_PAETH, true, 8192},
        {"rgba, paeth, many small chunks", PNG_FILTER_PAETH, true, 64},
        {"rgb, sub", PNG_FILTER_SUB, false, 8192},
        {"rgb, average", PNG_FILTER_AVG, false, 8192},
        {"rgb, paeth", PNG_FILTER_PAETH, false, 8192},
    };
    constexpr int kWidth = 37, kHeight = 9;
    const std::vector<uint8_t> pixels = noisyPixels(kWidth, kHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PngWriteTarget png;
        encodeFilteredPng(png, pixels, kWidth, kHeight, c.alpha, c.filter, c.chunkBytes);
        ASSERT_FALSE(png.bytes.empty());
        Image image;
        ASSERT_TRUE(decodeInto(image, png.bytes)) << image.getLastError();
        ASSERT_EQ(image.getWidth(), kWidth);
        ASSERT_EQ(image.getHeight(), kHeight);
        EXPECT_EQ(image.hasAlpha(), c.alpha);
        // Wrong pixels are counted and checked once, so a broken filter gives one failure instead
        // of up to 333.
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* want = &pixels[(size_t(y) * kWidth + size_t(x)) * 4];
                const Color4B got = image.getPixel(x, y);
                // An RGB file never held the source's alpha, so 255 is expected in its place.
                wrong += got != Color4B(want[0], want[1], want[2], c.alpha ? want[3] : 255);
            }
        }
        EXPECT_EQ(wrong, 0);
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
    // Small valid files whose headers are rewritten below; the picture data behind them stays as
    // it is.
    const std::string png = testfiles::encodePng(testfiles::patternPixels(2, 2, {}), 2, 2);
    const std::string jpeg = testfiles::encodeJpeg(testfiles::patternPixels(8, 8, {}), 8, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bigPng = png;
        testfiles::setPngSize(bigPng, c.width, c.height);
        std::string bigJpeg = jpeg;
        // A JPEG header has 16 bits for each side. The sizes in the table all fit; the cap keeps a
        // larger one from wrapping round to a small, acceptable number.
        testfiles::setJpegSize(bigJpeg, uint16_t(std::min<uint32_t>(c.width, 65535)),
                               uint16_t(std::min<uint32_t>(c.height, 65535)));
        for (const std::string* bytes : {&bigPng, &bigJpeg}) {
            Image image;
            // The result is not checked, because decoding fails for an accepted size too, for lack
            // of data. What tells the cases apart is whether the error speaks of the size.
            decodeInto(image, *bytes);
            const bool refusedForSize =
                image.getLastError().find("larger than allowed") != std::string::npos;
            EXPECT_EQ(refusedForSize, !c.accepted) << image.getLastError();
            EXPECT_EQ(image.getDataLength(), 0u);  // the real data is far too short either way
        }
    }
    // Raw pixels obey the same limit.
    Image raw;
    // The buffer has exactly the 4097 * 4 bytes that the picture needs, so its width is the only
    // thing to refuse.
    EXPECT_FALSE(raw.initWithRawData(std::vector<uint8_t>(4097 * 4), 4097, 1));
}

TEST(ImageTest, ProgressiveJpegDecodesUpToTheScanLimit) {
    // One DC scan and the AC scans: two, and the most allowed.
    for (int acScans : {1, Image::kMaxJpegScans - 1}) {
        // The limit counts the DC scan too: 1 AC scan makes 2 scans, and kMaxJpegScans - 1 makes
        // exactly kMaxJpegScans.
        SCOPED_TRACE(acScans);
        Image image;
        ASSERT_TRUE(decodeInto(image, progressiveGreyJpeg(acScans))) << image.getLastError();
        EXPECT_EQ(image.getWidth(), 64);
        // The last pixel, so the picture was decoded to its end.
        EXPECT_EQ(image.getPixel(63, 63), Color4B(128, 128, 128, 255));
    }
}

TEST(ImageTest, DamagedDataIsAClearErrorNotACrash) {
    const std::string png = testfiles::encodePng(testfiles::patternPixels(32, 32, {}), 32, 32);
    const std::string jpeg = testfiles::encodeJpeg(testfiles::patternPixels(32, 32, {}), 32, 32);
    // XOR with a value other than zero changes each of the 16 bytes in the middle of the file, so
    // the damage is certain.
    std::string flippedPng = png;
    for (size_t i = flippedPng.size() / 2; i < flippedPng.size() / 2 + 16; ++i)
        flippedPng[i] ^= 0x5a;
    // A text chunk that claims 1.6 GB, after the header or as the file's last eight bytes:
    // libpng would take that much memory before finding the data short.
    const std::string hugeText("\x62\x00\x00\x2ftEXt", 8);
    // 33 bytes are the signature (8) and the whole IHDR chunk (4 length, 4 type, 13 data, 4
    // checksum), so the false chunk stands where the next one would begin. Its length is
    // big-endian, 0x6200002f or 1644167215 bytes. It contains NULs, which is why the text was
    // built with an explicit length of 8.
    const std::string lyingPng = png.substr(0, 33) + hugeText + "only a few bytes" + png.substr(33);
    // The last 12 bytes are the empty IEND chunk: length, type and checksum. With the false header
    // in its place the data ends right after a chunk's type.
    const std::string lyingTail = png.substr(0, png.size() - 12) + hugeText;
    struct Case {
        const char* name;
        std::string bytes;
        const char* errorPart;
    };
    // Each kind of damage has its own message. The row with one scan too many passes kMaxJpegScans
    // AC scans, which the DC scan brings to 101, just over the limit that the message names.
    const Case cases[] = {
        {"empty", "", "no image data"},
        {"text", "hello, not a picture", "not a PNG or JPEG"},
        {"png signature only", png.substr(0, 8), "damaged PNG"},
        {"truncated png", png.substr(0, png.size() / 2), "damaged PNG"},
        {"corrupted png data", flippedPng, "damaged PNG"},
        {"png chunk longer than the data", lyingPng,
         "damaged PNG: a chunk runs past the end of the data"},
        {"png ending in a chunk's header", lyingTail,
         "damaged PNG: a chunk runs past the end of the data"},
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
        // A failed decode leaves the image empty, with no size and no partly decoded pixels that a
        // caller could mistake for a picture.
        EXPECT_EQ(image.getWidth(), 0);
        EXPECT_EQ(image.getDataLength(), 0u);
        EXPECT_NE(image.getLastError().find(c.errorPart), std::string::npos)
            << image.getLastError();
    }
    Image missing;
    EXPECT_FALSE(missing.initWithImageFile("no/such/file.png"));
    // The error names the path, so a missing picture can be found from the message alone.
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
    // This must stop the test on a mismatch: std::equal below reads as many bytes from the decoded
    // image as `pixels` has, here 9 * 4 * 4 = 144.
    ASSERT_EQ(back.getDataLength(), pixels.size());
    // PNG is lossless, so every byte has to match, including the alpha of 77 and the colours under
    // it.
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), back.getData()));

    // An image that holds nothing cannot be saved, and neither can a good one into a folder that
    // does not exist. Both are reported by the return value.
    EXPECT_FALSE(Image().saveToPng(root.file("empty.png")));
    EXPECT_FALSE(source.saveToPng(root.file("no/such/folder/shot.png")));
}

}  // namespace
