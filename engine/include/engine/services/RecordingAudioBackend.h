// An audio backend that plays nothing and remembers every call in order, with the clock's time,
// so a test can check which sounds a scene asked for and when.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/services/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    enum class Kind {
        PreloadMusic,
        PlayMusic,
        PauseMusic,
        ResumeMusic,
        StopMusic,
        PreloadEffect,
        PlayEffect,
        StopEffect,
        UnloadEffect
    };

    struct Call {
        Kind kind;
        std::string file;  // as the game gave it; empty for calls without one
        bool loop = false;
        unsigned id = 0;  // the effect handle of PlayEffect and StopEffect
        TimeStamp time;   // Clock::current() when the call was made
    };

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void unloadEffect(const std::string& path) override;

    const std::vector<Call>& calls() const { return calls_; }
    // Only the calls of one kind, in order.
    std::vector<Call> callsOf(Kind kind) const;
    void clear() { calls_.clear(); }

private:
    void record(Kind kind, const std::string& file = "", bool loop = false, unsigned id = 0);

    std::vector<Call> calls_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    unsigned nextEffectId_ = 1;
};

}  // namespace engine
