// FileUtils' path rules and whole-file reads on a real temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ServiceFixtures.h"
#include "engine/services/FileUtils.h"

namespace {

using engine::FileUtils;
using testfiles::TempRoot;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets_.file("levels/7"));
        testfiles::writeFile(assets_.file("levels/7/texts.txt"), "line\r\nline\0end");
        // A secret next to the asset root that no asset path may reach.
        const std::filesystem::path root = std::filesystem::path(assets_.path()).parent_path();
        outsideName_ = "outside-" + root.filename().string();
        outside_ = (root.parent_path() / outsideName_).string();
        testfiles::writeFile(outside_, "secret");
    }
    void TearDown() override { std::filesystem::remove(outside_); }

    TempRoot assets_;
    std::string outsideName_;
    std::string outside_;
    FileUtils* files_ = FileUtils::getInstance();
};

TEST_F(FileUtilsTest, ReadsWholeFilesExactly) {
    const std::string expected("line\r\nline\0end", 14);
    testfiles::writeFile(assets_.file("levels/7/texts.txt"), expected);
    for (bool binary : {true, false}) {
        auto contents = files_->getContents("levels/7/texts.txt", binary);
        ASSERT_TRUE(contents.has_value());
        EXPECT_EQ(*contents, expected);
    }
    testfiles::writeFile(assets_.file("empty.txt"), "");
    EXPECT_EQ(files_->getContents("empty.txt").value_or("missing"), "");
    EXPECT_FALSE(files_->getContents("levels/7/none.txt").has_value());
    EXPECT_FALSE(files_->getContents("levels/7").has_value());  // a folder is not a file
    EXPECT_TRUE(files_->isFileExist("levels/7/texts.txt"));
    EXPECT_FALSE(files_->isFileExist("levels/7"));
    EXPECT_FALSE(files_->isFileExist("levels/7/none.txt"));
}

TEST_F(FileUtilsTest, PathsThatLeaveTheGamesFoldersAreRefused) {
    const std::string root = files_->getAssetRoot();
    struct Case {
        std::string path;
        std::string full;  // "" = refused
    };
    const Case cases[] = {
        {"levels/7/texts.txt", root + "levels/7/texts.txt"},
        {"./levels//7/texts.txt", root + "levels/7/texts.txt"},
        {root + "levels/7/texts.txt", root + "levels/7/texts.txt"},
        {files_->getWritablePath() + "save.dat", files_->getWritablePath() + "save.dat"},
        {"../outside", ""},
        {"levels/../../outside", ""},
        {"levels/7/../../../etc/passwd", ""},
        {"levels/..", ""},
        {"/etc/passwd", ""},
        {root + "../outside", ""},
        {root, ""},  // the root folder itself is no file
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(files_->fullPath(c.path), c.full);
        if (c.full.empty()) {
            EXPECT_FALSE(files_->getContents(c.path).has_value());
            EXPECT_FALSE(files_->isFileExist(c.path));
        }
    }
    ASSERT_EQ(testfiles::readFile(outside_), "secret");
    EXPECT_FALSE(files_->getContents("../" + outsideName_).has_value());
    EXPECT_FALSE(files_->getContents("levels/../../" + outsideName_).has_value());
    EXPECT_FALSE(files_->getContents(outside_).has_value());
}

TEST_F(FileUtilsTest, WritablePathEndsWithSeparatorAndIsCreated) {
    const std::string xdg = assets_.file("xdg");
    const char* previous = std::getenv("XDG_DATA_HOME");
    const std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    files_->setWritablePath("");  // back to the default, resolved on first use
    const std::string writable = files_->getWritablePath();
    EXPECT_EQ(writable, xdg + "/ironmeadow/");
    EXPECT_TRUE(std::filesystem::is_directory(writable));

    files_->setWritablePath(assets_.file("custom"));
    EXPECT_EQ(files_->getWritablePath(), assets_.file("custom/"));
    EXPECT_TRUE(std::filesystem::is_directory(assets_.file("custom")));
    if (previous) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
