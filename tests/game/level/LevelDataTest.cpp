// Reading a level's description file and item table from real fixture files.
#include <gtest/gtest.h>

#include "game/level/LevelData.h"
#include "tests/game/GameTestFolders.h"

namespace {

using Texts = std::vector<std::string>;

// A line's first token is dropped and the rest, trimmed, becomes the description. The token is not
// used as an index: "12\tOld boot" alone gives a list of one.
TEST(LevelTexts, LinesBecomeDescriptions) {
    struct Case {
        const char* name;
        std::string file;
        Texts expected;
    };
    // A line holding only a token still takes a place, so "7   " yields an empty text and Cat
    // stays third; a line of blanks takes none. The UTF-8 case ends in a no-break space, bytes C2
    // A0, which must stay because only plain blanks are trimmed.
    const Case cases[] = {
        {"last line without line feed", "1 Apple\n2 Red pear", {"Apple", "Red pear"}},
        {"final line feed adds nothing", "1 Apple\n2 Pear\n", {"Apple", "Pear"}},
        {"token only, with trailing blanks", "1 Apple\n7   \n3 Cat", {"Apple", "", "Cat"}},
        {"blank lines are skipped without shifting",
         "1 Apple\n\n   \n\t\n2 Pear\n",
         {"Apple", "Pear"}},
        {"blanks and tabs around, blanks inside stay",
         "  1 \t A  red   apple \t \r\n",
         {"A  red   apple"}},
        {"token joined by a tab", "12\tOld boot", {"Old boot"}},
        {"UTF-8 text survives trimming",
         "1 \xC3\xA9p\xC3\xA9\xC2\xA0 \n",
         {"\xC3\xA9p\xC3\xA9\xC2\xA0"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseTexts(c.file), c.expected);
    }
}

TEST(LevelTexts, ReadFromTheLevelFileOrEmptyWhenMissing) {
    GameTestFolders folders;
    folders.writeAsset("texts/7.txt", "1 Apple\n2 Pear");
    EXPECT_EQ(readLevelTexts(7), (Texts{"Apple", "Pear"}));
    // No file was written for level 8, so a missing file reads as an empty list and not as an
    // error.
    EXPECT_TRUE(readLevelTexts(8).empty());
}

TEST(LevelTexts, ItemsOutsideTheListGetQuestionMarks) {
    const Texts texts = {"Apple", "Pear"};
    struct Case {
        int id;
        const char* expected;
    };
    // Ids count from one, so 1 is the first text and 2 the last. The first id past the end, zero
    // and negative ids all get the question marks.
    for (const Case& c : {Case{1, "Apple"}, Case{2, "Pear"}, Case{3, "???"}, Case{0, "???"},
                          Case{-5, "???"}, Case{51, "???"}}) {
        EXPECT_EQ(itemText(texts, c.id), c.expected) << c.id;
    }
    EXPECT_EQ(itemText({}, 1), "???");
}

TEST(LevelPaths, NumbersArePrintedAsTheFilesAreNamed) {
    // The item number is padded to two digits but the level number is not: level 7, item 3 gives
    // 7/03.
    EXPECT_EQ(itemImagePath(7, 3), "levels/7/03.png");
    EXPECT_EQ(itemImagePath(30, 50), "levels/30/50.png");
    EXPECT_EQ(itemTablePath(12), "maps/12.dat");
    EXPECT_EQ(levelTextsPath(1), "texts/1.txt");
    EXPECT_EQ(levelBackgroundPath(4), "levels/4/background.jpg");
    EXPECT_EQ(levelForegroundPath(4), "levels/4/foreground.png");
}

// The scales are compared exactly. That holds for the values used here, since 1.0 and 0.5 have
// exact binary forms.
bool sameRecord(const ItemRecord& a, const ItemRecord& b) {
    return a.id == b.id && a.x == b.x && a.y == b.y && a.scale == b.scale && a.layer == b.layer;
}

// A record is five values: id, x, y, scale and layer. Any white space separates them, so a record
// may run over a line end.
TEST(ItemTable, RecordsAreReadUpToTheFirstBadOne) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<ItemRecord> expected;
    };
    const ItemRecord five{5, 100, 200, 1.0f, 0};
    const ItemRecord six{6, -20, 930, 0.5f, 1};
    // Reading stops at the first bad value and keeps the complete records before it. In the case
    // with "x", the good third record is never reached. 99999999999 is beyond a 32-bit int, whose
    // largest value is 2147483647, and a scale must be finite.
    const Case cases[] = {
        {"one record per line", "5 100 200 1.0 0\n6 -20 930 0.5 1\n", {five, six}},
        {"any white space, no final line feed", "5\t100 200\n1.0 0   6 -20 930 .5 1", {five, six}},
        {"trailing blanks make no item", "5 100 200 1 0\n \n\t", {five}},
        {"a record cut short makes no item", "5 100 200 1.0 0\n6 -20 930", {five}},
        {"a bad number ends the reading", "5 100 200 1.0 0\n6 x 930 0.5 1\n5 100 200 1 0", {five}},
        {"a decimal where an integer belongs", "5 100.5 200 1.0 0", {}},
        {"a number beyond int", "5 100 99999999999 1.0 0", {}},
        {"a scale that is not a number", "5 100 200 1.0 0\n6 -20 930 nan 1", {five}},
        {"an infinite scale", "5 100 200 inf 0", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ItemRecord> got = parseItemTable(c.file);
        // Asserted first, because the loop indexes the expected list by the positions of the
        // parsed one.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(sameRecord(got[i], c.expected[i])) << i;
    }
}

TEST(ItemTable, ReadFromTheLevelFileOrEmptyWhenMissing) {
    GameTestFolders folders;
    folders.writeAsset("maps/3.dat", "1 10 20 1.0 0\n2 30 40 1.0 1\n");
    const std::vector<ItemRecord> records = readItemTable(3);
    ASSERT_EQ(records.size(), 2u);
    // The second record's last value is 1, unlike the first one's 0, which shows that the layer is
    // read per record.
    EXPECT_EQ(records[1].layer, 1);
    EXPECT_TRUE(readItemTable(4).empty());
}

}  // namespace
