// The audio engine on SDL2_mixer with no sound device, with real MP3 files encoded here, and
// the recording backend tests of scenes rely on.
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <cmath>
#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/RecordingAudioBackend.h"
#include "tests/engine/services/ServiceFixtures.h"

namespace {

using engine::AudioEngine;
using engine::RecordingAudioBackend;
using Kind = engine::RecordingAudioBackend::Kind;

// A mono sine tone of `seconds`, encoded to MP3 with LAME.
std::string encodeTone(double seconds) {
    const int rate = 22050;
    // The tone lengths used below give 44100 samples for 2.0 s and 4410 for 0.2 s.
    std::vector<short> samples(size_t(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = short(8000 * std::sin(2 * M_PI * 440.0 * double(i) / rate));
    }
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, rate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 64);
    lame_init_params(lame);
    // LAME's worst case is 1.25 times the samples plus 7200 bytes, and the flush needs room of its
    // own, which the last term gives. For 2.0 s that is 55125 + 7200 + 16384 = 78709 bytes.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200 + 16384);
    int n = lame_encode_buffer(lame, samples.data(), samples.data(), int(samples.size()),
                               out.data(), int(out.size()));
    // A negative result is an error code, not a length, so it must not move the write position.
    int total = n > 0 ? n : 0;
    // The encoder holds back samples until a frame is full; without the flush the end of the tone
    // would be missing from the file.
    n = lame_encode_flush(lame, out.data() + total, int(out.size()) - total);
    if (n > 0)
        total += n;
    lame_close(lame);
    return std::string(reinterpret_cast<char*>(out.data()), size_t(total));
}

class AudioEngineTest : public ::testing::Test {
protected:
    // The engine is one instance shared by all tests, so each starts by dropping whatever backend
    // an earlier one may have installed.
    void SetUp() override {
        audio_->setBackend(nullptr);
        testfiles::writeFile(root_.file("bg.mp3"), encodeTone(2.0));
        testfiles::writeFile(root_.file("tick.mp3"), encodeTone(0.2));
    }
    // A recorder is a local of its test body and is already destroyed when this runs, so the
    // engine has to let go of the pointer before it is asked to do anything else.
    void TearDown() override {
        audio_->setBackend(nullptr);
        audio_->end();
    }

    testfiles::TempRoot root_;
    AudioEngine* audio_ = AudioEngine::getInstance();
};

TEST_F(AudioEngineTest, OpensOnTheDummyDriverWhenNoDeviceOpens) {
    // A driver that cannot exist stands in for a machine without sound hardware.
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the text that getenv pointed to.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-sound-device", 1);
    // The variable is changed first and the engine ended after it, so the driver reported next
    // cannot be one opened under the old setting.
    audio_->end();
    EXPECT_EQ(audio_->getDriverName(), "dummy");
    // A variable that was unset is removed again rather than set to "", which later tests would
    // see as a different state.
    if (previous) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

TEST_F(AudioEngineTest, PlaysMp3MusicAndEffects) {
    audio_->preloadBackgroundMusic("bg.mp3");
    audio_->playBackgroundMusic("bg.mp3", true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->stopBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());

    audio_->preloadEffect(root_.file("tick.mp3"));  // effects come from the writable folder
    const unsigned first = audio_->playEffect(root_.file("tick.mp3"));
    // The same file played twice must give two ids, as each sound is stopped by its own; 0 is kept
    // for "nothing was played". This one loops, so it goes on until it is stopped.
    const unsigned second = audio_->playEffect(root_.file("tick.mp3"), true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    audio_->stopEffect(second);
    audio_->stopEffect(first);
    audio_->stopEffect(first);  // stale ids are harmless
    audio_->unloadEffect(root_.file("tick.mp3"));

    // Missing, damaged and refused files play nothing and break nothing.
    testfiles::writeFile(root_.file("bad.mp3"), "not audio at all");
    // Music was stopped above, so a true answer in this loop can only come from the path just
    // tried.
    for (const char* path : {"none.mp3", "bad.mp3", "../bg.mp3"}) {
        EXPECT_EQ(audio_->playEffect(path), 0u) << path;
        audio_->playBackgroundMusic(path, false);
        EXPECT_FALSE(audio_->isBackgroundMusicPlaying()) << path;
    }
}

TEST_F(AudioEngineTest, RecordingBackendKeepsEveryCallInOrderWithItsTime) {
    engine::ManualClock clock;
    // With a clock that moves only by advance(), the recorded times are exact and can be compared
    // without slack.
    engine::Clock::install(&clock);
    RecordingAudioBackend recorder;
    audio_->setBackend(&recorder);

    audio_->playBackgroundMusic("sounds/bg.mp3", true);
    // The clock moves after each tick, so the ticks fall at 0, 1 and 2 s and the alarm that
    // follows at 3 s.
    for (int second = 10; second >= 8; --second) {
        audio_->playEffect("/w/tick.mp3");
        clock.advance(1.0);
    }
    const unsigned id = audio_->playEffect("/w/alarm.mp3", true);
    audio_->stopEffect(id);
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    // The clock is a local, so it is taken out here, before the ASSERT below could leave the test
    // early with the engine still pointing at it.
    engine::Clock::install(nullptr);

    struct Expected {
        Kind kind;
        const char* file;
        bool loop;
        double at;  // seconds after the start
    };
    // The question whether music is playing has no row: only calls that change something are
    // recorded.
    const Expected expected[] = {
        {Kind::PlayMusic, "sounds/bg.mp3", true, 0},
        {Kind::PlayEffect, "/w/tick.mp3", false, 0},
        {Kind::PlayEffect, "/w/tick.mp3", false, 1},
        {Kind::PlayEffect, "/w/tick.mp3", false, 2},
        {Kind::PlayEffect, "/w/alarm.mp3", true, 3},
        {Kind::StopEffect, "", false, 3},
        {Kind::PauseMusic, "", false, 3},
    };
    const auto& calls = recorder.calls();
    // This has to stop the test, since the code below reads calls[0] and indexes both lists by the
    // same i.
    ASSERT_EQ(calls.size(), std::size(expected));
    const engine::TimeStamp start = calls[0].time;
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].kind, expected[i].kind);
        EXPECT_EQ(calls[i].file, expected[i].file);
        EXPECT_EQ(calls[i].loop, expected[i].loop);
        EXPECT_DOUBLE_EQ(calls[i].time.secondsSince(start), expected[i].at);
    }
    // Row 5 is the StopEffect; it must carry the id that the alarm's playEffect returned.
    EXPECT_EQ(calls[5].id, id);
    // Three ticks and the alarm.
    EXPECT_EQ(recorder.callsOf(Kind::PlayEffect).size(), 4u);
}

}  // namespace
