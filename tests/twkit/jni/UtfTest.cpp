// Byte strings of every kind turn into UTF-16 and back without failing; malformed bytes become
// one U+FFFD per maximal ill-formed subsequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/jni/Utf.h"

namespace {

TEST(UtfTest, DecodesWellFormedAndReplacesIllFormedSubsequences) {
    struct Case {
        std::string bytes;
        std::u16string units;
    };
    const std::vector<Case> cases = {
        {"", u""},
        {"abc", u"abc"},
        {"\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\x80", u"\uFFFD"},
        {"\xC1\xBF", u"\uFFFD\uFFFD"},                      // overlong two-byte lead
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
        {"\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},            // surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xF5", u"\uFFFD"},
        {"\xE2\x82"
         "x",
         u"\uFFFDx"},                 // truncated, then ASCII
        {"\xF0\x9F\x98", u"\uFFFD"},  // truncated at the end
        {"\xE2\x28\xA1", u"\uFFFD(\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::utf8ToUtf16(c.bytes), c.units) << testing::PrintToString(c.bytes);
    }
}

TEST(UtfTest, EncodesUtf16AndReplacesUnpairedSurrogates) {
    EXPECT_EQ(engine::utf16ToUtf8(u"\u00E9\U0001F600"), "\xC3\xA9\xF0\x9F\x98\x80");
    const std::u16string lone = {u'a', char16_t(0xD83D), u'b', char16_t(0xDE00)};
    EXPECT_EQ(engine::utf16ToUtf8(lone),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    // Round trip of every code point class.
    const std::string text = "x\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(engine::utf16ToUtf8(engine::utf8ToUtf16(text)), text);
}

}  // namespace
