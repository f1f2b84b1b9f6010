// The checker's rules on small level folders written for each case: every finding in its own
// wording, each one caused by exactly the fault it names.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/TextureCache.h"
#include "game/checker/TestSceneRules.h"
#include "tests/game/GameTestFolders.h"

namespace {

using Findings = std::vector<std::string>;

// Pixel width and height of a picture; an aggregate, so the case tables can write it as {40, 40}.
struct Size2 {
    int w, h;
};

// Level 1 with 50 well-placed 40 x 40 items unless a case says otherwise.
class LevelFolder {
public:
    // Fills table and pictures in memory under the same ids, 1 to 50. A test then spoils single
    // entries, and nothing reaches the disk before write().
    explicit LevelFolder(const GameTestFolders& folders) : folders_(folders) {
        for (int id = 1; id <= 50; ++id) {
            lines_[id] = std::to_string(id) + " 100 100 1.0 0";
            images_[id] = {40, 40};
        }
    }
    // Levels of different cases share their picture names, so the cache is emptied to keep one
    // case's sizes out of the next. Declare the level after its GameTestFolders: it then goes
    // first, while the reference it holds is still good.
    ~LevelFolder() { engine::TextureCache::getInstance()->removeAllTextures(); }

    // The id picks the slot, but the number written to the table is the one inside the text, so
    // the two have to agree.
    void setLine(int id, const std::string& line) { lines_[id] = line; }
    void drop(int id) { lines_.erase(id); }
    void setImage(int id, Size2 size) { images_[id] = size; }
    void dropImage(int id) { images_.erase(id); }
    void setBackground(Size2 size) { background_ = size; }
    void setForeground(Size2 size) { foreground_ = size; }

    // Call it after the setters, since it writes the state they left. The map's order puts the
    // records in ascending id.
    void write() const {
        std::string table;
        for (const auto& [id, line] : lines_)
            table += line + "\n";
        folders_.writeAsset("maps/1.dat", table);
        for (const auto& [id, size] : images_) {
            char name[32];
            // Zero-padded to two digits: item 5 becomes levels/1/05.png.
            std::snprintf(name, sizeof name, "levels/1/%02d.png", id);
            writeAssetPng(folders_, name, size.w, size.h);
        }
        // The decoder goes by the bytes, not the name: a PNG stands in for the JPEG.
        writeAssetPng(folders_, "levels/1/background.jpg", background_.w, background_.h);
        writeAssetPng(folders_, "levels/1/foreground.png", foreground_.w, foreground_.h);
    }

private:
    const GameTestFolders& folders_;
    std::map<int, std::string> lines_;
    std::map<int, Size2> images_;
    Size2 background_{600, 1024};
    Size2 foreground_{600, 1024};
};

TEST(TestSceneRules, EachObjectFindingNamesItsFault) {
    struct Case {
        const char* label;
        std::string line;  // the record of item 5
        // The limits move with the picture's size: x -10 passes for 40 x 40, whose range starts at
        // -18, but the last case has it reported for 20 x 20.
        Size2 image;
        // Order counts: size, then x, then y. The size quoted is the file's, so 40 x 40 at scale
        // 0.5, which comes to 20 x 20, is reported as 40x40.
        Findings expected;
    };
    // 40 x 40 images: x from -18 to 578, y from -18 to 912.
    const std::vector<Case> cases = {
        {"well placed", "5 100 100 1.0 0", {40, 40}, {}},
        {"small", "5 100 100 1.0 1", {20, 24}, {"SMALL OBJECT? 20x24 (#5)"}},
        {"small by its scale", "5 100 100 0.5 0", {40, 40}, {"SMALL OBJECT? 40x40 (#5)"}},
        {"one side large enough", "5 100 100 1.0 0", {20, 30}, {}},
        {"left edge", "5 -18 100 1.0 0", {40, 40}, {}},
        {"past the left edge",
         "5 -19 100 1.0 0",
         {40, 40},
         {"CHECK X POSITION FOR OBJECT? -19 (#5)"}},
        {"right edge", "5 578 100 1.0 0", {40, 40}, {}},
        {"past the right edge",
         "5 579 100 1.0 0",
         {40, 40},
         {"CHECK X POSITION FOR OBJECT? 579 (#5)"}},
        {"above the top", "5 100 -19 1.0 0", {40, 40}, {"CHECK Y POSITION FOR OBJECT? -19 (#5)"}},
        {"above the search panel", "5 100 912 1.0 0", {40, 40}, {}},
        {"in the search panel",
         "5 100 913 1.0 0",
         {40, 40},
         {"CHECK Y POSITION FOR OBJECT? 913 (#5)"}},
        {"all three at once",
         "5 -10 930 1.0 0",
         {20, 20},
         {"SMALL OBJECT? 20x20 (#5)", "CHECK X POSITION FOR OBJECT? -10 (#5)",
          "CHECK Y POSITION FOR OBJECT? 930 (#5)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameTestFolders folders;
        LevelFolder level(folders);
        level.setLine(5, c.line);
        level.setImage(5, c.image);
        level.write();
        // The other 49 items are well placed, so a finding about one of them would fail the case
        // too.
        EXPECT_EQ(testscene::checkObjects(1), c.expected);
    }
}

// Without record 50 the table counts 49. Item 7 loses just its picture, so its record is still
// among those 49.
TEST(TestSceneRules, MissingImageAndShortTableAreBothReported) {
    GameTestFolders folders;
    LevelFolder level(folders);
    level.drop(50);
    level.dropImage(7);
    level.write();
    EXPECT_EQ(testscene::checkObjects(1),
              (Findings{"BAD TEXTURE! 7", "OBJECTS COUNT IN MAPS != 50 (49)"}));
    // The check leaves the cache as it found it.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 0u);
}

// Each picture has one wrong side, the foreground's by a single pixel. The inner blocks remove the
// first folder before the second run starts.
TEST(TestSceneRules, PictureSizesAndMissingFilesAreReported) {
    {
        GameTestFolders folders;
        LevelFolder level(folders);
        level.setBackground({600, 1000});
        level.setForeground({601, 1024});
        level.write();
        EXPECT_EQ(testscene::checkObjects(1),
                  (Findings{"BAD BACKGROUND SIZE (600x1000)", "BAD FOREGROUND SIZE (601x1024)"}));
    }
    {
        GameTestFolders folders;  // nothing at all: the run carries on and says what is missing
        // With no records there is no item picture to report, but the count of 0 still is.
        EXPECT_EQ(testscene::checkObjects(1),
                  (Findings{"MISSING MAP FILE! maps/1.dat", "OBJECTS COUNT IN MAPS != 50 (0)",
                            "MISSING BACKGROUND! levels/1/background.jpg",
                            "MISSING FOREGROUND! levels/1/foreground.png"}));
    }
}

TEST(TestSceneRules, TextFindingsCountLinesAsTheyAreExpected) {
    struct Case {
        const char* label;
        // A hex escape runs on as long as hex digits follow, so a letter from a to f right after
        // \x96 would be swallowed by it.
        std::string data;
        Findings expected;
    };
    // The expected number rises by one per filled line, whatever was read: after 1, 2, 4 the
    // second 4 is right again. A blank line uses up no number, so "6 Fff" passes after it. Three
    // characters are enough: "Öl" has three bytes but two characters and is short.
    const std::vector<Case> cases = {
        {"well formed", "1 Red apple\n2 Pear\n3 Old key\n", {}},
        {"carriage returns and tabs", "1\tRed apple \r\n2  Pear\r\n", {}},
        {"a gap in the numbers", "1 Apple\n2 Pear\n4 Plum\n4 Lime\n", {"BAD TEXT INDEX 3 - 4"}},
        {"an empty line",
         "1 Aaa\n2 Bbb\n3 Ccc\n4 Ddd\n5 Eee\n   \n6 Fff\n",
         {"EMPTY LINE IN TEXTS! LINE 6"}},
        {"short descriptions", "1 Ox\n2\n3 Owl\n", {"SHORT TEXT! LINE 1", "SHORT TEXT! LINE 2"}},
        {"characters, not bytes", "1 \xC3\x96l\n2 \xC3\x96le\n", {"SHORT TEXT! LINE 1"}},
        {"a last line without a line feed", "1 Apple\n2 ab", {"SHORT TEXT! LINE 2"}},
        {"an index that is no number", "one Apple\n", {"BAD TEXT INDEX 1 - 0"}},
        {"an index beyond int", "99999999999 Apple\n", {"BAD TEXT INDEX 1 - 2147483647"}},
        {"digits then letters", "1st Apple\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameTestFolders folders;
        folders.writeAsset("texts/1.txt", c.data);
        EXPECT_EQ(testscene::checkTexts(1), c.expected);
    }
    // A root without the text file gives this one finding and no line findings.
    GameTestFolders folders;
    EXPECT_EQ(testscene::checkTexts(1), Findings{"BAD TEXTS!"});
}

}  // namespace
