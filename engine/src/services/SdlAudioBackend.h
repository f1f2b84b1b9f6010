// The SDL2_mixer backend of the audio engine. Opens the device on first use, falling back to
// SDL's dummy driver when no real device opens; without any device every call is a no-op.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/src/services/DefaultAudioBackend.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class SdlAudioBackend : public DefaultAudioBackend {
public:
    ~SdlAudioBackend() override;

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

    // Falls back to SDL's dummy driver when no real device opens.
    bool open() override;
    void close() override;
    const std::string& driverName() const override { return driver_; }

private:
    bool tryOpen();
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);

    bool opened_ = false;
    bool failed_ = false;  // do not retry opening on every call
    std::string driver_;
    std::unordered_map<std::string, _Mix_Music*> music_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<unsigned> channelIds_;  // the effect id last started on each channel
    std::vector<Mix_Chunk*> channelChunks_;
    unsigned nextId_ = 1;
};

}  // namespace engine
