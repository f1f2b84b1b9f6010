// The font that stands in when a font file is missing or damaged, so that every label and every
// button title still shows: printable ASCII drawn from a small pixel table into a page texture
// made in memory (no file to lose), each font pixel three texels wide.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/nodes/BitmapFont.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Code points 32 to 126; each glyph is nine rows of five pixels (hex, top row first, the high
// bit of each row on the left); rows 7 and 8 hold descenders.
constexpr const char* kGlyphRows[95] = {
    "000000000000000000", "040404040400040000", "0a0a00000000000000", "0a0a1f0a1f0a0a0000",
    "040f140e051e040000", "181902040813030000", "0c12140815120d0000", "040400000000000000",
    "020408080804020000", "080402020204080000", "0004150e1504000000", "0004041f0404000000",
    "000000000006060204", "0000001f0000000000", "00000000000c0c0000", "000102040810000000",
    "0e11131519110e0000", "040c040404040e0000", "0e11010204081f0000", "1f02040201110e0000",
    "02060a121f02020000", "1f101e0101110e0000", "0608101e11110e0000", "1f0102040808080000",
    "0e11110e11110e0000", "0e11110f01020c0000", "000c0c000c0c000000", "000c0c000c0c040800",
    "020408100804020000", "00001f001f00000000", "080402010204080000", "0e1101020400040000",
    "0e11010d15150e0000", "0e11111f1111110000", "1e11111e11111e0000", "0e11101010110e0000",
    "1c12111111121c0000", "1f10101e10101f0000", "1f10101e1010100000", "0e11101711110f0000",
    "1111111f1111110000", "0e04040404040e0000", "0702020202120c0000", "111214181412110000",
    "1010101010101f0000", "111b15151111110000", "111119151311110000", "0e11111111110e0000",
    "1e11111e1010100000", "0e11111115120d0000", "1e11111e1412110000", "0f10100e01011e0000",
    "1f0404040404040000", "1111111111110e0000", "11111111110a040000", "1111111515150a0000",
    "11110a040a11110000", "11110a040404040000", "1f01020408101f0000", "0e08080808080e0000",
    "001008040201000000", "0e02020202020e0000", "040a11000000000000", "0000000000001f0000",
    "080400000000000000", "00000e010f110f0000", "1010161911111e0000", "00000e1010110e0000",
    "01010d1311110f0000", "00000e111f100e0000", "0609081c0808080000", "00000f11110f01110e",
    "101016191111110000", "04000c0404040e0000", "02000602020202120c", "101012141814120000",
    "0c04040404040e0000", "00001a151511110000", "000016191111110000", "00000e1111110e0000",
    "00001e11111e101010", "00000f11110f010101", "000016191010100000", "00000f100e011e0000",
    "08081c080809060000", "0000111111130d0000", "00001111110a040000", "0000111115150a0000",
    "0000110a040a110000", "00001111110f01110e", "00001f0204081f0000", "020404080404020000",
    "040404040404040000", "080404020404080000", "000008150200000000",
};

constexpr int kFirstCode = 32;
constexpr int kScale = 3;                 // texels per font pixel
constexpr int kCellWidth = 6 * kScale;    // five pixels and a gap
constexpr int kCellHeight = 10 * kScale;  // nine rows and a gap
constexpr int kColumns = 16;
constexpr int kRows = (95 + kColumns - 1) / kColumns;

int rowBits(const char* hex, int row) {
    const char digits[3] = {hex[2 * row], hex[2 * row + 1], 0};
    return int(std::strtol(digits, nullptr, 16));
}

}  // namespace

BitmapFont* BitmapFont::builtIn() {
    static BitmapFont* font = [] {
        const int width = kColumns * kCellWidth;
        const int height = kRows * kCellHeight;
        std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4, 0);
        auto* made = new BitmapFont();
        made->path_ = "<built-in>";
        made->lineHeight_ = float(10 * kScale + 2);
        made->base_ = float(7 * kScale + 2);
        for (int index = 0; index < 95; ++index) {
            const int left = (index % kColumns) * kCellWidth;
            const int top = (index / kColumns) * kCellHeight;
            for (int row = 0; row < 9; ++row) {
                const int bits = rowBits(kGlyphRows[index], row);
                for (int column = 0; column < 5; ++column) {
                    if (!(bits & (0x10 >> column)))
                        continue;
                    for (int dy = 0; dy < kScale; ++dy)
                        for (int dx = 0; dx < kScale; ++dx) {
                            const size_t at = (size_t(top + row * kScale + dy) * size_t(width) +
                                               size_t(left + column * kScale + dx)) *
                                              4;
                            pixels[at] = pixels[at + 1] = pixels[at + 2] = pixels[at + 3] = 255;
                        }
                }
            }
            BitmapGlyph glyph;
            glyph.rect = Rect(float(left), float(top), float(5 * kScale), float(9 * kScale));
            glyph.yOffset = 2;
            glyph.xAdvance = float(kCellWidth);
            made->glyphs_[uint32_t(kFirstCode + index)] = glyph;
        }
        Texture2D* page = Texture2D::createWithPremultipliedData(std::move(pixels), width, height);
        if (page)
            page->setKeepsPixelData(true);  // made from memory: nothing to reload it from
        made->pageFiles_.push_back(made->path_);
        made->pages_.push_back(page);
        return made;  // lives as long as the process
    }();
    return font;
}

}  // namespace engine
