// The sound helper against real files: effects are copied into the writable folder and played
// from there; the recording audio backend shows what the audio engine was asked.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "engine/services/AudioEngine.h"
#include "engine/services/RecordingAudioBackend.h"
#include "game/progress/SoundPlayer.h"
#include "tests/game/GameTestFolders.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"

namespace {

using Kind = engine::RecordingAudioBackend::Kind;

// Checks that preloading copies each effect asset into a writable folder and that playing then
// uses the copy. The fixture writes assets whose text is their own file name, so a test can tell
// from a copy's contents which version it holds. Tests change an asset, the enabled flag or the
// disk, preload again, then compare the files on disk with the calls recorded by the audio
// backend. The last part of the missing-asset test drops that backend and goes through the real
// engine instead. The audio engine and SoundPlayer::enabled outlive a test, so both are put back
// after each one.
const char* const kEffects[] = {"click.mp3",   "swoosh.mp3",   "failtouch.mp3", "goodtouch.mp3",
                                "step.mp3",    "gamewins.mp3", "correct.mp3",   "gameover.mp3",
                                "welcome.mp3", "tick.mp3",     "bulk.mp3"};

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioEngine::getInstance()->setBackend(&audio);
        for (const char* name : kEffects)
            folders.writeAsset(std::string("sounds/") + name, name);
    }
    // The engine is a singleton while the backend is a member of this fixture, so the pointer must
    // be cleared before the member is destroyed. Resetting the flag keeps the disabled test from
    // muting the tests that run after it.
    void TearDown() override {
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        SoundPlayer::enabled = true;
    }

    std::vector<std::string> filesOf(Kind kind) const {
        std::vector<std::string> files;
        for (const auto& call : audio.callsOf(kind))
            files.push_back(call.file);
        return files;
    }

    GameTestFolders folders;
    engine::RecordingAudioBackend audio;
};

TEST_F(SoundPlayerTest, PreloadCopiesEveryEffectAndPreloadsTheCopies) {
    SoundPlayer::preload();
    // Music is requested by its asset path, unlike the effects, which are requested by the path of
    // their copy.
    EXPECT_EQ(filesOf(Kind::PreloadMusic), std::vector<std::string>{"sounds/bg.mp3"});
    std::vector<std::string> expected;
    for (const char* name : kEffects) {
        expected.push_back(folders.writable() + name);
        EXPECT_EQ(GameTestFolders::readFile(folders.writable() + name), name);
    }
    // Vectors compare element by element, so kEffects must list the names in the order preload()
    // asks for them.
    EXPECT_EQ(filesOf(Kind::PreloadEffect), expected);
}

TEST_F(SoundPlayerTest, EachPlayOperationPlaysItsCopyOnce) {
    struct Case {
        void (*play)();
        const char* file;
    };
    const Case cases[] = {
        {SoundPlayer::playClick, "click.mp3"},
        {SoundPlayer::playSwoosh, "swoosh.mp3"},
        {SoundPlayer::playFailTouch, "failtouch.mp3"},
        {SoundPlayer::playGoodTouch, "goodtouch.mp3"},
        {SoundPlayer::playStep, "step.mp3"},
        {SoundPlayer::playGamewins, "gamewins.mp3"},
        {SoundPlayer::playCorrect, "correct.mp3"},
        {SoundPlayer::playGameOver, "gameover.mp3"},
        {SoundPlayer::playWelcome, "welcome.mp3"},
        {SoundPlayer::playTick, "tick.mp3"},
        {SoundPlayer::playBulk, "bulk.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Forgets the previous case's call, so the count of one below belongs to this case alone.
        audio.clear();
        c.play();
        const auto plays = audio.callsOf(Kind::PlayEffect);
        // Has to be an ASSERT: plays[0] is read next and would be out of bounds on an empty list.
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].file, folders.writable() + c.file);
        EXPECT_FALSE(plays[0].loop);
    }
}

TEST_F(SoundPlayerTest, DisabledPlaysNothingButStillCopies) {
    SoundPlayer::enabled = false;
    SoundPlayer::preload();
    SoundPlayer::playClick();
    // The general entry point must obey the flag too, not just the named play operations.
    SoundPlayer::playEffect("tick.mp3");
    EXPECT_TRUE(audio.callsOf(Kind::PlayEffect).empty());
    EXPECT_TRUE(std::filesystem::exists(folders.writable() + "click.mp3"));
}

TEST_F(SoundPlayerTest, RepeatedPreloadsKeepOneFreshCopyPerFile) {
    SoundPlayer::preload();
    folders.writeAsset("sounds/click.mp3", "newer click");
    SoundPlayer::preload();
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folders.writable())) {
        (void)entry;
        ++files;
    }
    // With 11 effects there must be exactly 11 entries after two preloads: a leftover temporary
    // file or a second copy would make it 12.
    EXPECT_EQ(files, std::size(kEffects));
    EXPECT_EQ(GameTestFolders::readFile(folders.writable() + "click.mp3"), "newer click");
}

// After the preload on a full disk, click.mp3 must still read "click.mp3", not "newer click.mp3"
// and not a truncated text. Once the FullDisk scope ends, the next preload must bring in the newer
// contents.
TEST_F(SoundPlayerTest, AFullDiskKeepsTheEarlierCopiesWhole) {
    SoundPlayer::preload();
    for (const char* name : kEffects)
        folders.writeAsset(std::string("sounds/") + name, std::string("newer ") + name);
    {
        FullDisk full;
        SoundPlayer::preload();
    }
    for (const char* name : kEffects)
        EXPECT_EQ(GameTestFolders::readFile(folders.writable() + name), name);
    SoundPlayer::preload();
    for (const char* name : kEffects)
        EXPECT_EQ(GameTestFolders::readFile(folders.writable() + name),
                  std::string("newer ") + name);
}

TEST_F(SoundPlayerTest, ACopyThatIsAlreadyRightIsNotWrittenAgain) {
    SoundPlayer::preload();
    // Which file it is and when it was last written, to the nanosecond.
    const auto identity = [&](const char* name) {
        struct stat info {};
        ::stat((folders.writable() + name).c_str(), &info);
        return std::tuple(info.st_ino, info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    };
    const auto click = identity("click.mp3");
    // Changing a different asset shows that the second preload did do its work, so the untouched
    // click.mp3 is not merely the result of nothing having run.
    folders.writeAsset("sounds/tick.mp3", "newer tick");
    SoundPlayer::preload();
    EXPECT_EQ(identity("click.mp3"), click);
    EXPECT_EQ(GameTestFolders::readFile(folders.writable() + "tick.mp3"), "newer tick");
}

TEST_F(SoundPlayerTest, AMissingAssetWritesNoCopyAndStaysQuiet) {
    SoundPlayer::preloadEffect("minigame", "absent.mp3");
    EXPECT_FALSE(std::filesystem::exists(folders.writable() + "absent.mp3"));
    // The audio engine is still asked, with the path the copy would have had.
    EXPECT_EQ(filesOf(Kind::PreloadEffect),
              std::vector<std::string>{folders.writable() + "absent.mp3"});

    // Through the real mixer on the dummy device: a real effect gets a channel, the missing ones
    // none, each with a line in the log saying which file it is.
    const char* assets = std::getenv("IRONMEADOW_ASSETS");
    // Stops here when the variable is unset, since building a std::string from a null pointer is
    // undefined.
    ASSERT_NE(assets, nullptr);
    // The fixture's own assets are plain text, so the mixer needs a genuine sound file to have
    // something to play.
    std::ifstream real(std::string(assets) + "/sounds/click.mp3", std::ios::binary);
    folders.writeAsset("minigame/real.mp3", std::string((std::istreambuf_iterator<char>(real)),
                                                        std::istreambuf_iterator<char>()));
    engine::AudioEngine* engine = engine::AudioEngine::getInstance();
    engine->setBackend(nullptr);
    // Starts before the preloads so that messages logged by them are captured as well.
    testing_support::LogCapture log;
    SoundPlayer::preloadEffect("minigame", "real.mp3");
    SoundPlayer::preloadEffect("minigame", "absent.mp3");
    EXPECT_NE(engine->playEffect(folders.writable() + "real.mp3"), 0u) << "the mixer plays";
    EXPECT_EQ(engine->playEffect(folders.writable() + "absent.mp3"), 0u);
    // This name was never preloaded, whereas absent.mp3 was preloaded without an asset; both must
    // end with 0, meaning no channel.
    EXPECT_EQ(engine->playEffect(folders.writable() + "never-copied.mp3"), 0u);
    SoundPlayer::playEffect("absent.mp3");
    SoundPlayer::playEffect("never-copied.mp3");
    EXPECT_TRUE(log.contains("absent.mp3"));
    EXPECT_TRUE(log.contains("never-copied.mp3"));
    EXPECT_FALSE(log.contains("real.mp3"));
    EXPECT_FALSE(std::filesystem::exists(folders.writable() + "never-copied.mp3"));
}

// The folder only selects the source; the copy is named by the bare file name. Effects with the
// same name in two folders therefore land on one path.
TEST_F(SoundPlayerTest, OtherFoldersShareTheCopyOfTheirBareName) {
    folders.writeAsset("trueorfalse/click.mp3", "quiz click");
    SoundPlayer::preloadEffect("trueorfalse", "click.mp3");
    EXPECT_EQ(GameTestFolders::readFile(folders.writable() + "click.mp3"), "quiz click");
}

}  // namespace
