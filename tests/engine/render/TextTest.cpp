// Bitmap-font labels on real GL: line breaks, word wrap, alignment, kerning, content size, colour;
// and the font reader's handling of damaged files, for which the built-in font stands in.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "tests/engine/render/GLTestContext.h"
#include "tests/engine/render/TestFont.h"

using engine::BitmapLabel;
using engine::Color4B;
using engine::Size;
using engine::TextAlignment;

namespace render_test {
namespace {

class Text : public GLTestContext {
protected:
    void SetUp() override {
        GLTestContext::SetUp();
        engine::BitmapFont::purgeCache();
        dir_ = useOwnWritableFolder();
        font_ = writeBlockFont(dir_);
    }
    void TearDown() override {
        engine::BitmapFont::purgeCache();
        GLTestContext::TearDown();
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ + name, std::ios::binary) << text;
    }
    const std::string& font() const { return font_; }
    std::string dir_;
    std::string font_;
};

TEST_F(Text, LayoutGivesLinesAndContentSize) {
    struct Case {
        const char* text;
        float lineWidth;
        size_t lines;
        Size size;
    };
    const Case cases[] = {
        {"AA", 0, 1, {16, 10}},           {"AA\nA", 0, 2, {16, 20}},
        {"AA AA AA", 20, 3, {20, 30}},     // each word wraps onto its own line
        {"AA AA", 40, 1, {40, 10}},        // fits; the line width is the label's width
        {"AAAAA", 20, 3, {20, 30}},        // a word wider than the line breaks between letters
        {"AB", 0, 1, {10, 10}},            // kerning pulls B 2 closer
        {"A \xC3\xA9 A", 0, 1, {24, 10}},  // a glyph the font lacks takes no room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BitmapLabel* label = BitmapLabel::create(c.text, font(), c.lineWidth);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getLineCount(), c.lines);
        EXPECT_EQ(label->getContentSize(), c.size);
    }
}

TEST_F(Text, LinesAlignWithinTheLabel) {
    // "A" over "AAA": the short top line sits left, centred or right above the 24-wide bottom.
    struct Case {
        TextAlignment alignment;
        int litX;
    };
    const Case cases[] = {
        {TextAlignment::Left, 4}, {TextAlignment::Center, 12}, {TextAlignment::Right, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.litX);
        BitmapLabel* label = BitmapLabel::create("A\nAAA", font(), 0, c.alignment);
        ASSERT_NE(label, nullptr);
        label->setAnchorPoint({0, 0});
        label->setPosition(0, 0);
        render(label);
        for (int x : {4, 12, 20})
            EXPECT_TRUE(near(pixel(x, 15),
                             x == c.litX ? Color4B(255, 255, 255, 255) : Color4B(0, 0, 0, 255)))
                << "x " << x;
        EXPECT_TRUE(near(pixel(20, 5), {255, 255, 255, 255}));  // bottom line is full
    }
}

TEST_F(Text, WrappedWordsAreDrawnOnTheirLines) {
    BitmapLabel* label = BitmapLabel::create("AA BB", font(), 20);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint({0, 0});
    label->setColor(engine::Color3B::RED);
    label->setOpacity(255);
    render(label);
    EXPECT_TRUE(near(pixel(4, 15), {255, 0, 0, 255}));  // "AA" on the top line
    EXPECT_TRUE(near(pixel(4, 5), {255, 0, 0, 255}));   // "BB" below
    EXPECT_TRUE(near(pixel(10, 5), {0, 0, 0, 255}));    // BB is only 8 wide
}

TEST_F(Text, DamagedOrMissingFontsAreRefusedAndTheBuiltInFontStandsIn) {
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
    };
    const Case cases[] = {
        {"no common line", "page id=0 file=\"blocks.png\"\nchar id=65 x=0 y=0 width=8 height=8\n"},
        {"no page", "common lineHeight=10 base=8\nchar id=65 x=0 y=0 width=8 height=8\n"},
        {"missing page file",
         "common lineHeight=10\npage id=0 file=\"none.png\"\n"
         "char id=65 x=0 y=0 width=8 height=8\n"},
        {"glyph on an unknown page",
         "common lineHeight=10\npage id=0 file=\"blocks.png\"\n"
         "char id=65 x=0 y=0 width=8 height=8 page=3\n"},
        {"line height out of range",
         "common lineHeight=99999999999\npage id=0 file=\"blocks.png\"\n"
         "char id=65 x=0 y=0 width=8 height=8\n"},
        {"missing", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir_ + (c.text.empty() ? "absent.fnt" : "bad.fnt");
        if (!c.text.empty())
            write("bad.fnt", c.text);
        engine::BitmapFont::purgeCache();
        std::vector<std::string> warnings;
        engine::setLogSink([&](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Warning)
                warnings.push_back(text);
        });
        EXPECT_EQ(engine::BitmapFont::get(file), nullptr);
        BitmapLabel* label = BitmapLabel::create("A", file);
        engine::setLogSink({});
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFont(), engine::BitmapFont::builtIn());
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(file), std::string::npos) << warnings[0];
        // The built-in "A": its cross bar lit across the middle, its top corners dark.
        label->setAnchorPoint({0, 0});
        label->setPosition(0, 0);
        render(label);
        EXPECT_TRUE(near(pixel(7, 19), {255, 255, 255, 255}));
        EXPECT_TRUE(near(pixel(1, 28), {0, 0, 0, 255}));
    }
}

}  // namespace
}  // namespace render_test
