// FileUtils' path rules and whole-file reads on a real temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/services/FileUtils.h"
#include "tests/engine/services/ServiceFixtures.h"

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
        // The name contains the root's own folder name, so fixtures whose roots share a parent
        // folder do not overwrite each other's file.
        outsideName_ = "outside-" + root.filename().string();
        outside_ = (root.parent_path() / outsideName_).string();
        testfiles::writeFile(outside_, "secret");
    }
    // The file lies outside the temporary root, so clearing that folder would not remove it.
    void TearDown() override { std::filesystem::remove(outside_); }

    TempRoot assets_;
    std::string outsideName_;
    std::string outside_;
    FileUtils* files_ = FileUtils::getInstance();
};

TEST_F(FileUtilsTest, ReadsWholeFilesExactly) {
    // The length is given because the text holds a NUL: 4 + 2 + 4 + 1 + 3 = 14 bytes. Built from
    // the bare literal, the string would end after the first 10.
    const std::string expected("line\r\nline\0end", 14);
    testfiles::writeFile(assets_.file("levels/7/texts.txt"), expected);
    // Text mode must give the same bytes as binary: no change of "\r\n" to "\n", and no end at the
    // NUL.
    for (bool binary : {true, false}) {
        auto contents = files_->getContents("levels/7/texts.txt", binary);
        ASSERT_TRUE(contents.has_value());
        EXPECT_EQ(*contents, expected);
    }
    testfiles::writeFile(assets_.file("empty.txt"), "");
    // The fallback text tells an empty file, which is a valid result, from a read that failed.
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
    // Accepted paths come back in one plain form, with "." and doubled slashes removed. Refusal
    // depends on where a path ends up: "levels/7/../../../etc/passwd" goes down two folders and up
    // three, and root + "../outside" leaves the root although its text begins with it. "levels/.."
    // ends at the root itself and is refused like the root.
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
        // A refused path must fail in the calls that use it too, not only when it is resolved.
        if (c.full.empty()) {
            EXPECT_FALSE(files_->getContents(c.path).has_value());
            EXPECT_FALSE(files_->isFileExist(c.path));
        }
    }
    // Shows that the secret exists and can be read; otherwise the refusals below might only mean
    // that there was no such file.
    ASSERT_EQ(testfiles::readFile(outside_), "secret");
    EXPECT_FALSE(files_->getContents("../" + outsideName_).has_value());
    EXPECT_FALSE(files_->getContents("levels/../../" + outsideName_).has_value());
    EXPECT_FALSE(files_->getContents(outside_).has_value());
}

// A host whose assets are not all on disk (the browser's) brings a missing one when it is first
// read; a file already there, a refused path or a file the host does not have is never fetched.
TEST_F(FileUtilsTest, AMissingAssetIsBroughtByTheHostsFetcherWhenFirstRead) {
    std::vector<std::string> asked;
    // The fetcher gets the full path and returns true once the file is in place. Each request is
    // noted, so the rows below can tell a fetch that failed from one never made.
    files_->setMissingAssetFetcher([&](const std::string& full) {
        asked.push_back(full);
        if (full != files_->getAssetRoot() + "levels/9/01.png")
            return false;
        // The fixture makes only levels/7, so the folder has to exist before the file can be
        // written into it.
        std::filesystem::create_directories(assets_.file("levels/9"));
        return testfiles::writeFile(full, "fetched");
    });
    const std::string root = files_->getAssetRoot();
    struct Case {
        const char* path;
        std::optional<std::string> contents;
        std::vector<std::string> asked;
    };
    // The order of the rows matters: the second puts 01.png on disk, which is why the third
    // expects the same contents and no request.
    const Case cases[] = {
        {"levels/7/texts.txt", "line\r\nline", {}},
        {"levels/9/01.png", "fetched", {root + "levels/9/01.png"}},
        {"levels/9/01.png", "fetched", {}},  // on disk from now on
        {"levels/9/02.png", std::nullopt, {root + "levels/9/02.png"}},
        {"../outside", std::nullopt, {}},
    };
    testfiles::writeFile(assets_.file("levels/7/texts.txt"), "line\r\nline");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each row lists only its own requests, so those of the row before are dropped.
        asked.clear();
        EXPECT_EQ(files_->getContents(c.path), c.contents);
        EXPECT_EQ(asked, c.asked);
    }
    asked.clear();
    // Asking whether a file exists goes to the fetcher as well, not only reading it.
    EXPECT_FALSE(files_->isFileExist("levels/9/03.png"));
    EXPECT_EQ(asked, std::vector<std::string>{root + "levels/9/03.png"});
    // The lambda refers to locals of this test while FileUtils outlives it, so it must be removed
    // before they go.
    files_->setMissingAssetFetcher(nullptr);
    EXPECT_FALSE(files_->getContents("levels/9/02.png"));
}

TEST_F(FileUtilsTest, WritablePathEndsWithSeparatorAndIsCreated) {
    const std::string xdg = assets_.file("xdg");
    const char* previous = std::getenv("XDG_DATA_HOME");
    const std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    // The variable is set before the path is cleared, so the default cannot be worked out from the
    // old value.
    files_->setWritablePath("");  // back to the default, resolved on first use
    const std::string writable = files_->getWritablePath();
    EXPECT_EQ(writable, xdg + "/ironmeadow/");
    // The test makes neither "xdg" nor the folder inside it; asking for the path has to create
    // both.
    EXPECT_TRUE(std::filesystem::is_directory(writable));

    files_->setWritablePath(assets_.file("custom"));
    // The path was set without a final separator and comes back with one, so callers can append a
    // file name directly, as in getWritablePath() + "save.dat".
    EXPECT_EQ(files_->getWritablePath(), assets_.file("custom/"));
    EXPECT_TRUE(std::filesystem::is_directory(assets_.file("custom")));
    if (previous) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
