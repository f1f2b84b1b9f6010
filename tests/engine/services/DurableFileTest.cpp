// The durable-file seam on real files: a read tells a missing file from one that cannot be read
// and never reads past its cap, and a replace that fails at any step leaves the old file whole
// and nothing half-written behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "engine/services/DurableFile.h"
#include "tests/engine/services/ServiceFixtures.h"
#include "tests/support/UnreadableFile.h"

namespace {

using engine::DurableFile;
using engine::FileReadResult;
using Status = FileReadResult::Status;
using testfiles::TempRoot;

// Names the leftovers directly inside `folder`, without going into subfolders. It asks
// DurableFile's own rule for what a temporary is, so the tests need not know the exact name a
// replace picks.
std::vector<std::string> temporariesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (DurableFile::isTemporaryName(name))
            names.push_back(name);
    }
    return names;
}

TEST(DurableFileTest, ReadTellsMissingFromUnreadableAndKeepsToItsCap) {
    TempRoot root;
    testfiles::writeFile(root.file("ten"), "0123456789");
    testfiles::writeFile(root.file("empty"), "");
    testfiles::writeFile(root.file("locked"), "secret");
    std::filesystem::create_directory(root.file("folder"));
    UnreadableFile locked(root.file("locked"));
    // The "locked" row proves something only while the file really refuses to be read, so the test
    // ends here if that could not be arranged.
    ASSERT_TRUE(locked.active());
    struct Case {
        const char* name;
        size_t cap;
        Status status;
        int error;
        const char* data;
    };
    // The cap is inclusive: ten bytes pass a cap of 10 and fail one of 9, and an empty file passes
    // a cap of 0. A file over its cap gives no partial data and is no system error, so its error
    // stays 0.
    const Case cases[] = {
        {"ten", 10, Status::Read, 0, "0123456789"},
        {"ten", 9, Status::TooLarge, 0, ""},
        {"empty", 0, Status::Read, 0, ""},
        {"absent", 100, Status::Missing, 0, ""},
        {"locked", 100, Status::Unreadable, EACCES, ""},
        {"folder", 100, Status::Unreadable, EISDIR, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " cap " + std::to_string(c.cap));
        const FileReadResult result = DurableFile::read(root.file(c.name), c.cap);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.data, c.data);
        // Though no data is returned, the result still tells the file's real size, 10, and not the
        // cap of 9.
        if (c.status == Status::TooLarge) {
            EXPECT_EQ(result.size, 10u);
        }
    }
    // A failing read, as a sick disk gives it.
    auto previous =
        DurableFile::setFaultHook([](DurableFile::Operation operation, const std::string&) {
            // The hook's return value is the errno the operation fails with; 0 lets it go ahead.
            return operation == DurableFile::Operation::Read ? EIO : 0;
        });
    const FileReadResult sick = DurableFile::read(root.file("ten"), 100);
    // The hook is shared by the whole process, so it is put back before anything is checked or any
    // other file is touched.
    DurableFile::setFaultHook(previous);
    EXPECT_EQ(sick.status, Status::Unreadable);
    EXPECT_EQ(sick.error, EIO);
    EXPECT_NE(sick.describe().find("Input/output error"), std::string::npos) << sick.describe();
}

TEST(DurableFileTest, AReplaceThatFailsAtAnyStepLeavesTheOldFileWhole) {
    TempRoot root;
    const std::string path = root.file("save.dat");
    testfiles::writeFile(path, "old and whole");
    for (DurableFile::Operation failing :
         {DurableFile::Operation::Open, DurableFile::Operation::Write, DurableFile::Operation::Sync,
          DurableFile::Operation::Rename}) {
        // The steps ahead of the failing one are let through. With Rename failing, for example,
        // Open, Write and Sync have all passed the hook, so there is a finished temporary to clean
        // up.
        SCOPED_TRACE(int(failing));
        auto previous = DurableFile::setFaultHook(
            [failing](DurableFile::Operation operation, const std::string&) {
                return operation == failing ? ENOSPC : 0;
            });
        int error = 0;
        // The new content is far longer than the old 13 bytes and shares none of its text, so even
        // a partly replaced file would show in the comparison below.
        EXPECT_FALSE(DurableFile::replace(path, std::string(100000, 'n'), &error));
        DurableFile::setFaultHook(previous);
        EXPECT_EQ(error, ENOSPC);
        EXPECT_EQ(testfiles::readFile(path), "old and whole");
        EXPECT_TRUE(temporariesIn(root.path()).empty());
    }
    // With the hook gone the same path can be replaced, so the failures above came from the
    // injected errors alone. The error pointer may be left out.
    EXPECT_TRUE(DurableFile::replace(path, "new"));
    EXPECT_EQ(testfiles::readFile(path), "new");
}

TEST(DurableFileTest, WhatAKilledWriterLeftIsRemovedAndNothingElse) {
    TempRoot root;
    testfiles::writeFile(root.file("save.dat"), "kept");
    testfiles::writeFile(root.file("save.dat.tmp-4242-0-1f"), "half");
    testfiles::writeFile(root.file("settings.dat.tmp-4242-1-2e"), "half");
    // Begins with "tmp-" but lacks the ".tmp-" ending with numbers that the two leftovers have
    // after a full file name, so a loose search for "tmp" would wrongly take it.
    testfiles::writeFile(root.file("tmp-notes.txt"), "kept");
    EXPECT_EQ(DurableFile::removeStaleTemporaries(root.path()), 2);
    EXPECT_TRUE(temporariesIn(root.path()).empty());
    EXPECT_EQ(testfiles::readFile(root.file("save.dat")), "kept");
    EXPECT_EQ(testfiles::readFile(root.file("tmp-notes.txt")), "kept");
    // Moving aside never takes a name already used.
    EXPECT_EQ(DurableFile::moveAside(root.file("save.dat"), "damaged"),
              root.file("save.dat.damaged"));
    // The first move took save.dat away, so a new one is needed. Now "save.dat.damaged" is taken
    // and the second move has to add ".1".
    testfiles::writeFile(root.file("save.dat"), "again");
    EXPECT_EQ(DurableFile::moveAside(root.file("save.dat"), "damaged"),
              root.file("save.dat.damaged.1"));
    // Still the first file's text and not "again": the second move did not overwrite it.
    EXPECT_EQ(testfiles::readFile(root.file("save.dat.damaged")), "kept");
}

}  // namespace
