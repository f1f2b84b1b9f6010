// The word rules on small fixtures: nouns that exclude each other, the family list, names
// measured with the panel font as the game's labels lay them out, pictures compared at the
// panel's size, and one level's findings for each kind of fault.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/BitmapFont.h"
#include "tools/contentgen/fonts/BitmapFontWriter.h"
#include "tools/contentgen/fonts/FontContent.h"
#include "tools/contentgen/levels/WordRules.h"

namespace {

using contentgen::kPanelBoxHeight;
using contentgen::kPanelBoxWidth;

TEST(WordRules, NamesThatShareANounExcludeEachOther) {
    struct Case {
        const char* a;
        const char* b;
        const char* noun;  // "" when the two may share a level
    };
    const Case cases[] = {
        {"Hot dog", "Dog", "dog"},
        {"Old key", "Key", "key"},
        {"Bowl of rice", "Bowl", "bowl"},
        {"Glasses", "Glass of milk", "glass"},
        {"Autumn leaves", "Leaf", "leaf"},
        {"Cherries", "Cherry", "cherry"},
        {"Bus stop", "Bus", "bus"},
        {"Nest with eggs", "Egg", "egg"},
        {"Green apple", "Red apple", "apple"},
        {"Orange", "Orange flower", ""},  // the fruit, and a colour in a longer name
        {"Red car", "Red kite", ""},
        {"T-shirt", "T-Rex", ""},
        {"Hot dog", "Hot pepper", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(contentgen::sharedNoun(c.a, c.b), c.noun);
        EXPECT_EQ(contentgen::sharedNoun(c.b, c.a), c.noun);
    }
}

TEST(WordRules, TheFamilyListRefusesByWordAndByCodePoint) {
    struct Case {
        const char* name;
        const char* word;
    };
    const Case cases[] = {{"Kitchen knife", "knife"},
                          {"Bow and arrow", "arrow"},
                          {"Beer mug", "beer"},
                          {"Drop of blood", "blood"},
                          {"Coffin", "coffin"},
                          {"Bullet train", ""},
                          {"Pickaxe", ""},
                          {"Sewing needle", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(contentgen::refusedWordIn(c.name), c.word) << c.name;
    }
    for (uint32_t refused : {0x1F6ACu, 0x26B0u, 0x1F4A3u, 0x1F5E1u, 0x1F489u, 0x1FA78u}) {
        EXPECT_TRUE(contentgen::isRefusedCodepoint(refused)) << std::hex << refused;
    }
    EXPECT_FALSE(contentgen::isRefusedCodepoint(0x1F34E));  // an apple
}

// A font of three letters: "A" 10 wide, "V" 10 wide with ink reaching 4 past its advance, a space
// of 5, and the pair "AV" kerned by -3.
constexpr const char* kTinyFont =
    "info face=\"Tiny\" size=20\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\n"
    "page id=0 file=\"tiny.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=10 height=14 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15\n"
    "char id=86 x=12 y=0 width=12 height=14 xoffset=2 yoffset=2 xadvance=10 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=86 amount=-3\n";

TEST(WordRules, ALineIsAsWideAsItsAdvanceOrItsInkWhicheverReachesFurther) {
    contentgen::BitmapFontMetrics font;
    ASSERT_TRUE(font.parse(kTinyFont));
    EXPECT_DOUBLE_EQ(font.lineHeight(), 20);
    EXPECT_DOUBLE_EQ(font.lineWidth("AA"), 20);
    EXPECT_DOUBLE_EQ(font.lineWidth("VA"), 20);
    EXPECT_DOUBLE_EQ(font.lineWidth("AV"), 21);  // 10 - 3 kerning, then V's ink to 7 + 14
    EXPECT_DOUBLE_EQ(font.lineWidth("A A"), 25);
}

TEST(WordRules, ANameFitsItsSlotOnOneLineOrBrokenAtASpace) {
    contentgen::BitmapFontMetrics font;
    ASSERT_TRUE(font.parse(kTinyFont));
    // The slot holds 108 / 0.7 = 154 font pixels across and 64 / 0.7 = 91 down (four lines).
    struct Case {
        std::string name;
        int lines;
        bool fits;
    };
    const std::string fifteen(15, 'A'), sixteen(16, 'A');
    const Case cases[] = {
        {fifteen, 1, true},                       // 150 wide
        {sixteen, 1, false},                      // 160: too wide, and no space to break at
        {fifteen + " " + fifteen, 2, true},       // two lines of 150
        {sixteen + " A", 2, false},               // the long word still overflows
        {"AAAA " + fifteen + " AAAA", 2, false},  // the best break leaves 20 + 5 + 150
        {"A\xC3\xA9", 1, false},                  // a letter the font lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const contentgen::NameLayout layout = contentgen::layOutName(font, c.name);
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_EQ(layout.fits, c.fits);
    }
}

TEST(WordRules, ThePanelFontIsTheShippedFontAsTheEngineReadsIt) {
    std::string text;
    for (const contentgen::fonts::BitmapFontRecipe& recipe : contentgen::fonts::fontRecipes()) {
        if (recipe.file == contentgen::kPanelFontFile) {
            text = contentgen::fonts::bitmapFontText(recipe);
        }
    }
    ASSERT_FALSE(text.empty());
    const std::unique_ptr<engine::BitmapFont, void (*)(engine::BitmapFont*)> engineFont(
        new engine::BitmapFont, [](engine::BitmapFont* f) { f->release(); });
    ASSERT_TRUE(engineFont->parse(text, "fonts/"));
    const contentgen::BitmapFontMetrics& ours = contentgen::panelFont();
    ASSERT_TRUE(ours.valid());
    EXPECT_DOUBLE_EQ(ours.lineHeight(), engineFont->getLineHeight());
    for (const std::string name : {"Road barrier", "Frying pan", "Wolf", "Ladybug"}) {
        // The label's width: advances and kerning, as the engine lays a line out.
        float advance = 0;
        uint32_t prev = 0;
        for (unsigned char c : name) {
            const engine::BitmapGlyph* g = engineFont->glyph(c);
            ASSERT_NE(g, nullptr);
            advance += (prev ? engineFont->kerning(prev, c) : 0) + g->xAdvance;
            prev = c;
        }
        EXPECT_GE(ours.lineWidth(name), advance) << name;
        EXPECT_LE(ours.lineWidth(name), advance + 3) << name << ": only ink may reach further";
    }
}

// A filled rectangle of w x h in an alpha image of its own size.
std::vector<uint8_t> block(int w, int h) {
    return std::vector<uint8_t>(size_t(w) * h, 255);
}

int count(const std::vector<uint8_t>& mask) {
    int n = 0;
    for (uint8_t v : mask) {
        n += v != 0;
    }
    return n;
}

TEST(WordRules, PicturesAreComparedAtTheSizeTheSlotShowsThem) {
    // A 140 x 40 picture is shown at scale 0.5, a 30 x 30 one at 1 (never enlarged).
    EXPECT_EQ(count(contentgen::panelSilhouette(block(140, 40), 140, 40)), 70 * 20);
    EXPECT_EQ(count(contentgen::panelSilhouette(block(30, 30), 30, 30)), 30 * 30);
    // Centred on its mass, a shape keeps its pixels.
    const std::vector<uint8_t> square = contentgen::panelSilhouette(block(30, 30), 30, 30);
    EXPECT_EQ(count(contentgen::centredOnMass(square)), 900);
}

// A level of the given names (each in the reviewed table unless planted otherwise), with a
// picture per name drawn from `shapes`.
struct LevelCase {
    const char* fault;
    std::vector<std::string> names;
    std::vector<std::vector<uint8_t>> shapes;
    std::vector<std::string> decoys;
    const char* expected;  // part of the one finding; nullptr: no finding
};

std::string joined(const std::vector<std::string>& findings) {
    std::string out;
    for (const std::string& f : findings) {
        out += f + "\n";
    }
    return out;
}

std::vector<uint8_t> shape(int w, int h, int shiftX = 0) {
    std::vector<uint8_t> alpha(size_t(kPanelBoxWidth) * kPanelBoxHeight, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            alpha[size_t(y) * kPanelBoxWidth + x + shiftX] = 255;
        }
    }
    return contentgen::centredOnMass(
        contentgen::panelSilhouette(alpha, kPanelBoxWidth, kPanelBoxHeight));
}

TEST(WordRules, EachKindOfFaultInALevelIsOneFindingNamingTheItems) {
    const auto wide = shape(60, 12), tall = shape(12, 60), square = shape(40, 40);
    const LevelCase cases[] = {
        {"none", {"Taxi", "Umbrella", "Star"}, {wide, tall, square}, {"Bus"}, nullptr},
        {"one kind", {"Taxi", "Car"}, {wide, tall}, {}, "both a kind of 'car' (#1, #2)"},
        {"one noun", {"Hot dog", "Dog"}, {wide, tall}, {}, "share the noun 'dog' (#1, #2)"},
        {"one kind of star", {"Star", "Shining star"}, {wide, tall}, {}, "kind of 'star'"},
        {"a raw name", {"Oncoming taxi"}, {wide}, {}, "not in the reviewed name table (#1)"},
        {"a weapon", {"Apple", "Dagger"}, {wide, tall}, {}, "not in the reviewed name table"},
        {"the same picture", {"Apple", "Kite"}, {square, square}, {}, "mistakable"},
        {"the same picture, moved",
         {"Apple", "Kite"},
         {shape(30, 30), shape(30, 30, 25)},
         {},
         "mistakable at the panel's size: 100%"},
        {"a decoy of the item's kind",
         {"Taxi"},
         {wide},
         {"Police car"},
         "decoy 'Police car' and item 'Taxi' are both a kind of 'car'"},
        {"a decoy repeating the item", {"Taxi"}, {wide}, {"Taxi"}, "decoy repeats the item"},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.fault);
        contentgen::LevelWords level{c.names, c.shapes, c.decoys};
        contentgen::WordFigures figures;
        std::vector<std::string> findings;
        contentgen::checkLevelWords(level, {}, &figures, &findings);
        if (!c.expected) {
            EXPECT_TRUE(findings.empty()) << joined(findings);
            EXPECT_EQ(figures.kinds, 3);
            continue;
        }
        ASSERT_EQ(findings.size(), 1u) << joined(findings);
        EXPECT_NE(findings[0].find(c.expected), std::string::npos) << findings[0];
    }
}

TEST(WordRules, TheFiguresNameTheWidestNameAndTheClosestPair) {
    contentgen::LevelWords level{{"Cat", "Fire extinguisher", "Road barrier"},
                                 {shape(60, 12), shape(40, 40), shape(33, 40)},
                                 {}};
    contentgen::WordFigures figures;
    std::vector<std::string> findings;
    contentgen::checkLevelWords(level, {}, &figures, &findings);
    EXPECT_TRUE(findings.empty()) << joined(findings);
    EXPECT_EQ(figures.widestNameText, "Road barrier") << "'Fire extinguisher' takes two lines";
    EXPECT_EQ(figures.twoLineNames, 1);
    EXPECT_LE(figures.widestName, contentgen::kTextSlotWidth);
    EXPECT_EQ(figures.closestPanelPairText, "#2, #3");
    EXPECT_NEAR(figures.closestPanelPair, 33.0 / 40, 0.03);
}

}  // namespace
