// Reading the emoji list and its English names: only plain single emoji are kept, flags and
// skin-tone parts never, and the short names replace the test file's own.
#include <gtest/gtest.h>

#include "tools/contentgen/common/EmojiCatalogue.h"

namespace {

// Each line tests one rule of the parser. The apple and the hot beverage should survive. The cook
// is a joined sequence, the skin tone sits in the Component group, and the chequered flag is a
// single code point that only its Flags group rules out. ZZZZ is not hexadecimal.
const char* kTestFile =
    "# group: Food & Drink\n"
    "# subgroup: food-fruit\n"
    "1F34E                                      ; fully-qualified     # \xF0\x9F\x8D\x8E E0.6 red "
    "apple\n"
    "2615 FE0F                                  ; fully-qualified     # x E0.6 hot beverage\n"
    "2615                                       ; unqualified         # x E0.6 hot beverage\n"
    "1F9D1 200D 1F373                           ; fully-qualified     # x E12.1 cook\n"
    "# group: Component\n"
    "# subgroup: skin-tone\n"
    "1F3FB                                      ; fully-qualified     # x E1.0 light skin tone\n"
    "# group: Flags\n"
    "# subgroup: country-flag\n"
    "1F1E9 1F1EA                                ; fully-qualified     # x E0.6 flag: Germany\n"
    "1F3C1                                      ; fully-qualified     # x E0.6 chequered flag\n"
    "ZZZZ                                       ; fully-qualified     # x E0.6 broken\n";

TEST(EmojiCatalogue, KeepsFullyQualifiedSingleEmojiOutsideFlagsAndComponents) {
    contentgen::EmojiCatalogue catalogue;
    catalogue.parseTestFile(kTestFile);
    // Stops the test here on a wrong count, so the indexing below stays in range.
    ASSERT_EQ(catalogue.entries().size(), 2u);
    EXPECT_EQ(catalogue.entries()[0].codepoint, 0x1F34Eu);
    EXPECT_EQ(catalogue.entries()[0].name, "red apple");
    EXPECT_EQ(catalogue.entries()[0].group, "Food & Drink");
    EXPECT_EQ(catalogue.entries()[0].subgroup, "food-fruit");
    // The listed sequence is 2615 FE0F, yet the entry holds 0x2615 alone: the variation selector
    // is dropped, and the unqualified 2615 line adds no second entry.
    EXPECT_EQ(catalogue.entries()[1].codepoint, 0x2615u);
    EXPECT_EQ(catalogue.entries()[1].name, "hot beverage");
}

TEST(EmojiCatalogue, ShortNamesComeFromTheTtsAnnotationsAndAreUnescaped) {
    contentgen::EmojiCatalogue catalogue;
    catalogue.parseTestFile(kTestFile);
    // The keyword list of an emoji must not replace its short name; sequences are ignored.
    catalogue.applyNames(
        "<annotation cp=\"\xF0\x9F\x8D\x8E\">apple | fruit</annotation>\n"
        "<annotation cp=\"\xF0\x9F\x8D\x8E\" type=\"tts\">apple &amp; core</annotation>\n"
        "<annotation cp=\"\xE2\x98\x95\xEF\xB8\x8F\" type=\"tts\">coffee cup</annotation>\n"
        "<annotation cp=\"\xE2\x98\x95\xF0\x9F\x8D\x8E\" type=\"tts\">not single</annotation>\n");
    EXPECT_EQ(catalogue.find(0x1F34E)->name, "apple & core");
    // This annotation's cp also carries U+FE0F and must still match the entry. The later one,
    // U+2615 followed by U+1F34E, would leave "not single" here if only its first code point were
    // read.
    EXPECT_EQ(catalogue.find(0x2615)->name, "coffee cup");
}

TEST(EmojiCatalogue, Utf8RoundTripsAndRejectsBrokenSequences) {
    // One code point for each UTF-8 length, from one byte (0x41) to four (0x1F34E).
    for (uint32_t cp : {0x41u, 0xE9u, 0x2615u, 0x1F34Eu}) {
        size_t length = 0;
        const std::string text = contentgen::encodeUtf8(cp);
        EXPECT_EQ(contentgen::decodeFirstUtf8(text, &length), cp);
        EXPECT_EQ(length, text.size());
    }
    // Zero is the result for input that yields no code point, and the length argument may be left
    // out.
    EXPECT_EQ(contentgen::decodeFirstUtf8(""), 0u);
    EXPECT_EQ(contentgen::decodeFirstUtf8("\xF0\x9F"), 0u);      // cut short
    EXPECT_EQ(contentgen::decodeFirstUtf8("\xE2\x41\x41"), 0u);  // bad continuation
}

}  // namespace
