// The progress store against real files: the exact bytes of "save.dat", reading damaged,
// unreadable and oversized files without losing progress, the unlock rules and the
// settings-store flags.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/DurableFile.h"
#include "engine/services/FileUtils.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/services/UserDefaults.h"
#include "game/progress/GameInfo.h"
#include "tests/game/GameTestFolders.h"
#include "tests/support/UnreadableFile.h"

namespace {

// Clears only the flags in memory; the save file stays as it is. Calling it and then load()
// therefore acts like a restart: whatever is solved afterwards did not come from the old flags.
void clearFlags() {
    for (Level& level : GameInfo::levels) {
        for (bool& flag : level.solved)
            flag = false;
    }
}

// The opposite starting point: with every flag true, a test can tell a false that was really
// written or returned from a flag nobody touched.
void setAllFlags() {
    for (Level& level : GameInfo::levels) {
        for (bool& flag : level.solved)
            flag = true;
    }
}

int solvedCount() {
    int n = 0;
    for (const Level& level : GameInfo::levels) {
        for (bool flag : level.solved)
            n += flag;
    }
    return n;
}

// GameInfo::levels is static and outlives each test, so the flags are cleared both before and
// after. Otherwise a stage solved in one test would still be solved in the next.
class GameInfoTest : public ::testing::Test {
protected:
    void SetUp() override { clearFlags(); }
    void TearDown() override { clearFlags(); }

    // Gives the raw bytes of the save file, or an empty optional when there is none. Tests use
    // that to tell "no file" from "an empty file".
    std::optional<std::string> saveFile() const {
        return GameTestFolders::readFile(GameInfo::getSavedGamePath());
    }
    void writeSaveFile(const std::string& bytes) const {
        GameTestFolders::writeFile(GameInfo::getSavedGamePath(), bytes);
    }

    // Built before SetUp runs, and the save path lies inside its writable folder, so each test
    // starts without a save file.
    GameTestFolders folders;
};

// With no file, load() leaves everything unsolved and creates nothing. Place 0 is open because the
// place before it, -1, counts as solved.
TEST_F(GameInfoTest, FirstStartHasNothingOpenButThePlaceZero) {
    GameInfo::load();
    EXPECT_FALSE(saveFile());
    EXPECT_EQ(GameInfo::getLastUnlockedLevel(), 0);
    EXPECT_EQ(solvedCount(), 0);
    EXPECT_TRUE(GameInfo::isSolved(-1, 0));  // place 0 is open
    EXPECT_FALSE(GameInfo::isSolved(0, 0));  // place 1 is not
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(GameInfo::isMiniGameUnlocked(slot));
        EXPECT_FALSE(GameInfo::isMiniGamePlayed(slot));
    }
}

// The file holds one token for each stage, 30 places × 4 stages = 120, and each token is a digit
// and a space. That gives 240 bytes, with a space after the last token too.
TEST_F(GameInfoTest, OneSolveWritesTheExactFile) {
    GameInfo::solve(0, 0);
    std::string expected = "1 ";
    for (int i = 0; i < 119; ++i)
        expected += "0 ";
    ASSERT_EQ(expected.size(), 240u);
    EXPECT_EQ(saveFile(), expected);
    EXPECT_EQ(GameInfo::getLastUnlockedLevel(), 1);
    EXPECT_EQ(GameInfo::getSavedGamePath(), folders.writable() + "save.dat");
    // Nothing but the file itself is left behind in the folder.
    EXPECT_FALSE(std::filesystem::exists(GameInfo::getSavedGamePath() + ".tmp"));
}

// The browser host copies its in-memory folder to storage when told; a solve must tell it, once
// the new file is in place.
TEST_F(GameInfoTest, EachSaveIsToldToTheHostOnceTheFileIsInPlace) {
    std::vector<std::optional<std::string>> seen;
    // The listener reads the file back while it is being told, so `seen` holds what was on disk at
    // that moment. A notice sent before the new file was in place would record the old content, or
    // none.
    engine::FileUtils::getInstance()->setWritableFileListener([&](const std::string& path) {
        if (path == GameInfo::getSavedGamePath())
            seen.push_back(saveFile());
    });
    GameInfo::solve(0, 0);
    GameInfo::solve(0, 1);
    // The listener captures the local `seen` by reference, so it has to be removed before the test
    // returns.
    engine::FileUtils::getInstance()->setWritableFileListener(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    // Four bytes are the first two tokens, stages 0 and 1 of place 0: "1 0 " after the first
    // solve, "1 1 " after the second.
    EXPECT_EQ(seen[0].value_or("").substr(0, 4), "1 0 ");
    EXPECT_EQ(seen[1].value_or("").substr(0, 4), "1 1 ");
}

// A stage's token index is 4 * place + stage, so (1, 2) is token 6 and (29, 3) is token 119, the
// last. The later place is solved first, to show that the order of solving does not affect the
// position in the file.
TEST_F(GameInfoTest, TokenOrderIsPlaceThenStage) {
    GameInfo::solve(29, 3);
    GameInfo::solve(1, 2);
    const std::string file = *saveFile();
    ASSERT_EQ(file.size(), 240u);
    for (size_t token = 0; token < 120; ++token) {
        const bool expected = token == 4 * 1 + 2 || token == 4 * 29 + 3;
        EXPECT_EQ(file[2 * token], expected ? '1' : '0') << "token " << token;
        EXPECT_EQ(file[2 * token + 1], ' ');
    }
    clearFlags();
    GameInfo::load();
    EXPECT_TRUE(GameInfo::isSolved(1, 2));
    EXPECT_TRUE(GameInfo::isSolved(29, 3));
    EXPECT_EQ(solvedCount(), 2);
}

// Tokens are taken from the left until one is not exactly 0 or 1, and nothing after it is used. In
// "1 1 2 1" the 2 ends the reading after two tokens, although a valid 1 follows. In "1 1? 1" the
// whole token "1?" is refused, so only one is taken.
TEST_F(GameInfoTest, ReadingStopsAtTheFirstMissingOrBadToken) {
    struct Case {
        const char* name;
        std::string file;
        int taken;
    };
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += "1 ";
    const Case cases[] = {
        {"forty tokens: places 0 to 9", forty, 40},
        {"any white space between tokens", "1\t1\n\n1  1\r\n1", 5},
        {"a letter", "1 1 x 1 1", 2},
        {"a number other than 0 or 1", "1 1 2 1", 2},
        {"a token with trailing garbage", "1 1? 1", 1},
        {"a word", "true 1", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearFlags();
        writeSaveFile(c.file);
        GameInfo::load();
        // Every valid token is a 1; flags past the damage keep what memory held (false).
        for (int token = 0; token < 120; ++token) {
            EXPECT_EQ(GameInfo::levels[token / 4].solved[token % 4], token < c.taken) << token;
        }
    }
}

// Starts with all flags true so that the zeros in the file must really be written. Nine tokens
// cover places 0 and 1 and stage 0 of place 2; stage 1 of place 2 is the first flag the file does
// not reach.
TEST_F(GameInfoTest, PartialFileSetsItsFlagsExactly) {
    setAllFlags();
    writeSaveFile("0 1 0 1 1 1 1 1 0");
    GameInfo::load();
    const bool expected[] = {false, true, false, true, true, true, true, true, false};
    for (int token = 0; token < 9; ++token) {
        EXPECT_EQ(GameInfo::levels[token / 4].solved[token % 4], expected[token]) << token;
    }
    EXPECT_TRUE(GameInfo::isSolved(2, 1));  // beyond the file: unchanged
}

// The result is the highest place whose stage 0 is solved, plus one, or 0 if there is none. Gaps
// do not matter: place 7 without place 6 still gives 8. Solving place 29 gives 30, one past the
// last place index, so callers cannot use the result as an index unchecked.
TEST_F(GameInfoTest, LastUnlockedLevelCountsTheHighestFirstStage) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> solved;
        int expected;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"place 0", {{0, 0}}, 1},
        {"a later stage alone does not open", {{5, 2}}, 0},
        {"a gap: place 7 without place 6", {{7, 0}, {5, 0}}, 8},
        {"place 9", {{9, 0}}, 10},
        {"the last place", {{29, 0}}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearFlags();
        // Set directly rather than through solve(), so no file is written and only the rule itself
        // is tested.
        for (auto [level, stage] : c.solved)
            GameInfo::levels[level].solved[stage] = true;
        EXPECT_EQ(GameInfo::getLastUnlockedLevel(), c.expected);
    }
}

// Places count from 0, so the tenth place is index 9: slot 0 is still closed at 8 and opens at 9.
// Slots 1 and 2 follow at 19 and 29. Only the highest place is marked here, so the places below it
// need not be solved.
TEST_F(GameInfoTest, MiniGamesOpenAfterTenTwentyAndThirtyPlaces) {
    struct Case {
        int highestSolvedPlace;  // -1: none
        bool open[3];
    };
    const Case cases[] = {
        {-1, {false, false, false}}, {8, {false, false, false}}, {9, {true, false, false}},
        {18, {true, false, false}},  {19, {true, true, false}},  {28, {true, true, false}},
        {29, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highestSolvedPlace);
        clearFlags();
        if (c.highestSolvedPlace >= 0)
            GameInfo::levels[c.highestSolvedPlace].solved[0] = true;
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(GameInfo::isMiniGameUnlocked(slot), c.open[slot]) << "slot " << slot;
        }
    }
}

// An index of -1 for the place or the stage counts as solved, so a check of "the one before" needs
// no special case for the first. Place 4 itself remains unsolved.
TEST_F(GameInfoTest, NothingComesBeforeTheFirstPlaceOrStage) {
    EXPECT_TRUE(GameInfo::isSolved(-1, 0));
    EXPECT_TRUE(GameInfo::isSolved(4, -1));
    EXPECT_FALSE(GameInfo::isSolved(4, 0));
}

// Place 30 and stage 4 are the first indices past the table. Each of the four calls must make
// exactly one report, which the replaced handler collects.
TEST_F(GameInfoTest, PlacesAndStagesPastTheTableAreReportedNotTouched) {
    std::vector<std::string> reports;
    auto previous = engine::setAssertHandler([&](const std::string& m) { reports.push_back(m); });
    // With every real flag true, a false answer can only come from the range check, not from a
    // neighbouring flag read by mistake.
    setAllFlags();
    EXPECT_FALSE(GameInfo::isSolved(30, 0));
    EXPECT_FALSE(GameInfo::isSolved(0, 4));
    // Now all flags are false, so a stray write by the two solves below would show up in
    // solvedCount().
    clearFlags();
    GameInfo::solve(30, 0);
    GameInfo::solve(2, 4);
    // The handler refers to the local `reports`, so the previous one goes back before the test
    // ends.
    engine::setAssertHandler(previous);
    EXPECT_EQ(reports.size(), 4u);
    EXPECT_EQ(solvedCount(), 0);
    EXPECT_FALSE(saveFile());
}

// The settings are given values that differ from the fallbacks used when reading them back, such
// as false against a fallback of true and 77 against 0. A key that the reset wrongly removed would
// therefore be noticed.
TEST_F(GameInfoTest, ResetClearsProgressAndPlayedMarksOnly) {
    auto* settings = engine::UserDefaults::getInstance();
    GameInfo::solve(0, 0);
    GameInfo::solve(3, 1);
    for (int slot = 0; slot < 3; ++slot)
        GameInfo::setMiniGamePlayed(slot, true);
    settings->setBoolForKey("KEY_MUSIC", false);
    settings->setIntForKey("KEY_4096_BEST", 77);
    ASSERT_TRUE(GameInfo::setNickName("Ann"));
    GameInfo::setChallenge(true);

    GameInfo::resetProgress();
    EXPECT_FALSE(saveFile());
    EXPECT_EQ(solvedCount(), 0);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_FALSE(GameInfo::isMiniGamePlayed(slot));
    EXPECT_FALSE(settings->getBoolForKey("KEY_MUSIC", true));
    EXPECT_EQ(settings->getIntForKey("KEY_4096_BEST", 0), 77);
    EXPECT_EQ(GameInfo::getNickName(), "Ann");
    EXPECT_TRUE(GameInfo::isChallenge());

    // The solves above also wrote a backup, and load() restores from a backup when the main file
    // is missing. Staying at zero shows that the reset leaves no backup that could bring the old
    // progress back.
    GameInfo::load();  // no file: stays unsolved
    EXPECT_EQ(solvedCount(), 0);
    GameInfo::resetProgress();  // a missing file is no error
    GameInfo::solve(2, 0);
    const std::string file = *saveFile();
    EXPECT_EQ(file.size(), 240u);
    EXPECT_EQ(GameInfo::parseProgress(file), 120);
    EXPECT_EQ(solvedCount(), 1);
}

// A failed save must not cost the player the stage just won: the old file stays whole, the flag
// stays set in memory, and the next successful save carries it to disk.
TEST_F(GameInfoTest, FailedWriteKeepsTheOldFileAndTheFlagsInMemory) {
    GameInfo::solve(0, 0);
    const std::string before = *saveFile();
    // A full disk under every write of the progress file and its backup.
    auto previous = engine::DurableFile::setFaultHook(
        [](engine::DurableFile::Operation operation, const std::string& path) {
            // The hook returns an errno value to make an operation fail, or 0 to let it go ahead.
            // Searching for "save.dat" anywhere in the path also catches names built from it, such
            // as "save.dat.bak".
            return operation == engine::DurableFile::Operation::Write &&
                           path.find("save.dat") != std::string::npos
                       ? ENOSPC
                       : 0;
        });
    GameInfo::solve(1, 0);
    engine::DurableFile::setFaultHook(previous);
    EXPECT_EQ(saveFile(), before);
    EXPECT_TRUE(GameInfo::isSolved(1, 0));
    EXPECT_EQ(GameInfo::getLastUnlockedLevel(), 2);
    // Nothing half-written is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(folders.writable()))
        EXPECT_FALSE(engine::DurableFile::isTemporaryName(entry.path().filename().string()));

    // The disk works again. A save writes the whole table, so this one also stores place 1, whose
    // own save failed; after the reload the highest place is 2 and the result is 3.
    GameInfo::solve(2, 0);
    clearFlags();
    GameInfo::load();
    EXPECT_EQ(GameInfo::getLastUnlockedLevel(), 3);
    EXPECT_TRUE(GameInfo::isSolved(1, 0));
}

// Places 0 to 4 won, as a file this game wrote.
std::string fiveFirstStages() {
    std::string file;
    // Stage 0 of a place is every fourth token, so the ones are tokens 0, 4, 8, 12 and 16.
    for (int token = 0; token < 120; ++token)
        file += token % 4 == 0 && token < 20 ? "1 " : "0 ";
    return file;
}

// If a failed read were taken for a first start, the next solve would replace five won places with
// a single one. The file must keep its bytes, and the stage won in the meantime must still turn up
// later.
TEST_F(GameInfoTest, AnUnreadableFileIsNeitherAFirstStartNorWrittenOver) {
    struct Case {
        const char* name;
        bool permissions;  // else an I/O error on every read of it
    };
    for (const Case& c : {Case{"permission denied", true}, Case{"I/O error", false}}) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so files left by the first cannot influence the second.
        GameTestFolders own;
        clearFlags();
        writeSaveFile(fiveFirstStages());
        std::vector<std::string> errors;
        engine::setLogSink([&](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error)
                errors.push_back(text);
        });
        {
            // Lives only in this inner block: leaving it ends the permission case, so the file can
            // be read again for the checks below. The fault hook has no such owner and is put back
            // by hand.
            std::optional<UnreadableFile> unreadable;
            engine::DurableFile::FaultHook previous;
            if (c.permissions) {
                unreadable.emplace(GameInfo::getSavedGamePath());
                // Permission bits do not stop every user; root can read the file regardless.
                // Without this check the case could pass without testing an unreadable file.
                ASSERT_TRUE(unreadable->active());
            } else {
                previous = engine::DurableFile::setFaultHook(
                    [](engine::DurableFile::Operation operation, const std::string& path) {
                        // Matches only paths that end in "save.dat", so reads of "save.dat.bak"
                        // still succeed, unlike the wider search in the failed-write test.
                        return operation == engine::DurableFile::Operation::Read &&
                                       path.size() >= 8 &&
                                       path.compare(path.size() - 8, 8, "save.dat") == 0
                                   ? EIO
                                   : 0;
                    });
            }
            GameInfo::load();
            GameInfo::solve(7, 0);  // the next won stage
            if (!c.permissions)
                engine::DurableFile::setFaultHook(previous);
        }
        engine::setLogSink({});
        EXPECT_EQ(saveFile(), fiveFirstStages());
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("cannot read " + GameInfo::getSavedGamePath()), std::string::npos)
            << errors[0];
        // Once it reads again, nothing of either is lost.
        clearFlags();
        // The flags were just cleared, so place 7 cannot come from them: the solve made while the
        // file was unreadable has to be merged with places 0 to 4 from the file.
        GameInfo::load();
        for (int place : {0, 1, 2, 3, 4, 7})
            EXPECT_TRUE(GameInfo::isSolved(place, 0)) << place;
        GameInfo::solve(8, 0);
        EXPECT_EQ(GameInfo::parseProgress(*saveFile()), 120);
        EXPECT_TRUE(GameInfo::isSolved(7, 0));
    }
}

// A file far too big to be progress is renamed with its size unchanged, and none of its tokens
// count, even though they are valid from the first byte. Saving then starts again with a normal
// file.
TEST_F(GameInfoTest, AnOversizedFileIsMovedAsideUnread) {
    struct Case {
        const char* name;
        uint64_t bytes;
    };
    // A sparse file takes no room on disk; one that only looks like progress is read to the cap.
    for (const Case& c : {Case{"100 GB", 100ull << 30}, Case{"5 kB of tokens", 5000}}) {
        SCOPED_TRACE(c.name);
        GameTestFolders own;
        clearFlags();
        std::string tokens;
        // Writes at most 1 MiB of real tokens. For the 100 GB case resize_file then extends the
        // file without writing data; for 5000 bytes the size is already right.
        while (tokens.size() < std::min<uint64_t>(c.bytes, 1 << 20))
            tokens += "1 ";
        writeSaveFile(tokens);
        std::filesystem::resize_file(GameInfo::getSavedGamePath(), c.bytes);
        GameInfo::load();
        EXPECT_EQ(solvedCount(), 0);
        EXPECT_FALSE(saveFile());
        EXPECT_EQ(std::filesystem::file_size(GameInfo::getSavedGamePath() + ".too-large"), c.bytes);
        GameInfo::solve(0, 0);
        EXPECT_EQ(saveFile()->size(), 240u);
    }
}

// Thirteen flags are saved: stage 0 of places 0 to 11, and stage 1 of place 3. Reading the damaged
// file alone would stop after five tokens and keep just two of them, those of places 0 and 1.
TEST_F(GameInfoTest, ABadByteLosesNothingAndTheDamagedFileIsKept) {
    for (int place = 0; place < 12; ++place)
        GameInfo::solve(place, 0);
    GameInfo::solve(3, 1);
    const std::string good = *saveFile();
    // After a solve the backup equals the main file, so it holds the latest stage and not the
    // state before it.
    EXPECT_EQ(GameTestFolders::readFile(GameInfo::getSavedGamePath() + ".bak"), good);

    std::string damaged = good;
    // Token 5 is 4 * 1 + 1, and each token takes two bytes, so its digit is at byte 10.
    damaged[2 * 5] = 'x';  // place 1, stage 1
    writeSaveFile(damaged);
    clearFlags();
    GameInfo::load();
    EXPECT_EQ(GameTestFolders::readFile(GameInfo::getSavedGamePath() + ".damaged"), damaged);
    // This save writes over the main file. Had load() kept only the part before the bad byte, the
    // loss would now be permanent; instead there are 13 + 1 = 14 flags.
    GameInfo::solve(12, 0);
    clearFlags();
    GameInfo::load();
    EXPECT_EQ(GameInfo::getLastUnlockedLevel(), 13);
    EXPECT_TRUE(GameInfo::isSolved(3, 1));
    EXPECT_EQ(solvedCount(), 14);
    // A lost main file comes back from the backup too.
    std::filesystem::remove(GameInfo::getSavedGamePath());
    clearFlags();
    GameInfo::load();
    EXPECT_EQ(solvedCount(), 14);
}

// Two copies of the game saving in one folder at once: every save of each lands whole.
TEST_F(GameInfoTest, TwoProcessesSavingInOneFolderNeverFail) {
    pid_t children[2];
    for (pid_t& child : children) {
        // Both children inherit the same save path, so they compete for the same files.
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failures = 0;
            engine::setLogSink([&](engine::LogLevel level, const std::string&) {
                failures += level == engine::LogLevel::Error;
            });
            // The place changes fastest: round 47 solves place 17, stage 1. All 120 stages are
            // done after 120 rounds, and later rounds save the full table again.
            for (int round = 0; round < 300; ++round)
                GameInfo::solve(round % 30, round / 30 % 4);
            // _Exit ends the child without running static destructors or returning to the test
            // runner, which belong to the parent. The count is capped because an exit status keeps
            // only 8 bits: 256 failures would otherwise read as 0.
            std::_Exit(std::min(failures, 100));
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // WEXITSTATUS only means something after a normal exit, so a child killed by a signal has
        // to fail here first.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed saves";
    }
    // Whichever process saved last, the file must be complete, with all 120 tokens valid.
    EXPECT_EQ(GameInfo::parseProgress(*saveFile()), 120);
}

TEST_F(GameInfoTest, SettingsFlagsHaveTheirDefaultsAndPersist) {
    EXPECT_TRUE(GameInfo::isFirstStart());
    EXPECT_FALSE(GameInfo::isRated());
    EXPECT_FALSE(GameInfo::isChallenge());
    EXPECT_EQ(GameInfo::getNickName(), "");

    GameInfo::setFirstStart(false);
    GameInfo::setRated(true);
    GameInfo::setChallenge(true);
    GameInfo::setMiniGamePlayed(1, true);
    auto* settings = engine::UserDefaults::getInstance();
    // Each fallback is the opposite of the stored value, so a key that was never written fails the
    // check.
    EXPECT_TRUE(settings->getBoolForKey("KEY_MINIGAME_PLAYED_1", false));
    EXPECT_TRUE(settings->getBoolForKey("KEY_RATED", false));
    EXPECT_TRUE(settings->getBoolForKey("KEY_CHALLENGE", false));
    EXPECT_FALSE(settings->getBoolForKey("KEY_FIRST_START", true));
    ASSERT_TRUE(settings->flush());
    // Reads the settings back after the flush, so the checks below do not just see the values set
    // above.
    settings->reload();
    EXPECT_FALSE(GameInfo::isFirstStart());
    EXPECT_TRUE(GameInfo::isRated());
    EXPECT_TRUE(GameInfo::isMiniGamePlayed(1));
    EXPECT_FALSE(GameInfo::isMiniGamePlayed(0));
}

// A name is refused if it contains "player" anywhere, in any mix of case, so "xPlAyEr2" fails.
// "Play er" passes because the space breaks the word.
TEST_F(GameInfoTest, NickNameRefusesEmptyAndAnyCaseOfPlayer) {
    struct Case {
        std::string name;
        bool accepted;
    };
    const Case cases[] = {
        {"", false},
        {"player", false},
        {"xPlAyEr2", false},
        {"PLAYER", false},
        {"bob", true},
        {"Play er", true},
        {"\xC3\x84rger", true},  // UTF-8 bytes above 0x7F pass through untouched
        {"pl\xC3\xA4yer", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A known old name shows that a refused one leaves the stored value alone.
        engine::UserDefaults::getInstance()->setStringForKey("KEY_NICKNAME", "before");
        EXPECT_EQ(GameInfo::setNickName(c.name), c.accepted);
        EXPECT_EQ(GameInfo::getNickName(), c.accepted ? c.name : "before");
    }
}

TEST_F(GameInfoTest, InitPreloadsTheSoundsAndReloadsTheFile) {
    engine::RecordingAudioBackend audio;
    engine::AudioEngine::getInstance()->setBackend(&audio);
    writeSaveFile("1 1 0 0 1 ");
    GameInfo::init();
    // The backend is a local object, so the engine must let go of it before the test returns.
    engine::AudioEngine::getInstance()->setBackend(nullptr);
    EXPECT_EQ(audio.callsOf(engine::RecordingAudioBackend::Kind::PreloadEffect).size(), 11u);
    // The ones are tokens 0, 1 and 4: stages 0 and 1 of place 0, and stage 0 of place 1. That
    // makes three flags, with place 1 the highest, so the last unlocked level is 2.
    EXPECT_EQ(solvedCount(), 3);
    EXPECT_EQ(GameInfo::getLastUnlockedLevel(), 2);
}

}  // namespace
