// The settings store on real files: typed round trips through the file, damaged and oversized
// files kept aside, unreadable ones kept as they are, and writer processes killed at arbitrary
// moments or writing side by side never leaving a broken file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/services/DurableFile.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefaults.h"
#include "tests/engine/services/ServiceFixtures.h"
#include "tests/support/UnreadableFile.h"

namespace {

using engine::UserDefaults;
using testfiles::TempRoot;

// Each test gets a fresh temporary folder, while the store is one object shared by the whole
// process, so values in memory would otherwise leak from test to test. Most tests set values, call
// reload() to drop what is in memory, and then check what the file alone gives back. Building a
// TempRoot also makes its folder the writable one, and the store follows that folder.
class UserDefaultsTest : public ::testing::Test {
protected:
    // root_ is already built when this runs, so the reload looks in this test's folder and not at
    // what the previous test left in the store.
    void SetUp() override { store_->reload(); }
    // Tests install sinks that capture their own local vectors by reference. This runs after a
    // failed ASSERT too, so no later test logs into a destroyed vector.
    void TearDown() override { engine::setLogSink({}); }

    std::vector<std::string> damagedCopies() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root_.path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".damaged") != std::string::npos)
                names.push_back(name);
        }
        // A directory iterator promises no order, so sorting makes the result repeatable.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempRoot root_;
    UserDefaults* store_ = UserDefaults::getInstance();
};

// A host whose writable folder lives in memory (the browser's) copies it to storage each time a
// change has reached the file, and only then: an unchanged value or a failed write is not told.
TEST_F(UserDefaultsTest, EachChangeWrittenToTheFileIsToldToTheHost) {
    std::vector<std::string> told;
    engine::FileUtils::getInstance()->setWritableFileListener(
        [&](const std::string& path) { told.push_back(path); });
    store_->setIntForKey("KEY_SCORE", 7);
    store_->setIntForKey("KEY_SCORE", 7);
    using Operation = engine::DurableFile::Operation;
    // A nonzero return is the errno the operation fails with, and 0 lets it go ahead. Only the
    // rename fails here.
    auto previous = engine::DurableFile::setFaultHook([](Operation operation, const std::string&) {
        return operation == Operation::Rename ? EIO : 0;
    });
    store_->setBoolForKey("KEY_MUSIC", false);
    // The hook has to be put back before the next set, or that write would fail as well.
    engine::DurableFile::setFaultHook(previous);
    store_->setBoolForKey("KEY_SOUND", true);
    // The listener holds a reference to the local vector, so it must be gone before the test
    // returns.
    engine::FileUtils::getInstance()->setWritableFileListener(nullptr);
    // Four sets give two notices: the first KEY_SCORE and KEY_SOUND. The repeated 7 changes
    // nothing, and the KEY_MUSIC write fails at its rename.
    EXPECT_EQ(told, std::vector<std::string>(2, store_->filePath()));
    store_->reload();
    EXPECT_EQ(store_->getIntForKey("KEY_SCORE"), 7);
    // The default is true, so false can only come from the file. The change whose own write failed
    // stayed in memory and went out with the KEY_SOUND write.
    EXPECT_FALSE(store_->getBoolForKey("KEY_MUSIC", true));
}

TEST_F(UserDefaultsTest, ValuesOfEveryTypeSurviveAReload) {
    const std::string awkward = "line one\nline two\r\n = back\\slash \xc3\xa9\xe2\x9c\x93";
    store_->setBoolForKey("KEY_MUSIC", false);
    store_->setBoolForKey("KEY_SOUND", true);
    // INT_MIN is spelled as a subtraction because 2147483648 does not fit an int, so negating that
    // literal would not be an int expression.
    store_->setIntForKey("KEY_SCORE", -2147483647 - 1);
    store_->setIntForKey("KEY_BEST", 2147483647);
    store_->setFloatForKey("KEY_F", 0.1f);
    store_->setDoubleForKey("KEY_D", 1.0 / 3.0);
    // This is the smallest positive double, which becomes zero if the stored text has too few
    // digits or no exponent.
    store_->setDoubleForKey("KEY_TINY", std::numeric_limits<double>::denorm_min());
    store_->setStringForKey("KEY_NAME", awkward);
    store_->setStringForKey("KEY_EMPTY", "");
    store_->setStringForKey("key=with\nodd\\chars", "v");

    store_->reload();  // what the next process reads
    // Each default is the opposite of the stored value, so a lost key cannot pass as a correct
    // one.
    EXPECT_EQ(store_->getBoolForKey("KEY_MUSIC", true), false);
    EXPECT_EQ(store_->getBoolForKey("KEY_SOUND", false), true);
    EXPECT_EQ(store_->getIntForKey("KEY_SCORE"), -2147483647 - 1);
    EXPECT_EQ(store_->getIntForKey("KEY_BEST"), 2147483647);
    // The floating-point comparisons are exact on purpose: the stored text must carry enough
    // digits to give back the very same value.
    EXPECT_EQ(store_->getFloatForKey("KEY_F"), 0.1f);
    EXPECT_EQ(store_->getDoubleForKey("KEY_D"), 1.0 / 3.0);
    EXPECT_EQ(store_->getDoubleForKey("KEY_TINY"), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(store_->getStringForKey("KEY_NAME"), awkward);
    // A stored empty string counts as present, so the default must not replace it.
    EXPECT_EQ(store_->getStringForKey("KEY_EMPTY", "default"), "");
    EXPECT_EQ(store_->getStringForKey("key=with\nodd\\chars"), "v");
    EXPECT_TRUE(damagedCopies().empty());

    // Another writable folder is another store; coming back finds the values again.
    {
        TempRoot other;
        // No reload() is called here: the store notices the new folder by itself and finds no
        // KEY_BEST in it.
        EXPECT_EQ(store_->getIntForKey("KEY_BEST", -1), -1);
        EXPECT_EQ(store_->filePath(), other.file(UserDefaults::kFileName));
        engine::FileUtils::getInstance()->setWritablePath(root_.path());
    }
    EXPECT_EQ(store_->getIntForKey("KEY_BEST"), 2147483647);
}

TEST_F(UserDefaultsTest, MissingOrUnreadableValuesGiveTheDefault) {
    store_->setStringForKey("TEXT", "abc");
    // This is above the int maximum of 2147483647, and the read must give the default, not a
    // clamped or wrapped number.
    store_->setStringForKey("BIG", "99999999999");
    // The leading 12 must not be accepted: a number counts only if the whole text is one.
    store_->setStringForKey("HALF", "12abc");
    store_->setIntForKey("NUMBER", 7);
    struct Case {
        const char* key;
        int intDefault;
        int expected;
    };
    for (const Case& c : {Case{"ABSENT", 5, 5}, Case{"TEXT", 5, 5}, Case{"BIG", 5, 5},
                          Case{"HALF", 5, 5}, Case{"NUMBER", 5, 7}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store_->getIntForKey(c.key, c.intDefault), c.expected);
    }
    EXPECT_EQ(store_->getBoolForKey("TEXT", true), true);
    EXPECT_EQ(store_->getDoubleForKey("HALF", 2.5), 2.5);
    EXPECT_EQ(store_->getStringForKey("ABSENT", "dflt"), "dflt");
    // Written as an int, read as the other numeric types.
    EXPECT_EQ(store_->getDoubleForKey("NUMBER"), 7.0);
    EXPECT_EQ(store_->getFloatForKey("NUMBER"), 7.0f);

    store_->removeKey("NUMBER");
    store_->reload();
    EXPECT_FALSE(store_->hasKey("NUMBER"));
    EXPECT_TRUE(store_->hasKey("TEXT"));
}

TEST_F(UserDefaultsTest, DamagedFileIsMovedAsideNotOverwritten) {
    store_->setIntForKey("KEY_LEVEL", 12);
    store_->setStringForKey("KEY_NAME", "player");
    const std::string path = store_->filePath();
    const std::string good = testfiles::readFile(path);

    std::string flipped = good;
    // Changing the case of one letter keeps the length and the layout, so the damage shows only if
    // the content itself is checked.
    flipped[flipped.find("player")] = 'P';
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"foreign", "<?xml version=\"1.0\"?><map/>"},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"end line missing", good.substr(0, good.rfind("END"))},
        {"one byte changed", flipped},
        {"binary noise", std::string("\x00\xff\x13\x37", 4)},
    };
    std::vector<std::string> errors;
    engine::setLogSink([&](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Error)
            errors.push_back(text);
    });
    size_t expectedCopies = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // The bytes are written behind the store's back, so it sees them only at the reload that
        // follows.
        testfiles::writeFile(path, c.bytes);
        store_->reload();
        // Nothing is salvaged, even where the damaged bytes still hold a readable KEY_LEVEL.
        EXPECT_EQ(store_->getIntForKey("KEY_LEVEL", -1), -1);
        EXPECT_FALSE(std::filesystem::exists(path));
        // Copies pile up from case to case and none replaces another. The first has no number, the
        // second ends in .1, and the sixth in .5.
        ASSERT_EQ(damagedCopies().size(), ++expectedCopies);
        ASSERT_FALSE(errors.empty());
        // The newest copy holds exactly the damaged bytes.
        const std::string newest =
            expectedCopies == 1 ? "settings.dat.damaged"
                                : "settings.dat.damaged." + std::to_string(expectedCopies - 1);
        EXPECT_EQ(testfiles::readFile(root_.file(newest)), c.bytes);
    }
    // Writing again makes a fresh, valid file and leaves the copies alone.
    store_->setIntForKey("KEY_LEVEL", 3);
    store_->reload();
    EXPECT_EQ(store_->getIntForKey("KEY_LEVEL"), 3);
    EXPECT_EQ(damagedCopies().size(), expectedCopies);
}

TEST_F(UserDefaultsTest, AnUnreadableFileIsKeptAndTakenUpAgainOnceItReads) {
    struct Case {
        const char* name;
        bool permissions;  // else an I/O error on every read of it
    };
    for (const Case& c : {Case{"permission denied", true}, Case{"I/O error", false}}) {
        SCOPED_TRACE(c.name);
        // Each case works in its own folder, which is the writable one from here on, so path lies
        // in it.
        TempRoot own;
        store_->setIntForKey("KEY_TF_SCORE_2", 17);
        store_->setBoolForKey("KEY_MUSIC", false);
        const std::string path = store_->filePath();
        const std::string before = testfiles::readFile(path);
        std::vector<std::string> errors;
        engine::setLogSink([&](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error)
                errors.push_back(text);
        });
        {
            // The optional lets only the permissions case build the guard, and leaving this block
            // ends it, so the file can be read again below.
            std::optional<UnreadableFile> unreadable;
            engine::DurableFile::FaultHook previous;
            if (c.permissions) {
                unreadable.emplace(path);
                // If the file could still be read, the checks that follow would prove nothing.
                ASSERT_TRUE(unreadable->active());
            } else {
                previous = engine::DurableFile::setFaultHook(
                    [path](engine::DurableFile::Operation operation, const std::string& file) {
                        return operation == engine::DurableFile::Operation::Read && file == path
                                   ? EIO
                                   : 0;
                    });
            }
            store_->reload();
            EXPECT_EQ(store_->getIntForKey("KEY_TF_SCORE_2", 0), 0);  // defaults meanwhile
            store_->setBoolForKey("KEY_SOUND", false);
            // Saving now would replace values the store could not read, so flush() reports failure
            // and the change to KEY_SOUND waits in memory.
            EXPECT_FALSE(store_->flush());
            if (!c.permissions)
                engine::DurableFile::setFaultHook(previous);
        }
        // The sink refers to this round's errors vector, which goes away at the end of the loop
        // body.
        engine::setLogSink({});
        EXPECT_EQ(testfiles::readFile(path), before);
        EXPECT_TRUE(damagedCopies().empty());
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("cannot read '" + path + "'"), std::string::npos) << errors[0];
        // Readable again: the next write keeps the file's values and this session's change.
        store_->setStringForKey("KEY_NICKNAME", "Ann");
        store_->reload();
        EXPECT_EQ(store_->getIntForKey("KEY_TF_SCORE_2", 0), 17);
        EXPECT_FALSE(store_->getBoolForKey("KEY_MUSIC", true));
        EXPECT_FALSE(store_->getBoolForKey("KEY_SOUND", true));
        EXPECT_EQ(store_->getStringForKey("KEY_NICKNAME"), "Ann");
    }
    // The last case left its own folder as the writable one, so the path is set back to the
    // fixture's.
    engine::FileUtils::getInstance()->setWritablePath(root_.path());
}

TEST_F(UserDefaultsTest, AnOversizedFileIsMovedAsideUnread) {
    struct Case {
        const char* name;
        uint64_t bytes;
    };
    for (const Case& c : {Case{"100 GB", 100ull << 30}, Case{"5 MB", 5ull << 20}}) {
        SCOPED_TRACE(c.name);
        store_->setIntForKey("KEY_BEST", 5);
        const std::string path = store_->filePath();
        // Growing the file leaves its valid beginning in place, so it is the size that gets it
        // rejected.
        std::filesystem::resize_file(path, c.bytes);  // sparse: no room taken on disk
        store_->reload();
        EXPECT_EQ(store_->getIntForKey("KEY_BEST", -1), -1);
        EXPECT_FALSE(std::filesystem::exists(path));
        ASSERT_TRUE(std::filesystem::exists(path + ".too-large"));
        EXPECT_EQ(std::filesystem::file_size(path + ".too-large"), c.bytes);
        // Clearing the copy leaves the same name free for the next case.
        std::filesystem::remove(path + ".too-large");
        store_->setIntForKey("KEY_BEST", 6);
        store_->reload();
        EXPECT_EQ(store_->getIntForKey("KEY_BEST", -1), 6);
    }
}

// Two processes sharing the folder: each write of either lands whole, none fails.
TEST_F(UserDefaultsTest, TwoProcessesWritingInOneFolderNeverFail) {
    pid_t children[2];
    for (pid_t& child : children) {
        // Each child gets its own copy of the store's memory, so the two meet only in the folder.
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failures = 0;
            for (int step = 0; step < 300; ++step) {
                store_->setIntForKey("STEP", step);
                failures += !store_->flush();
            }
            // _Exit skips destructors and the rest of the test run, which belong to the parent. An
            // exit status keeps only 8 bits, so 256 failures would read as 0 without the cap.
            std::_Exit(std::min(failures, 100));
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed writes";
    }
    store_->reload();
    // Both children finish with 299, so the value is the same whichever of them wrote last.
    EXPECT_EQ(store_->getIntForKey("STEP", -1), 299);
    EXPECT_TRUE(damagedCopies().empty());
}

// The child stores ever longer self-describing values, one write after the other, until it is
// killed. Whatever moment the kill lands on, the next reader sees a whole earlier state.
TEST_F(UserDefaultsTest, ProcessKilledBetweenWritesLeavesACompleteEarlierState) {
    auto payload = [](int step) {
        // The text names its own step, so a reader can rebuild and compare it: step 3 gives
        // "3:xxx". The length starts again from nothing at step 977.
        return std::to_string(step) + ":" + std::string(step % 977, 'x');
    };
    int lastSeen = -1;
    int complete = 0;
    // The reliability script asks for many more kills than a test run.
    const char* roundsVariable = std::getenv("IRONMEADOW_KILL_ROUNDS");
    // Text that is not a number makes atoi return 0, which is raised to one round.
    const int rounds = roundsVariable ? std::max(1, std::atoi(roundsVariable)) : 6;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            UserDefaults* store = UserDefaults::getInstance();
            store->reload();
            // Carrying on from the stored step keeps the numbers rising over all rounds, which the
            // lastSeen check relies on.
            const int start = store->getIntForKey("STEP", 0);
            // The loop has no exit, so the child never gets to the parent's code below; only the
            // kill ends it.
            for (int step = start + 1;; ++step) {
                store->setStringForKey("PAYLOAD", payload(step));
                store->setIntForKey("STEP", step);
                store->flush();
                // From an empty store, steps 1, 2 and 3 are written before the byte is sent, hence
                // the lower bound of 3 checked later.
                if (step == start + 3) {
                    const char byte = 1;
                    [[maybe_unused]] ssize_t n = write(ready[1], &byte, 1);
                }
            }
        }
        // With the parent's write end closed, a child that dies early makes the read return 0
        // instead of blocking forever.
        close(ready[1]);
        char byte = 0;
        const bool childReady = read(ready[0], &byte, 1) == 1;  // a few writes done
        // Vary the moment of the kill within the child's write cycle.
        volatile int spin = 0;
        // Round 3 counts to 60000, and the delay starts over every 50 rounds. The volatile counter
        // keeps the compiler from dropping the loop.
        while (spin < round % 50 * 20000)
            spin = spin + 1;
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone before the file is read, and leaves no zombie.
        waitpid(child, &status, 0);
        close(ready[0]);
        // This is checked only after the kill and the wait, so a failure leaves no child still
        // writing.
        ASSERT_TRUE(childReady);
        ASSERT_TRUE(WIFSIGNALED(status));

        store_->reload();
        ASSERT_TRUE(damagedCopies().empty()) << "the file was torn";
        const int step = store_->getIntForKey("STEP", -1);
        // A kill between the two sets can leave STEP at 7 beside the payload of step 8, which is
        // still a whole state.
        const std::string stored = store_->getStringForKey("PAYLOAD");
        ASSERT_GE(step, 3);
        EXPECT_GT(step, lastSeen);
        // PAYLOAD is written before STEP, so it is of this step or the next.
        EXPECT_TRUE(stored == payload(step) || stored == payload(step + 1)) << stored.substr(0, 20);
        lastSeen = step;
        ++complete;
    }
    std::printf("[reliability] kill file=settings.dat rounds=%d complete=%d\n", rounds, complete);
}

}  // namespace
